#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/VudovoravCollectorConfig.h"
#include "config/VudovoravCollectorResourceType.h"
#include "config/VudovoravGlobalConfig.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "vudovorav/CoinRules.h"
#include "vudovorav/VudovoravLevelFragment.h"

namespace tobrins::vudovorav {

class VudovoravProgressBar;
class VudovoravResourceCollider;

// A collector: coins pushed into its mouth count toward its target; once it is reached the mouth
// closes and the collector reports its 1-based place among the level's collectors.
class VudovoravCollectorFragment : public VudovoravLevelFragment {
public:
    VudovoravCollectorFragment() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravCollectorFragment(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Its mouth and its bar, both in the fragment's own tree.
    void SetParts(VudovoravResourceCollider& collider, VudovoravProgressBar* bar) {
        collider_ = &collider;
        bar_ = bar;
    }
    void SetConfig(const config::VudovoravCollectorConfig& config,
                   const config::VudovoravGlobalConfig& global, std::int32_t index);

    platform::reactive::Observable<std::int32_t> Filled() const { return filled_; }
    // What entered its mouth, coins or not.
    platform::reactive::Observable<config::VudovoravCollectorResourceType> Collected() const;
    std::int32_t Index() const { return index_; }
    // Its bar; nullptr without one.
    VudovoravProgressBar* Bar() const { return bar_; }
    const CollectorProgress& Progress() const { return progress_; }

protected:
    VudovoravCollectorFragment(const VudovoravCollectorFragment& other)
        : VudovoravLevelFragment(other), collider_(other.collider_), bar_(other.bar_) {}

    void Start() override;

private:
    void OnCollected(config::VudovoravCollectorResourceType kind);

    VudovoravResourceCollider* collider_ = nullptr;
    VudovoravProgressBar* bar_ = nullptr;
    platform::reactive::Subject<std::int32_t> filled_;
    CollectorProgress progress_{0};
    config::VudovoravGlobalConfig global_;
    std::int32_t index_ = 0;
};

}  // namespace tobrins::vudovorav
