#pragma once

#include "platform/reflect/ExternType.h"

#include <chrono>
#include <cstdint>

#include "balance/IFilledEntityFacts.h"
#include "common/ServerTime.h"
#include "field/IFillEntity.h"
#include "field/IMinableEntity.h"
#include "field/IRemainingTimeEntity.h"
#include "field/LevelEntity.h"

namespace tobrins::field {

// An entity that fills up (rock being mined, a shaft, a gate, the portal) until it is full.
class FilledEntity : public LevelEntity,
                     public IFillEntity,
                     public IRemainingTimeEntity,
                     public IMinableEntity,
                     public balance::IFilledEntityFacts {
public:
    common::EntityType FilledKind() const override { return EntityType(); }
    std::int32_t FilledLevel() const override { return Level(); }

    platform::reactive::Event<FilledEntity&>& FillRatioChanged() override { return fillRatioChanged_; }
    // Called when the fill crosses 1, in either direction.
    platform::reactive::Event<FilledEntity&>& IsFilledChanged() { return isFilledChanged_; }
    platform::reactive::Event<FilledEntity&>& RemainingTimeChanged() { return remainingTimeChanged_; }
    platform::reactive::Event<FilledEntity&>& IsBeingMinedChanged() { return isBeingMinedChanged_; }

    float FillRatio() const override { return fillRatio_; }
    // Stored as given: shafts go above 1 while they wait for collection.
    void SetFillRatio(float fillRatio) override {
        const bool wasFilled = fillRatio_ >= 1.0f;
        fillRatio_ = fillRatio;
        if (!fillRatioChanged_.Empty()) {
            fillRatioChanged_.Invoke(*this);
        }
        // A handler may have changed the fill again; the filled event follows what stands now.
        if (wasFilled != (fillRatio_ >= 1.0f)) {
            isFilledChanged_.Invoke(*this);
        }
    }
    bool IsFilled() const { return fillRatio_ >= 1.0f; }

    std::chrono::duration<double> RemainingTime() const override { return remainingTime_; }
    void SetRemainingTime(std::chrono::duration<double> remainingTime) {
        remainingTime_ = remainingTime;
        remainingTimeChanged_.Invoke(*this);
    }

    bool IsBeingMined() const override { return isBeingMined_; }
    void SetIsBeingMined(bool isBeingMined) override {
        isBeingMined_ = isBeingMined;
        isBeingMinedChanged_.Invoke(*this);
    }

    // The working-time count: Unix seconds of the running stretch's start, the seconds of all
    // finished stretches, and whether no stretch runs.
    std::int64_t WorkStartTimestamp() const { return workStartTimestamp_; }
    std::int64_t WorkingSeconds() const { return workingSeconds_; }
    bool IsCountingEnded() const { return isCountingEnded_; }
    void SetWorkStartTimestamp(std::int64_t timestamp) { workStartTimestamp_ = timestamp; }
    void SetWorkingSeconds(std::int64_t seconds) { workingSeconds_ = seconds; }
    void SetIsCountingEnded(bool isCountingEnded) { isCountingEnded_ = isCountingEnded; }

    // A start while a stretch runs keeps the first start.
    void StartCountingWorkingDuration() { StartCountingWorkingDuration(common::ServerTime::CurrentUtc()); }
    void StartCountingWorkingDuration(std::int64_t startTimestamp) {
        if (!isCountingEnded_) {
            return;
        }
        workStartTimestamp_ = startTimestamp;
        isCountingEnded_ = false;
    }
    // An end without a running stretch changes nothing.
    void EndCountingWorkingDuration() { EndCountingWorkingDuration(common::ServerTime::CurrentUtc()); }
    void EndCountingWorkingDuration(std::int64_t endTimestamp) {
        if (isCountingEnded_) {
            return;
        }
        isCountingEnded_ = true;
        workingSeconds_ += endTimestamp - workStartTimestamp_;
    }

    // Defined with the list of entity classes (field/EntityClasses.h).
    static inline void Describe(platform::reflect::TypeBuilder<FilledEntity>& type);

protected:
    FilledEntity() = default;

private:
    float fillRatio_ = 0.0f;
    std::int64_t workStartTimestamp_ = 0;
    std::int64_t workingSeconds_ = 0;
    bool isCountingEnded_ = true;
    std::chrono::duration<double> remainingTime_{0.0};
    bool isBeingMined_ = false;
    platform::reactive::Event<FilledEntity&> fillRatioChanged_;
    platform::reactive::Event<FilledEntity&> isFilledChanged_;
    platform::reactive::Event<FilledEntity&> remainingTimeChanged_;
    platform::reactive::Event<FilledEntity&> isBeingMinedChanged_;
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::FilledEntity)
