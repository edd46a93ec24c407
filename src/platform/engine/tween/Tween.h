#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/tween/AnimationCurve.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TweenOptions.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"

namespace tobrins::platform::engine::tween {

namespace detail {
class TweenCore;
}

// A handle to a running tween (or sequence, see Sequence). Copies refer to the same tween.
//
// A tween is made by one of the factories (Tweens) and runs on the TweenManager that was current
// then, from its next Update: first its delay, then its loops. It reads its start values when the
// delay has passed, writes the exact end values when its time is up (however big the last
// delta), runs OnComplete and is killed. Killing is final; the handle stays safe to use and an
// empty or killed handle ignores every call. Settings are meant to be made right after creation:
// they apply from the next update, and a tween that joined a sequence keeps the length it had then.
//
// Callbacks run on the main thread inside TweenManager::Update; one that throws is logged and the
// tween goes on. A target whose getter or setter throws is logged and its tween killed.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core);

    // The default ease is OutQuad for tweens and Linear for sequences.
    Tween& SetEase(Ease ease);
    // A custom ease: the curve maps the progress 0..1 to the eased progress.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(double seconds);
    // count 0 is one loop, -1 loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    // With true, the tween runs on the unscaled delta and ignores the time scale.
    Tween& SetUpdate(bool unscaled);
    // The end given to the factory becomes an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Ends the tween when the token is canceled or the lifetime stream emits or completes (an
    // object's destroy stream); an ended lifetime ends it at once.
    Tween& SetLink(const task::CancellationToken& token, LinkBehaviour behaviour = LinkBehaviour::Kill);
    Tween& SetLink(const reactive::Observable<reactive::Unit>& lifetime,
                   LinkBehaviour behaviour = LinkBehaviour::Kill);
    // After the delay, once, before the first values are written.
    Tween& OnStart(Callback callback);
    // After every step that wrote values.
    Tween& OnUpdate(Callback callback);
    // Once the end values are written.
    Tween& OnComplete(Callback callback);
    // When the tween is killed, also after it completed.
    Tween& OnKill(Callback callback);

    // With complete, jumps to the end first so OnComplete runs. A tween inside a sequence only
    // stops (the sequence goes on without it).
    void Kill(bool complete = false);
    // Writes the end values now (for endless loops, those of the current loop), runs OnComplete and
    // kills the tween. Refused with a warning for a tween inside a sequence: its sequence drives it.
    void Complete();
    void Pause();
    void Play();

    bool IsValid() const { return core_ != nullptr; }
    // Not killed yet (a tween in its delay is active).
    bool IsActive() const;
    // Active, not paused and not at its end.
    bool IsPlaying() const;
    // Reached its end (stays true after the kill that follows).
    bool IsComplete() const;
    const std::string& Id() const;
    // Delay plus every loop, in seconds; infinite for endless loops.
    double FullDuration() const;

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

private:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace tobrins::platform::engine::tween
