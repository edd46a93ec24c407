/*
 * Keeps the cannon overlay's time text, progress bar and level current. A view that arrives while
 * a free worker is available is remembered, and Refresh fills it from the balance providers.
 * Refresh is driven by the second ticker, the level start and OnLevelLoaded, and does nothing as
 * long as no view is remembered.
 */
#include "field/CannonUiService.h"

#include <algorithm>
#include <utility>

#include "balance/CannonInfoProvider.h"
#include "balance/WorkerInfoProvider.h"
#include "common/UILocale.h"
#include "field/ICannonUiView.h"

namespace tobrins::field {

CannonUiService::CannonUiService(
    platform::reactive::Observable<std::shared_ptr<ICannonUiView>> cannonViewAdded,
    const balance::CannonInfoProvider& cannon, const balance::WorkerInfoProvider& workers,
    platform::reactive::Observable<platform::reactive::Unit> secondPassed,
    platform::reactive::Observable<std::int32_t> levelStart)
    : cannonViewAdded_(std::move(cannonViewAdded)),
      cannon_(cannon),
      workers_(workers),
      secondPassed_(std::move(secondPassed)),
      levelStart_(std::move(levelStart)) {}

void CannonUiService::Initialize() {
    subscriptions_.Add(cannonViewAdded_.Subscribe(
        [this](const std::shared_ptr<ICannonUiView>& view) { OnViewAdded(view); }));
    subscriptions_.Add(secondPassed_.Subscribe([this](const platform::reactive::Unit&) { Refresh(); }));
    subscriptions_.Add(levelStart_.Subscribe([this](std::int32_t) { Refresh(); }));
}

void CannonUiService::Dispose() {
    subscriptions_.Clear();
    view_.reset();
}

void CannonUiService::OnLevelLoaded() {
    Refresh();
}

void CannonUiService::OnViewAdded(const std::shared_ptr<ICannonUiView>& view) {
    if (view == nullptr) {
        return;
    }
    const bool available = cannon_.IsFreeWorkerAvailable();
    view->ShowState(available ? common::VisualState::Active : common::VisualState::Default);
    if (available) {
        // Held weakly, so the service does not keep the overlay alive. The view gets its first
        // numbers at the next Refresh, not here.
        view_ = view;
    }
}

void CannonUiService::Refresh() {
    const std::shared_ptr<ICannonUiView> view = view_.lock();
    // A view object can still be held elsewhere after it reports itself destroyed, so a successful
    // lock alone is not enough.
    if (view == nullptr || view->IsDestroyed()) {
        return;
    }
    // With a period of 60 and 45 seconds passed, the text gets 15 and the bar 0.75.
    const std::int64_t since = cannon_.TimeSinceLastFreeWorkerSpawn();
    const std::int64_t period = cannon_.FreeWorkerSpawnTimeSec();
    view->SetRemainingTime(common::UILocale::GetAliquotTimeWithWords(period - since, 2));
    // Past the period (at the tobrin limit) the bar stays full.
    const float progress = period > 0 ? static_cast<float>(since) / static_cast<float>(period) : 1.0f;
    // A period of zero or less counts as full, which also avoids dividing by zero.
    view->SetProgress(std::clamp(progress, 0.0f, 1.0f));
    view->SetLevel(workers_.LevelOfFreeWorker());
}

}  // namespace tobrins::field
