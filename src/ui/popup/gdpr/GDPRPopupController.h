#pragma once

#include <memory>
#include <string>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::userdata {
class IGdprDataProvider;
}
namespace tobrins::ui {
class UIProvider;
}

namespace tobrins::ui::popup::gdpr {

class GDPRPopupProvider;

// Asks the player, once per installation, to accept the terms of use and the privacy policy before
// the game goes on. The acceptance is saved with the consent record; until then every start asks.
class GDPRPopupController final
    : public tobrins::common::IAsyncInitializable<tobrins::common::InitialArguments> {
public:
    // The makers' pages the popup's buttons open.
    struct Links {
        std::string TermsOfUse;
        std::string PrivacyPolicy;
    };

    // A run without a player to answer (no window) cannot be held for an answer: it goes on without
    // the consent, which stays unanswered, so a start with a window asks.
    GDPRPopupController(GDPRPopupProvider& gdprPopup, userdata::IGdprDataProvider& gdprDataProvider,
                        UIProvider& uiProvider, Links links, bool playerCanAnswer);

    platform::task::Task<> Initialize(
        std::shared_ptr<const tobrins::common::InitialArguments> arguments) override;

    void OnTermOfUseButtonPressed();
    void OnPrivatePolicyButtonPressed();

private:
    platform::task::Task<> AskForConsent();
    platform::engine::GameObject* BlockerRoot() const;

    GDPRPopupProvider* gdprPopup_;
    std::weak_ptr<platform::engine::GameObject> popupObject_;
    userdata::IGdprDataProvider& gdprData_;
    UIProvider& uiProvider_;
    Links links_;
    bool playerCanAnswer_;
};

}  // namespace tobrins::ui::popup::gdpr
