/*
 * Runs the offerwall banner: its countdown, its bonus text and a tooltip that fades in and out.
 * SetValue stores the end time, and Update rewrites the countdown from it about once a second.
 * ShowTooltip and CloseTooltip only set a target alpha and a fade time; Update does the actual
 * fading frame by frame. Presses arrive through the pointer given to Setup, and that subscription
 * is replaced by the next Setup and ended in OnDestroy.
 */
#include "ui/window/shop/ShopOfferwallView.h"

#include <algorithm>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/input/PointerDevice.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopItemParts.h"

namespace tobrins::ui::window::shop {

ShopOfferwallView& ShopOfferwallView::Build(platform::engine::GameObject& parent, const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {1000.0f, 220.0f});
    root.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    ShopItemParts::LocaleText(root, "Title", "ShopOfferwall_Title", {-100.0f, 50.0f}, {700.0f, 70.0f});
    ShopItemParts::LocaleText(root, "Timer", "SimpleText", {-100.0f, -40.0f}, {500.0f, 50.0f});
    ShopItemParts::LocaleText(root, "Bonus", "SimpleText", {-420.0f, 50.0f}, {140.0f, 70.0f});
    platform::engine::GameObject& show = parts::Child(root, "ShowButton", {340.0f, -30.0f}, {260.0f, 90.0f});
    auto& image = show.AddComponent<platform::ui::Image>();
    show.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    ShopItemParts::LocaleText(show, "Label", "ShopOfferwall_Button", {0.0f, 0.0f}, {240.0f, 70.0f});
    platform::engine::GameObject& info = parts::Child(root, "InfoButton", {450.0f, 70.0f}, {64.0f, 64.0f});
    auto& infoImage = info.AddComponent<platform::ui::Image>();
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&infoImage);
    // Hangs directly under the banner: the banner's bottom edge is at -110, and the tooltip, 140
    // high around -180, spans -250 to -110.
    platform::engine::GameObject& tooltip = parts::Child(root, "Tooltip", {0.0f, -180.0f}, {900.0f, 140.0f});
    tooltip.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    // Starts transparent so that the first ShowTooltip fades in from 0.
    tooltip.AddComponent<platform::ui::CanvasGroup>().SetAlpha(0.0f);
    ShopItemParts::LocaleText(tooltip, "Text", "ShopOfferwall_Tooltip", {0.0f, 0.0f}, {860.0f, 120.0f});
    return root.AddComponent<ShopOfferwallView>();
}

std::unique_ptr<platform::engine::Behaviour> ShopOfferwallView::Clone() const {
    return std::make_unique<ShopOfferwallView>();
}

void ShopOfferwallView::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    namespace parts = common::parts;
    showButton_ = parts::ComponentAt<platform::ui::Button>(Owner(), "ShowButton");
    timer_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Timer");
    bonus_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Bonus");
    infoButton_ = parts::ComponentAt<platform::ui::Button>(Owner(), "InfoButton");
    tooltip_ = parts::ComponentAt<platform::ui::CanvasGroup>(Owner(), "Tooltip");
}

void ShopOfferwallView::Awake() {
    Bind();
    if (auto* tooltip = tooltip_.Get()) {
        tooltip->Owner().SetActive(false);
        // The click is wired only when there is a tooltip to show. The subscription is tied to the
        // owner object because the handler captures this.
        if (auto* info = infoButton_.Get()) {
            info->OnClick().Subscribe([this] { ShowTooltip(); }).AddTo(Owner());
        }
    }
}

platform::reactive::Observable<platform::reactive::Unit> ShopOfferwallView::ShowOfferwallClicked() const {
    Bind();
    return ShopItemParts::Clicks(showButton_.Get());
}

void ShopOfferwallView::Setup(platform::input::PointerDevice* pointer) {
    // Dropping the old subscription first keeps a repeated Setup from handling each press twice.
    // Passing null therefore just stops listening.
    outsideClicks_.Clear();
    if (pointer == nullptr) {
        return;
    }
    pointer->Samples()
        .Subscribe([this](const platform::input::PointerSample& sample) {
            if (sample.phase == platform::input::PointerPhase::Down) {
                OnPointerDown(sample.position);
            }
        })
        .AddTo(outsideClicks_);
}

