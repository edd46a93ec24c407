/*
 * Draws one step of the key rewards: first its reached or unreached look, then either a resource
 * picture or a chest. Initialize only stores the row and Start draws it through UpdateView, so
 * Initialize has to come first; a later change needs its own UpdateView call. UpdateView can be
 * repeated with another kind of row, because each branch also switches off what the other one
 * shows. Presses on the info button leave through the click subject as the chest's id.
 */
#include "ui/window/events/KeyRewardElement.h"

#include "config/EventRewardTypeExtension.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/tooltip/TooltipTransform.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

namespace keyrewardelement {

// Null stands both for a missing child and for a child without an image, so callers need a single
// check.
platform::ui::Image* ImageAt(const platform::engine::GameObject& owner, std::string_view path) {
    const platform::engine::GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Image>() : nullptr;
}

}  // namespace keyrewardelement

KeyRewardElement& KeyRewardElement::Build(platform::engine::GameObject& parent, const char* name) {
    namespace parts = common::parts;
    // The template starts as an unreached resource step: the highlight, the chest, the reached
    // mark and the info button stay inactive until UpdateView turns them on.
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {620.0f, 110.0f});
    parts::Child(root, "RegularBackground", {0.0f, 0.0f}, {620.0f, 110.0f})
        .AddComponent<platform::ui::Image>();
    platform::engine::GameObject& highlighted =
        parts::Child(root, "HighlightedBackground", {0.0f, 0.0f}, {620.0f, 110.0f});
    highlighted.AddComponent<platform::ui::Image>();
    highlighted.SetActive(false);
    parts::Child(root, "KeyImage", {-260.0f, 0.0f}, {60.0f, 60.0f}).AddComponent<platform::ui::Image>();
    platform::engine::GameObject& amount =
        parts::Child(root, "AmountContainer", {-190.0f, 0.0f}, {80.0f, 50.0f});
    ratingparts::LocaleText(amount, "AmountText", "SimpleText", {0.0f, 0.0f}, {80.0f, 44.0f});
    platform::engine::GameObject& image = parts::Child(root, "RewardImage", {60.0f, 0.0f}, {90.0f, 90.0f});
    image.AddComponent<platform::ui::Image>();
    image.AddComponent<tooltip::TooltipTransform>();
    platform::engine::GameObject& chest =
        parts::Child(root, "ChestContainer", {60.0f, 0.0f}, {100.0f, 100.0f});
    common::ChestThirdDRender::Build(chest, "Chest");
    chest.SetActive(false);
    ratingparts::LocaleText(root, "Text", "SimpleText", {180.0f, 0.0f}, {160.0f, 44.0f});
    platform::engine::GameObject& reached = parts::Child(root, "ReachedMark", {270.0f, 0.0f}, {50.0f, 50.0f});
    reached.AddComponent<platform::ui::Image>();
    reached.SetActive(false);
    platform::engine::GameObject& info = parts::Child(root, "InfoButton", {110.0f, 35.0f}, {32.0f, 32.0f});
    info.AddComponent<platform::ui::Image>();
    info.AddComponent<platform::ui::Button>();
    info.SetActive(false);
    parts::Child(root, "Mark", {-300.0f, 40.0f}, {30.0f, 30.0f}).AddComponent<platform::ui::Image>();
    return root.AddComponent<KeyRewardElement>();
}

void KeyRewardElement::Initialize(const tobrins::events::EventRewardsForKeyData& row) {
    row_ = row;
}

void KeyRewardElement::Start() {
    UpdateView(row_);
}

