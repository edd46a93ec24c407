#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::ui {

// What a named clip does to its object over its length.
enum class UiAnimationMotion : std::int32_t {
    // Nothing moves; only the time runs (a clip whose look is its sprite frames).
    Hold,
    // Grows from nothing to its size with a small overshoot, fading in.
    Appear,
    // Shrinks to nothing while fading out.
    Disappear,
    // A quick squeeze and a bounce back.
    Pulse,
    // A short shake from side to side.
    Shake,
    // A burst: grows past its size while it fades out.
    Burst,
};

// One named clip: its length in seconds, its motion, and the pictures its object's image shows
// one after the other over the clip (none: the image keeps its own).
struct UiAnimationClip {
    std::string Name;
    double Duration = 0.3;
    UiAnimationMotion Motion = UiAnimationMotion::Hold;
    std::vector<assets::Sprite> Frames;
};

// Plays named clips on a UI object, one at a time, and tells when each ends: the clip animation
// of interface objects and the player of their frame-by-frame ("skeletal") effects alike.
//
// A clip moves the object's local scale, position and rotation and the alpha of a canvas group on
// the object (when it has one) and shows its frames on an image of the object (when it has one);
// at its end (or on Stop) what the clip moved is put back (a shake is an offset on the position,
// so a layout may place the object while it plays). With instant
// playback (the headless runs: nothing is drawn) every clip ends at once, within Play. A clip
// name the object does not know is logged and ends at once too, so nobody waits on it.
class UiAnimation : public UiBehaviour {
public:
    UiAnimation() = default;
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::unique_ptr<UiAnimation>(new UiAnimation(*this));
    }

    // Process-wide: whether clips end as they start (set by a run that draws nothing).
    static void SetInstantPlayback(bool instant);
    static bool InstantPlayback();

    // Adds or replaces the clip of that name.
    void AddClip(UiAnimationClip clip);
    bool HasClip(std::string_view name) const;
    const std::vector<UiAnimationClip>& Clips() const { return clips_; }

    // Starts the clip (a playing one is cut and put back first); loop: it starts again at its end
    // until stopped and reports no end. Answers false for an unknown clip.
    bool Play(std::string_view name, bool loop = false);
    // Cuts the playing clip; its end is reported.
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentClip() const { return current_; }

    // The name of every clip that ended (played through or stopped).
    reactive::Observable<std::string> Ended() const { return ended_.AsObservable(); }

    // Plays the clip and completes when it has ended (at once for an unknown clip or instant
    // playback); throws the cancellation when the token or the object's destruction ends it first.
    task::Task<> PlayToEnd(std::string name, task::CancellationToken token = {});

protected:
    UiAnimation(const UiAnimation& other) : UiBehaviour(other), clips_(other.clips_) {}
    void Update() override;
    void OnDestroy() override;

private:
    const UiAnimationClip* Find(std::string_view name) const;
    void Apply(const UiAnimationClip& clip, double progress);
    void Restore();
    void Finish();

    std::vector<UiAnimationClip> clips_;
    reactive::Subject<std::string> ended_;
    std::string current_;
    bool playing_ = false;
    bool loop_ = false;
    double time_ = 0.0;
    // How the object stood when the clip started.
    engine::Vector3 scale_ = engine::Vector3::One();
    // The shake's offset applied now.
    float shakeOffset_ = 0.0f;
    float alpha_ = 1.0f;
    std::optional<assets::Sprite> sprite_;
    // Counts the clips that ended; shared with the waits of PlayToEnd.
    std::shared_ptr<std::uint64_t> endings_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace tobrins::platform::ui
