/*
 * Builds and runs the key track: a row of key slots, the collected count, the next reward and a
 * countdown. Build lays out the named parts and a hidden slot template; Initialize clones that
 * template once per key and sizes the grid, and UpdateKeys then lights slots and swaps the reward
 * display. Initialize must run before UpdateKeys, which relies on the slots and the total it
 * stores. Update refreshes the countdown from server time. Parts are looked up by name at each
 * use, and a missing one is skipped.
 */
#include "ui/window/resourceview/event/KeyResourceWindowProvider.h"

#include <string>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "events/EventRewardsForKeyData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/resourceview/event/OneKeyView.h"

namespace tobrins::ui::window::resourceview::event {
namespace {

// Beyond this many keys the slots keep the template's size.
constexpr std::int32_t kKeyTrackSizedKeyCount = 20;

// Returns the locale component so that callers can set its parameters or reach its object, as
// Build does to hide the reward amount. The text ignores raycasts, so it does not catch taps meant
// for the button.
tobrins::common::UILocale& KeyTrackText(platform::engine::GameObject& parent, const char* name,
                                        const char* token, platform::ui::Vector2 position) {
    platform::engine::GameObject& text = common::parts::Child(parent, name, position, {160.0f, 36.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = text.AddComponent<tobrins::common::UILocale>();
    locale.Token = token;
    return locale;
}

// Null when either the part or its locale component is missing, so callers need one check for both
// cases.
tobrins::common::UILocale* KeyTrackLocaleAt(const platform::engine::GameObject& owner, const char* path) {
    const platform::engine::GameObject* text = owner.FindChild(path);
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

}  // namespace

// The part names are a contract with the lookups in the other methods; renaming one here makes the
// matching update silently do nothing.
KeyResourceWindowProvider& KeyResourceWindowProvider::Build(platform::engine::GameObject& parent,
                                                            const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, -90.0f}, {640.0f, 80.0f});
    parts::Child(root, "EmitterTarget", {-300.0f, 0.0f}, {48.0f, 48.0f});
    KeyTrackText(root, "KeysText", "SimpleText", {-240.0f, 20.0f});
    KeyTrackText(root, "EndsText", "SimpleText", {-240.0f, -20.0f});
    parts::Child(root, "RewardImage", {280.0f, 0.0f}, {56.0f, 56.0f}).AddComponent<platform::ui::Image>();
    KeyTrackText(root, "RewardCountText", "SimpleText", {290.0f, -24.0f}).Owner().SetActive(false);
    platform::engine::GameObject& chest =
        parts::Child(root, "ChestContainer", {280.0f, 0.0f}, {64.0f, 64.0f});
    common::ChestThirdDRender::Build(chest, "Chest");
    // The chest and the picture share one spot, so they start with the chest hidden and UpdateKeys
    // shows one of the two.
    chest.SetActive(false);
    platform::engine::GameObject& button = parts::Child(root, "Button", {0.0f, 0.0f}, {640.0f, 80.0f});
    button.AddComponent<platform::ui::Image>();
    button.AddComponent<platform::ui::Button>();
    platform::engine::GameObject& grid = parts::Child(root, "Grid", {20.0f, 0.0f}, {480.0f, 60.0f});
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({48.0f, 48.0f});
    // Only the constraint mode is set here; the column count depends on the event and comes from
    // Initialize.
    layout.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    platform::engine::GameObject& key = parts::Child(root, "KeyTemplate", {0.0f, 0.0f}, {48.0f, 48.0f});
    OneKeyView::Build(key);
    key.SetActive(false);
    return root.AddComponent<KeyResourceWindowProvider>();
}

// Carries over just the slot size limits. Slots, end date and click subject start fresh, so a copy
// needs its own Initialize call.
std::unique_ptr<platform::engine::Behaviour> KeyResourceWindowProvider::Clone() const {
    auto copy = std::make_unique<KeyResourceWindowProvider>();
    copy->MinCellSize = MinCellSize;
    copy->MaxCellSize = MaxCellSize;
    return copy;
}

platform::engine::GameObject* KeyResourceWindowProvider::Part(const char* path) const {
    return Owner().FindChild(path);
}

// Clicks are relayed through the component's own subject, so ClickStream does not depend on the
// button having been found yet. The handler captures this, and its subscription is kept in
// disposable_ along with the component.
void KeyResourceWindowProvider::Awake() {
    if (platform::engine::GameObject* button = Part("Button")) {
        if (auto* clickable = button->GetComponent<platform::ui::Button>()) {
            disposable_.Add(clickable->OnClick().Subscribe(
                [this](const platform::reactive::Unit&) { clicks_.OnNext(platform::reactive::Unit{}); }));
        }
    }
}

// Can be called again for another event: the old slots are destroyed and the row is rebuilt. A
// count of zero or less creates no slots and leaves the grid's layout alone.
void KeyResourceWindowProvider::Initialize(std::int32_t maxKeyCount, std::int64_t endDate) {
    for (const auto& view : keyViews_) {
        if (OneKeyView* key = view.Get()) {
            platform::engine::Destroy(key->Owner());
        }
    }
    // UpdateKeys lights slots by their index in this list, so stale entries would shift the new
    // ones.
    keyViews_.clear();
    platform::engine::GameObject* grid = Part("Grid");
    platform::engine::GameObject* keyTemplate = Part("KeyTemplate");
    if (grid != nullptr && keyTemplate != nullptr) {
        for (std::int32_t i = 0; i < maxKeyCount; ++i) {
            platform::engine::GameObject* key = platform::engine::Instantiate(*keyTemplate, *grid);
            // The template is inactive, so its copy has to be switched on.
            key->SetActive(true);
            OneKeyView* view = key->GetComponent<OneKeyView>();
            if (view != nullptr) {
                view->SetState(false);
            }
            // Added even when the view is null, so that an index in the list still equals the
            // slot's place in the row.
            keyViews_.emplace_back(view);
        }
    }
    maxKeyCount_ = maxKeyCount;
    auto* layout = grid != nullptr ? grid->GetComponent<platform::ui::GridLayoutGroup>() : nullptr;
    // The lower bound also keeps the division below from dividing by zero.
    if (maxKeyCount > 0 && maxKeyCount <= kKeyTrackSizedKeyCount && layout != nullptr) {
        // 16 / count of the smallest slot: 12 keys fill the row the smallest slots fill at 16.
        const float scale =
            static_cast<float>(kKeyTrackSizedKeyCount) / (static_cast<float>(maxKeyCount) * 1.25f);
        targetSpriteSize_ = {MinCellSize.x * scale, MinCellSize.y * scale};
        // Only the widths are compared, and the height follows the size chosen. With the default
        // limits of 48 and 96, 5 keys give a scale of 3.2 and a width of 153.6, cut to 96; 20 keys
        // give 0.8 and 38.4, raised to 48; 10 keys give 1.6 and 76.8, used as it is.
        if (targetSpriteSize_.x > MaxCellSize.x) {
            layout->SetCellSize(MaxCellSize);
        } else if (targetSpriteSize_.x < MinCellSize.x) {
            layout->SetCellSize(MinCellSize);
        } else if (targetSpriteSize_.x > MinCellSize.x && targetSpriteSize_.x < MaxCellSize.x) {
            layout->SetCellSize(targetSpriteSize_);
        }
        // One column per key keeps the slots in a single row.
        layout->SetConstraintCount(maxKeyCount);
    }
    endDate_ = endDate;
}

void KeyResourceWindowProvider::UpdateKeys(std::int32_t keyCount,
                                           const ::tobrins::events::EventRewardsForKeyData& data) {
    // Slots light from the left: with a count of 3, indexes 0 to 2 are on and the rest are off. A
    // count above the number of slots lights them all, while the text below still shows the real
    // number.
    for (std::size_t i = 0; i < keyViews_.size(); ++i) {
        if (OneKeyView* key = keyViews_[i].Get()) {
            key->SetState(static_cast<std::int32_t>(i) < keyCount);
        }
    }
    if (tobrins::common::UILocale* keys = KeyTrackLocaleAt(Owner(), "KeysText")) {
        keys->SetParams({std::to_string(keyCount) + "/" + std::to_string(maxKeyCount_)});
    }
    tobrins::common::UILocale* count = KeyTrackLocaleAt(Owner(), "RewardCountText");
    if (count != nullptr) {
        count->Owner().SetActive(data.RewardAmount > 1);
    }
    platform::engine::GameObject* chest = Part("ChestContainer");
    platform::engine::GameObject* image = Part("RewardImage");
    // Chest and picture exclude each other, so each branch hides the other's part; otherwise the
    // previous reward would stay visible when the type changes.
    if (data.Type == config::EventRewardType::Chest) {
        if (chest != nullptr) {
            chest->SetActive(true);
            // The render sits on a child of the container, hence the search in children; true is
            // passed to include inactive ones.
            auto* render = chest->GetComponentInChildren<common::ChestThirdDRender>(true);
            if (render != nullptr && data.ChestConfig) {
                render->SetChestType(data.ChestConfig->Type);
            }
        }
        if (image != nullptr) {
            image->SetActive(false);
        }
        return;
    }
    if (chest != nullptr) {
        chest->SetActive(false);
    }
    if (image != nullptr) {
        image->SetActive(true);
        if (auto* picture = image->GetComponent<platform::ui::Image>()) {
            picture->SetSprite(data.RewardIcon);
        }
    }
    if (count != nullptr) {
        count->SetParams({data.Label});
    }
}

// Once the end is reached the label keeps its last text. The end date is 0 until Initialize, so
// nothing is written before that either.
void KeyResourceWindowProvider::Update() {
    const std::int64_t now = tobrins::common::ServerTime::CurrentUtc();
    if (now >= endDate_) {
        return;
    }
    if (tobrins::common::UILocale* ends = KeyTrackLocaleAt(Owner(), "EndsText")) {
        ends->SetAliquotTimeWithWords(endDate_ - now, 2);
    }
}

// Neither the camera nor the canvas is needed: the part's own transform position is stored as it
// is and handed out by EmitterTargetScreenPosition. If the part is missing, the last stored
// position stays.
void KeyResourceWindowProvider::UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                                                 const platform::ui::Canvas& canvas) {
    static_cast<void>(worldCamera);
    static_cast<void>(canvas);
    if (const platform::engine::GameObject* target = Part("EmitterTarget")) {
        emitterTargetPosition_ = target->GetTransform().Position();
    }
}

}  // namespace tobrins::ui::window::resourceview::event
