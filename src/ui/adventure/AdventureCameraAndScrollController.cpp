/*
 * Drives the camera from adventure events between Initialize and Dispose. Initialize switches the
 * camera to the adventure at StartCell, then subscribes to the bonus and zone streams, whose
 * events all end in Glide. Unfinished glide tasks are kept, and they share one cancellation source
 * that Dispose cancels.
 */
#include "ui/adventure/AdventureCameraAndScrollController.h"

#include <utility>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/BaseAdventureEntity.h"
#include "field/view/IAdventureCamera.h"

namespace tobrins::ui::adventure {

AdventureCameraAndScrollController::AdventureCameraAndScrollController(Services services)
    : services_(std::move(services)) {}

AdventureCameraAndScrollController::~AdventureCameraAndScrollController() {
    Dispose();
}

tobrins::common::Int2 AdventureCameraAndScrollController::StartCell() const {
    if (services_.IsBonusActive && services_.IsBonusActive()) {
        return services_.LevelController.BonusRewardsGridPosition();
    }
    // With the bonus off, or no bonus check supplied, the last unlocked gate decides; without such
    // a gate the start is the default cell.
    const tobrins::adventure::BaseAdventureEntity* gate =
        services_.LevelController.LevelData().LastUnlockedZoneEntity();
    return gate != nullptr ? gate->GridPosition : tobrins::common::Int2{};
}

void AdventureCameraAndScrollController::Initialize() {
    // Works once: a second call would subscribe twice, and a call after Dispose would take the
    // camera with nothing left to return it.
    if (initialized_ || disposed_) {
        return;
    }
    initialized_ = true;
    services_.Camera.SwitchToAdventureMode(StartCell());
    services_.BonusActivated
        .Subscribe(
            [this](platform::reactive::Unit) { Glide(services_.LevelController.BonusRewardsGridPosition()); })
        .AddTo(disposables_);
    services_.RegionSelected.Subscribe([this](std::int32_t zone) { FocusOnZone(zone); }).AddTo(disposables_);
    services_.ZoneUnlocked.Subscribe([this](std::int32_t zone) { FocusOnZone(zone); }).AddTo(disposables_);
}

void AdventureCameraAndScrollController::FocusOnZone(std::int32_t zone) {
    const tobrins::adventure::BaseAdventureEntity* gate =
        services_.LevelController.LevelData().TryGetZoneGateEntity(zone);
    if (gate != nullptr) {
        Glide(gate->GridPosition);
    }
}

void AdventureCameraAndScrollController::Glide(tobrins::common::Int2 cell) {
    if (disposed_) {
        return;
    }
    // Finished tasks are swept on each new glide, so the list does not grow over a long visit.
    std::erase_if(glides_, [](const platform::task::Task<>& glide) { return glide.IsCompleted(); });
    platform::task::Task<> glide =
        services_.Camera.MoveCameraToGridPositionAsync(cell, cancellation_.Token());
    if (!glide.IsCompleted()) {
        glides_.push_back(std::move(glide));
    }
}

void AdventureCameraAndScrollController::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before cancelling, so anything that reaches Glide during the teardown returns at once.
    disposed_ = true;
    if (!cancellation_.IsCancellationRequested()) {
        cancellation_.Cancel();
    }
    disposables_.Dispose();
    glides_.clear();
    // The camera is handed back only if Initialize took it.
    if (initialized_) {
        services_.Camera.SwitchToMainMode();
    }
}

}  // namespace tobrins::ui::adventure
