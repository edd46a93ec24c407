/*
 * Replaces the driving level with one that a test controls. ScriptedLevel keeps the commands it
 * gets as counters, sums and lists, and sends events only when the test pushes them into its
 * subjects. ForwardingLevel hands each call to a ScriptedLevel that it holds by reference, so its
 * owner may destroy the wrapper while the test goes on reading what was recorded. The
 * ScriptedLevel therefore has to outlive the wrapper.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/VudovoravCollectorResourceType.h"
#include "platform/reactive/Subject.h"
#include "vudovorav/IVudovoravLevel.h"

namespace tobrins::vudovorav::testsupport {

// A level the test drives by hand: what it collects and fills is published by the test.
class ScriptedLevel final : public IVudovoravLevel {
public:
    void Build(const config::VudovoravObjectSequence& objects,
               const config::VudovoravGlobalConfig&) override {
        // The count and the part sizes are recorded before the possible throw, so a failed build
        // still shows in both. A second build appends to parts instead of replacing them.
        ++builds;
        for (const auto& part : objects) {
            parts.push_back(part.Size);
        }
        if (failsToBuild) {
            throw std::runtime_error("no upgrade station");
        }
    }
    platform::reactive::Observable<config::VudovoravCollectorResourceType> ResourceCollected()
        const override {
        return collected;
    }
    platform::reactive::Observable<std::int32_t> CollectorFilled() const override { return filled; }
    platform::reactive::Observable<std::string> Faults() const override { return faults; }
    void StartDriving() override { ++drives; }
    // A fixed scale with no camera involved: screen (200, 50) becomes ground (2, 0.5).
    platform::ui::Vector2 ScreenToGround(platform::ui::Vector2 screen) const override {
        return screen * 0.01f;
    }
    // The axes are constant and do not turn with the controls, so expected values can be worked
    // out by hand.
    Axes VehicleAxes() const override {
        if (axesFail) {
            throw std::runtime_error("the body is gone");
        }
        return {{0.0f, 1.0f}, {1.0f, 0.0f}};
    }
    std::vector<VudovoravProgressBar*> ProgressBars() const override { return bars; }
    platform::world::Camera* DriveCamera() const override { return camera; }
    // Each call appends a pair, repeats included, so a test can check the order as well as the
    // last value.
    void SetControls(float steering, float motor) override { controls.push_back({steering, motor}); }
    // The throw comes before the sum, so a refused boost leaves speedBoost as it was.
    void AddSpeedBoost(double seconds) override {
        if (speedBoostFails) {
            throw std::runtime_error("no speed boost");
        }
        speedBoost += seconds;
    }
    void AddMagnetBoost(double seconds) override { magnetBoost += seconds; }
    // Counts the calls only; the seconds summed in speedBoost stay.
    void StopSpeedBoost() override { ++speedStops; }
    void Dispose() override { ++disposals; }

    // Values pushed here reach subscribers of the wrapper too, because it returns these same
    // streams.
    platform::reactive::Subject<config::VudovoravCollectorResourceType> collected;
    platform::reactive::Subject<std::int32_t> filled;
    platform::reactive::Subject<std::string> faults;
    std::vector<std::int32_t> parts;
    // The bars and the camera are borrowed: the test keeps them alive, and a null camera is the
    // default.
    std::vector<VudovoravProgressBar*> bars;
    platform::world::Camera* camera = nullptr;
    std::vector<std::pair<float, float>> controls;
    int builds = 0;
    int drives = 0;
    int speedStops = 0;
    int disposals = 0;
    double speedBoost = 0.0;
    double magnetBoost = 0.0;
    // The three flags are read at each call, so a test can switch a failure on or off halfway
    // through.
    bool failsToBuild = false;
    bool axesFail = false;
    bool speedBoostFails = false;
};

// What the service gets: the test keeps the scripted level after the service has let it go.
class ForwardingLevel final : public IVudovoravLevel {
public:
    explicit ForwardingLevel(ScriptedLevel& level) : level_(level) {}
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
    Axes VehicleAxes() const override { return level_.VehicleAxes(); }
    std::vector<VudovoravProgressBar*> ProgressBars() const override { return level_.ProgressBars(); }
    platform::world::Camera* DriveCamera() const override { return level_.DriveCamera(); }
    void SetControls(float steering, float motor) override { level_.SetControls(steering, motor); }
    void AddSpeedBoost(double seconds) override { level_.AddSpeedBoost(seconds); }
    void AddMagnetBoost(double seconds) override { level_.AddMagnetBoost(seconds); }
    void StopSpeedBoost() override { level_.StopSpeedBoost(); }
    // The wrapper has no destructor of its own that disposes, so the disposal count rises only on
    // explicit calls, and a double call shows as 2.
    void Dispose() override { level_.Dispose(); }

private:
    ScriptedLevel& level_;
};

}  // namespace tobrins::vudovorav::testsupport
