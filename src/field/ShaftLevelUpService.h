#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "field/IShaftUiView.h"
#include "field/LevelUpInfo.h"
#include "field/ShaftLevelUpInfoProvider.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {
class IAdsDoubleIncomeService;
}
namespace tobrins::balance {
class IShaftBonusLevelFormulaInfo;
class IShaftInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::config {
struct ShaftBonusLevelsConfig;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}

namespace tobrins::field {

class EntityStateChanged;
class Field;
class ISoftResourceProvider;
class Shaft;

// Keeps the level-up button of every shaft overlay in step with the coins, buys levels when it is
// tapped, pays the elixir of a bonus level and plays the overlay's bonus-income animations.
class ShaftLevelUpService {
public:
    using LevelUpInfo = field::LevelUpInfo;
    using BigInteger = platform::numeric::BigInteger;
    // The shaft and the info its level-up was bought with (CurrentLevel is the level before it).
    using ShaftLevelUp = std::pair<std::shared_ptr<Shaft>, LevelUpInfo>;
    using LevelUpInfoMap = std::unordered_map<std::shared_ptr<Shaft>, LevelUpInfo>;

    // viewAdded / viewRemoved: the shaft overlays the overlay view spawner adds and removes.
    // adsBoostEnabled: fires when the doubled-income popup is about to hide after it switched the
    // boost on. persistent: the mode's record (the player's level).
    ShaftLevelUpService(platform::reactive::Observable<ShaftUiViewPair> viewAdded,
                        platform::reactive::Observable<ShaftUiViewPair> viewRemoved,
                        EntityStateChanged& entityStateChanged, ISoftResourceProvider& coins,
                        userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                        const config::ShaftBonusLevelsConfig& bonusLevels,
                        const balance::IShaftBonusLevelFormulaInfo& bonusLevelFormula,
                        balance::IShaftInfoProvider& shaftInfo, meta::rewards::ResourceGiver& resourceGiver,
                        const ads::IAdsDoubleIncomeService& adsDoubleIncome,
                        platform::reactive::Observable<platform::reactive::Unit> adsBoostEnabled,
                        Field& field);
    ShaftLevelUpService(const ShaftLevelUpService&) = delete;
    ShaftLevelUpService& operator=(const ShaftLevelUpService&) = delete;
    ~ShaftLevelUpService();

    void Initialize();
    void Dispose();

    field::ShaftLevelUpInfoProvider& ShaftLevelUpInfoProvider() { return provider_; }
    platform::reactive::Observable<ShaftLevelUp> ShaftLevelUpStream() const { return shaftLevelUp_; }
    // The shafts that have an overlay, with their current info.
    const LevelUpInfoMap& LevelUpInfos() const { return levelUpInfos_; }

    // What a tap on the shaft's level-up button does: buys the levels the coins pay for now, up to
    // the next bonus level. Nothing when no level is affordable at this moment.
    void LevelUp(const std::shared_ptr<Shaft>& shaft);

private:
    void OnViewAdded(const ShaftUiViewPair& added);
    void OnViewRemoved(const ShaftUiViewPair& removed);
    void Recalculate(const std::shared_ptr<Shaft>& shaft);
    void UpdateButton(const std::shared_ptr<Shaft>& shaft, IShaftUiView& view, bool isFirstUpdate);
    void UpdateButton(const std::shared_ptr<Shaft>& shaft);
    void PlayBonusIncome(const std::shared_ptr<Shaft>& shaft, const BigInteger& elixirs);
    void PlayAdsBoost();
    std::shared_ptr<IShaftUiView> ViewOf(const Shaft& shaft) const;

    platform::reactive::Observable<ShaftUiViewPair> viewAdded_;
    platform::reactive::Observable<ShaftUiViewPair> viewRemoved_;
    EntityStateChanged& entityStateChanged_;
    ISoftResourceProvider& coins_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const config::ShaftBonusLevelsConfig& bonusLevels_;
    const balance::IShaftBonusLevelFormulaInfo& bonusLevelFormula_;
    balance::IShaftInfoProvider& shaftInfo_;
    meta::rewards::ResourceGiver& resourceGiver_;
    const ads::IAdsDoubleIncomeService& adsDoubleIncome_;
    platform::reactive::Observable<platform::reactive::Unit> adsBoostEnabled_;
    Field& field_;
    field::ShaftLevelUpInfoProvider provider_;
    LevelUpInfoMap levelUpInfos_;
    std::unordered_map<const Shaft*, std::weak_ptr<IShaftUiView>> views_;
    std::unordered_map<const Shaft*, platform::reactive::Disposable> clickSubscriptions_;
    platform::reactive::Subject<ShaftLevelUp> shaftLevelUp_;
    // Completion actions of the overlays' animations check it: they may run after Dispose.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
