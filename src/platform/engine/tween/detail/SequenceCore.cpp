/*
 * Holds tweens and callbacks as items sorted by start time and plays them by moving a position
 * along that line. The building calls place items using cursor_ and lastStart_, then keep the
 * duration in step; they are refused once the sequence has run or was killed. At run time ApplyAt
 * turns a pass and its progress into a position and plays the passes in between, and MoveTimeline
 * sends each child it reaches to its local time and fires callbacks.
 */
#include "platform/engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::platform::engine::tween::detail {
namespace {

// Passes of a looping sequence run one by one within a move, callbacks and all; a move that
// would span more (a huge delta on a tiny loop) skips the passes in between.
constexpr std::int64_t kMaxPassesPerMove = 1000;

const log::FeatureLog& SequenceCoreLog() {
    static const log::FeatureLog log{"Tween"};
    return log;
}

}  // namespace

SequenceCore::SequenceCore() : TweenCore(0.0, Ease::Linear) {}

bool SequenceCore::CanChange(const char* operation) const {
    if (IsKilled() || IsTouched()) {
        SequenceCoreLog().Warning("{} on sequence '{}' refused: it has already run or was killed", operation,
                                  Id());
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& child, const char* operation) const {
    if (!CanChange(operation)) {
        return false;
    }
    const char* reason = nullptr;
    // The null test comes first because the later ones dereference the child.
    if (child == nullptr) {
        reason = "the tween is empty";
    } else if (child->IsKilled()) {
        reason = "the tween was killed";
    } else if (child->IsNested()) {
        reason = "the tween is already in a sequence";
    } else if (child->IsTouched()) {
        reason = "the tween has already run";
    } else {
        // Walking up from this sequence catches both adding it to itself and adding an outer
        // sequence to one nested in it.
        for (const TweenCore* ancestor = this; ancestor != nullptr; ancestor = ancestor->Parent()) {
            if (ancestor == child.get()) {
                reason = "the sequence would contain itself";
                break;
            }
        }
    }
    if (reason != nullptr) {
        SequenceCoreLog().Warning("{} on sequence '{}' refused: {}", operation, Id(), reason);
        return false;
    }
    return true;
}

void SequenceCore::Add(double start, const std::shared_ptr<TweenCore>& child) {
    // Must come before the length is read: an endless child has an infinite duration, which would
    // push the insertion point out of reach of later steps.
    if (child->Loops() < 0) {
        SequenceCoreLog().Warning("tween '{}' loops forever; inside sequence '{}' it plays once", child->Id(),
                                  Id());
        child->SetLoops(1, LoopType::Restart);
    }
    child->SetParent(this);
    Item item{start, child->FullDuration(), child, {}};
    // The upper bound places an item after those with the same start, so equal starts run in the
    // order they were added. MoveTimeline relies on the list being sorted.
    const auto at = std::upper_bound(items_.begin(), items_.end(), start,
                                     [](double s, const Item& existing) { return s < existing.start; });
    items_.insert(at, std::move(item));
    lastStart_ = start;
    // The maximum keeps a short joined or inserted tween from pulling the insertion point back.
    // With the point at 3, inserting 0.5 seconds at 1 leaves it at 3.
    cursor_ = std::max(cursor_, start + child->FullDuration());
    UpdateDuration();
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child, "Append")) {
        return false;
    }
    Add(cursor_, child);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child, "Join")) {
        return false;
    }
    Add(lastStart_, child);
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child, "Insert")) {
        return false;
    }
    // Written as a negation so that a time that is not a number is caught too.
    if (!(at >= 0.0) || std::isinf(at)) {
        SequenceCoreLog().Warning("Insert on sequence '{}' at {} seconds: taken as 0", Id(), at);
        at = 0.0;
    }
    Add(at, child);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval")) {
        return false;
    }
    if (!std::isfinite(seconds)) {
        SequenceCoreLog().Warning("AppendInterval on sequence '{}' with {} seconds ignored", Id(), seconds);
        return false;
    }
    // A negative interval moves the next step back, to overlap the steps before it.
    const double next = std::max(0.0, cursor_ + seconds);
    // A following Join starts where the gap begins, or at the new point after a step back. From 3,
    // an interval of 1 gives start 3 and point 4; an interval of -1 gives 2 for both.
    lastStart_ = std::min(cursor_, next);
    cursor_ = next;
    UpdateDuration();
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("PrependInterval")) {
        return false;
    }
    if (!(seconds >= 0.0) || std::isinf(seconds)) {
        SequenceCoreLog().Warning("PrependInterval on sequence '{}' with {} seconds ignored", Id(), seconds);
        return false;
    }
    // Equal shifts keep the items sorted, so no reordering is needed.
    for (auto& item : items_) {
        item.start += seconds;
    }
    cursor_ += seconds;
    lastStart_ += seconds;
    UpdateDuration();
    return true;
}

