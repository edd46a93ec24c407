/*
 * Fills a column with a button for each zone by cloning inactive templates, and merges the
 * buttons' clicks into one stream of zone indices. Initialize walks the zones in their given order
 * and puts each new object first among its siblings, so the list grows upwards. It keeps the
 * buttons by zone index, which is how UnlockZone finds its target later. The resource provider is
 * stored before any button is made, because GetSprite reads it for each one.
 */
#include "ui/window/adventure/ZonesScrollController.h"

#include <utility>

#include "adventure/AdventureResourceProvider.h"
#include "common/ISpriteProvider.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/adventure/AdventureRegionButtonComponent.h"

namespace tobrins::ui::window::adventure {

// Copies none of this class's own fields: a clone starts unbound, with no buttons and no provider,
// and needs its own Initialize.
ZonesScrollController::ZonesScrollController(const ZonesScrollController& other) : Behaviour(other) {}

ZonesScrollController& ZonesScrollController::Build(platform::engine::GameObject& parent) {
    // A column on the right edge, as wide as the map's right-hand border column, so it covers
    // none of the cells; the buttons stack from its middle.
    platform::engine::GameObject& root = common::parts::ChildAt(
        parent, "ZonesScroll", {1.0f, 0.5f}, {-ColumnWidth / 2.0f, 60.0f}, {ColumnWidth, 700.0f});
    platform::engine::GameObject& container =
        common::parts::Child(root, "Container", {0.0f, 0.0f}, {ColumnWidth, 700.0f});
    container.AddComponent<platform::ui::VerticalLayoutGroup>().SetChildAlignment(
        platform::ui::TextAnchor::MiddleCenter);
    platform::engine::GameObject& templates = root.CreateChild("Templates");
    // The inactive parent keeps the templates off screen. Their copies go into the container
    // instead, outside this branch.
    templates.SetActive(false);
    AdventureRegionButtonComponent::Build(templates, ColumnWidth);
    common::parts::Child(templates, "Separator", {0.0f, 0.0f}, {ColumnWidth / 2.0f, 16.0f});
    return root.AddComponent<ZonesScrollController>();
}

void ZonesScrollController::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    container_ = common::parts::ObjectAt(Owner(), "Container");
    regionButtonComponent_ =
        common::parts::ComponentAt<AdventureRegionButtonComponent>(Owner(), "Templates/RegionButton");
    regionButtonSeparator_ = common::parts::ObjectAt(Owner(), "Templates/Separator");
}

platform::engine::GameObject* ZonesScrollController::Container() const {
    Bind();
    const auto container = container_.lock();
    // The object can be marked destroyed while something still holds it, so an unexpired weak
    // pointer isn't proof enough. The raw pointer returned doesn't keep the object alive.
    return container != nullptr && !container->IsDestroyed() ? container.get() : nullptr;
}

AdventureRegionButtonComponent* ZonesScrollController::ButtonOf(std::int32_t zoneIndex) const {
    const auto found = regionButtonComponents_.find(zoneIndex);
    return found != regionButtonComponents_.end() ? found->second.Get() : nullptr;
}

void ZonesScrollController::Initialize(
    const AdventureZoneInfos& zoneInfos,
    std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> resourceProvider) {
    resourceProvider_ = std::move(resourceProvider);
    // Container() runs Bind, so it has to come before the template references are read below.
    platform::engine::GameObject* container = Container();
    const AdventureRegionButtonComponent* buttonTemplate = regionButtonComponent_.Get();
    if (container == nullptr || buttonTemplate == nullptr) {
        platform::log::Logger::Error("Adventure> The zone list has no container or no button template");
        return;
    }
    const auto separatorTemplate = regionButtonSeparator_.lock();
    // Counts the zones still to come, so that no separator goes above the last one. Zones 0, 1 and
    // 2 end up from top to bottom as 2, separator, 1, separator, 0.
    std::size_t remaining = zoneInfos.size();
    for (const auto& [zoneIndex, info] : zoneInfos) {
        --remaining;
        auto* button = platform::engine::Instantiate(*buttonTemplate, *container);
        if (button == nullptr) {
            continue;
        }
        button->Owner().SetActive(true);
        button->Owner().SetAsFirstSibling();
        button->Initialize(zoneIndex, info.State, GetSprite(info.VisualType));
        // Passes the button's clicks on to the shared stream. The subscription is tied to the
        // button's object, so it ends with that button.
        button->RegionClickedStream()
            .Subscribe([this](std::int32_t index) { regionClickedStream_.OnNext(index); })
            .AddTo(button->Owner());
        regionButtonComponents_[zoneIndex] = button;
        // A missing separator template is no error: the buttons then stack without separators.
        if (remaining > 0 && separatorTemplate != nullptr) {
            if (auto* separator = platform::engine::Instantiate(*separatorTemplate, *container)) {
                separator->SetActive(true);
                separator->SetAsFirstSibling();
            }
        }
    }
}

void ZonesScrollController::UnlockZone(std::int32_t zoneIndex) {
    if (auto* button = ButtonOf(zoneIndex)) {
        button->Unlock();
    }
}

std::optional<platform::assets::Sprite> ZonesScrollController::GetSprite(
    tobrins::common::AdventureVisualTypes visualType) const {
    const tobrins::adventure::AdventureResourceProvider::VisualContainer* visual = nullptr;
    // No provider, no entry for the type and a null entry all end here. The null check on the
    // provider must stay first, as the next one calls it.
    if (resourceProvider_ == nullptr || !resourceProvider_->TryGetVisualContainer(visualType, visual) ||
        visual == nullptr) {
        platform::log::Logger::Error("Visual not found: {}", static_cast<std::int32_t>(visualType));
        return std::nullopt;
    }
    // An entry with an empty sprite name gives no picture either, but without an error line.
    if (visual->RegionSprite.empty()) {
        return std::nullopt;
    }
    // A sprite found by the current provider wins. With no provider, or none under that key, the
    // code falls through to the sprite that carries just the name.
    if (const auto sprites = common::ImageExtensions::CurrentSprites()) {
        if (auto sprite = sprites->GetSpriteByKey(visual->RegionSprite)) {
            return sprite;
        }
    }
    // Keeps the name, so a backend draws its placeholder for a sprite it lacks.
    platform::assets::Sprite named;
    named.key = visual->RegionSprite;
    return named;
}

}  // namespace tobrins::ui::window::adventure
