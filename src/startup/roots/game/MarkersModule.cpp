/*
 * Builds the service behind the HUD's notification markers by describing, for each marker, what to
 * read and when to read it again. The facts are functions that return a small snapshot of the
 * current state. The triggers are streams that fire on a change, plus watches, functions that
 * return a number for values followed by reading them. Objects that live in reloadable records are
 * reached anew through the context on each call or subscription, while long-lived services are
 * captured once. Features that may be missing from a scene are looked up first, and their facts
 * and triggers stay unset when the lookup gives null.
 */
#include "startup/roots/game/MarkersModule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ads/IAdsDoubleIncomeService.h"
#include "ads/INoAdsService.h"
#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureService.h"
#include "adventure/IAdventureProgressProvider.h"
#include "balance/CardInfoProvider.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/SecondTickerService.h"
#include "config/JettonsShopConfig.h"
#include "events/EventsService.h"
#include "meta/dailytasks/DailyTasksService.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/mail/MailService.h"
#include "minigames/MiniGameService.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/MainLoopScheduler.h"
#include "promotions/DelayedRewardsPromotionContentState.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "promotions/PromotionRubyController.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/AdventureModule.h"
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiniGamesModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/MailModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "userdata/CompassResource.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/PersistentData.h"
#include "userdata/ShopData.h"

