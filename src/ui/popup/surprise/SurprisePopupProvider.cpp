/*
 * Builds the popup's objects, plays the intro once and keeps the boxes in step with the values it
 * is given. Build creates the named children that PopupAwake finds by path. SetValue stores the
 * counts, the bottom state and the rewards, redraws through UpdateViews and starts PlayIntro on
 * the first call. Until the intro ends the boxes show a shuffled copy of the rewards, the panel is
 * hidden and taps are ignored. Afterwards a tap reorders boxes_ and is passed on through
 * takeReward_; a value with a higher count then opens the box.
 */
#include "ui/popup/surprise/SurprisePopupProvider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::popup::surprise {

namespace surprise_popup_detail {

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

// The boxes' places, two rows of two.
constexpr platform::ui::Vector2 kBoxPlaces[SurprisePopupProvider::kBoxCount] = {
    {-170.0f, 170.0f}, {170.0f, 170.0f}, {-170.0f, -170.0f}, {170.0f, -170.0f}};
constexpr float kMixScale = 0.85f;

}  // namespace surprise_popup_detail

using VisualState = SurprisePopupBottomView::VisualState;

void SurprisePopupProvider::Build(platform::engine::GameObject& root) {
    namespace detail = surprise_popup_detail;
    platform::engine::GameObject& content = BuildFrame(root, 0.82f);
    if (platform::engine::GameObject* close = content.FindChild("CloseButton")) {
        close->SetActive(false);
    }
    commonpopups::parts::Text(content, "Title", 540.0f, 90.0f, "SurpriseWindow_Title");
    platform::engine::GameObject& boxes =
        detail::parts::Part(content, "Boxes", {0.0f, 60.0f}, {680.0f, 680.0f});
    // PopupAwake looks these names up as "Content/Boxes/Box0" and so on, so both places must
    // change together.
    for (std::size_t index = 0; index < kBoxCount; ++index) {
        const std::string name = "Box" + std::to_string(index);
        SurpriseRewardView::Build(boxes, name.c_str(), detail::kBoxPlaces[index]);
    }
    SurprisePopupBottomView::Build(content);
    root.AddComponent<SurprisePopupProvider>();
}

void SurprisePopupProvider::PopupAwake() {
    for (std::size_t index = 0; index < kBoxCount; ++index) {
        const std::string path = "Content/Boxes/Box" + std::to_string(index);
        platform::engine::GameObject* object = Owner().FindChild(path);
        SurpriseRewardView* box = object != nullptr ? object->GetComponent<SurpriseRewardView>() : nullptr;
        if (box == nullptr) {
            platform::log::Logger::Error("Popups> {} has no box at \"{}\"", ViewType, path);
            continue;
        }
        boxes_.push_back(box);
        box->Clicked().Subscribe([this](SurpriseRewardView* clicked) { OnBoxClicked(clicked); }).AddTo(*this);
    }
    platform::engine::GameObject* bottom = Owner().FindChild("Content/BottomPanel");
    bottom_.Reset(bottom != nullptr ? bottom->GetComponent<SurprisePopupBottomView>() : nullptr);
    if (!bottom_) {
        platform::log::Logger::Error("Popups> {} has no bottom panel", ViewType);
    }
}

void SurprisePopupProvider::OnEnable() {
    // PlayIntro drives the boxes until it ends, so the idle animation is started here only after
    // that, and only on boxes still closed.
    if (!introFinished_) {
        return;
    }
    for (SurpriseRewardView* box : boxes_) {
        if (!box->Value().IsOpened) {
            box->SetIdleAnimation();
        }
    }
}

void SurprisePopupProvider::SetValue(const ViewData& value) {
    // The previous count moves only when the count changes, because redraws for gems or ads repeat
    // the same count. Going from 1 to 2 sets it to 1 and marks the box at index 1 as last opened;
    // a second value with 2 keeps that mark, where overwriting would lose it.
    if (value.OpenRewardsCount != openedCount_) {
        previousOpenedCount_ = openedCount_;
    }
    openedCount_ = value.OpenRewardsCount;
    bottomState_ = value.BottomViewState;
    ordered_ = value.RewardViews;
    // The shuffle happens on the first value alone, so later values during the intro do not
    // rearrange the rewards on show. The loop swaps from the last position down; four rewards take
    // three swaps.
    if (!hasValue_) {
        hasValue_ = true;
        shuffled_ = ordered_;
        platform::device::RandomSource& random = platform::device::RandomSource::Current();
        for (std::size_t index = shuffled_.size(); index > 1; --index) {
            const auto other = static_cast<std::size_t>(random.NextInt(0, static_cast<std::int32_t>(index)));
            std::swap(shuffled_[index - 1], shuffled_[other]);
        }
    }
    if (SurprisePopupBottomView* bottom = bottom_.Get()) {
        bottom->SetValue(value.BottomViewData);
    }
    UpdateViews();
    if (!introStarted_) {
        introStarted_ = true;
        intro_ = PlayIntro();
    }
}

