/*
 * Builds one reward item and fills it with data. MakeTemplate's callback lays out the named parts
 * and then adds the view; Awake finds those parts again by the same names and keeps references to
 * them. SetValue, SetBackground and SetGivenEffectVisible work on these references, so they have
 * something to change only once Awake has run. Background pictures come from the settings, by an
 * index the reward kind chooses, and are resolved through the shared sprite provider.
 */
#include "ui/window/rewards/ChestOpenPortraitView.h"

#include <utility>

#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::rewards {

namespace chest_open_portrait_detail {
constexpr std::string_view ViewName = "ChestOpenPortraitView";
}

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

ChestOpenPortraitView::ChestOpenPortraitView(ChestOpenPortraitViewTemplate settings,
                                             std::shared_ptr<const tobrins::common::ISpriteProvider> sprites)
    : settings_(std::move(settings)), sprites_(std::move(sprites)) {}

// Copies the settings and shares the sprite provider, but leaves the part references empty: they
// would point into the original's tree, and Awake binds the copy to its own.
ChestOpenPortraitView::ChestOpenPortraitView(const ChestOpenPortraitView& other)
    : platform::engine::Behaviour(other), settings_(other.settings_), sprites_(other.sprites_) {}

ChestOpenPortraitView::~ChestOpenPortraitView() = default;

std::unique_ptr<platform::engine::Behaviour> ChestOpenPortraitView::Clone() const {
    return std::unique_ptr<ChestOpenPortraitView>(new ChestOpenPortraitView(*this));
}

platform::engine::ViewTemplate ChestOpenPortraitView::MakeTemplate(
    const ChestOpenPortraitViewTemplate& settings,
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    // The callback holds its own copies of the settings and the provider pointer, so it can run
    // after the caller's arguments are gone.
    return platform::engine::ViewTemplate(settings.Key, [settings, sprites](GameObject& root) {
        platform::ui::RectTransform::Of(root).SetSizeDelta({200.0f, 260.0f});
        parts::Picture(parts::Part(root, "Background", {0.0f, 0.0f}, {200.0f, 260.0f}));
        parts::Picture(parts::Part(root, "Icon", {0.0f, 20.0f}, {160.0f, 160.0f}));
        parts::Label(parts::Part(root, "Amount", {0.0f, -90.0f}, {200.0f, 40.0f}), settings.AmountToken);
        parts::Label(parts::Part(root, "Name", {0.0f, 110.0f}, {200.0f, 30.0f}), "");
        parts::Part(root, "GivenEffect", {0.0f, 0.0f}, {200.0f, 260.0f});
        // Added last, so that the names Awake looks up already exist whenever it runs.
        root.AddComponent<ChestOpenPortraitView>(settings, sprites);
    });
}

void ChestOpenPortraitView::Awake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(chest_open_portrait_detail::ViewName));
    background_.Reset(&binder.Component<platform::ui::Image>("Background"));
    icon_.Reset(&binder.Component<platform::ui::Image>("Icon"));
    amount_.Reset(&binder.Component<tobrins::common::UILocale>("Amount"));
    name_.Reset(&binder.Component<tobrins::common::UILocale>("Name"));
    givenEffect_ = binder.Child("GivenEffect").Weak();
}

void ChestOpenPortraitView::SetValue(const ViewData& data) {
    if (tobrins::common::UILocale* amount = amount_.Get()) {
        // Fills only the parameter; the text key stays the AmountToken given when the part was
        // made.
        amount->SetParams({data.Amount});
    }
    if (platform::ui::Image* icon = icon_.Get()) {
        icon->SetSprite(data.Icon);
    }
    if (tobrins::common::UILocale* name = name_.Get()) {
        name->SetNewToken(data.NameKey);
        // An empty key hides the name's whole object, and a later non-empty key shows it again.
        name->Owner().SetActive(!data.NameKey.empty());
    }
}

std::size_t ChestOpenPortraitView::BackgroundIndex(config::UniversalRewardType type) {
    switch (type) {
        case config::UniversalRewardType::TimePotion:
            return 3;
        case config::UniversalRewardType::Elixir:
            return 2;
        case config::UniversalRewardType::Gem:
            return 1;
        default:
            return 0;
    }
}

void ChestOpenPortraitView::SetBackground(config::UniversalRewardType type) {
    const std::size_t index = BackgroundIndex(type);
    platform::ui::Image* background = background_.Get();
    if (background == nullptr) {
        return;
    }
    // With three backgrounds a time potion's index 3 is out of range: the error is logged and the
    // picture already shown stays. An empty list rejects even index 0.
    if (index >= settings_.Backgrounds.size()) {
        platform::log::Logger::Error("{}> the template \"{}\" has no background {} of {}",
                                     chest_open_portrait_detail::ViewName, settings_.Key, index,
                                     settings_.Backgrounds.size());
        return;
    }
    parts::ShowSprite(*background, settings_.Backgrounds[index], sprites_.get(),
                      chest_open_portrait_detail::ViewName);
}

void ChestOpenPortraitView::SetGivenEffectVisible(bool isVisible) {
    parts::Show(givenEffect_, isVisible);
}

}  // namespace tobrins::ui::window::rewards
