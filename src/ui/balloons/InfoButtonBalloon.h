#pragma once

#include <memory>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
class Transform;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::balloons {

class AdvancedBalloon;

// An information button: a click opens a balloon above its target with the localised text of
// its key.
class InfoButtonBalloon : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool IsVisible = false;
        // The key's parameters.
        tobrins::common::LocaleArguments LocaleParams;
    };

    struct Parts {
        platform::engine::GameObject* ItemRoot = nullptr;
        platform::ui::Button* BalloonButton = nullptr;
        // The object the balloon points at; the button's own object when none is given.
        platform::engine::GameObject* BalloonTarget = nullptr;
    };

    InfoButtonBalloon() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);
    // The key of the balloon's text, set in the template.
    void SetInfoToken(std::string token) { infoBaloonToken_ = std::move(token); }
    const std::string& InfoToken() const { return infoBaloonToken_; }

    // Shows the item exactly when it is visible and keeps the parameters for the text.
    void SetValue(const ViewData& value);
    const tobrins::common::LocaleArguments& LocaleParams() const { return localeParams_; }

    // What a click does.
    AdvancedBalloon* OpenBalloon();

protected:
    void Awake() override;

private:
    InfoButtonBalloon(const InfoButtonBalloon& other);

    void Subscribe();

    std::weak_ptr<platform::engine::GameObject> itemRoot_;
    platform::ui::ComponentRef<platform::ui::Button> balloonButton_;
    std::weak_ptr<platform::engine::GameObject> balloonTarget_;
    std::string infoBaloonToken_;
    tobrins::common::LocaleArguments localeParams_;
    bool subscribed_ = false;
};

}  // namespace tobrins::ui::balloons
