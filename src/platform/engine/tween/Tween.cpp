/*
 * Forwards the calls made on a handle to the shared core, which holds the settings and the state,
 * so a change made through one copy shows in the others. On an empty handle the setters do nothing
 * and still return the handle, which keeps a chain of calls going, and the queries fall back to
 * false, zero or an empty string. Kill and Complete can run user callbacks, so they go through the
 * core's Guarded.
 */
#include "platform/engine/tween/Tween.h"

#include <utility>

#include "platform/engine/tween/detail/TweenCore.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine::tween {

Tween::Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (core_) {
        core_->SetEaseCurve(std::move(curve));
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (core_) {
        core_->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        core_->SetLoops(count, type);
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_) {
        core_->SetId(std::move(id));
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (core_) {
        core_->SetUnscaled(unscaled);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) {
        core_->SetRelative(relative);
    }
    return *this;
}

Tween& Tween::SetLink(const task::CancellationToken& token, LinkBehaviour behaviour) {
    if (core_) {
        core_->LinkTo(token, behaviour);
    }
    return *this;
}

Tween& Tween::SetLink(const reactive::Observable<reactive::Unit>& lifetime, LinkBehaviour behaviour) {
    if (core_) {
        core_->LinkTo(lifetime, behaviour);
    }
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (core_) {
        core_->SetOnStart(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (core_) {
        core_->SetOnUpdate(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (core_) {
        core_->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (core_) {
        core_->SetOnKill(std::move(callback));
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) {
        // The local copy keeps the core alive until the call returns: a callback run by Kill may
        // reassign or destroy this handle, and core_ may have been the last owner.
        const auto core = core_;
        core->Guarded("Kill", [&core, complete] { core->Kill(complete); });
    }
}

void Tween::Complete() {
    if (!core_) {
        return;
    }
    if (core_->IsNested()) {
        log::FeatureLog{"Tween"}.Warning("Complete on tween '{}' refused: it is part of a sequence",
                                         core_->Id());
        return;
    }
    const auto core = core_;
    core->Guarded("Complete", [&core] { core->Complete(); });
}

void Tween::Pause() {
    if (core_) {
        core_->Pause();
    }
}

void Tween::Play() {
    if (core_) {
        core_->Play();
    }
}

bool Tween::IsActive() const {
    return core_ && !core_->IsKilled();
}

bool Tween::IsPlaying() const {
    // A tween can stand at its end before the kill that follows, so being active is not enough to
    // count as playing.
    return IsActive() && !core_->IsPaused() && !core_->IsComplete();
}

bool Tween::IsComplete() const {
    return core_ && core_->IsComplete();
}

const std::string& Tween::Id() const {
    // The method returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return core_ ? core_->Id() : none;
}

double Tween::FullDuration() const {
    return core_ ? core_->FullDuration() : 0.0;
}

}  // namespace tobrins::platform::engine::tween
