/*
 * Plays one named clip at a time by rewriting the owner's scale, horizontal position, alpha and
 * sprite. Play records how the object stands, Update advances time_ and hands the elapsed share to
 * Apply, and at the end Restore puts the object back before Finish reports. Scale and alpha are
 * computed from the recorded values, not from the previous frame, so errors do not build up. An
 * end shows twice: as an event on ended_ and as a step of the shared counter, which PlayToEnd
 * waits on.
 */
#include "platform/ui/UiAnimation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/Logger.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace tobrins::platform::ui {
namespace {

bool& UiAnimationInstantFlag() {
    static bool instant = false;
    return instant;
}

// The overshoot of an appearing object: 0 at the start, a little past 1, then 1.
float UiAnimationBackOut(float t) {
    // At t = 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425, about 1.09; at t = 0 the terms
    // cancel to 0, and at t = 1 both vanish and leave 1.
    constexpr float overshoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

}  // namespace

void UiAnimation::SetInstantPlayback(bool instant) {
    UiAnimationInstantFlag() = instant;
}

bool UiAnimation::InstantPlayback() {
    return UiAnimationInstantFlag();
}

void UiAnimation::AddClip(UiAnimationClip clip) {
    const auto found = std::find_if(clips_.begin(), clips_.end(),
                                    [&](const UiAnimationClip& known) { return known.Name == clip.Name; });
    if (found != clips_.end()) {
        *found = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
}

bool UiAnimation::HasClip(std::string_view name) const {
    return Find(name) != nullptr;
}

// The result points into clips_, so it must not be kept across AddClip, which may reallocate the
// vector.
const UiAnimationClip* UiAnimation::Find(std::string_view name) const {
    const auto found = std::find_if(clips_.begin(), clips_.end(),
                                    [&](const UiAnimationClip& clip) { return clip.Name == name; });
    return found != clips_.end() ? &*found : nullptr;
}

bool UiAnimation::Play(std::string_view name, bool loop) {
    if (playing_) {
        // Must come before the values are recorded below; otherwise a half-shrunk scale or faded
        // alpha of the cut clip would become the new resting state.
        Restore();
        Finish();
    }
    const UiAnimationClip* clip = Find(name);
    if (clip == nullptr) {
        log::Logger::Warning("UiAnimation> no clip \"{}\" on {}", name, Owner().Name());
        current_ = std::string(name);
        // An unknown name counts as an end as well, so listeners and the counter see one for it.
        ++*endings_;
        ended_.OnNext(current_);
        return false;
    }
    current_ = clip->Name;
    auto& transform = GetTransform();
    scale_ = transform.localScale;
    shakeOffset_ = 0.0f;
    if (const auto* group = Owner().GetComponent<CanvasGroup>()) {
        alpha_ = group->Alpha();
    }
    if (const auto* image = Owner().GetComponent<Image>()) {
        sprite_ = image->GetSprite();
    }
    if (InstantPlayback() || clip->Duration <= 0.0) {
        // Nothing is drawn: the clip has played as it starts; a looped one waits for Stop.
        playing_ = loop;
        loop_ = loop;
        time_ = 0.0;
        if (!loop) {
            ++*endings_;
            ended_.OnNext(current_);
        }
        return true;
    }
    playing_ = true;
    loop_ = loop;
    time_ = 0.0;
    Apply(*clip, 0.0);
    return true;
}

void UiAnimation::Stop() {
    if (!playing_) {
        return;
    }
    Restore();
    Finish();
}

void UiAnimation::Finish() {
    // The flags and the counter change before the event goes out, so a handler sees the clip as
    // over and may call Play without cutting it a second time.
    playing_ = false;
    loop_ = false;
    ++*endings_;
    ended_.OnNext(current_);
}

void UiAnimation::Update() {
    if (!playing_ || InstantPlayback()) {
        return;
    }
    const UiAnimationClip* clip = Find(current_);
    if (clip == nullptr) {
        Finish();
        return;
    }
    time_ += time::FrameClock::Current().DeltaTime();
    if (time_ < clip->Duration) {
        Apply(*clip, time_ / clip->Duration);
        return;
    }
    if (loop_) {
        // The time past the end carries into the next round: with a length of 0.3 and 0.35
        // elapsed, the clip goes on at 0.05, so the loop keeps its pace on slow frames.
        time_ = std::fmod(time_, clip->Duration);
        Apply(*clip, time_ / clip->Duration);
        return;
    }
    Restore();
    Finish();
}

void UiAnimation::Apply(const UiAnimationClip& clip, double progress) {
    const auto t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    auto& transform = GetTransform();
    auto* group = Owner().GetComponent<CanvasGroup>();
    switch (clip.Motion) {
        case UiAnimationMotion::Hold:
            break;
        case UiAnimationMotion::Appear: {
            // The curve starts at zero, where rounding could give a tiny negative value and mirror
            // the object; the floor prevents that.
            const float grow = std::max(0.0f, UiAnimationBackOut(t));
            transform.localScale = scale_ * grow;
            if (group != nullptr) {
                // Full alpha is reached halfway, while the object still grows: t = 0.25 gives half
                // of alpha_.
                group->SetAlpha(alpha_ * std::min(1.0f, t * 2.0f));
            }
            break;
        }
        case UiAnimationMotion::Disappear:
            transform.localScale = scale_ * (1.0f - t);
            if (group != nullptr) {
                group->SetAlpha(alpha_ * (1.0f - t));
            }
            break;
        case UiAnimationMotion::Pulse: {
            // The sine is 0 at both ends and 1 in the middle, so at t = 0.5 the object is 1.15
            // times as wide and 0.85 times as high, and it ends at its own size.
            const float squeeze = 1.0f - 0.15f * std::sin(t * std::numbers::pi_v<float>);
            transform.localScale = {scale_.x * (2.0f - squeeze), scale_.y * squeeze, scale_.z};
            break;
        }
        case UiAnimationMotion::Shake: {
            // An offset on wherever the object stands now: a layout may place it meanwhile.
            const float swing = 6.0f * (1.0f - t) * std::sin(t * 6.0f * std::numbers::pi_v<float>);
            // Only the difference to the last offset is added. The swing is 5.5 at t = 1/12 and
            // -4.5 at t = 0.25, so going from one to the other moves the object by -10.
            transform.localPosition.x += swing - shakeOffset_;
            shakeOffset_ = swing;
            break;
        }
        case UiAnimationMotion::Burst:
            transform.localScale = scale_ * (1.0f + 0.6f * t);
            if (group != nullptr) {
                group->SetAlpha(alpha_ * (1.0f - t));
            }
            break;
    }
    if (!clip.Frames.empty()) {
        if (auto* image = Owner().GetComponent<Image>()) {
            const auto count = clip.Frames.size();
            // With 4 frames, t = 0.5 picks index 2; t = 1 would give 4, one past the end, and is
            // held at 3.
            const auto frame = std::min(count - 1, static_cast<std::size_t>(t * static_cast<float>(count)));
            image->SetSprite(clip.Frames[frame]);
        }
    }
}

// Looks the clip up by current_, so it has to run before current_ takes the next name.
void UiAnimation::Restore() {
    const UiAnimationClip* clip = Find(current_);
    if (clip == nullptr) {
        return;
    }
    // Only what the motion moved goes back: the position a layout gave the object meanwhile stays.
    auto& transform = GetTransform();
    const UiAnimationMotion motion = clip->Motion;
    if (motion == UiAnimationMotion::Shake) {
        transform.localPosition.x -= shakeOffset_;
        shakeOffset_ = 0.0f;
    } else if (motion != UiAnimationMotion::Hold) {
        transform.localScale = scale_;
    }
    if (motion == UiAnimationMotion::Appear || motion == UiAnimationMotion::Disappear ||
        motion == UiAnimationMotion::Burst) {
        if (auto* group = Owner().GetComponent<CanvasGroup>()) {
            group->SetAlpha(alpha_);
        }
    }
    if (!clip->Frames.empty()) {
        if (auto* image = Owner().GetComponent<Image>()) {
            image->SetSprite(sprite_);
        }
    }
}

// Neither counts nor announces an end; a pending PlayToEnd is released through the destruction
// token instead.
void UiAnimation::OnDestroy() {
    playing_ = false;
    loop_ = false;
}

task::Task<> UiAnimation::PlayToEnd(std::string name, task::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Play may already have ended the clip, as instant playback does; waiting for another end
    // would then hang.
    if (!Play(name) || !playing_) {
        co_return;
    }
    // The wait ends with the clip, or cancelled with the token or the object. The counter is shared,
    // so the wait never reads a behaviour that is gone.
    task::CancellationTokenSource linked =
        task::CancellationTokenSource::CreateLinkedTokenSource(token, GetCancellationTokenOnDestroy());
    const std::shared_ptr<std::uint64_t> endings = endings_;
    // Read after Play, because cutting an earlier clip also advances the counter: if that takes it
    // from 4 to 5, the wait must start at 5 and finish at 6.
    const std::uint64_t started = *endings;
    // Named, not a temporary of the awaited call: the compiler frees those twice.
    std::function<bool()> ended = [endings, started] { return *endings != started; };
    task::Task<> waiting = task::WaitUntil(std::move(ended), linked.Token());
    co_await waiting;
}

}  // namespace tobrins::platform::ui
