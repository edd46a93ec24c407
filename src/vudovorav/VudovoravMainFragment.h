#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "vudovorav/VudovoravLevelFragment.h"

namespace tobrins::platform::physics {
class VehicleController;
}

namespace tobrins::vudovorav {

class VudovoravEffects;
class VudovoravMagnetBoost;
class VudovoravSpeedBoost;
class VudovoravViewSwitcher;

// The vudovorav: its looks, its vehicle and boosts, and the fragment of the track it is on, which
// it reports whenever it changes (the first frame always does).
class VudovoravMainFragment : public VudovoravLevelFragment {
public:
    struct Parts {
        VudovoravViewSwitcher* Views = nullptr;
        platform::physics::VehicleController* Vehicle = nullptr;
        VudovoravSpeedBoost* SpeedBoost = nullptr;
        VudovoravMagnetBoost* MagnetBoost = nullptr;
        VudovoravEffects* Effects = nullptr;
    };

    VudovoravMainFragment() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravMainFragment(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Parts of the fragment's own tree.
    void SetParts(const Parts& parts) { parts_ = parts; }

    VudovoravViewSwitcher* Views() const { return parts_.Views; }
    platform::physics::VehicleController* Vehicle() const { return parts_.Vehicle; }
    VudovoravSpeedBoost* SpeedBoost() const { return parts_.SpeedBoost; }
    VudovoravMagnetBoost* MagnetBoost() const { return parts_.MagnetBoost; }
    VudovoravEffects* Effects() const { return parts_.Effects; }

    // The vudovorav's heading and its right-hand side on the track.
    platform::engine::Vector3 Forward() const;
    platform::engine::Vector3 Right() const;

    platform::reactive::Observable<std::int32_t> VudovoravFragmentChanged() const { return fragmentChanged_; }
    std::int32_t FragmentIndex() const { return fragmentIndex_; }

    void UpdateControls(float steering, float motor);

protected:
    VudovoravMainFragment(const VudovoravMainFragment& other)
        : VudovoravLevelFragment(other), parts_(other.parts_) {}

    void Update() override;

private:
    Parts parts_;
    platform::reactive::Subject<std::int32_t> fragmentChanged_;
    std::int32_t fragmentIndex_ = -1;
};

}  // namespace tobrins::vudovorav
