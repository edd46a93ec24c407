/*
 * Builds the scrolling mail list and keeps its rows filled. FillLetters switches between the list
 * and the empty notice, sorts the views, adds rows while there are too few and then hands each row
 * its letter. Rows are reused from fill to fill, and their click and expiry streams are joined
 * into two streams of the popup. PopupAwake has to run first, as without the container no row can
 * be made.
 */
#include "ui/popup/mail/MailPopupProvider.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/mail/LetterViewProvider.h"
#include "ui/popup/mail/LettersComparer.h"

namespace tobrins::ui::popup::mail {

using platform::engine::GameObject;

void MailPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.75f);
    commonpopups::parts::Text(content, "Header", 620.0f, 90.0f, "Mail_Title");
    commonpopups::parts::Text(content, "NoMails", 0.0f, 120.0f, "Mail_NoMails");
    GameObject& mails = content.CreateChild("Mails");
    // Offsets from the parent's corners: 40 at the sides, 60 at the bottom and 170 at the top,
    // which leaves room for the header. A content of 1000 by 1200 gives a list of 920 by 970.
    platform::ui::RectTransform::Of(mails).StretchToParent({40.0f, 60.0f}, {-40.0f, -170.0f});
    GameObject& viewport = mails.CreateChild("Viewport");
    auto& viewportRect = platform::ui::RectTransform::Of(viewport);
    viewportRect.StretchToParent();
    viewport.AddComponent<platform::ui::RectMask>();
    GameObject& container = viewport.CreateChild("Container");
    auto& containerRect = platform::ui::RectTransform::Of(container);
    // Anchored and pivoted at the top centre, so the list grows downwards as rows are added. Its
    // height starts at zero and is left to the fitter below; the width of 900 matches that of a
    // row.
    containerRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    containerRect.SetPivot({0.5f, 1.0f});
    containerRect.SetSizeDelta({900.0f, 0.0f});
    auto& layout = container.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    layout.SetSpacing(16.0f);
    container.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = mails.AddComponent<platform::ui::ScrollRect>();
    scroll.SetContent(&containerRect);
    scroll.SetViewport(&viewportRect);
    scroll.SetHorizontal(false);
    root.AddComponent<MailPopupProvider>();
}

void MailPopupProvider::PopupAwake() {
    container_ = ui::common::parts::ObjectAt(Owner(), "Content/Mails/Viewport/Container");
    noMails_ = ui::common::parts::ObjectAt(Owner(), "Content/NoMails");
    mails_ = ui::common::parts::ObjectAt(Owner(), "Content/Mails");
}

bool MailPopupProvider::IsShowingNoMails() const {
    const auto noMails = noMails_.lock();
    // ActiveSelf is the notice's own flag. A notice that no longer exists counts as not showing.
    return noMails != nullptr && noMails->ActiveSelf();
}

void MailPopupProvider::FillLetters(std::vector<ui::mail::LetterView> views) {
    ui::common::parts::SetActive(noMails_, views.empty());
    ui::common::parts::SetActive(mails_, !views.empty());
    // The views came by value, so sorting them here and moving them out below leaves the caller's
    // list alone.
    LettersComparer::Sort(views);
    const auto container = container_.lock();
    // The list keeps its size within a run, so the rows are made at the first fill; a row left
    // over is hidden.
    while (container != nullptr && instances_.size() < views.size()) {
        // The name takes the next index: with three rows and five views, Letter3 and Letter4 are
        // added.
        LetterViewProvider& row =
            LetterViewProvider::Build(*container, "Letter" + std::to_string(instances_.size()));
        instances_.push_back(&row);
        // Subscribed once, when the row is made, and not at each fill; otherwise one click would
        // be passed on several times after a refill.
        row.ReadButtonStream()
            .Subscribe([this](const ui::mail::LetterView& letter) {
                // An expired letter that was never read does not open.
                if (!letter.IsExpired() || letter.IsWasRead) {
                    letterClick_.OnNext(letter);
                }
            })
            .AddTo(*this);
        row.ExpiredStream()
            .Subscribe([this](const ui::mail::LetterView& letter) { letterExpired_.OnNext(letter); })
            .AddTo(*this);
    }
    // Runs over the rows and not the views, so that surplus ones are switched off: three rows and
    // two views leave the third inactive, still holding its former letter. The index is tested
    // again before the view is taken, as a surplus row has none.
    for (std::size_t index = 0; index < instances_.size(); ++index) {
        instances_[index]->Owner().SetActive(index < views.size());
        if (index < views.size()) {
            instances_[index]->SetLetterView(std::move(views[index]));
        }
    }
}

}  // namespace tobrins::ui::popup::mail
