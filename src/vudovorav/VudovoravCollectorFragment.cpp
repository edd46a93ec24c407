/*
 * Counts the coins that arrive from the mouth, keeps the bar in step and publishes the collector's
 * index when the target is reached. SetParts has to come before SetConfig for the bar to get its
 * starting state, and before Start for the mouth to be listened to. SetConfig starts the count
 * again from zero.
 */
#include "vudovorav/VudovoravCollectorFragment.h"

#include "platform/engine/CloneMap.h"
#include "vudovorav/VudovoravProgressBar.h"
#include "vudovorav/VudovoravResourceCollider.h"

namespace tobrins::vudovorav {

// The copy constructor brings over just these two pointers. Target, global config and index start
// at their defaults, so a clone needs its own SetConfig.
void VudovoravCollectorFragment::OnCloned(const platform::engine::CloneMap& map) {
    collider_ = map.Map(collider_);
    bar_ = map.Map(bar_);
}

void VudovoravCollectorFragment::SetConfig(const config::VudovoravCollectorConfig& config,
                                           const config::VudovoravGlobalConfig& global, std::int32_t index) {
    progress_ = CollectorProgress(config.Coins);
    global_ = global;
    index_ = index;
    if (bar_ != nullptr) {
        bar_->SetProgress(0, config.Coins);
    }
}

platform::reactive::Observable<config::VudovoravCollectorResourceType> VudovoravCollectorFragment::Collected()
    const {
    return collider_ != nullptr ? collider_->Collected()
                                : platform::reactive::Observable<config::VudovoravCollectorResourceType>{};
}

void VudovoravCollectorFragment::Start() {
    if (collider_ != nullptr) {
        collider_->Collected()
            .Subscribe([this](config::VudovoravCollectorResourceType kind) { OnCollected(kind); })
            .AddTo(*this);
    }
}

void VudovoravCollectorFragment::OnCollected(config::VudovoravCollectorResourceType kind) {
    const std::int32_t coins = CoinValue(kind, global_);
    // Kinds worth no coins end here, though they still appear in Collected().
    if (coins == 0 || progress_.IsFilled()) {
        return;
    }
    const bool filled = progress_.Add(coins);
    if (bar_ != nullptr) {
        bar_->SetProgress(progress_.Collected(), progress_.Target());
    }
    if (filled) {
        // The mouth is shut before the index goes out, so subscribers find it closed. The collider
        // cannot be null here, as this method runs only from its stream.
        collider_->SetEnabled(false);
        filled_.OnNext(index_);
    }
}

}  // namespace tobrins::vudovorav