void ShopOfferwallView::SetValue(const ViewData& value) {
    Bind();
    value_ = value;
    if (auto* bonus = bonus_.Get()) {
        bonus->SetParams({value.Bonus});
    }
    // Shows the new end time at once instead of waiting for the next one-second tick.
    RefreshTimer();
}

void ShopOfferwallView::RefreshTimer() {
    Bind();
    auto* timer = timer_.Get();
    // A hidden timer is left stale; once it is active again, a later tick from Update brings it up
    // to date.
    if (timer == nullptr || !timer->Owner().ActiveInHierarchy()) {
        return;
    }
    const auto left = tobrins::common::ServerTime::GetTimeLeft(value_.EndTime).count();
    timer->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(left, 2)});
}

void ShopOfferwallView::ShowTooltip() {
    Bind();
    auto* tooltip = tooltip_.Get();
    if (tooltip == nullptr) {
        return;
    }
    tooltipShown_ = true;
    // Awake switched the object off, so it has to be activated before a fade can be seen. Alpha is
    // left alone, so reopening during a fade-out continues from the current alpha.
    tooltip->Owner().SetActive(true);
    tooltipTargetAlpha_ = 1.0f;
    tooltipFadeLeft_ = tooltipShowHideDurationSec_;
}

void ShopOfferwallView::CloseTooltip() {
    // Without this check, a repeated close would restart the fade time.
    if (!tooltipShown_) {
        return;
    }
    // Changes at the start of the fade, so IsTooltipShown is already false while the tooltip is
    // still fading out.
    tooltipShown_ = false;
    // The tooltip stays in place, faded out.
    tooltipTargetAlpha_ = 0.0f;
    tooltipFadeLeft_ = tooltipShowHideDurationSec_;
}

void ShopOfferwallView::OnPointerDown(platform::ui::Vector2 screenPoint) {
    auto* tooltip = tooltip_.Get();
    // No Bind is needed here: tooltipShown_ becomes true only in ShowTooltip, which binds first.
    if (!tooltipShown_ || tooltip == nullptr) {
        return;
    }
    if (!platform::ui::RectTransform::Of(tooltip->Owner()).ContainsScreenPoint(screenPoint)) {
        CloseTooltip();
    }
}

void ShopOfferwallView::Update() {
    const double delta = platform::time::FrameClock::Current().DeltaTime();
    secondLeft_ -= delta;
    if (secondLeft_ <= 0.0) {
        // Reset to a full second rather than increased by one, so a long frame causes one refresh
        // and not a burst. With 0.3 s frames the refresh comes after 1.2 s.
        secondLeft_ = 1.0;
        RefreshTimer();
    }
    // Zero still counts as a running fade. A duration of 0 therefore gets one pass below, which
    // jumps straight to the target alpha.
    if (tooltipFadeLeft_ < 0.0) {
        return;
    }
    auto* tooltip = tooltip_.Get();
    if (tooltip == nullptr) {
        tooltipFadeLeft_ = -1.0;
        return;
    }
    tooltipFadeLeft_ = std::max(0.0, tooltipFadeLeft_ - delta);
    const float from = tooltip->Alpha();
    // The lower bound prevents a division by zero. At the default 0.15 s, a 0.05 s frame moves
    // alpha by a third and leaves 0.10 s.
    const double duration = std::max(tooltipShowHideDurationSec_, 1e-6);
    const float step = static_cast<float>(delta / duration);
    const float next = tooltipTargetAlpha_ > from ? std::min(tooltipTargetAlpha_, from + step)
                                                  : std::max(tooltipTargetAlpha_, from - step);
    // The last frame sets the target exactly, so rounding can't leave the tooltip slightly visible
    // or slightly transparent.
    tooltip->SetAlpha(tooltipFadeLeft_ <= 0.0 ? tooltipTargetAlpha_ : next);
    if (tooltipFadeLeft_ <= 0.0) {
        tooltipFadeLeft_ = -1.0;
    }
}

void ShopOfferwallView::OnDestroy() {
    // The handler captures this, so it must not stay subscribed to the pointer's samples after the
    // view is gone.
    outsideClicks_.Dispose();
}

}  // namespace tobrins::ui::window::shop
