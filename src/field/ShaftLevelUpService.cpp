/*
 * Connects the shaft overlays, the coins and the shafts' levels. An added overlay registers its
 * shaft with the provider, stores the level-up info and subscribes to taps; coin redraws and
 * entity changes then refresh info and button. A tap asks the provider again, raises the level,
 * takes the coins, notifies listeners and, on reaching a bonus level, gives elixir and starts the
 * animation. The info, view and click maps are filled and emptied together as overlays come and
 * go, and nothing is subscribed until Initialize runs.
 */
#include "field/ShaftLevelUpService.h"

#include <algorithm>
#include <vector>

#include "ads/IAdsDoubleIncomeService.h"
#include "balance/IShaftBonusLevelFormulaInfo.h"
#include "balance/IShaftInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/ISoftResourceProvider.h"
#include "field/Shaft.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "userdata/SoftResource.h"

namespace tobrins::field {

using platform::log::Logger;

ShaftLevelUpService::ShaftLevelUpService(
    platform::reactive::Observable<ShaftUiViewPair> viewAdded,
    platform::reactive::Observable<ShaftUiViewPair> viewRemoved, EntityStateChanged& entityStateChanged,
    ISoftResourceProvider& coins, userdata::IUserDataProxy<userdata::PersistentData>& persistent,
    const config::ShaftBonusLevelsConfig& bonusLevels,
    const balance::IShaftBonusLevelFormulaInfo& bonusLevelFormula, balance::IShaftInfoProvider& shaftInfo,
    meta::rewards::ResourceGiver& resourceGiver, const ads::IAdsDoubleIncomeService& adsDoubleIncome,
    platform::reactive::Observable<platform::reactive::Unit> adsBoostEnabled, Field& field)
    : viewAdded_(std::move(viewAdded)),
      viewRemoved_(std::move(viewRemoved)),
      entityStateChanged_(entityStateChanged),
      coins_(coins),
      persistent_(persistent),
      bonusLevels_(bonusLevels),
      bonusLevelFormula_(bonusLevelFormula),
      shaftInfo_(shaftInfo),
      resourceGiver_(resourceGiver),
      adsDoubleIncome_(adsDoubleIncome),
      adsBoostEnabled_(std::move(adsBoostEnabled)),
      field_(field),
      provider_(shaftInfo, coins, persistent, bonusLevels) {}

ShaftLevelUpService::~ShaftLevelUpService() {
    // The subscribed lambdas hold a raw pointer to this service, so they must be released before
    // its members go.
    Dispose();
}

void ShaftLevelUpService::Initialize() {
    subscriptions_.Add(viewAdded_.Subscribe([this](const ShaftUiViewPair& added) { OnViewAdded(added); }));
    subscriptions_.Add(
        viewRemoved_.Subscribe([this](const ShaftUiViewPair& removed) { OnViewRemoved(removed); }));
    subscriptions_.Add(
        entityStateChanged_.EntityChangeStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
            auto shaft = std::dynamic_pointer_cast<Shaft>(entity);
            // Entities of other kinds and shafts without an overlay are ignored; recalculating the
            // latter would give them an entry in the map.
            if (shaft && levelUpInfos_.contains(shaft)) {
                Recalculate(shaft);
                UpdateButton(shaft);
            }
        }));
    subscriptions_.Add(coins_.SoftReadOnly().RedrawStream().Subscribe([this] {
        // The shafts are copied first because a view call may lead to overlays being added or
        // removed, which could invalidate an iterator over the map. The check in the second loop
        // keeps a shaft removed meanwhile from being inserted again.
        std::vector<std::shared_ptr<Shaft>> shafts;
        shafts.reserve(levelUpInfos_.size());
        for (const auto& [shaft, info] : levelUpInfos_) {
            shafts.push_back(shaft);
        }
        for (const auto& shaft : shafts) {
            if (levelUpInfos_.contains(shaft)) {
                Recalculate(shaft);
                UpdateButton(shaft);
            }
        }
    }));
    subscriptions_.Add(adsBoostEnabled_.Subscribe([this] { PlayAdsBoost(); }));
}

void ShaftLevelUpService::Dispose() {
    *alive_ = false;
    // Replacing the token expires the weak pointers held by earlier animations, while animations
    // started later get a live one.
    alive_ = std::make_shared<bool>(true);
    subscriptions_.Clear();
    for (const auto& [shaft, subscription] : clickSubscriptions_) {
        subscription.Dispose();
    }
    clickSubscriptions_.clear();
}

