#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::world {

// A particle effect reduced to its timing: it plays for its duration on the frame clock's scaled
// time and then stops by itself (a looping one plays until stopped). What the particles look like
// is the drawing backend's business; a headless run only keeps the timing, so everything that
// waits for an effect to end still goes on.
//
// An effect plays only on an object that is active in the hierarchy. Play, Stop and IsAlive reach
// the effects of the child objects too unless told otherwise, as effects are built from several
// systems under one root.
class ParticleSystem : public engine::Behaviour {
public:
    static constexpr double kDefaultDuration = 5.0;

    explicit ParticleSystem(double duration = kDefaultDuration);
    // Copies the settings; the copy starts stopped.
    ParticleSystem(const ParticleSystem& other);

    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<ParticleSystem>(*this);
    }

    double Duration() const { return duration_; }
    // Takes effect from the next play; a negative value or one that is not finite is refused
    // with a warning.
    void SetDuration(double seconds);

    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }

    // Starts from the beginning; an effect that already plays goes on undisturbed.
    void Play(bool withChildren = true);
    // Ends a playing effect at once, and its stopped stream fires.
    void Stop(bool withChildren = true);

    bool IsPlaying() const { return playing_; }
    // Whether this effect (or, with children, any of its effects) is still playing.
    bool IsAlive(bool withChildren = true) const;
    // Seconds since the effect started, while it plays.
    double PlaybackTime() const;

    // Sends a number of particles out at once (none for a count below 1): how they look is the
    // backend's, the count stays for it. Emitting does not start the effect's play.
    void Emit(int count);
    // The particles emitted since the object was made.
    long long EmittedCount() const { return emitted_; }

    // How new particles start: turned by the start rotation (radians, the same for each) and sized
    // by the multipliers along X and Y. Drawing them is the backend's.
    float StartRotation() const { return startRotation_; }
    void SetStartRotation(float radians) { startRotation_ = radians; }
    float StartSizeXMultiplier() const { return startSizeXMultiplier_; }
    void SetStartSizeXMultiplier(float multiplier) { startSizeXMultiplier_ = multiplier; }
    float StartSizeYMultiplier() const { return startSizeYMultiplier_; }
    void SetStartSizeYMultiplier(float multiplier) { startSizeYMultiplier_ = multiplier; }

    // Fires once each time a play ends, by reaching its duration or by Stop.
    reactive::Observable<reactive::Unit> StoppedStream() const { return stopped_; }

protected:
    void Update() override;

private:
    void PlaySelf();
    void StopSelf();

    double duration_;
    bool looping_ = false;
    bool playing_ = false;
    double startTime_ = 0.0;
    long long emitted_ = 0;
    float startRotation_ = 0.0f;
    float startSizeXMultiplier_ = 1.0f;
    float startSizeYMultiplier_ = 1.0f;
    reactive::Subject<reactive::Unit> stopped_;
};

}  // namespace tobrins::platform::world
