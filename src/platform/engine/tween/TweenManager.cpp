/*
 * Keeps top-level tweens in two lists: Add puts a new one in added_, and Update moves that list
 * behind tweens_ before it advances anything. Update and the kill and complete calls walk a copy
 * that shares ownership, so callbacks may add or kill tweens without disturbing the walk. Sweep
 * then drops the tweens that were killed or joined a sequence.
 */
#include "platform/engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/tween/detail/TweenCore.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::engine::tween {
namespace {

// Not owned; null makes Current fall back to its static default manager.
TweenManager* currentOverride = nullptr;

// A tween registers with a manager when it is made, before it can join a sequence, so the nested
// test is what makes the manager let go of it afterwards.
bool IsGone(const std::shared_ptr<detail::TweenCore>& tween) {
    return tween->IsKilled() || tween->IsNested();
}

}  // namespace

TweenManager::~TweenManager() {
    if (currentOverride == this) {
        currentOverride = nullptr;
    }
    for (const auto& tween : Snapshot()) {
        tween->Abandon();
    }
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    // The comparison is also false for a delta that is not a number, which therefore counts as
    // zero.
    const double scaled = deltaTime > 0.0 ? deltaTime : 0.0;
    const double unscaled = unscaledDeltaTime > 0.0 ? unscaledDeltaTime : 0.0;
    tweens_.insert(tweens_.end(), std::make_move_iterator(added_.begin()),
                   std::make_move_iterator(added_.end()));
    // The moved-from pointers left in added_ are null, and IsGone would dereference them, so they
    // must go before the sweep.
    added_.clear();
    const List running = tweens_;
    for (const auto& tween : running) {
        // Tested at each tween's turn, because a callback of an earlier tween in the copy may have
        // killed this one or put it in a sequence.
        if (IsGone(tween)) {
            continue;
        }
        const double delta = tween->IsUnscaled() ? unscaled : scaled;
        tween->Guarded("Update", [&tween, delta] { tween->Advance(delta); });
    }
    Sweep();
}

void TweenManager::Tick(const time::FrameClock& clock) {
    Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void TweenManager::Tick() {
    Tick(time::FrameClock::Current());
}

std::size_t TweenManager::Kill(std::string_view id, bool complete) {
    std::size_t count = 0;
    for (const auto& tween : Snapshot()) {
        if (!IsGone(tween) && tween->Id() == id) {
            tween->Guarded("Kill", [&tween, complete] { tween->Kill(complete); });
            ++count;
        }
    }
    Sweep();
    return count;
}

std::size_t TweenManager::Complete(std::string_view id) {
    std::size_t count = 0;
    for (const auto& tween : Snapshot()) {
        if (!IsGone(tween) && tween->Id() == id) {
            tween->Guarded("Complete", [&tween] { tween->Complete(); });
            ++count;
        }
    }
    Sweep();
    return count;
}

void TweenManager::KillAll(bool complete) {
    for (const auto& tween : Snapshot()) {
        if (!IsGone(tween)) {
            tween->Guarded("Kill", [&tween, complete] { tween->Kill(complete); });
        }
    }
    Sweep();
}

std::size_t TweenManager::ActiveCount() const {
    const auto live = [](const auto& tween) { return !IsGone(tween); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(added_.begin(), added_.end(), live));
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) {
        added_.push_back(std::move(tween));
    }
}

TweenManager::List TweenManager::Snapshot() const {
    List all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    return all;
}

void TweenManager::Sweep() {
    std::erase_if(tweens_, IsGone);
    std::erase_if(added_, IsGone);
}

TweenManager& TweenManager::Current() {
    if (currentOverride != nullptr) {
        return *currentOverride;
    }
    static TweenManager defaultManager;
    return defaultManager;
}

void TweenManager::SetCurrent(TweenManager* manager) {
    currentOverride = manager;
}

}  // namespace tobrins::platform::engine::tween
