/*
 * Implements a chainable handle over a shared SequenceCore. Create makes the core and registers it
 * with the current manager before handing out the handle. The building calls forward to the core
 * and do nothing on an empty handle, while the settings calls go through the Tween base and return
 * the derived type, so one chain can mix both kinds.
 */
#include "platform/engine/tween/Sequence.h"

#include <utility>

#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/tween/detail/SequenceCore.h"

namespace tobrins::platform::engine::tween {

// The base is initialized before the member, so it copies the pointer while core is still intact,
// and the move comes last. Both then refer to the same core.
Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Current().Add(core);
    return Sequence(std::move(core));
}

// Returns this same handle, so a chain started on the temporary from Create must be copied into a
// variable, not bound to a reference.
Sequence& Sequence::Append(const Tween& tween) {
    if (sequence_) {
        sequence_->Append(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (sequence_) {
        sequence_->Join(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const Tween& tween) {
    if (sequence_) {
        sequence_->Insert(atSeconds, tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (sequence_) {
        sequence_->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (sequence_) {
        sequence_->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (sequence_) {
        // The callback is moved on only when there is a core; an empty handle drops it.
        sequence_->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
    // The Tween:: qualifier is needed, as a plain SetEase would call this function again without
    // end.
    Tween::SetEase(ease);
    return *this;
}

Sequence& Sequence::SetEase(AnimationCurve curve) {
    Tween::SetEase(std::move(curve));
    return *this;
}

Sequence& Sequence::SetDelay(double seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int count, LoopType type) {
    Tween::SetLoops(count, type);
    return *this;
}

Sequence& Sequence::SetId(std::string id) {
    Tween::SetId(std::move(id));
    return *this;
}

Sequence& Sequence::SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
}

Sequence& Sequence::SetLink(const task::CancellationToken& token, LinkBehaviour behaviour) {
    Tween::SetLink(token, behaviour);
    return *this;
}

Sequence& Sequence::SetLink(const reactive::Observable<reactive::Unit>& lifetime, LinkBehaviour behaviour) {
    Tween::SetLink(lifetime, behaviour);
    return *this;
}

Sequence& Sequence::OnStart(Callback callback) {
    Tween::OnStart(std::move(callback));
    return *this;
}

Sequence& Sequence::OnUpdate(Callback callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(Callback callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnKill(Callback callback) {
    Tween::OnKill(std::move(callback));
    return *this;
}

}  // namespace tobrins::platform::engine::tween
