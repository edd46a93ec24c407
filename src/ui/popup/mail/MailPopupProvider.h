#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/mail/LetterView.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::mail {

class LetterViewProvider;

// The list of this run's letters, sorted, each row with its countdown; a text in place of the list
// when there is none.
//
//   Content
//     CloseButton   the frame's
//     Header, NoMails
//     Mails/Viewport/Container   the rows
class MailPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "MailPopupProvider";
    static constexpr std::string_view TemplateKey = "MailPopup";
    static void Build(platform::engine::GameObject& root);

    // Sorts the views and draws them, creating the rows on the first fill.
    void FillLetters(std::vector<ui::mail::LetterView> views);

    // A click on a letter that is not expired or is read.
    platform::reactive::Observable<ui::mail::LetterView> LetterClickStream() const { return letterClick_; }
    // A row whose countdown ran out.
    platform::reactive::Observable<ui::mail::LetterView> LetterExpiredStream() const {
        return letterExpired_;
    }

    const std::vector<LetterViewProvider*>& Rows() const { return instances_; }
    bool IsShowingNoMails() const;

protected:
    void PopupAwake() override;

private:
    std::weak_ptr<platform::engine::GameObject> container_;
    std::weak_ptr<platform::engine::GameObject> noMails_;
    std::weak_ptr<platform::engine::GameObject> mails_;
    std::vector<LetterViewProvider*> instances_;
    platform::reactive::Subject<ui::mail::LetterView> letterClick_;
    platform::reactive::Subject<ui::mail::LetterView> letterExpired_;
};

}  // namespace tobrins::ui::popup::mail
