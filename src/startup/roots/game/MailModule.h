#pragma once

#include <memory>

#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::analytics {
class MailEvents;
}
namespace tobrins::ui::mail {
class MailUIService;
}

namespace tobrins::startup {

class GameContext;

namespace game {

// The game scene's side of the mail: the letters' view data and rewards, the mail and letter
// popups, and the HUD's mail button.
class MailModule final {
public:
    explicit MailModule(GameContext& ctx);
    ~MailModule();
    MailModule(const MailModule&) = delete;
    MailModule& operator=(const MailModule&) = delete;

    // After the rewards and the popups are built.
    void BindMail();
    void InitializeMail();
    // The mail's analytics group, among the scene's first groups.
    void InitializeMailEvents();
    void DisposeMail();

    ui::mail::MailUIService* FindMailUIService() const { return mailUIService_.get(); }

private:
    friend class tobrins::startup::GameContext;

    GameContext& ctx_;
    std::unique_ptr<analytics::MailEvents> mailEvents_;
    bool mailEventsStarted_ = false;
    std::unique_ptr<ui::mail::MailUIService> mailUIService_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace game
}  // namespace tobrins::startup
