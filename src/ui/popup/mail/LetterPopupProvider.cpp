/*
 * Lays out the popup for a single letter and fills it. Build creates the named children,
 * PopupAwake resolves them by path, and FillLetter then sets the texts, chooses between the button
 * and the read marker and adds a tile per reward. A click on the button closes the popup and then
 * emits the stored id, which leaves the actual reading to whoever subscribed to ReadStream.
 */
#include "ui/popup/mail/LetterPopupProvider.h"

#include <string>
#include <tuple>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/mail/MailRewardsViewProvider.h"

namespace tobrins::ui::popup::mail {

using platform::engine::GameObject;

void LetterPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.7f);
    // These two are plain Text without a locale token, as FillLetter writes the letter's own words
    // into them. The anchors span 7 to 93 percent of the content's width and the zero width delta
    // adds nothing, so a content 1000 wide gives texts 860 wide.
    for (auto [name, y, height] : {std::tuple{"Header", 560.0f, 90.0f}, std::tuple{"Body", 260.0f, 420.0f}}) {
        GameObject& child = content.CreateChild(name);
        auto& rect = platform::ui::RectTransform::Of(child);
        rect.SetAnchors({0.07f, 0.5f}, {0.93f, 0.5f});
        rect.SetSizeDelta({0.0f, height});
        rect.SetAnchoredPosition({0.0f, y});
        auto& text = child.AddComponent<platform::ui::Text>();
        text.SetRaycastTarget(false);
        text.SetAlignment(platform::ui::TextAnchor::UpperCenter);
    }
    commonpopups::parts::Text(content, "RewardHeader", -10.0f, 60.0f, "Mail_RewardsHeader");
    GameObject& rewards =
        ui::common::parts::Child(content, "RewardContent", {0.0f, -190.0f}, {900.0f, 250.0f});
    auto& layout = rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    layout.SetSpacing(16.0f);
    auto& read = commonpopups::parts::LabelledButton(content, "ReadButton", 0.0f, -470.0f, "Mail_Rewards");
    platform::ui::RectTransform::Of(read.Owner()).SetSizeDelta({360.0f, 100.0f});
    // Sits at the same height as ReadButton; FillLetter activates one of the two, so they do not
    // overlap on screen.
    commonpopups::parts::Text(content, "WasReadButton", -470.0f, 80.0f, "Mail_WasRead");
    // Added last, so the children that PopupAwake looks up exist by then.
    root.AddComponent<LetterPopupProvider>();
}

void LetterPopupProvider::PopupAwake() {
    body_ = ui::common::parts::ComponentAt<platform::ui::Text>(Owner(), "Content/Body");
    header_ = ui::common::parts::ComponentAt<platform::ui::Text>(Owner(), "Content/Header");
    readButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(Owner(), "Content/ReadButton");
    wasReadButton_ = ui::common::parts::ObjectAt(Owner(), "Content/WasReadButton");
    rewardContent_ = ui::common::parts::ObjectAt(Owner(), "Content/RewardContent");
    rewardHeader_ = ui::common::parts::ObjectAt(Owner(), "Content/RewardHeader");
    buttonLabel_ =
        ui::common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/ReadButton/Label");
}

// Expects one call per popup: it subscribes to the button and appends tiles without removing those
// of an earlier call.
void LetterPopupProvider::FillLetter(const ui::mail::LetterView& letter) {
    id_ = letter.Id;
    if (auto* body = body_.Get()) {
        body->SetText(letter.Body);
    }
    if (auto* header = header_.Get()) {
        header->SetText(letter.Title);
    }
    if (auto* button = readButton_.Get()) {
        button->Owner().SetActive(!letter.IsWasRead);
        // Closing comes first: the reading that follows may open the reward popups.
        button->OnClick().Subscribe([this] { Close(); }).AddTo(*this);
        // The id is taken from the member at the time of the click, not copied when subscribing.
        button->OnClick().Subscribe([this] { read_.OnNext(id_); }).AddTo(*this);
    }
    ui::common::parts::SetActive(wasReadButton_, letter.IsWasRead);
    const bool hasRewards = !letter.LetterRewards.empty();
    ui::common::parts::SetActive(rewardHeader_, hasRewards);
    // Replaces the token given in Build: a letter with rewards offers to take them, one without is
    // just read.
    if (auto* label = buttonLabel_.Get()) {
        label->SetNewToken(hasRewards ? "Mail_Rewards" : "Mail_JustRead");
    }
    // The tiles need their parent alive. If it is gone, the texts, button and marker set above
    // still stand and no tile is made.
    const auto content = rewardContent_.lock();
    if (content == nullptr) {
        return;
    }
    // Names follow the number of tiles so far, so three rewards give Reward0, Reward1 and Reward2.
    // The list keeps plain pointers; the tiles themselves are built under the content object.
    for (const ui::mail::LetterRewardView& reward : letter.LetterRewards) {
        MailRewardsViewProvider& tile =
            MailRewardsViewProvider::Build(*content, "Reward" + std::to_string(tiles_.size()));
        tile.SetView(reward);
        tile.Owner().SetActive(true);
        tiles_.push_back(&tile);
    }
}

}  // namespace tobrins::ui::popup::mail
