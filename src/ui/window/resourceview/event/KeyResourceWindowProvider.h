#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Vector2.h"
#include "ui/common/IEmitterTarget.h"

namespace tobrins::events {
struct EventRewardsForKeyData;
}
namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::resourceview::event {

class OneKeyView;

// The event bar's key track: one lit slot per collected key, "collected/shown" keys, the next
// key's reward (a picture with its amount, or the 3D chest) and the time until the event ends;
// flying keys land on "EmitterTarget". Parts: "EmitterTarget", "KeysText", "EndsText",
// "RewardImage", "RewardCountText", "ChestContainer" (holding the 3D chest), "Button", "Grid"
// (the slots' root with its grid layout) and "KeyTemplate" (the slot view, kept hidden).
class KeyResourceWindowProvider : public platform::engine::Behaviour, public common::IEmitterTarget {
public:
    static KeyResourceWindowProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const { return clicks_; }
    // Rebuilds the slots for the event's key count and remembers its end (Unix seconds).
    void Initialize(std::int32_t maxKeyCount, std::int64_t endDate);
    void UpdateKeys(std::int32_t keyCount, const ::tobrins::events::EventRewardsForKeyData& data);

    // The slot sizes the grid takes between, set in the template.
    platform::ui::Vector2 MinCellSize{48.0f, 48.0f};
    platform::ui::Vector2 MaxCellSize{96.0f, 96.0f};

    std::int32_t MaxKeyCount() const { return maxKeyCount_; }
    std::int64_t EndDate() const { return endDate_; }
    const std::vector<platform::ui::ComponentRef<OneKeyView>>& KeyViews() const { return keyViews_; }

    platform::engine::Vector3 EmitterTargetScreenPosition() const override { return emitterTargetPosition_; }
    void UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::engine::GameObject* Part(const char* path) const;

    std::int32_t maxKeyCount_ = 0;
    std::int64_t endDate_ = 0;
    platform::ui::Vector2 targetSpriteSize_{};
    std::vector<platform::ui::ComponentRef<OneKeyView>> keyViews_;
    platform::engine::Vector3 emitterTargetPosition_{};
    platform::reactive::Subject<platform::reactive::Unit> clicks_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::ui::window::resourceview::event
