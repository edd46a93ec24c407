/*
 * Pops a number in and hides it again when the remaining time reaches a new whole second that the
 * rules count down. SetGameTimer may be called every frame: lastSecond_ turns away repeats of the
 * same second, and sequence_ holds the running pop so that the next one, or OnDestroy, can stop
 * it.
 */
#include "vudovorav/view/VudovoravWindowCountdown.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "vudovorav/VudovoravRules.h"

namespace tobrins::vudovorav::view {

void VudovoravWindowCountdown::Awake() {
    if (platform::engine::GameObject* counter = Counter()) {
        counter->SetActive(false);
    }
}

void VudovoravWindowCountdown::OnDestroy() {
    sequence_.Kill();
}

platform::engine::GameObject* VudovoravWindowCountdown::Counter() const {
    return Owner().FindChild("Counter");
}

void VudovoravWindowCountdown::SetGameTimer(double secondsLeft) {
    const std::int64_t second = VudovoravRules::WholeSecondsLeft(secondsLeft);
    if (second == lastSecond_) {
        return;
    }
    lastSecond_ = second;
    // The second is already recorded here, and a pop still running is left to finish by itself.
    if (VudovoravRules::CountdownSecond(second) == 0) {
        return;
    }
    platform::engine::GameObject* counter = Counter();
    if (counter == nullptr) {
        return;
    }
    // The counter is inactive between pops, so the search has to include inactive objects.
    if (auto* text = counter->GetComponentInChildren<platform::ui::Text>(true)) {
        text->SetText(std::to_string(second));
    }
    // Stopped first, since the old callback could otherwise hide the new number midway. A full pop
    // lasts 0.41 + 0.42 = 0.83 s, so at normal pace it has ended before the next second.
    sequence_.Kill();
    counter->SetActive(true);
    platform::engine::Transform& transform = counter->GetTransform();
    transform.localScale = platform::engine::Vector3{0.0f, 0.0f, 0.0f};
    auto weak = counter->Weak();
    sequence_ = platform::engine::tween::Sequence::Create();
    sequence_
        .Append(platform::engine::tween::Tweens::To(platform::engine::tween::LocalScaleOf(transform),
                                                    platform::engine::Vector3::One(), PopSeconds))
        .AppendInterval(HoldSeconds)
        .AppendCallback([weak] {
            if (const auto alive = weak.lock(); alive != nullptr && !alive->IsDestroyed()) {
                alive->SetActive(false);
            }
        });
}

}  // namespace tobrins::vudovorav::view