void ShaftLevelUpService::OnViewAdded(const ShaftUiViewPair& added) {
    const auto& [shaft, view] = added;
    if (!shaft || !view) {
        return;
    }
    // Registration comes before the first lookup so that its result is cached, and the info is
    // stored before the button update, which returns early without it.
    provider_.RegisterShaft(*shaft);
    levelUpInfos_.insert_or_assign(shaft, provider_.GetLevelUpInfo(*shaft));
    views_.insert_or_assign(shaft.get(), view);
    UpdateButton(shaft, *view, true);

    // A shaft may be given a new overlay without a removal in between; the old subscription is
    // ended so that taps on the former view no longer buy levels.
    if (const auto previous = clickSubscriptions_.find(shaft.get()); previous != clickSubscriptions_.end()) {
        previous->second.Dispose();
    }
    // Held weakly so that the click handler does not keep the shaft alive.
    std::weak_ptr<Shaft> weakShaft = shaft;
    clickSubscriptions_.insert_or_assign(shaft.get(), view->LevelUpClicks().Subscribe([this, weakShaft] {
        if (auto clicked = weakShaft.lock()) {
            LevelUp(clicked);
        }
    }));
}

void ShaftLevelUpService::OnViewRemoved(const ShaftUiViewPair& removed) {
    const auto& shaft = removed.first;
    if (!shaft) {
        return;
    }
    // The map gives up its share of the shaft here, but the pair still owns one, so the
    // dereference and address lookups below stay valid.
    levelUpInfos_.erase(shaft);
    provider_.UnregisterShaft(*shaft);
    views_.erase(shaft.get());
    if (const auto subscription = clickSubscriptions_.find(shaft.get());
        subscription != clickSubscriptions_.end()) {
        subscription->second.Dispose();
        clickSubscriptions_.erase(subscription);
    }
}

void ShaftLevelUpService::Recalculate(const std::shared_ptr<Shaft>& shaft) {
    levelUpInfos_.insert_or_assign(shaft, provider_.GetLevelUpInfo(*shaft));
}

