#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/tween/AnimationCurve.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TweenOptions.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/CancellationToken.h"

namespace tobrins::platform::engine::tween::detail {

// The running part of a tween or a sequence, shared by the manager, the handles and a parent
// sequence. A tween is laid out on its own time line: the delay, then its loops one after the
// other. Moving to a time (GotoTime) writes the values of that time and runs the callbacks due;
// the manager moves top-level tweens by the frame's delta, a sequence moves its children.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;

    // Times this close to a tween's end count as the end, so frame deltas that sum up to the
    // duration with rounding never leave a tween one frame short.
    static constexpr double kEndTolerance = 1e-6;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings; they take effect from the next move and are meant to be made before the first.
    void SetDelay(double seconds);
    // Zero counts as one loop; a negative count loops forever.
    void SetLoops(int loops, LoopType type);
    void SetEase(Ease ease);
    void SetEaseCurve(AnimationCurve curve);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetId(std::string id) { id_ = std::move(id); }
    // Only value tweens of types with a sum support relative ends; others log and ignore it.
    void SetRelative(bool relative);
    void SetOnStart(Callback callback) { onStart_ = std::move(callback); }
    void SetOnUpdate(Callback callback) { onUpdate_ = std::move(callback); }
    void SetOnComplete(Callback callback) { onComplete_ = std::move(callback); }
    void SetOnKill(Callback callback) { onKill_ = std::move(callback); }
    void LinkTo(const task::CancellationToken& token, LinkBehaviour behaviour);
    void LinkTo(const reactive::Observable<reactive::Unit>& lifetime, LinkBehaviour behaviour);

    // For AwaitCompletion: each runs once, after the user's callback of the same event.
    void AddCompletionListener(Callback listener);
    void AddKillListener(Callback listener);

    const std::string& Id() const { return id_; }
    bool IsUnscaled() const { return unscaled_; }
    double Delay() const { return delay_; }
    double Duration() const { return duration_; }
    int Loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    double Elapsed() const { return elapsed_; }

    bool IsKilled() const { return killed_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return completed_; }
    bool IsPaused() const { return paused_; }
    bool IsNested() const { return parent_ != nullptr; }
    // Moved at least once: a tween in that state can no longer join a sequence.
    bool IsTouched() const { return touched_; }
    const TweenCore* Parent() const { return parent_; }

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // Top-level tweens only: moves on by the delta (the manager calls it once a frame).
    void Advance(double delta);
    // Jumps to the end (of the current loop, for endless loops) and completes.
    void Complete();
    // With complete, completes first. Killing is final: the handle stays harmless to use.
    void Kill(bool complete);
    // Marks the tween killed without the user's OnKill (used when its manager goes away).
    void Abandon();

    // Runs an entry point from outside (a handle, a link, the manager); a target or interpolator
    // that throws is logged and the tween is killed, so a broken target cannot fail every frame.
    void Guarded(const char* what, const std::function<void()>& action);

    // For a parent sequence.
    void SetParent(TweenCore* parent) { parent_ = parent; }
    void GotoTime(double time, bool forceFinish = false);
    void KillFromParent(bool withCallbacks);

protected:
    TweenCore(double duration, Ease ease);

    // Reads the start values when the tween first starts (after its delay).
    virtual void CaptureStart() = 0;
    // Writes the values at a point of a loop: t is the raw progress 0..1 of that loop, already
    // turned around on the backward loops of a yoyo.
    virtual void ApplyAt(std::int64_t loop, double t) = 0;
    virtual bool SupportsRelative() const { return false; }
    virtual void KillChildren(bool /*withCallbacks*/) {}

    double EasedAt(double t) const;
    // Whether the move under way goes back in time (a parent sequence rewinding this one).
    bool MovingBack() const { return movingBack_; }
    void SetDuration(double duration) { duration_ = duration; }
    bool Relative() const { return relative_; }
    LoopType Looping() const { return loopType_; }
    void Invoke(const Callback& callback, const char* what);

private:
    void Locate(double position, bool forceFinish, std::int64_t& loop, double& t, bool& finished) const;
    void MarkKilled(bool withCallbacks);
    void GotoBody(double time, bool forceFinish);
    void DisposeLinks();
    void ReleaseCallbacks();
    void OnLinkEnded(LinkBehaviour behaviour);
    void RunListeners(std::vector<Callback>& listeners);

    double delay_ = 0.0;
    double duration_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    std::optional<AnimationCurve> curve_;
    bool unscaled_ = false;
    bool relative_ = false;
    std::string id_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;
    Callback onKill_;
    std::vector<Callback> completionListeners_;
    std::vector<Callback> killListeners_;
    std::vector<task::CancellationRegistration> registrations_;
    std::vector<reactive::Disposable> subscriptions_;

    TweenCore* parent_ = nullptr;
    double elapsed_ = 0.0;
    double position_ = 0.0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool touched_ = false;
    bool inGoto_ = false;
    bool movingBack_ = false;
    bool completeRequested_ = false;
    int invokeDepth_ = 0;
    bool releasePending_ = false;
};

}  // namespace tobrins::platform::engine::tween::detail