platform::reactive::Observable<platform::reactive::Unit> SurprisePopupProvider::NextRewardClickStream()
    const {
    return bottom_->NextRewardClickStream();
}

platform::reactive::Observable<platform::reactive::Unit> SurprisePopupProvider::NotEnoughGemsClickStream()
    const {
    return bottom_->NotEnoughGemsClickStream();
}

platform::reactive::Observable<platform::reactive::Unit> SurprisePopupProvider::NextLevelClickStream() const {
    return bottom_->CompleteClickStream();
}

bool SurprisePopupProvider::AcceptsTaps() const {
    return introFinished_ && bottomState_ == VisualState::Hint;
}

void SurprisePopupProvider::OnBoxClicked(SurpriseRewardView* box) {
    if (!AcceptsTaps()) {
        return;
    }
    const auto found = std::find(boxes_.begin(), boxes_.end(), box);
    const auto target = static_cast<std::size_t>(std::max(openedCount_, 0));
    if (found == boxes_.end() || target >= boxes_.size()) {
        return;
    }
    // The tapped box takes the place of the next box to open; the boxes between move up by one.
    const auto from = static_cast<std::size_t>(found - boxes_.begin());
    // With one box open and boxes A, B, C, D, a tap on D has target 1 and from 3, and the rotation
    // gives A, D, B, C. UpdateViews then gives D the reward at index 1 of the saved order.
    if (from > target) {
        std::rotate(boxes_.begin() + static_cast<std::ptrdiff_t>(target), found, found + 1);
    }
    // Sent after the reorder, so a subscriber that sets a higher count at once opens the tapped
    // box.
    takeReward_.OnNext();
}

void SurprisePopupProvider::UpdateViews() {
    const std::vector<SurpriseRewardView::ViewData>& shown = introFinished_ ? ordered_ : shuffled_;
    const bool acceptsTaps = AcceptsTaps();
    for (std::size_t index = 0; index < boxes_.size() && index < shown.size(); ++index) {
        SurpriseRewardView::ViewData data = shown[index];
        const auto position = static_cast<std::int32_t>(index);
        data.IsOpened = position < openedCount_;
        data.IsLastOpened = position < openedCount_ && position >= previousOpenedCount_;
        boxes_[index]->SetValue(data);
        boxes_[index]->SetAcceptsTaps(acceptsTaps);
    }
    if (SurprisePopupBottomView* bottom = bottom_.Get()) {
        bottom->SetState(introFinished_ ? bottomState_ : VisualState::Hidden);
    }
}

platform::task::Task<> SurprisePopupProvider::PlayIntro() {
    namespace tween = platform::engine::tween;
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    co_await platform::task::Delay(timings_.DelayBeforeGoOnGift, token);
    for (SurpriseRewardView* box : boxes_) {
        box->PlayGoIntoBoxAnimation();
        co_await platform::task::Delay(timings_.DelayDuringGoOnGift, token);
    }
    co_await platform::task::Delay(timings_.DelayAfterGoOnGift, token);
    // The loop does not wait, so the boxes shrink to 0.85 and return to full size together; the
    // delay of MixDuration after it covers both halves.
    for (SurpriseRewardView* box : boxes_) {
        platform::engine::Transform& transform = box->Owner().GetTransform();
        tween::Sequence mix = tween::Sequence::Create();
        mix.Append(tween::Tweens::Scale(tween::LocalScaleOf(transform), surprise_popup_detail::kMixScale,
                                        timings_.MixDuration / 2.0))
            .Append(tween::Tweens::Scale(tween::LocalScaleOf(transform), 1.0f, timings_.MixDuration / 2.0));
        mix.SetLink(box->Owner().OnDestroyAsObservable());
    }
    co_await platform::task::Delay(timings_.MixDuration, token);
    co_await platform::task::Delay(timings_.DelayAfterMix, token);
    // Set before the redraw, since UpdateViews reads it to switch to the saved order, show the
    // panel and let the boxes take taps.
    introFinished_ = true;
    UpdateViews();
}

}  // namespace tobrins::ui::popup::surprise
