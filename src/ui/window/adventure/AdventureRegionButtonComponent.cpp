/*
 * Builds a square zone button with a picture and a lock overlay, and turns each click into the
 * zone's index. Build names the child objects and Bind finds them again by the same names, so the
 * two must change together. Bind runs from whichever member first needs a part, so Initialize and
 * Unlock don't depend on Awake having run.
 */
#include "ui/window/adventure/AdventureRegionButtonComponent.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::adventure {

// Of this class's own fields only the zone index is copied. bound_ starts false and the part
// references empty, so a clone looks up the parts under its own object and has its own click
// stream.
AdventureRegionButtonComponent::AdventureRegionButtonComponent(const AdventureRegionButtonComponent& other)
    : Behaviour(other), zoneIndex_(other.zoneIndex_) {}

AdventureRegionButtonComponent& AdventureRegionButtonComponent::Build(platform::engine::GameObject& parent,
                                                                      float size) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, "RegionButton", {0.0f, 0.0f}, {size, size});
    // The picture takes 10/11 of the side: a size of 96 gives about 87.3, which leaves a rim of
    // about 4.4 on each side.
    const float picture = size * 10.0f / 11.0f;
    auto& image = common::parts::Child(root, "Image", {0.0f, 0.0f}, {picture, picture})
                      .AddComponent<platform::ui::Image>();
    root.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    // Hidden by default: only a locked zone shows its lock.
    platform::engine::GameObject& locked =
        common::parts::Child(root, "Locked", {0.0f, 0.0f}, {picture, picture});
    // Keeps the overlay out of hit testing, so a press on a locked zone still lands on the
    // picture, the button's target graphic.
    locked.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    locked.SetActive(false);
    return root.AddComponent<AdventureRegionButtonComponent>();
}

void AdventureRegionButtonComponent::Bind() const {
    if (bound_) {
        return;
    }
    // Set before the lookups, so they run once even when a part isn't found.
    bound_ = true;
    button_ = common::parts::ComponentAt<platform::ui::Button>(Owner(), "");
    image_ = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Image");
    lockedObject_ = common::parts::ObjectAt(Owner(), "Locked");
}

platform::ui::Button* AdventureRegionButtonComponent::Button() const {
    Bind();
    return button_.Get();
}

bool AdventureRegionButtonComponent::IsLockShown() const {
    Bind();
    const auto locked = lockedObject_.lock();
    return locked != nullptr && locked->ActiveSelf();
}

void AdventureRegionButtonComponent::Awake() {
    Behaviour::Awake();
    if (auto* button = Button()) {
        // zoneIndex_ is read when the click comes, not on subscribing, so Initialize may follow
        // Awake.
        button->OnClick().Subscribe([this] { regionClickedStream_.OnNext(zoneIndex_); }).AddTo(*this);
    }
}

void AdventureRegionButtonComponent::Initialize(std::int32_t zoneIndex,
                                                tobrins::adventure::AdventureEntityState state,
                                                std::optional<platform::assets::Sprite> sprite) {
    Bind();
    zoneIndex_ = zoneIndex;
    if (state == tobrins::adventure::AdventureEntityState::Locked) {
        common::parts::SetActive(lockedObject_, true);
    }
    if (auto* image = image_.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

void AdventureRegionButtonComponent::Unlock() {
    Bind();
    common::parts::SetActive(lockedObject_, false);
}

}  // namespace tobrins::ui::window::adventure
