#pragma once

#include <memory>

#include "platform/engine/tween/Tween.h"

namespace tobrins::platform::engine::tween {

namespace detail {
class SequenceCore;
}

// A tween made of other tweens and callbacks laid out on a time line, built right after creation
// and before the sequence first runs. Steps are placed at an insertion point that Append moves to
// the end of what it placed:
//   Append(t)          t at the insertion point;
//   Join(t)            t at the start of the step placed last;
//   Insert(at, t)      t at a fixed time (the insertion point moves past it if it ends later);
//   AppendInterval(s)  moves the insertion point by s (a negative s makes the next step overlap);
//   PrependInterval(s) shifts everything by s;
//   AppendCallback(f)  f at the insertion point.
// A child tween starts when the line reaches it and reads its start values then; its own delay and
// loops count in its length (endless loops play once). A tween can join one sequence only, before
// it has run; the sequence then drives it and the manager no longer does. Refused steps are logged.
// Loops of a sequence replay the whole line; yoyo passes run it backwards, without callbacks.
class Sequence : public Tween {
public:
    Sequence() = default;

    // A new, empty sequence on the current TweenManager.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double atSeconds, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(Callback callback);

    // The settings of Tween, kept chainable on a sequence.
    Sequence& SetEase(Ease ease);
    Sequence& SetEase(AnimationCurve curve);
    Sequence& SetDelay(double seconds);
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart);
    Sequence& SetId(std::string id);
    Sequence& SetUpdate(bool unscaled);
    Sequence& SetLink(const task::CancellationToken& token, LinkBehaviour behaviour = LinkBehaviour::Kill);
    Sequence& SetLink(const reactive::Observable<reactive::Unit>& lifetime,
                      LinkBehaviour behaviour = LinkBehaviour::Kill);
    Sequence& OnStart(Callback callback);
    Sequence& OnUpdate(Callback callback);
    Sequence& OnComplete(Callback callback);
    Sequence& OnKill(Callback callback);

private:
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    std::shared_ptr<detail::SequenceCore> sequence_;
};

}  // namespace tobrins::platform::engine::tween