namespace tobrins::startup {

namespace {

using MarkersService = ui::window::gamehud::MarkersNotificationsService;
using MarkersUnitStream = platform::reactive::Observable<platform::reactive::Unit>;

// The update phase of every frame while subscribed.
MarkersUnitStream MarkersModuleEveryFrame() {
    // Each subscription runs this function and gets its own flag and its own tick, so ending one
    // leaves the others running.
    return MarkersUnitStream::Create([](platform::reactive::Observer<platform::reactive::Unit> observer) {
        // Shared by the tick and the disposable: it is how an unsubscribe reaches a tick that is
        // already queued and cannot be taken back.
        auto alive = std::make_shared<bool>(true);
        // The function sits in a shared pointer so that it can post itself again. It keeps only a
        // weak pointer to itself, since a strong one would be a cycle that is never freed.
        auto tick = std::make_shared<std::function<void()>>();
        *tick = [alive, observer, weakTick = std::weak_ptr<std::function<void()>>(tick)] {
            // Handles a tick that was queued before the unsubscribe. Say the first tick emits and
            // posts the second, and the subscriber then leaves: the second stops here, emits
            // nothing and posts nothing, so the chain ends.
            if (!*alive) {
                return;
            }
            observer.onNext(platform::reactive::Unit{});
            // The flag is read a second time because the observer may have unsubscribed during
            // onNext. Without this check one more tick would be queued for nothing.
            if (const auto again = weakTick.lock(); again != nullptr && *alive) {
                // The posted lambda holds a strong pointer, which keeps the tick alive until it
                // has run. Each run posts at most one successor, so ticks never pile up.
                platform::task::MainLoopScheduler::Current().Post([again] { (*again)(); });
            }
        };
        // The first tick is posted too, so nothing is emitted while the subscriber is still inside
        // its subscribe call.
        platform::task::MainLoopScheduler::Current().Post([tick] { (*tick)(); });
        // Clearing the flag is what stops the ticks; the reset gives up the disposable's share of
        // the function. The lambda is mutable because it changes its own captured pointer.
        return platform::reactive::Disposable::Create([alive, tick]() mutable {
            *alive = false;
            // Breaks the tick's hold on itself once the pending post has run.
            tick.reset();
        });
    });
}

// A stream of a record read when the service subscribes, so a record loaded anew is the one heard.
template <typename Make>
MarkersUnitStream MarkersModuleDeferred(Make make) {
    // The maker is called once per subscription, not when the stream is built. The inner
    // subscription is returned as it is, so disposing the outer one ends it directly.
    return MarkersUnitStream::Create([make](platform::reactive::Observer<platform::reactive::Unit> observer) {
        return make().Subscribe(std::move(observer));
    });
}

// Watches return 64-bit integers, so a yes or no has to become a number: true gives 1 and false
// gives 0. Flags and counters can then sit in the same list.
std::int64_t MarkersModuleFlag(bool value) {
    return value ? 1 : 0;
}

}  // namespace

// Some parts of the context are used right here and must already be built: the second ticker, the
// chest info, the events service and the promotion chains. Others are touched only inside the
// lambdas and are needed once the service calls them.
std::unique_ptr<MarkersService> MarkersModule::Build(GameContext& ctx) {
    MarkersService::Sources sources;
    // The lambdas copy this pointer, so the context has to outlive the service that is returned.
    GameContext* c = &ctx;
    sources.frame = MarkersModuleEveryFrame();
    sources.second = ctx.Parent().Platform().SecondTickerService().SecondPassedStream();

    sources.isVipActive = [c] { return c->Purchases().VIPSubscriptionService().IsSubscriptionActive(); };
    // The three flags go in by position: boost active, ad can be watched, subscription active. A
    // running boost with no ad ready and no subscription is {true, false, false}.
    sources.doubleIncome = [c] {
        const ads::IAdsDoubleIncomeService& income = c->Level().IAdsDoubleIncomeService();
        return MarkersService::DoubleIncomeFacts{
            income.IsActiveNow(), income.CanWatchAd(),
            c->Purchases().VIPSubscriptionService().IsSubscriptionActive()};
    };
    // Both values come from plain getters, so they are given as numbers to read and not as
    // streams.
    sources.doubleIncomeTrigger.watches = {
        [c] { return MarkersModuleFlag(c->Level().IAdsDoubleIncomeService().CanWatchAd()); },
        [c] { return MarkersModuleFlag(c->Level().IAdsDoubleIncomeService().IsActiveNow()); }};

    // The service is captured as a pointer, so it must live as long as the markers do.
    if (meta::mail::MailService* mail = ctx.Parent().Mail().FindMailService()) {
        sources.hasNotReadLetters = [mail] { return mail->HasNotReadLetters(); };
    }

    {
        // Taken once, while building. The lambda below captures the chest info object itself and
        // not this block's local name, so it may be called after the block has ended.
        const balance::FreeChestInfo& chests = ctx.Mining().FreeChestInfo();
        sources.shop = [&chests] {
            return MarkersService::ShopFacts{chests.IsFreeChestAvailable().Value(),
                                             chests.IsFreeChestsCountMaximum().Value(),
                                             chests.IsAdChestAvailable().Value()};
        };
        // Wider than the snapshot: a change of the ads chests' maximum flag also fires, though
        // that flag is not among the three facts.
        sources.shopTrigger.streams = {chests.IsFreeChestAvailable().AsUnitObservable(),
                                       chests.IsAdChestAvailable().AsUnitObservable(),
                                       chests.IsAdsChestsCountMaximum().AsUnitObservable(),
                                       chests.IsFreeChestsCountMaximum().AsUnitObservable()};
    }

    // Makes one entry for each card in the record, so an empty record gives an empty list. The
    // list is rebuilt on each call and holds no references into the record.
    sources.cards = [c] {
        const balance::CardInfoProvider& info = c->Field().CardInfoProvider();
        std::vector<MarkersService::CardFacts> cards;
        for (const auto& [id, card] : c->Parent().Records().UserDataContainer().CardReadOnly().Cards()) {
            // The second check asks about the next level: for a card at level 3 it is whether
            // there are enough cards to reach level 4.
            cards.push_back(
                {info.IsNewMarkerVisible(id), info.HasEnoughCardToUpgrade(id, card.GetLevel() + 1)});
        }
        return cards;
    };
    // Both streams belong to the mode's record, which can be replaced by a reload, hence the
    // deferred form.
    sources.cardsTrigger.streams = {
        MarkersModuleDeferred(
            [c] { return c->Parent().Records().UserDataContainer().CardReadOnly().CardDataChangedStream(); }),
        MarkersModuleDeferred(
            [c] { return c->Parent().Records().UserDataContainer().ElixirReadOnly().RedrawStream(); })};

    // Combines three sources: the event's present state, the number of visits, and the event
    // jettons held in the global record.
    sources.event = [c] {
        const events::EventsService& events = c->Parent().Events().EventsService();
        return MarkersService::EventFacts{events.EventStateUpdatedStream().Value(), events.Visits(),
                                          c->Parent()
                                              .Records()
                                              .GlobalUserDataContainer()
                                              .GlobalResources()
                                              .ReadOnly()
                                              .EventJettons.Value()};
    };
    // The state stream comes from the events service and is taken directly. The jettons belong to
    // a record, so their stream is looked up when subscribed to.
    sources.eventTrigger.streams = {
        ctx.Parent().Events().EventsService().EventStateUpdatedStream().AsUnitObservable(),
        MarkersModuleDeferred([c] {
            return c->Parent()
                .Records()
                .GlobalUserDataContainer()
                .GlobalResources()
                .ReadOnly()
                .EventJettonsRedrawStream();
        })};
    // Visits are read as a plain count, so they are watched. The braces allow only a lossless
    // conversion, so a counter type that might not fit in 64 bits would fail to compile.
    sources.eventTrigger.watches = {
        [c] { return std::int64_t{c->Parent().Events().EventsService().Visits()}; }};

    // Shared by the mini game and the jettons shop, which both show the daily refills. Each of
    // them keeps its own copy of this lambda, and that copy reads the current values.
    const auto refills = [c] {
        const balance::DailyJettonsInfoService& daily = c->Field().DailyJettonsInfoService();
        return MarkersService::JettonsRefillFacts{daily.IsAdsCountMaximum(), daily.HasFreeReward(),
                                                  daily.HasAdsReward()};
    };
    // The snapshot's flags are followed through the two counters, ads and free refills. The list
    // is copied into both triggers that use it.
    const std::vector<std::function<std::int64_t()>> refillWatches = {
        [c] { return std::int64_t{c->Field().DailyJettonsInfoService().AdsCount()}; },
        [c] { return std::int64_t{c->Field().DailyJettonsInfoService().FreeCount()}; }};
    // One stream object serves two triggers. Since it is deferred, each subscriber still looks up
    // the jettons record for itself.
    const MarkersUnitStream jettonsRedraw = MarkersModuleDeferred(
        [c] { return c->Parent().Records().UserDataContainer().JettonReadOnly().RedrawStream(); });

    // Asked separately from the facts below, so a scene without a mini game can be told apart from
    // one whose mini game has nothing to offer.
    sources.hasCurrentMiniGame = [c] { return c->MiniGames().MiniGameService().MiniGame() != nullptr; };
    sources.miniGame = [c, refills] {
        state::UserDataContainer& mode = c->Parent().Records().UserDataContainer();
        return MarkersService::MiniGameFacts{refills(), mode.JettonReadOnly().Value(),
                                             mode.Persistent().ReadOnly().Level()};
    };
    sources.miniGameTrigger.streams = {jettonsRedraw};
    sources.miniGameTrigger.watches = refillWatches;

    // Without the shop both its facts and its trigger stay unset, while the mini game's part above
    // is unaffected.
    if (meta::jettons::JettonsShopService* shop = ctx.Jettons().FindJettonsShopService()) {
        sources.jettonsShop = [c, shop, refills] {
            MarkersService::JettonsShopFacts facts;
            facts.isUnlocked = shop->IsMechanicUnlocked().Value();
            const config::JettonsShopConfig& config =
                c->Parent().Records().SpecificConfigContainer().JettonsShopConfig;
            // The container's size is unsigned and wider than the field, so the narrowing is
            // written out.
            facts.slotsCount = static_cast<std::int32_t>(config.Slots.size());
            // Thresholds are added in the config's order, one per extra reward, so positions in
            // this list match positions in the config.
            for (const config::JettonsShopExtraReward& reward : config.ExtraRewards) {
                facts.extraRewardThresholds.emplace_back(reward.Jettons);
            }
            // The index and the amount spent are read from the saved shop record on each call, so
            // they follow a record that has been loaded anew.
            const userdata::ShopData::ReadOnly& saved =
                c->Parent().Records().UserDataContainer().Shop().ReadOnly();
            facts.extraRewardIndex = saved.JettonsShopExtraRewardIndex();
            facts.jettonsSpent = saved.JettonsSpent();
            facts.refills = refills();
            return facts;
        };
        // The jettons stream is the deferred one from above, while the unlock and the extra reward
        // are heard from the shop itself.
        sources.jettonsShopTrigger.streams = {jettonsRedraw, shop->IsMechanicUnlocked().AsUnitObservable(),
                                              shop->ExtraRewardGiven().AsUnitObservable()};
        sources.jettonsShopTrigger.watches = refillWatches;
    }

    // Four answers by position: level up, legendary upgrade, rare upgrade with scrolls and
    // cristalls, rare upgrade with scrolls alone. The last two differ when the scrolls suffice but
    // the cristalls do not, which gives false and then true.
    sources.magicLevel = [c] {
        return MarkersService::MagicLevelFacts{
            c->Field().MagicLevelInfoProvider().IsLevelUpAvailable(),
            c->Field().LegendaryItemsInfoProvider().IsUpgradeAvailable(),
            c->Field().RareItemsInfoProvider().IsUpgradableAndEnoughScrollsAndEnoughCristalls(),
            c->Field().RareItemsInfoProvider().IsUpgradableAndEnoughScrolls()};
    };
    // Only the rare items have their changes heard as a stream here, through the container that is
    // current on subscribing.
    sources.magicLevelTrigger.streams = {MarkersModuleDeferred([c] {
        return c->Parent()
            .Records()
            .IRareItemsResourceProvider()
            .RareItemsContainer()
            .ChangedStream()
            .AsObservable();
    })};
    // The magic level and the mystery pages are watched through what the badge reads of them.
    sources.magicLevelTrigger.watches = {
        [c] { return MarkersModuleFlag(c->Field().MagicLevelInfoProvider().IsLevelUpAvailable()); },
        [c] { return MarkersModuleFlag(c->Field().LegendaryItemsInfoProvider().IsUpgradeAvailable()); }};

    {
        // Fetched as a reference, so unlike the promotions further down it has to exist when this
        // runs. The lambda refers to the controller itself and stays valid after the block.
        promotions::PromotionChainsController& chain = ctx.PromotionChains().PromotionChainsController();
        sources.chain = [c, &chain] {
            const userdata::PersistentData::ReadOnly& persistent =
                c->Parent().Records().UserDataContainer().Persistent().ReadOnly();
            // Mixes the chain's own state with two saved flags and the no-ads state. The price
            // type and the ads flag are put side by side, so the service can weigh a link's price
            // against disabled ads.
            return MarkersService::ChainFacts{
                chain.GetCurrentLinkPriceType(), persistent.ChainPromotionNextItemPresented(),
                c->Level().INoAdsService().AreAdsDisabled(), persistent.ChainPromotionShown()};
        };
        // Streams that carry a value are reduced to a bare signal, and those that carry none are
        // used as they are. The list needs one element type, and the facts are read afresh anyway.
        sources.chainTrigger.streams = {chain.ChainLinkGivenStream().AsUnitObservable(),
                                        chain.PromotionShownStream(),
                                        chain.ActivatedStream().AsUnitObservable(), chain.FinishedStream()};
    }

    if (promotions::PromotionDelayedRewardsController* delayed =
            ctx.DelayedAndRubyPromotions().FindPromotionDelayedRewardsController()) {
        // Captures the pointer found above. The promotion data is fetched on each call, so its
        // flags and packs are the current ones.
        sources.delayedRewards = [delayed] {
            const auto& data = delayed->PromotionDataReadOnly();
            // Ends up true when at least one pack is unlocked and stays false for an empty list.
            // With three packs of which only the second is unlocked, the result runs false, true,
            // true.
            bool unlocked = false;
            for (const auto& pack : data.CurrentContentData) {
                unlocked = unlocked ||
                           pack.ContentState == promotions::DelayedRewardsPromotionContentState::Unlocked;
            }
            return MarkersService::OfferFacts{data.IsActive, data.HasBeenViewed, unlocked};
        };
        // The offer counts as viewed once its popup has shown.
        sources.delayedRewardsTrigger.streams = {
            delayed->PromotionActivated().AsUnitObservable(), delayed->PromotionClosed(),
            delayed->ContentUnlocked(), delayed->ContentClaimed().AsUnitObservable(),
            ctx.Popups().PopupController().PopupShowStream().AsUnitObservable()};
    }
    if (promotions::PromotionRubyController* ruby =
            ctx.DelayedAndRubyPromotions().FindPromotionRubyController()) {
        // Fills the same three fields as the delayed rewards: active, viewed, something to claim.
        // Here the controller answers the last one itself, so no packs are walked.
        sources.rubyPromotion = [ruby] {
            return MarkersService::OfferFacts{ruby->IsPromotionActive(),
                                              ruby->PromotionDataReadOnly().HasBeenViewed,
                                              ruby->HasClaimableContent()};
        };
        // This promotion reports being viewed through a stream of its own, so it does not need to
        // listen to popups being shown.
        sources.rubyPromotionTrigger.streams = {
            ruby->PromotionActivated().AsUnitObservable(), ruby->PromotionPurchased(),
            ruby->PromotionClosed(), ruby->ContentClaimed().AsUnitObservable(), ruby->PromotionViewed()};
    }
    // Progress on a task and the claiming of its reward both fire the trigger, since either can
    // change whether a completed task is waiting.
    if (meta::dailytasks::DailyTasksService* dailyTasks = ctx.DailyTasks().FindDailyTasksService()) {
        sources.hasCompletedDailyTasks = [dailyTasks] {
            return dailyTasks->DailyTasksDataReadOnly().HasCompletedTasks();
        };
        sources.dailyTasksTrigger.streams = {dailyTasks->TaskUpdated().AsUnitObservable(),
                                             dailyTasks->ContentClaimed()};
    }
    // Set even when the scene has no adventure service, because all it reads is in the project's
    // records and the global config.
    sources.adventure = [c] {
        RecordsModule& records = c->Parent().Records();
        const adventure::AdventureProgressData::ReadOnly& progress =
            records.IAdventureProgressProvider().AdventureProgress().ReadOnly();
        MarkersService::AdventureFacts facts;
        facts.wasShown = progress.AdventureShown().Value();
        facts.compasses = records.ICompassResourceProvider().CompassResource().ReadOnly().Value();
        facts.hasUnlockedEntity = progress.HasUnlockedEntity().Value();
        // The starting count is passed next to the present number of compasses, so the service can
        // compare the two.
        facts.initialCompassesCount = progress.BonusRewardsData().InitialCompassesCount;
        facts.claimedRewards = progress.BonusRewardsData().ClaimedRewards;
        // Only the keys of the bonus table are needed. The rewards are left out, and the
        // thresholds keep the table's iteration order.
        for (const auto& [threshold, reward] :
             records.GlobalConfigContainer().AdventureBonusRewardsConfig()) {
            facts.bonusThresholds.push_back(threshold);
        }
        return facts;
    };
    sources.adventureTrigger.streams = {MarkersModuleDeferred([c] {
        return c->Parent().Records().ICompassResourceProvider().CompassResource().ReadOnly().RedrawStream();
    })};
    // Appended after the assignment above; the other way round, that assignment would overwrite
    // it. Without the service the compasses alone feed the stream list.
    if (adventure::AdventureService* adventureService = ctx.Adventure().FindAdventureService()) {
        sources.adventureTrigger.streams.push_back(adventureService->Exited());
    }
    // Two saved flags, adventure shown and entity unlocked, each read through the whole chain of
    // records on every call. No reference to the progress is kept, so a reloaded record is picked
    // up.
    sources.adventureTrigger.watches = {[c] {
                                            return MarkersModuleFlag(c->Parent()
                                                                         .Records()
                                                                         .IAdventureProgressProvider()
                                                                         .AdventureProgress()
                                                                         .ReadOnly()
                                                                         .AdventureShown()
                                                                         .Value());
                                        },
                                        [c] {
                                            return MarkersModuleFlag(c->Parent()
                                                                         .Records()
                                                                         .IAdventureProgressProvider()
                                                                         .AdventureProgress()
                                                                         .ReadOnly()
                                                                         .HasUnlockedEntity()
                                                                         .Value());
                                        }};
    // Hands the whole description over by move, and the caller becomes the owner of the service.
    // The local sources must not be used after this.
    return std::make_unique<MarkersService>(std::move(sources));
}

}  // namespace tobrins::startup
