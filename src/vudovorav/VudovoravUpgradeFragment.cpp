/*
 * Counts the coins that reach the station's collider towards a list of upgrade costs. The
 * collider's stream leads to OnCollected, which values the resource, adds it to progress_, emits
 * upgraded_ once per cost paid and then either redraws the bar or closes the station. SetConfig
 * supplies both the costs and the coin values that this path uses.
 */
#include "vudovorav/VudovoravUpgradeFragment.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "vudovorav/UpgradeCollisionsListener.h"
#include "vudovorav/VudovoravProgressBar.h"
#include "vudovorav/VudovoravResourceCollider.h"

namespace tobrins::vudovorav {

// The copy constructor copies the original's pointers; mapping them makes the clone work on its
// own collider, bar and listener.
void VudovoravUpgradeFragment::OnCloned(const platform::engine::CloneMap& map) {
    collider_ = map.Map(collider_);
    bar_ = map.Map(bar_);
    listener_ = map.Map(listener_);
}

void VudovoravUpgradeFragment::SetParts(VudovoravResourceCollider& collider, VudovoravProgressBar* bar,
                                        UpgradeCollisionsListener* listener) {
    collider_ = &collider;
    bar_ = bar;
    listener_ = listener;
}

void VudovoravUpgradeFragment::Awake() {
    // Shut from the start, which also turns the listener's object on; the mouth stays shut until
    // SetResourceColliderActive(true) is called.
    SetResourceColliderActive(false);
    if (collider_ != nullptr) {
        collider_->Collected()
            .Subscribe([this](config::VudovoravCollectorResourceType kind) { OnCollected(kind); })
            .AddTo(*this);
    }
}

void VudovoravUpgradeFragment::SetConfig(const config::VudovoravUpgradeConfig& config,
                                         const config::VudovoravGlobalConfig& global) {
    // Replaces the progress as a whole, so coins collected before this call no longer count.
    progress_ = UpgradeProgress(config.UpgradeCoins);
    global_ = global;
    Redraw();
}

platform::reactive::Observable<config::VudovoravCollectorResourceType> VudovoravUpgradeFragment::Collected()
    const {
    return collider_ != nullptr ? collider_->Collected()
                                : platform::reactive::Observable<config::VudovoravCollectorResourceType>{};
}

void VudovoravUpgradeFragment::SetResourceColliderActive(bool active) {
    if (collider_ != nullptr) {
        collider_->SetEnabled(active);
    }
    if (listener_ != nullptr) {
        listener_->Owner().SetActive(!active);
    }
}

void VudovoravUpgradeFragment::OnCollected(config::VudovoravCollectorResourceType kind) {
    // A resource worth 0 coins, or one arriving after the last cost is paid, changes nothing here.
    // It still appears in Collected(), which passes on the collider's own stream.
    const std::int32_t coins = CoinValue(kind, global_);
    if (coins == 0 || progress_.IsDone()) {
        return;
    }
    const std::int32_t upgrades = progress_.Add(coins);
    // One resource can pay several costs: if Add returns 2, subscribers are told twice. They run
    // before the bar is redrawn but already see the new Progress().
    for (std::int32_t i = 0; i < upgrades; ++i) {
        upgraded_.OnNext();
    }
    if (progress_.IsDone()) {
        // Disables the collider directly, since SetResourceColliderActive(false) would also switch
        // the listener's object back on. The collider exists here, because this handler is reached
        // through its stream.
        collider_->SetEnabled(false);
        // Nothing is missing any more: the bar would go on showing the cost just paid.
        if (bar_ != nullptr) {
            bar_->Owner().SetActive(false);
        }
        return;
    }
    Redraw();
}

void VudovoravUpgradeFragment::Redraw() {
    // Once every cost is paid there is no next cost to show, so the bar is left alone.
    if (bar_ != nullptr && !progress_.IsDone()) {
        bar_->SetProgress(progress_.Collected(), progress_.NextCost());
    }
}

}  // namespace tobrins::vudovorav