// Gives null when the shaft has no overlay, the view has expired or it is marked destroyed. The
// views are held weakly, so callers must check the result at each use.
std::shared_ptr<IShaftUiView> ShaftLevelUpService::ViewOf(const Shaft& shaft) const {
    const auto found = views_.find(&shaft);
    if (found == views_.end()) {
        return nullptr;
    }
    auto view = found->second.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

void ShaftLevelUpService::UpdateButton(const std::shared_ptr<Shaft>& shaft) {
    if (auto view = ViewOf(*shaft)) {
        UpdateButton(shaft, *view, false);
    }
}

void ShaftLevelUpService::UpdateButton(const std::shared_ptr<Shaft>& shaft, IShaftUiView& view,
                                       bool isFirstUpdate) {
    const auto found = levelUpInfos_.find(shaft);
    if (found == levelUpInfos_.end()) {
        return;
    }
    const LevelUpInfo& info = found->second;
    view.SetCurrentLevelText(info.CurrentLevel);
    // With no affordable level the button still shows one, matching the price, which is then that
    // of the next single level.
    view.SetPlusLevelText(std::max(info.AvailableLevels, 1));
    view.SetPossibleLevelFill(info.AvailableLevelFill());
    view.SetCurrentLevelFill(info.CurrentLevelFill());
    view.SetPriceText(events::EventsService::IsMainMode() ? "CoinsFormatBig" : "EventCoinsFormatBig",
                      common::BigIntExtensions::ToReadable(info.UpgradePrice));
    const bool isAvailable = info.AvailableLevels > 0;
    const bool isBonusInReach = info.IsBonusLevelAvailable();
    view.UpdateLevelUpButtonView(isAvailable, isBonusInReach);
    view.UpdateBonusLevelEffectVisibility(isBonusInReach);
    // The first update leaves the visibility of the bonus income untouched. Later ones show it for
    // every type except a smithy that is not automated.
    if (!isFirstUpdate) {
        view.SetBonusIncomeVisible(shaft->Type() != common::ShaftType::Smithy || shaft->IsAutomated());
    }
}

void ShaftLevelUpService::LevelUp(const std::shared_ptr<Shaft>& shaft) {
    if (!shaft) {
        return;
    }
    // The info of the button may be older than the coins: another purchase or payout in the same
    // frame while the coins' redraw is locked leaves it standing. Buy only what the coins pay now.
    const LevelUpInfo info = provider_.GetLevelUpInfo(*shaft);
    const BigInteger& coins = coins_.SoftReadOnly().Value();
    if (info.AvailableLevels <= 0 || coins < info.UpgradePrice) {
        Logger::Log("ShaftLevelUp> Shaft {} at level {}: the coins {} buy no level",
                    Shaft::TypeName(shaft->Type()), shaft->Level(), coins.ToString());
        // The button may have offered levels the coins no longer pay for, so it is redrawn from
        // the fresh info. A shaft without an overlay gets no entry.
        if (levelUpInfos_.contains(shaft)) {
            levelUpInfos_.insert_or_assign(shaft, info);
            UpdateButton(shaft);
        }
        return;
    }

    // The level rises before the coins fall, so that anything redrawn by the payment already sees
    // the new level. At level 8 with two levels for 70 and 100 coins, the shaft ends at level 10
    // with 30 coins left.
    shaft->SetLevel(info.CurrentLevel + info.AvailableLevels);
    coins_.SoftResource().DecrementWithRedraw(info.UpgradePrice, true);
    if (levelUpInfos_.contains(shaft)) {
        Recalculate(shaft);
        UpdateButton(shaft);
    }
    // Listeners receive the local copy taken before the purchase, not the info just recalculated
    // for the new level.
    shaftLevelUp_.OnNext(ShaftLevelUp(shaft, info));
    entityStateChanged_.Dispatch(shaft);

    // A purchase stops at the next bonus level at the latest, so comparing for equality is enough
    // and one tap earns at most one bonus reward.
    if (info.NextBonusLevel == shaft->Level()) {
        const BigInteger elixirs =
            bonusLevelFormula_.ElixirRewardFormulaResult(shaft->Type(), shaft->Level());
        userdata::ResourceGiverData data;
        data.Amount = elixirs;
        data.Source = "bonus_level";
        // The elixir is given before the animation and does not depend on it: a shaft without a
        // live view still gets its reward.
        resourceGiver_.GiveElixir(data);
        PlayBonusIncome(shaft, elixirs);
    }
}

void ShaftLevelUpService::PlayBonusIncome(const std::shared_ptr<Shaft>& shaft, const BigInteger& elixirs) {
    const auto view = ViewOf(*shaft);
    if (!view) {
        return;
    }
    std::vector<config::ShaftBonusLevelConfig> bonusLevels;
    // Uses the same level plus one as the provider's lookup, so both read the same set of bonus
    // levels.
    if (!bonusLevels_.TryGetShaftBonusLevelConfigs(persistent_.ReadOnly().Level() + 1, shaft->Type(),
                                                   bonusLevels)) {
        return;
    }
    // Stays 0 when no configured level matches the shaft's, which leads to the unchanged income
    // below.
    std::int32_t bonus = 0;
    for (const auto& bonusLevel : bonusLevels) {
        if (bonusLevel.Level == shaft->Level()) {
            bonus = bonusLevel.Bonus;
            break;
        }
    }
    // The shaft already has its new level here, so this is the income at the end of the animation.
    const BigInteger income =
        adsDoubleIncome_.CalculateIncomeInCurrentTimePoint(shaftInfo_.GetRewardFromShaft(*shaft));
    view->SetAsLastSibling();

    IShaftUiView::BonusIncomePlay play;
    play.StartMultiplier = BigInteger(1);
    play.EndMultiplier = BigInteger(bonus);
    play.EndIncome = income;
    if (bonus > 0) {
        // The starting income is worked back from the final one: an income of 600 with a bonus of
        // 3 runs from 200 to 600 while the multiplier runs from 1 to 3.
        play.StartIncome = income / BigInteger(bonus);
    } else {
        // A bonus level without a positive multiplier: nothing to divide the income back by.
        Logger::Warning(
            "ShaftLevelUp> Bonus level {} of shaft {} has the multiplier {}; the income is shown unchanged",
            shaft->Level(), Shaft::TypeName(shaft->Type()), bonus);
        play.StartIncome = income;
    }
    play.StartElixirs = BigInteger(0);
    play.EndElixirs = elixirs;
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<Shaft> weakShaft = shaft;
    // The token is captured weakly and tested before any member is used, since the raw pointer to
    // the service may be dangling by then. If the shaft is gone as well, there is nothing left to
    // announce.
    play.OnComplete = [this, alive, weakShaft](const BigInteger&) {
        const auto isAlive = alive.lock();
        auto completed = weakShaft.lock();
        if (!isAlive || !*isAlive || !completed) {
            return;
        }
        entityStateChanged_.Dispatch(completed);
    };
    view->PlayBonusIncome(std::move(play));
}

// Goes through the field's shafts rather than the stored infos and passes over those without a
// live view. Each view receives the income as it stands at this moment with the ads multiplier
// applied, next to the plain reward it was calculated from.
void ShaftLevelUpService::PlayAdsBoost() {
    for (const auto& shaft : field_.GetAll<Shaft>()) {
        const auto view = ViewOf(*shaft);
        if (!view) {
            continue;
        }
        view->SetAsLastSibling();
        const BigInteger plain = shaftInfo_.GetRewardFromShaft(*shaft);
        view->PlayForAdsBoost(adsDoubleIncome_.CalculateIncomeInCurrentTimePoint(plain), plain,
                              adsDoubleIncome_.AdsIncomeMultiplier());
    }
}

}  // namespace tobrins::field