// The row passed in is drawn but not stored, so Row() keeps returning the one given to Initialize.
void KeyRewardElement::UpdateView(const std::optional<tobrins::events::EventRewardsForKeyData>& row) {
    if (!row) {
        return;
    }
    platform::engine::GameObject& owner = Owner();
    if (platform::ui::Image* key = keyrewardelement::ImageAt(owner, "KeyImage")) {
        key->SetSprite(row->KeyIcon);
    }
    // The two backgrounds are exclusive, and so are the amount and the reached mark: a reached
    // step shows the highlight and the mark, an unreached one the regular background and the key
    // count.
    ratingparts::SetActiveAt(owner, "RegularBackground", !row->IsReached);
    ratingparts::SetActiveAt(owner, "HighlightedBackground", row->IsReached);
    ratingparts::SetActiveAt(owner, "AmountContainer", !row->IsReached);
    ratingparts::SetActiveAt(owner, "ReachedMark", row->IsReached);
    // The amount was just hidden for a reached step, so its number is only written for an
    // unreached one; a KeyCount of 10 goes in as "10".
    if (!row->IsReached) {
        if (tobrins::common::UILocale* amount = ratingparts::LocaleAt(owner, "AmountContainer/AmountText")) {
            amount->SetParams({std::to_string(row->KeyCount)});
        }
    }

    // Each part is looked up and checked on its own, so a template that lacks one still gets the
    // others drawn.
    tobrins::common::UILocale* text = ratingparts::LocaleAt(owner, "Text");
    platform::engine::GameObject* image = owner.FindChild("RewardImage");
    auto* tooltip = image != nullptr ? image->GetComponent<tooltip::TooltipTransform>() : nullptr;
    // Ended before the kind of reward is chosen, so a redraw neither adds a second subscription to
    // the button nor keeps one that sends the former chest's id. Clear leaves the container usable
    // for the Add further down.
    infoButton_.Clear();
    if (row->Type != config::EventRewardType::Chest) {
        ratingparts::SetActiveAt(owner, "ChestContainer", false);
        ratingparts::SetActiveAt(owner, "InfoButton", false);
        if (image != nullptr) {
            image->SetActive(true);
            if (auto* picture = image->GetComponent<platform::ui::Image>()) {
                picture->SetSprite(row->RewardIcon);
            }
        }
        if (text != nullptr) {
            text->SetNewToken("SimpleText");
            text->SetParams({row->Label});
        }
        // The tooltip goes by the reward's type alone, while the picture and the label come from
        // the row.
        if (tooltip != nullptr) {
            tooltip->SetResource(config::EventRewardTypeExtension::ToUniversalReward(row->Type));
            tooltip->SetIsTooltipEnabled(true);
        }
        return;
    }

    if (tooltip != nullptr) {
        tooltip->SetIsTooltipEnabled(false);
    }
    if (image != nullptr) {
        image->SetActive(false);
    }
    // A chest step shows a fixed "1"; the row's Label is used for resources only.
    if (text != nullptr) {
        text->SetNewToken("SimpleText");
        text->SetParams({std::string("1")});
    }
    // The type alone doesn't guarantee a config, and without one there is no chest type to render
    // and no id to send. The row then keeps its text and look but shows neither chest nor button.
    if (!row->ChestConfig) {
        platform::log::Logger::Error(
            "KeyRewardElement> The chest reward for {} keys of level {} has no chest config", row->KeyCount,
            row->Level);
        ratingparts::SetActiveAt(owner, "ChestContainer", false);
        ratingparts::SetActiveAt(owner, "InfoButton", false);
        return;
    }
    if (platform::engine::GameObject* chest = owner.FindChild("ChestContainer")) {
        chest->SetActive(true);
        if (auto* render = chest->GetComponentInChildren<common::ChestThirdDRender>(true)) {
            render->SetChestType(row->ChestConfig->Type);
        }
    }
    if (platform::engine::GameObject* info = owner.FindChild("InfoButton")) {
        info->SetActive(true);
        if (auto* button = info->GetComponent<platform::ui::Button>()) {
            // The id is copied into the handler, because the row is only a reference and need not
            // outlive this call.
            infoButton_.Add(button->OnClick().Subscribe(
                [this, id = row->ChestConfig->Id](const platform::reactive::Unit&) {
                    infoButtonClicks_.OnNext(id);
                }));
        }
    }
}

// UpdateView doesn't touch this part, so once hidden it stays hidden through later redraws.
void KeyRewardElement::HideMark() {
    ratingparts::SetActiveAt(Owner(), "Mark", false);
}

void KeyRewardElement::OnDestroy() {
    // The button's handler captures this element and feeds the subject, so it is ended before the
    // subject is disposed.
    infoButton_.Clear();
    infoButtonClicks_.Dispose();
}

}  // namespace tobrins::ui::window::events
