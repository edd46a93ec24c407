/*
 * Passes each call of the level interface on to a VudovoravLevel it owns, so that a run can drive
 * the real level through IVudovoravLevel alone. It adds no state or checks of its own, which
 * leaves the order of calls, such as Build before StartDriving, to the caller.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vudovorav/IVudovoravLevel.h"
#include "vudovorav/VudovoravLevel.h"

namespace tobrins::platform::engine {
// Declared only, since this header does no more than pass the reference on.
class SceneManager;
}

namespace tobrins::vudovorav {

// The level the game builds, as a run drives it: one for each run.
class VudovoravRunLevel final : public IVudovoravLevel {
public:
    explicit VudovoravRunLevel(platform::engine::SceneManager& scenes) : level_(scenes) {}

    void Build(const config::VudovoravObjectSequence& objects,
               const config::VudovoravGlobalConfig& global) override {
        level_.Build(objects, global);
    }
    platform::reactive::Observable<config::VudovoravCollectorResourceType> ResourceCollected()
        const override {
        return level_.ResourceCollected();
    }
    platform::reactive::Observable<std::int32_t> CollectorFilled() const override {
        return level_.CollectorFilled();
    }
    platform::reactive::Observable<std::string> Faults() const override { return level_.Faults(); }
    void StartDriving() override { level_.StartDriving(); }
    platform::ui::Vector2 ScreenToGround(platform::ui::Vector2 screen) const override {
        return level_.ScreenToGround(screen);
    }
    Axes VehicleAxes() const override {
        // The level has an Axes type of its own, so the two directions are copied field by field
        // into the interface's type.
        const VudovoravLevel::Axes axes = level_.VehicleAxes();
        return {axes.Forward, axes.Right};
    }
    std::vector<VudovoravProgressBar*> ProgressBars() const override { return level_.ProgressBars(); }
    platform::world::Camera* DriveCamera() const override { return level_.DriveCamera(); }
    void SetControls(float steering, float motor) override { level_.SetControls(steering, motor); }
    void AddSpeedBoost(double seconds) override { level_.AddSpeedBoost(seconds); }
    void AddMagnetBoost(double seconds) override { level_.AddMagnetBoost(seconds); }
    void StopSpeedBoost() override { level_.StopSpeedBoost(); }
    void Dispose() override { level_.Dispose(); }

private:
    // Held by value, so the level lives exactly as long as this wrapper. Dispose ends its work
    // earlier but does not destroy it.
    VudovoravLevel level_;
};

}  // namespace tobrins::vudovorav
