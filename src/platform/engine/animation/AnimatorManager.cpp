/*
 * Walks a list of raw Animator pointers once a frame and hands each one its delta. Join and Leave
 * edit that list, and updating_ decides how: during a walk Leave only blanks a slot, and the
 * outermost Update sweeps the blanks when it ends. A file-level pointer picks the manager that
 * Current returns, with a function-local static as the fallback.
 */
#include "platform/engine/animation/AnimatorManager.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::engine::animation {
namespace {

// Not owned: SetCurrent only stores the address, and the manager's destructor clears it.
AnimatorManager* currentOverride = nullptr;

}  // namespace

AnimatorManager::~AnimatorManager() {
    if (currentOverride == this) {
        currentOverride = nullptr;
    }
    // The animators can outlive this object, so their back pointers are cut before they dangle.
    for (Animator* animator : animators_) {
        if (animator != nullptr) {
            animator->manager_ = nullptr;
        }
    }
}

void AnimatorManager::Update(double deltaTime, double unscaledDeltaTime) {
    // A nested Update puts back true here, so it skips the erase and the outer loop's indices
    // still fit the list.
    const bool nested = updating_;
    updating_ = true;
    // Animators that join during the walk come after the end we fixed here.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index on each pass, because a Join during the walk may reallocate the
        // vector.
        Animator* const animator = animators_[i];
        if (animator == nullptr) {
            continue;
        }
        animator->Update(animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime
                                                                                    : deltaTime);
    }
    updating_ = nested;
    if (!updating_) {
        std::erase(animators_, nullptr);
    }
}

void AnimatorManager::Tick(const time::FrameClock& clock) {
    Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void AnimatorManager::Tick() {
    Tick(time::FrameClock::Current());
}

std::size_t AnimatorManager::Count() const {
    return static_cast<std::size_t>(std::count_if(
        animators_.begin(), animators_.end(), [](const Animator* animator) { return animator != nullptr; }));
}

void AnimatorManager::Join(Animator* animator) {
    animators_.push_back(animator);
}

void AnimatorManager::Leave(Animator* animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) {
        return;
    }
    if (updating_) {
        *it = nullptr;  // the walk in progress must keep its indices
    } else {
        animators_.erase(it);
    }
}

AnimatorManager& AnimatorManager::Current() {
    if (currentOverride != nullptr) {
        return *currentOverride;
    }
    static AnimatorManager defaultManager;
    return defaultManager;
}

void AnimatorManager::SetCurrent(AnimatorManager* manager) {
    currentOverride = manager;
}

}  // namespace tobrins::platform::engine::animation
