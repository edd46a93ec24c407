#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/tween/detail/TweenCore.h"

namespace tobrins::platform::engine::tween::detail {

// A time line of child tweens and callbacks, run as one tween. Children start when the line
// reaches them, so a child reads its start values only once the children before it have moved
// its target. Callbacks run when the line passes them going forward.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each returns false, with a warning, when the child cannot join (see Sequence).
    bool Append(const std::shared_ptr<TweenCore>& child);
    bool Join(const std::shared_ptr<TweenCore>& child);
    bool Insert(double at, const std::shared_ptr<TweenCore>& child);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(Callback callback);

protected:
    void CaptureStart() override {}
    void ApplyAt(std::int64_t loop, double t) override;
    void KillChildren(bool withCallbacks) override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
        bool fired = false;  // a callback that ran in the current pass
    };

    bool CanChange(const char* operation) const;
    bool Accepts(const std::shared_ptr<TweenCore>& child, const char* operation) const;
    void Add(double start, const std::shared_ptr<TweenCore>& child);
    void UpdateDuration();
    void MoveTimeline(double from, double to);
    bool IsForwardPass(std::int64_t pass) const;
    void BeginPass();

    std::vector<Item> items_;  // in order of start, then of adding
    double cursor_ = 0.0;
    double lastStart_ = 0.0;

    bool lineStarted_ = false;
    std::int64_t linePass_ = 0;
    double lineTime_ = 0.0;
};

}  // namespace tobrins::platform::engine::tween::detail
