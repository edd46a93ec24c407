#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/mail/LetterView.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::mail {

class MailRewardsViewProvider;

// One letter: its title, its text, its reward tiles and the read button, which closes the popup
// and reads the letter. A read letter shows a marker in place of the button.
//
//   Content
//     CloseButton   the frame's
//     Header, Body, RewardHeader, RewardContent (the tiles)
//     ReadButton (Label), WasReadButton
class LetterPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "LetterPopupProvider";
    static constexpr std::string_view TemplateKey = "LetterPopup";
    static void Build(platform::engine::GameObject& root);

    void FillLetter(const ui::mail::LetterView& letter);
    // The letter's id on each read click.
    platform::reactive::Observable<std::string> ReadStream() const { return read_; }

    platform::ui::Button* ReadButton() const { return readButton_.Get(); }
    const std::vector<MailRewardsViewProvider*>& Tiles() const { return tiles_; }
    const std::string& Id() const { return id_; }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Text> body_;
    platform::ui::ComponentRef<platform::ui::Text> header_;
    platform::ui::ComponentRef<platform::ui::Button> readButton_;
    std::weak_ptr<platform::engine::GameObject> wasReadButton_;
    std::weak_ptr<platform::engine::GameObject> rewardContent_;
    std::weak_ptr<platform::engine::GameObject> rewardHeader_;
    platform::ui::ComponentRef<tobrins::common::UILocale> buttonLabel_;
    std::vector<MailRewardsViewProvider*> tiles_;
    platform::reactive::Subject<std::string> read_;
    std::string id_;
};

}  // namespace tobrins::ui::popup::mail