bool SequenceCore::AppendCallback(Callback callback) {
    if (!CanChange("AppendCallback")) {
        return false;
    }
    if (!callback) {
        SequenceCoreLog().Warning("AppendCallback on sequence '{}' with an empty callback ignored", Id());
        return false;
    }
    Item item{cursor_, 0.0, nullptr, std::move(callback)};
    const auto at = std::upper_bound(items_.begin(), items_.end(), cursor_,
                                     [](double s, const Item& existing) { return s < existing.start; });
    items_.insert(at, std::move(item));
    lastStart_ = cursor_;
    return true;
}

void SequenceCore::UpdateDuration() {
    // The insertion point may lie before the end of an item: after a 3 second tween and an
    // interval of -1 it is 2, yet the line still lasts 3.
    double end = cursor_;
    for (const auto& item : items_) {
        end = std::max(end, item.start + item.length);
    }
    SetDuration(end);
}

bool SequenceCore::IsForwardPass(std::int64_t pass) const {
    return Looping() == LoopType::Restart || pass % 2 == 0;
}

void SequenceCore::BeginPass() {
    for (auto& item : items_) {
        item.fired = false;
    }
}

void SequenceCore::ApplyAt(std::int64_t pass, double t) {
    const double duration = Duration();
    // The line has no positions outside 0 and its duration, so an overshooting ease is held at the
    // ends.
    const double eased = std::clamp(EasedAt(t), 0.0, 1.0);
    const double target = eased == 1.0 ? duration : eased * duration;
    if (!lineStarted_) {
        lineStarted_ = true;
        linePass_ = 0;
        lineTime_ = 0.0;
        BeginPass();
    }
    if (pass < linePass_) {
        // A parent sequence took this one back to an earlier pass.
        MoveTimeline(lineTime_, 0.0);
        if (IsKilled()) {
            return;
        }
        // The line is back at its start, so the loop below replays from pass 0 up to the wanted
        // one.
        linePass_ = 0;
        lineTime_ = 0.0;
        BeginPass();
    }
    // Each unfinished pass is played to its end first. For a Restart line of 2 seconds at 1.5 in
    // pass 0, going to 0.5 in pass 2 moves 1.5 to 2, back to 0, 0 to 2, back to 0, then on to 0.5.
    while (linePass_ < pass) {
        const double passEnd = IsForwardPass(linePass_) ? duration : 0.0;
        MoveTimeline(lineTime_, passEnd);
        lineTime_ = passEnd;
        if (IsKilled()) {
            return;
        }
        ++linePass_;
        if (Looping() == LoopType::Restart) {
            MoveTimeline(lineTime_, 0.0);
            lineTime_ = 0.0;
            if (IsKilled()) {
                return;
            }
        }
        BeginPass();
        if (pass - linePass_ > kMaxPassesPerMove) {
            // Every pass begins from the same state (a yoyo's from every other one), so whole
            // passes can be skipped without moving the children.
            std::int64_t skipped = pass - linePass_ - kMaxPassesPerMove;
            // A yoyo must skip an even number to keep its direction matched to the end where the
            // line stands. With 1501 passes left, 501 would be skipped, lowered here to 500.
            if (Looping() == LoopType::Yoyo && skipped % 2 != 0) {
                --skipped;
            }
            linePass_ += skipped;
        }
    }
    MoveTimeline(lineTime_, target);
    lineTime_ = target;
}

void SequenceCore::MoveTimeline(double from, double to) {
    // A move of no length takes this branch, so a callback at time 0 fires when the line starts
    // there.
    if (to >= from) {
        const bool rewinding = MovingBack();
        for (auto& item : items_) {
            // Later items start no earlier, so none of them is reached either.
            if (item.start > to) {
                break;
            }
            if (item.tween) {
                // Items already passed are sent to their full length, so a big step still brings
                // them to their end. A child starting at 2 with length 1 gets 0.4 at position 2.4
                // and 1 at position 5.
                item.tween->GotoTime(std::clamp(to - item.start, 0.0, item.length));
            } else if (!item.fired && !rewinding) {
                // Marked before the call, so the callback is not run again if it moves this line
                // itself.
                item.fired = true;
                Invoke(item.callback, "a sequence callback");
            }
            if (IsKilled()) {
                return;
            }
        }
        return;
    }
    // Runs from the last item to the first, so where children write the same target the earliest
    // one has the final word on the way back.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (!item.tween) {
            if (item.start > to) {
                // Moving back past a callback arms it again for the next forward move.
                item.fired = false;
            }
            continue;
        }
        // The line had not reached this child, so moving it now would touch a tween that has not
        // begun.
        if (item.start > from) {
            continue;
        }
        item.tween->GotoTime(std::clamp(to - item.start, 0.0, item.length));
        if (IsKilled()) {
            return;
        }
    }
}

void SequenceCore::KillChildren(bool withCallbacks) {
    for (const auto& item : items_) {
        if (item.tween) {
            item.tween->KillFromParent(withCallbacks);
        }
    }
}

}  // namespace tobrins::platform::engine::tween::detail
