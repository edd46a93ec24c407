/*
 * Counts a skipped time and a coin amount up from zero, one step per Update. Show sets both
 * targets, resets the counters and then waits for the popup to close, while Update moves the
 * counters towards the targets through StepTime and StepCoins. The time counter alone controls the
 * close button; the coins may still be counting when the popup is closed.
 */
#include "ui/popup/timepotion/ApplyTimePotionPopupProvider.h"

#include <cmath>
#include <limits>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/SoundType.h"
#include "common/UILocale.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/ISoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::timepotion {

namespace {

using platform::numeric::BigInteger;

// Time is counted in ticks so that a frame's step can be a fraction of a second: 3600 seconds
// become 36,000,000,000 ticks.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// A float truncated to 64 bits; values beyond the range saturate instead of overflowing.
std::int64_t Truncate(float value) {
    // Checked first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // The limit sits just under the largest 64-bit value, about 9.22e18, so whatever passes both
    // range checks can be cast without leaving the type's range.
    if (value >= 9.2e18f) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -9.2e18f) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

// PopupAwake finds these children by path under "Content", so a name changed here has to change
// there too.
void ApplyTimePotionPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.45f);
    commonpopups::parts::Text(content, "Header", 300.0f, 80.0f, "ApplyTimePotionPopup_Header");
    platform::engine::GameObject& portrait =
        common::parts::Child(content, "Portrait", {0.0f, 120.0f}, {220.0f, 220.0f});
    commonpopups::parts::Picture(portrait, "Icon", 0.0f, 20.0f, 180.0f, 180.0f);
    commonpopups::parts::Text(portrait, "Amount", -100.0f, 50.0f, "SimpleText");
    commonpopups::parts::Text(content, "Time", -80.0f, 60.0f, "ApplyTimePotionPopup_Time");
    commonpopups::parts::Text(content, "Gold", -160.0f, 60.0f, "ApplyTimePotionPopup_Gold");
    root.AddComponent<ApplyTimePotionPopupProvider>();
}

void ApplyTimePotionPopupProvider::PopupAwake() {
    timeText_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/Time");
    goldIncome_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/Gold");
    portraitAmount_ =
        common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/Portrait/Amount");
    portraitIcon_ = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Content/Portrait/Icon");
}

platform::task::Task<> ApplyTimePotionPopupProvider::Show(
    std::int64_t seconds, const ApplyTimePotionPopupController::ViewData& portrait, BigInteger coins) {
    startTime_ = 0;
    // Tested before multiplying, since signed overflow is undefined. The largest count that fits
    // is 922,337,203,685 seconds; beyond the range the target becomes 0, so no time is counted and
    // the close button works at once.
    const bool fits = seconds <= std::numeric_limits<std::int64_t>::max() / kTicksPerSecond &&
                      seconds >= std::numeric_limits<std::int64_t>::min() / kTicksPerSecond;
    targetTime_ = fits ? seconds * kTicksPerSecond : 0;
    if (platform::ui::Image* icon = portraitIcon_.Get()) {
        common::ImageExtensions::SetSpriteByName(*icon, portrait.IconSprite);
    }
    if (tobrins::common::UILocale* amount = portraitAmount_.Get()) {
        amount->SetParams({portrait.Amount});
    }
    // Both counters restart from zero, so a second Show on the same provider does not continue
    // from the previous amounts.
    startAmount_ = BigInteger(0);
    targetAmount_ = std::move(coins);
    // Nothing to count: the time is at its target from the start and the popup can close at once.
    SetCloseInteractable(targetTime_ == 0);
    if (tobrins::common::UILocale* time = timeText_.Get()) {
        time->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(std::int64_t{0}, 3)});
    }
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        audio->Sound().Play(tobrins::common::SoundType::SpecialAction);
    }
    if (tobrins::common::UILocale* gold = goldIncome_.Get()) {
        gold->SetParams({tobrins::common::BigIntExtensions::ToReadable(startAmount_)});
    }
    // The portrait reference is not used after this point, and the counting goes on in Update
    // while this waits.
    co_await AwaitClose();
}

void ApplyTimePotionPopupProvider::Update() {
    StepTime();
    StepCoins();
}

void ApplyTimePotionPopupProvider::StepTime() {
    // Once the target is reached the text and the close button are left alone.
    if (startTime_ == targetTime_) {
        return;
    }
    // The step is a share of the whole target, not of what remains, so the speed is constant. For
    // 3600 seconds at 0.03 it is about 108 seconds: frame 33 reaches 3564, the 36 left are less
    // than a step, and the check further down moves the counter to 3600 in that same frame.
    const float product = ResourceFillSpeed * static_cast<float>(std::abs(targetTime_));
    const std::int64_t step =
        std::isinf(product) ? std::numeric_limits<std::int64_t>::min() : Truncate(product);
    const float move = static_cast<float>(step > 1 ? step : 1);
    const float current = static_cast<float>(startTime_);
    const float target = static_cast<float>(targetTime_);
    const float distance = target - current;
    // The last move assigns the integer target instead of adding to a float, which is too coarse
    // to hit it: near 36,000,000,000 ticks neighbouring floats are 4096 apart.
    startTime_ = std::abs(distance) <= move ? targetTime_ : Truncate(current + (distance > 0 ? move : -move));
    if (targetTime_ - startTime_ <= step) {
        startTime_ = targetTime_;
    }
    if (startTime_ == targetTime_) {
        SetCloseInteractable(true);
    }
    if (tobrins::common::UILocale* time = timeText_.Get()) {
        time->SetParams(
            {tobrins::common::UILocale::GetAliquotTimeWithWords(startTime_ / kTicksPerSecond, 3)});
    }
}

void ApplyTimePotionPopupProvider::StepCoins() {
    if (startAmount_ == targetAmount_) {
        return;
    }
    BigInteger magnitude = targetAmount_ < 0 ? -targetAmount_ : targetAmount_;
    BigInteger step = tobrins::common::BigIntExtensions::MultiplyBy(magnitude, ResourceFillSpeed);
    // Small amounts would otherwise get a step of 0 and never arrive. With a target of 10 coins
    // the step is 1 and the count takes 10 frames.
    if (step < 1) {
        step = BigInteger(1);
    }
    // Compared before adding, so the shown amount cannot run past the target.
    if (targetAmount_ - startAmount_ <= step) {
        startAmount_ = targetAmount_;
    } else {
        startAmount_ += step;
    }
    if (tobrins::common::UILocale* gold = goldIncome_.Get()) {
        gold->SetParams({tobrins::common::BigIntExtensions::ToReadable(startAmount_)});
    }
}

void ApplyTimePotionPopupProvider::SetCloseInteractable(bool interactable) {
    if (platform::ui::Button* close = CloseButton()) {
        close->SetInteractable(interactable);
    }
}

}  // namespace tobrins::ui::popup::timepotion
