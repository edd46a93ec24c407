/*
 * Keeps an effect's play state as a flag and a start time, and derives the playback time from the
 * frame clock instead of counting it up. Play and Stop fan out to PlaySelf and StopSelf on each
 * system found, and Update ends a finished play through the same StopSelf, so both ways of ending
 * fire the stopped stream.
 */
#include "platform/world/ParticleSystem.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::world {
namespace {

// An effect counts as done within this of its duration, so rounding in the sum of the frame
// lengths never keeps it alive for one more frame.
constexpr double kEndTolerance = 1e-6;

bool IsValidDuration(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0;
}

}  // namespace

// The default goes in first, so a refused duration leaves a valid one in place.
ParticleSystem::ParticleSystem(double duration) : duration_(kDefaultDuration) {
    SetDuration(duration);
}

// The play state, emitted count and stopped stream are left out, so subscribers of the original do
// not hear the copy.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : engine::Behaviour(other),
      duration_(other.duration_),
      looping_(other.looping_),
      startRotation_(other.startRotation_),
      startSizeXMultiplier_(other.startSizeXMultiplier_),
      startSizeYMultiplier_(other.startSizeYMultiplier_) {}

void ParticleSystem::SetDuration(double seconds) {
    if (!IsValidDuration(seconds)) {
        log::Logger::Warning("Particles> duration {} refused; it stays {}", seconds, duration_);
        return;
    }
    duration_ = seconds;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        StopSelf();
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->StopSelf();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) {
        return playing_;
    }
    for (const ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) {
        if (system->playing_) {
            return true;
        }
    }
    return false;
}

double ParticleSystem::PlaybackTime() const {
    return playing_ ? time::FrameClock::Current().Time() - startTime_ : 0.0;
}

void ParticleSystem::Emit(int count) {
    if (count > 0 && Owner().ActiveInHierarchy() && !Owner().IsDestroyed()) {
        emitted_ += count;
    }
}

void ParticleSystem::Update() {
    // A duration of 0 ends at the first update after the play starts.
    if (playing_ && !looping_ && PlaybackTime() >= duration_ - kEndTolerance) {
        StopSelf();
    }
}

void ParticleSystem::PlaySelf() {
    // Returning while playing keeps the start time, so a restart needs a Stop first.
    if (playing_ || !Owner().ActiveInHierarchy() || Owner().IsDestroyed()) {
        return;
    }
    playing_ = true;
    startTime_ = time::FrameClock::Current().Time();
}

void ParticleSystem::StopSelf() {
    // Stopping an idle effect must not fire the stream again.
    if (!playing_) {
        return;
    }
    // Cleared before the stream fires, so a subscriber sees the effect as stopped and can call
    // Play from its handler.
    playing_ = false;
    stopped_.OnNext();
}

}  // namespace tobrins::platform::world
