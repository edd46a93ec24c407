#pragma once

#include <memory>
#include <optional>

#include "config/VudovoravCollectorResourceType.h"
#include "config/VudovoravGlobalConfig.h"
#include "config/VudovoravUpgradeConfig.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "vudovorav/CoinRules.h"
#include "vudovorav/VudovoravLevelFragment.h"

namespace tobrins::vudovorav {

class UpgradeCollisionsListener;
class VudovoravProgressBar;
class VudovoravResourceCollider;

// The upgrade station: coins pushed in pay its costs front to back, each paid cost upgrading the
// vudovorav; once every cost is paid its mouth closes. Its mouth stays shut while the level
// settles.
class VudovoravUpgradeFragment : public VudovoravLevelFragment {
public:
    VudovoravUpgradeFragment() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravUpgradeFragment(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Parts of the station's own tree; the listener may be missing.
    void SetParts(VudovoravResourceCollider& collider, VudovoravProgressBar* bar,
                  UpgradeCollisionsListener* listener);
    void SetConfig(const config::VudovoravUpgradeConfig& config, const config::VudovoravGlobalConfig& global);

    platform::reactive::Observable<platform::reactive::Unit> Upgraded() const { return upgraded_; }
    platform::reactive::Observable<config::VudovoravCollectorResourceType> Collected() const;
    // Opens or shuts the mouth; the settling listener takes the other state.
    void SetResourceColliderActive(bool active);
    const UpgradeProgress& Progress() const { return progress_; }
    // Its bar, shown until every cost is paid; nullptr without one.
    VudovoravProgressBar* Bar() const { return bar_; }

protected:
    VudovoravUpgradeFragment(const VudovoravUpgradeFragment& other)
        : VudovoravLevelFragment(other),
          collider_(other.collider_),
          bar_(other.bar_),
          listener_(other.listener_) {}

    void Awake() override;

private:
    void OnCollected(config::VudovoravCollectorResourceType kind);
    void Redraw();

    VudovoravResourceCollider* collider_ = nullptr;
    VudovoravProgressBar* bar_ = nullptr;
    UpgradeCollisionsListener* listener_ = nullptr;
    platform::reactive::Subject<platform::reactive::Unit> upgraded_;
    UpgradeProgress progress_{{}};
    config::VudovoravGlobalConfig global_;
};

}  // namespace tobrins::vudovorav
