/*
 * Builds one reward tile and fills it from a letter's reward. Build creates the named children and
 * then adds the provider, Awake looks the same children up by name, and SetView draws into
 * whatever was found. A name changed in Build must therefore change in Awake too. SetView can run
 * again on the same tile, since it sets both pictures on or off each time.
 */
#include "ui/popup/mail/MailRewardsViewProvider.h"

#include <string_view>
#include <utility>

#include "common/Constants.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::mail {

using platform::engine::GameObject;

MailRewardsViewProvider& MailRewardsViewProvider::Build(GameObject& parent, const std::string& name) {
    GameObject& tile = parent.CreateChild(name);
    platform::ui::RectTransform::Of(tile).SetSizeDelta({Width, Height});
    GameObject& background = tile.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    // Icon and ChestImage take the same place, 0 and 30, because SetView shows one of them at a
    // time.
    commonpopups::parts::Picture(tile, "Icon", 0.0f, 30.0f, 120.0f, 120.0f);
    commonpopups::parts::Picture(tile, "ChestImage", 0.0f, 30.0f, 140.0f, 140.0f);
    // The amount shows its number through the plain text key; the title gets its key per reward.
    struct TextPart {
        const char* name;
        float y;
        const char* token;
    };
    // The two texts sit 40 apart, at -55 and -95, and are 40 high, so they touch without
    // overlapping.
    for (const TextPart& part : {TextPart{"Amount", -55.0f, "SimpleText"}, TextPart{"Title", -95.0f, ""}}) {
        GameObject& child = ui::common::parts::Child(tile, part.name, {0.0f, part.y}, {190.0f, 40.0f});
        child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
        child.AddComponent<tobrins::common::UILocale>().Token = part.token;
    }
    // The provider comes last, so the children exist by the time its Awake searches for them.
    return tile.AddComponent<MailRewardsViewProvider>();
}

void MailRewardsViewProvider::Awake() {
    background_ = ui::common::parts::ComponentAt<platform::ui::Image>(Owner(), "Background");
    icon_ = ui::common::parts::ComponentAt<platform::ui::Image>(Owner(), "Icon");
    chestImage_ = ui::common::parts::ComponentAt<platform::ui::Image>(Owner(), "ChestImage");
    amount_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Amount");
    title_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Title");
}

// A chest reward turns Icon off and ChestImage on; a reward of another type with the Value "500"
// does the reverse and shows 500. A part that Awake did not find is skipped, and the rest is still
// drawn.
void MailRewardsViewProvider::SetView(const ui::mail::LetterRewardView& view) {
    view_ = view;
    const bool chest = view.RewardType == config::UniversalRewardType::Chest;
    if (auto* background = background_.Get()) {
        ui::common::ImageExtensions::SetSpriteByName(*background, view.BackgroundSprite);
    }
    if (auto* icon = icon_.Get()) {
        icon->Owner().SetActive(!chest);
        if (!chest) {
            ui::common::ImageExtensions::SetSpriteByName(*icon, view.Sprite);
        }
    }
    if (auto* image = chestImage_.Get()) {
        image->Owner().SetActive(chest);
        if (chest) {
            ui::common::ImageExtensions::SetSpriteByName(
                *image, tobrins::common::Constants::IconNames::Chest(view.ChestType));
        }
    }
    if (auto* amount = amount_.Get()) {
        // A chest still passes a parameter, so the amount of an earlier reward does not stay on a
        // reused tile.
        amount->SetParams({chest ? std::string() : view.Value});
    }
    if (auto* title = title_.Get()) {
        title->SetNewToken(view.Name);
    }
}

}  // namespace tobrins::ui::popup::mail
