#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/AdventureEntityState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/task/Task.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
}
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class Image;
class RectTransform;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::common {
class SlicedFilledImage;
}

namespace tobrins::ui::adventure {

// The bar over a locked zone that counts its excavated cells toward the zone's unlock. Parts:
// "Title" (the zone's name), "Icon", "Bar" (the track) with its fill "Bar/Fill" and "UnlockText"
// ("count/needed"). Its animator plays "ProgressNorm" while the zone is locked and
// "ProgressOpenRegion" once it opens, after which the bar hides itself.
class AdventureZoneProgressBarVisual : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "AdventureZoneProgressBarVisual";
    static constexpr std::string_view NormalAnimation = "ProgressNorm";
    static constexpr std::string_view CloseAnimation = "ProgressOpenRegion";
    static constexpr std::string_view UnlockTextToken = "SimpleText";
    static constexpr std::string_view TitleToken = "SimpleText";
    static constexpr double DeactivateSeconds = 2.0;

    AdventureZoneProgressBarVisual() = default;
    AdventureZoneProgressBarVisual(const AdventureZoneProgressBarVisual& other);
    ~AdventureZoneProgressBarVisual() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The parts above under the object (a UI element), and this component.
    static AdventureZoneProgressBarVisual& Build(platform::engine::GameObject& root);
    static platform::engine::animation::AnimatorController DefaultAnimator();

    void Initialize(float anchoredX, float anchoredY, tobrins::adventure::AdventureEntityState gateState,
                    std::uint64_t unlockValue, std::uint64_t excavatedCount, const std::string& titleKey);
    void UpdateExcavatedObjects(std::uint64_t count);
    // Unlocked deactivates, Locked activates, any other state changes nothing.
    void SetState(tobrins::adventure::AdventureEntityState gateState);
    void Activate();
    // Plays the opening, then hides the bar 2 seconds later; not awaited by the callers.
    platform::task::Task<> Deactivate();

    platform::ui::RectTransform& RectTransform() const;
    std::uint64_t UnlockValue() const { return _unlockValue; }
    common::SlicedFilledImage* ProgressBar() const;
    tobrins::common::UILocale* UnlockText() const;
    tobrins::common::UILocale* Title() const;
    platform::engine::animation::Animator* Animator() const { return _animator.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureAnimator();

    platform::engine::GameObject* _unlockText = nullptr;
    platform::engine::GameObject* _progressBar = nullptr;
    platform::engine::GameObject* _icon = nullptr;
    platform::engine::GameObject* _title = nullptr;
    std::unique_ptr<platform::engine::animation::Animator> _animator;
    std::uint64_t _unlockValue = 0;
};

}  // namespace tobrins::ui::adventure
