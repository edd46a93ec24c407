/*
 * Builds and fills the widget for one reward. SetValue switches between the amount and the chest
 * with its info button, and stores the chest id; a click on the info button then publishes that id
 * to the subscribers of InfoButtonClicked. Parts are looked up by name on each call, and a missing
 * part is skipped, so a template may leave some out.
 */
#include "ui/popup/panels/BasicRewardView.h"

#include <cstdint>
#include <limits>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/PanelParts.h"

namespace tobrins::ui::popup::panels {
namespace {

// A duration beyond what a clock counts is shown as the longest one; it is a broken amount either way.
std::int64_t RewardSeconds(const platform::numeric::BigInteger& value) {
    // Saturates instead of failing: 2^63 does not fit and becomes the largest int64, and -2^63 - 1
    // becomes the smallest.
    if (value.FitsInt64()) {
        return value.ToInt64();
    }
    return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

// The names given here are the paths Bind and SetValue search for, such as "ChestRoot/Chest", so
// both sides have to change together. The component is added last, once its parts exist.
BasicRewardView& BasicRewardView::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {160.0f, 200.0f});
    common::parts::Child(root, "Icon", {0.0f, 20.0f}, {120.0f, 120.0f}).AddComponent<platform::ui::Image>();
    platform::engine::GameObject& amount =
        common::parts::Child(root, "AmountRoot", {0.0f, -60.0f}, {160.0f, 40.0f});
    parts::LocaleText(amount, "Amount", 0.0f, 0.0f);
    platform::engine::GameObject& chest =
        common::parts::Child(root, "ChestRoot", {0.0f, 20.0f}, {160.0f, 160.0f});
    common::ChestThirdDRender::Build(chest, "Chest");
    platform::engine::GameObject& info =
        common::parts::Child(root, "InfoButton", {60.0f, 80.0f}, {40.0f, 40.0f});
    auto& background = info.AddComponent<platform::ui::Image>();
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    parts::LocaleText(root, "Label", 0.0f, -90.0f);
    return root.AddComponent<BasicRewardView>();
}

// Carries over only the two tokens set in the template. The bound flag, the chest id and the
// subject start afresh, so the copy subscribes to its own button and does not share subscribers
// with the source.
std::unique_ptr<platform::engine::Behaviour> BasicRewardView::Clone() const {
    auto copy = std::make_unique<BasicRewardView>();
    copy->ValueToken = ValueToken;
    copy->LevelToken = LevelToken;
    return copy;
}

void BasicRewardView::Awake() {
    Bind();
}

// Reached from both Awake and SetValue, whichever comes first; the flag keeps the button from
// being subscribed twice, which would publish each click twice. It is set before the lookup, so a
// button added later is not picked up.
void BasicRewardView::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    if (auto button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "InfoButton")) {
        // The id is read at the click, not at the subscription, so a view that is filled again
        // publishes the id of its current reward. The subscription is tied to the owner because it
        // captures this.
        button->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { infoButtonClicked_.OnNext(chestId_); })
            .AddTo(Owner());
    }
}

void BasicRewardView::SetValue(const config::RewardViewInfoService::ViewData& value) {
    Bind();
    const std::string spriteName = value.SpriteName.value_or("");
    if (auto icon = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Icon")) {
        // Without a sprite name the icon is hidden and its old sprite stays in place unseen.
        if (!spriteName.empty()) {
            common::ImageExtensions::SetSpriteByName(*icon.Get(), spriteName);
        }
        icon->Owner().SetActive(!spriteName.empty());
    }
    if (value.Chest.has_value()) {
        if (auto chest = common::parts::ComponentAt<common::ChestThirdDRender>(Owner(), "ChestRoot/Chest")) {
            chest->SetChestType(*value.Chest);
        }
    }
    // Chest and info button go together, and the amount shows only without a chest. The icon does
    // not take part in this: it depends on the sprite name alone.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "ChestRoot"), value.Chest.has_value());
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "InfoButton"), value.Chest.has_value());
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "AmountRoot"), !value.Chest.has_value());
    // Reset to empty for a reward without a chest id, so the id of an earlier reward does not
    // linger.
    chestId_ = value.ChestId.value_or("");

    if (auto amount = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "AmountRoot/Amount")) {
        if (value.RewardType == config::UniversalRewardType::TimePotion) {
            amount->SetNewToken("SimpleText");
            amount->SetAliquotTimeWithWords(RewardSeconds(value.Value), 1);
        } else {
            // For workers and dynamite the value is a level, not a quantity, so it gets the level
            // wording. A Worker with value 3 puts "3" into LevelToken's text; other kinds, time
            // potions aside, put it into ValueToken's.
            const bool isLevel = value.RewardType == config::UniversalRewardType::Worker ||
                                 value.RewardType == config::UniversalRewardType::Dynamite;
            amount->SetNewToken(isLevel ? LevelToken : ValueToken);
            amount->SetParams({tobrins::common::BigIntExtensions::ToReadable(value.Value)});
        }
    }
    if (auto label = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Label")) {
        // A reward whose name could not be worked out shows none, rather than the string table's
        // "Key is undefined".
        const bool named = value.Label.has_value() && !value.Label->empty();
        label->Owner().SetActive(named);
        if (named) {
            label->SetNewToken(*value.Label);
        }
    }
}

}  // namespace tobrins::ui::popup::panels
