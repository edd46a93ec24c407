/*
 * Runs the life of a tween: a move turns a time into a loop and a progress, writes the values
 * through ApplyAt, then runs the callbacks due. Advance and Complete both go through GotoTime,
 * which refuses nested moves, and GotoBody, which does the work. Any callback may kill the tween,
 * so killed_ is read again after each step that can run outside code. All ways of dying end in
 * MarkKilled, which drops links, children, listeners and callbacks.
 */
#include "platform/engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Logger.h"

namespace tobrins::platform::engine::tween::detail {
namespace {

const log::FeatureLog& TweenCoreLog() {
    static const log::FeatureLog log{"Tween"};
    return log;
}

// Restores the flag when a move ends, also when a target throws through it.
class GotoScope {
public:
    explicit GotoScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~GotoScope() { flag_ = false; }
    GotoScope(const GotoScope&) = delete;
    GotoScope& operator=(const GotoScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

TweenCore::TweenCore(double duration, Ease ease) : ease_(ease) {
    // The negated comparison also catches NaN, for which a plain duration < 0.0 would be false.
    if (!(duration >= 0.0) || std::isinf(duration)) {
        TweenCoreLog().Warning("a tween's duration must be a finite number of seconds, not {}; taken as 0",
                               duration);
        duration = 0.0;
    }
    duration_ = duration;
}

void TweenCore::SetDelay(double seconds) {
    if (!(seconds >= 0.0) || std::isinf(seconds)) {
        TweenCoreLog().Warning("a tween's delay must be a finite number of seconds, not {}; taken as 0",
                               seconds);
        seconds = 0.0;
    }
    delay_ = seconds;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    // Settings of 0, 3 and -5 become 1, 3 and -1, so elsewhere a negative count means endless and
    // zero never occurs.
    loops_ = loops == 0 ? 1 : std::max(loops, -1);
    loopType_ = type;
}

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    // EasedAt prefers a curve to the ease, so a curve left in place would hide the new ease.
    curve_.reset();
}

void TweenCore::SetEaseCurve(AnimationCurve curve) {
    curve_ = std::move(curve);
}

void TweenCore::SetRelative(bool relative) {
    if (relative && !SupportsRelative()) {
        TweenCoreLog().Warning("tween '{}' cannot take a relative end: its value type has no sum", id_);
        return;
    }
    relative_ = relative;
}

void TweenCore::LinkTo(const task::CancellationToken& token, LinkBehaviour behaviour) {
    if (killed_ || !token.CanBeCanceled()) {
        return;
    }
    // The tween stores the registration, so the callback holds it weakly; a link must not keep its
    // own tween alive.
    const std::weak_ptr<TweenCore> weak = weak_from_this();
    auto registration = token.Register([weak, behaviour] {
        if (const auto self = weak.lock()) {
            self->OnLinkEnded(behaviour);
        }
    });
    // If the link ended during Register, MarkKilled has already emptied the lists, and a
    // registration stored now would not be disposed by it.
    if (killed_) {
        registration.Dispose();
        return;
    }
    registrations_.push_back(std::move(registration));
}

void TweenCore::LinkTo(const reactive::Observable<reactive::Unit>& lifetime, LinkBehaviour behaviour) {
    if (killed_) {
        return;
    }
    const std::weak_ptr<TweenCore> weak = weak_from_this();
    const auto ended = [weak, behaviour] {
        if (const auto self = weak.lock()) {
            self->OnLinkEnded(behaviour);
        }
    };
    // A lifetime that has already ended completes at subscription: the tween dies at once.
    reactive::Disposable subscription = lifetime.Subscribe(ended, ended);
    if (killed_) {
        subscription.Dispose();
        return;
    }
    subscriptions_.push_back(std::move(subscription));
}

void TweenCore::AddCompletionListener(Callback listener) {
    if (listener) {
        completionListeners_.push_back(std::move(listener));
    }
}

void TweenCore::AddKillListener(Callback listener) {
    if (listener) {
        killListeners_.push_back(std::move(listener));
    }
}

double TweenCore::FullDuration() const {
    if (loops_ < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // A delay of 0.5 and 3 loops of 2 seconds give 6.5.
    return delay_ + duration_ * loops_;
}

void TweenCore::Advance(double delta) {
    if (killed_ || paused_ || parent_ != nullptr) {
        return;
    }
    if (delta > 0.0) {
        elapsed_ += delta;
    }
    // The move is made for a zero delta too, so a tween without delay can start and show its first
    // values.
    GotoTime(elapsed_);
}

void TweenCore::Complete() {
    if (killed_) {
        return;
    }
    if (inGoto_) {
        // Asked from one of its own callbacks: finish the move under way first.
        completeRequested_ = true;
        return;
    }
    // An endless tween has no end to jump to, so it stays at its position, or skips its delay, and
    // the forced finish takes it to the end of that loop.
    const double end = loops_ < 0 ? std::max(position_, delay_) : FullDuration();
    elapsed_ = std::max(elapsed_, end);
    GotoTime(end, true);
}

void TweenCore::Kill(bool complete) {
    if (killed_) {
        return;
    }
    // For a nested tween the request to complete is ignored and it is just killed.
    if (complete && parent_ == nullptr) {
        Complete();
        if (killed_ || completeRequested_) {
            return;  // completing a top-level tween kills it, now or when its move ends
        }
    }
    MarkKilled(true);
}

void TweenCore::Abandon() {
    if (!killed_) {
        MarkKilled(false);
    }
}

void TweenCore::KillFromParent(bool withCallbacks) {
    if (!killed_) {
        MarkKilled(withCallbacks);
    }
}

void TweenCore::Guarded(const char* what, const std::function<void()>& action) {
    // The action may release the last other handle to this tween; this one keeps the members valid
    // for the error path.
    const auto keep = shared_from_this();
    try {
        action();
    } catch (...) {
        log::Logger::Exception(std::current_exception(),
                               fmt::format("Tween> {} of tween '{}' failed; the tween is killed", what, id_));
        if (!killed_) {
            MarkKilled(true);
        }
    }
}

void TweenCore::GotoTime(double time, bool forceFinish) {
    if (killed_) {
        return;
    }
    if (inGoto_) {
        TweenCoreLog().Warning("tween '{}' was moved from inside its own move; ignored", id_);
        return;
    }
    // NaN fails the comparison as well and is treated as 0.
    if (!(time > 0.0)) {
        time = 0.0;
    }
    if (started_ && !forceFinish && time == position_) {
        return;
    }
    {
        const auto keep = shared_from_this();
        GotoScope scope(inGoto_);
        GotoBody(time, forceFinish);
    }
    // This waits until GotoScope has cleared inGoto_; inside the scope Complete would only set the
    // request again.
    if (completeRequested_ && !killed_) {
        completeRequested_ = false;
        Complete();
    }
}

void TweenCore::GotoBody(double time, bool forceFinish) {
    touched_ = true;
    if (!forceFinish && time < delay_) {
        if (started_) {
            // Moved back into its delay (a sequence rewinding): show the start again.
            ApplyAt(0, 0.0);
            completed_ = false;
        }
        position_ = time;
        return;
    }
    if (!started_) {
        started_ = true;
        CaptureStart();
        Invoke(onStart_, "OnStart");
        if (killed_) {
            return;
        }
    }
    std::int64_t loop = 0;
    double t = 0.0;
    bool finished = false;
    Locate(std::max(0.0, time - delay_), forceFinish, loop, t, finished);
    // The direction has to be taken before position_ is overwritten, and ApplyAt may ask for it
    // through MovingBack.
    movingBack_ = time < position_;
    position_ = time;
    ApplyAt(loop, t);
    if (killed_) {
        return;
    }
    Invoke(onUpdate_, "OnUpdate");
    if (killed_) {
        return;
    }
    if (!finished) {
        completed_ = false;
        return;
    }
    // Further moves at or past the end still write values and run OnUpdate, but completion is
    // reported again only after a move back has cleared the flag.
    if (completed_) {
        return;
    }
    completed_ = true;
    Invoke(onComplete_, "OnComplete");
    RunListeners(completionListeners_);
    // A nested tween survives its completion, so its parent can rewind it or play it again.
    if (!killed_ && parent_ == nullptr) {
        MarkKilled(true);
    }
}

void TweenCore::Locate(double position, bool forceFinish, std::int64_t& loop, double& t,
                       bool& finished) const {
    double fraction = 1.0;
    finished = false;
    loop = 0;
    if (duration_ <= 0.0) {
        // Nothing to loop over: a tween of no length is at its end as soon as it starts.
        finished = true;
        loop = loops_ > 0 ? loops_ - 1 : 0;
    } else if (loops_ > 0 && (forceFinish || position >= duration_ * loops_ - kEndTolerance)) {
        finished = true;
        loop = loops_ - 1;
    } else {
        // With a duration of 2 and a position of 5, whole is 2 and the fraction is 0.5: halfway
        // through the third loop, loop index 2. The cap on the next line keeps the cast within the
        // range of int64.
        const double whole = std::floor(position / duration_);
        loop = static_cast<std::int64_t>(std::min(whole, 1e15));
        fraction = forceFinish ? 1.0 : (position - whole * duration_) / duration_;
        finished = forceFinish;
    }
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Odd loops of a yoyo run backward: in loop 1 a fraction of 0.25 becomes a t of 0.75.
    const bool backward = loopType_ == LoopType::Yoyo && loop % 2 != 0;
    t = backward ? 1.0 - fraction : fraction;
}

double TweenCore::EasedAt(double t) const {
    if (curve_) {
        return curve_->Evaluate(t);
    }
    return EaseValue(ease_, t);
}

void TweenCore::Invoke(const Callback& callback, const char* what) {
    if (!callback) {
        return;
    }
    const auto keep = shared_from_this();
    // While the depth is above zero MarkKilled puts off ReleaseCallbacks, because clearing a
    // std::function that is still running would destroy its captures under it. Unlike Guarded, a
    // throwing callback is logged and the tween lives on.
    ++invokeDepth_;
    try {
        callback();
    } catch (...) {
        log::Logger::Exception(std::current_exception(), fmt::format("Tween> {} of tween '{}'", what, id_));
    }
    --invokeDepth_;
    if (invokeDepth_ == 0 && releasePending_) {
        ReleaseCallbacks();
    }
}

void TweenCore::MarkKilled(bool withCallbacks) {
    // Set before anything else runs, so a Kill or a move asked for by the code called below
    // returns at once.
    killed_ = true;
    completeRequested_ = false;
    DisposeLinks();
    KillChildren(withCallbacks);
    if (withCallbacks) {
        Invoke(onKill_, "OnKill");
    }
    // Completion listeners not yet run are dropped here: a tween killed early reports only the
    // kill to its listeners.
    completionListeners_.clear();
    RunListeners(killListeners_);
    // Callbacks often hold a handle to their own tween; dropping them breaks that cycle.
    if (invokeDepth_ > 0) {
        releasePending_ = true;
    } else {
        ReleaseCallbacks();
    }
}

void TweenCore::ReleaseCallbacks() {
    releasePending_ = false;
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

void TweenCore::DisposeLinks() {
    // The list is moved out first, so a call that comes back here during Dispose finds it empty.
    auto registrations = std::move(registrations_);
    registrations_.clear();
    for (auto& registration : registrations) {
        registration.Dispose();
    }
    auto subscriptions = std::move(subscriptions_);
    subscriptions_.clear();
    for (const auto& subscription : subscriptions) {
        subscription.Dispose();
    }
}

void TweenCore::OnLinkEnded(LinkBehaviour behaviour) {
    Guarded("the end of its link", [this, behaviour] { Kill(behaviour == LinkBehaviour::CompleteAndKill); });
}

void TweenCore::RunListeners(std::vector<Callback>& listeners) {
    // Taking the list away makes each listener run at most once and lets a listener add others
    // without disturbing the loop.
    auto pending = std::move(listeners);
    listeners.clear();
    for (const auto& listener : pending) {
        try {
            listener();
        } catch (...) {
            log::Logger::Exception(std::current_exception(),
                                   fmt::format("Tween> a listener of tween '{}'", id_));
        }
    }
}

}  // namespace tobrins::platform::engine::tween::detail
