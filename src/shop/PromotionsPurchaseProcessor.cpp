/*
 * Turns a press on an offer's price button into a store purchase or a gem payment, and pays out
 * what a bought promotion or a mega offer's bonus holds. Both kinds of purchase meet in
 * GiveAndShowPromotionRewards, which pays through AddReward and OpenChests and then publishes one
 * presentation, and in SetPromotionBought, which closes the promotion and announces it. A store
 * purchase comes back later through ProcessPurchase, while a gem purchase runs to its end in one
 * coroutine guarded by gemFlows_. Mega bonuses arrive as events subscribed to in Initialize.
 * Content is converted to rewards before gems are taken or anything is given, so a conversion that
 * throws leaves the player's data as it was.
 */
#include "shop/PromotionsPurchaseProcessor.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <typeinfo>
#include <utility>

#include "ads/INoAdsService.h"
#include "analytics/MiniGameCoinSource.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/PromotionRewards.h"
#include "balance/PromotionsContentConvertService.h"
#include "common/ProductType.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "promotions/BonusRewardEvent.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "userdata/CardContainer.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::shop {

namespace {

using balance::BasePromotionReward;
using platform::numeric::BigInteger;
using Reward = std::shared_ptr<BasePromotionReward>;

// The log is built on the first call, so it does not depend on the order in which static objects
// of different source files are initialised.
const platform::log::FeatureLog& PromotionsPurchaseLog() {
    static const platform::log::FeatureLog log("PromotionsPurchase");
    return log;
}

// Null when the reward is null or of another class. Subclasses of T match as well, so in a chain
// of these tests the first match wins: a subclass has to be tested before its base, or inside the
// base's branch as AddReward does for random cards.
template <typename T>
T* As(const Reward& reward) {
    return dynamic_cast<T*>(reward.get());
}

// Of that very class, not a subclass of it.
template <typename T>
bool IsExactly(const Reward& reward) {
    // The null test must come first, because the dereference below needs an object.
    if (reward == nullptr) {
        return false;
    }
    // typeid yields the dynamic type only for an expression that refers to a polymorphic object;
    // applied to the shared_ptr itself it would name the pointer type.
    const BasePromotionReward& object = *reward;
    return typeid(object) == typeid(T);
}

// Narrows an amount without wrapping round: -5 becomes 0, and 3,000,000,000 becomes 2,147,483,647.
std::int32_t ClampedCount(std::int64_t amount) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int32_t>::max()));
}

userdata::ResourceGiverData GiverData(std::int64_t amount, const std::string& source) {
    userdata::ResourceGiverData data;
    data.Amount = BigInteger(amount);
    data.Source = source;
    return data;
}

// Ends a promotion's gem flow however the flow leaves.
class GemFlowMark {
public:
    // The set is held by reference and must outlive the mark; the id is the mark's own copy, so it
    // stays valid for the erase whatever happens to the caller's string.
    GemFlowMark(std::set<std::string>& flows, std::string promotionId)
        : flows_(flows), promotionId_(std::move(promotionId)) {}
    // Runs on each co_return and on an exception alike. An id left behind in the set would block
    // every later gem purchase of that promotion.
    ~GemFlowMark() { flows_.erase(promotionId_); }
    // Not copyable: the first copy to go would erase the id while the flow still runs.
    GemFlowMark(const GemFlowMark&) = delete;
    GemFlowMark& operator=(const GemFlowMark&) = delete;

private:
    std::set<std::string>& flows_;
    std::string promotionId_;
};

}  // namespace

PromotionsPurchaseProcessor::PromotionsPurchaseProcessor(IPurchaseStarter& manager,
                                                         platform::reactive::Event<bool>& applicationPause,
                                                         IScreenBlackout& blackout, Services services)
    : AbstractPurchaseProcessor(manager, applicationPause, blackout), services_(std::move(services)) {}

// Both handlers capture this, so the subscriptions are handed to Disposables() rather than left to
// run on by themselves. Without a mega promotions controller the processor still sells promotions
// and only the bonus payouts are missing.
void PromotionsPurchaseProcessor::Initialize() {
    AbstractPurchaseProcessor::Initialize();
    if (services_.MegaPromotions == nullptr) {
        return;
    }
    Disposables().Add(services_.MegaPromotions->BonusRewardClaimed().Subscribe(
        [this](const promotions::BonusRewardEvent& claimed) { GiveMegaPromotionReward(claimed); }));
    Disposables().Add(services_.MegaPromotions->AllBonusRewardClaimed().Subscribe(
        [this](const std::vector<promotions::BonusRewardEvent>& claimed) {
            GiveAndShowAllMegaPromotionRewards(claimed);
        }));
}

std::string PromotionsPurchaseProcessor::Name() const {
    return ToString(PruvoPurchaseProcessorName::Promotion);
}

// Gem prices go to the gem flow. For other prices the content is looked up now and its id travels
// with the purchase, so ProcessPurchase can later pay this content even if the segmentation has
// moved on. When no content is found, the press does nothing. closeOffer is used by the gem flow
// alone.
platform::task::Task<> PromotionsPurchaseProcessor::OnBuyButtonClicked(
    const promotions::PromotionViewData& data, std::function<void()> closeOffer) {
    if (data.PriceType == promotions::PriceType::Gems) {
        return OnHardResourcePromotionButtonClicked(data, std::move(closeOffer));
    }
    promotions::SegmentationQueryResult content;
    if (services_.Segmentation != nullptr &&
        services_.Segmentation->QueryContent(data.PromotionId, content) && content.NotEmpty()) {
        // Name() goes along as the processor's name; the IAP manager uses it to route the paid
        // purchase back to this object.
        Buy(common::ProductType::Promotion, Name(), data.PromotionId, content.ContentId(), data.OfferId);
    }
    return platform::task::Task<>::FromResult();
}

// The view data is taken by value because the coroutine goes on after its caller has returned, and
// a reference could dangle at the first co_await.
platform::task::Task<> PromotionsPurchaseProcessor::OnHardResourcePromotionButtonClicked(
    promotions::PromotionViewData data, std::function<void()> closeOffer) {
    // insert reports false in second when the id is already present, which makes this the test and
    // the claim in one step. The mark is created only after a successful claim, so a rejected
    // press cannot erase the running flow's id.
    if (!gemFlows_.insert(data.PromotionId).second) {
        PromotionsPurchaseLog().Log("The gem purchase of {} is under way already", data.PromotionId);
        co_return;
    }
    const GemFlowMark mark(gemFlows_, data.PromotionId);
    const BigInteger price(static_cast<std::int64_t>(data.GemPriceInt));
    const BigInteger gems = GemBalance();
    if (price > gems) {
        if (!services_.OfferToBuyGems) {
            co_return;
        }
        // Only the shortfall is offered: with a price of 500 and 120 gems held, the offer is for
        // 380.
        const bool taken = co_await services_.OfferToBuyGems(price - gems);

        if (!taken) {
            co_return;
        }
        if (closeOffer) {
            closeOffer();
        }
        if (services_.OpenShopAtGems) {
            co_await services_.OpenShopAtGems();
        }
        // The flow ends here even when the player took the offer up; the promotion itself needs a
        // new press once the gems are there.
        co_return;
    }
    if (!services_.ConfirmGemPurchase) {
        co_return;
    }
    // The balance can change while the confirmation is open, so the comparison above is not relied
    // on: HardResourcePurchase reads the balance again before it takes anything.
    const bool confirmed = co_await services_.ConfirmGemPurchase(data);
    if (confirmed) {
        HardResourcePurchase(data);
    }
}

// Runs without suspending: checks, converts the content, takes the gems, pays, then closes the
// promotion. Every return of false comes before the gems are touched.
bool PromotionsPurchaseProcessor::HardResourcePurchase(const promotions::PromotionViewData& data) {
    const BigInteger price(static_cast<std::int64_t>(data.GemPriceInt));
    // A negative price needs its own test, since a balance of 0 would pass the comparison with it
    // and the decrement would be by a negative amount. A price equal to the balance is accepted.
    if (data.GemPriceInt < 0 || services_.Gems == nullptr || GemBalance() < price) {
        PromotionsPurchaseLog().Log("{} is not bought: the player holds {} of its {} gems", data.PromotionId,
                                    GemBalance().ToString(), data.GemPriceInt);
        return false;
    }
    std::vector<Reward> rewards;
    // Converting can throw, so it is done while the gems are still the player's.
    try {
        if (services_.ContentConvert != nullptr) {
            rewards = services_.ContentConvert->GetPromotionsCalculatedContent(data.PromotionId);
        }
    } catch (const std::exception& error) {
        PromotionsPurchaseLog().Error("{} is not bought: its content cannot be paid ({})", data.PromotionId,
                                      error.what());
        return false;
    }
    services_.Gems->HardResource().ReadWrite().DecrementWithRedraw(price, true);
    GiveAndShowPromotionRewards(rewards);
    SetPromotionBought(data.PromotionId, false, data.GemPriceInt);
    return true;
}

// Picks the content, converts it, pays it and then announces the purchase. False means that
// nothing was paid, and the IAP manager then leaves the purchase out of its statistics. Unlike in
// HardResourcePurchase, an exception from the conversion is passed on to the caller.
platform::task::Task<bool> PromotionsPurchaseProcessor::ProcessPurchase(PurchaseInfo info) {
    if (services_.Configs == nullptr || services_.ContentConvert == nullptr) {
        co_return false;
    }
    // The content the purchase was started for, while the configs still have it: the one the
    // player saw and paid.
    std::optional<promotions::PromotionContentConfigList> content;
    std::string contentId;
    // The id recorded at the start of the purchase wins. Today's segmentation is asked only when
    // that id is empty or the configs no longer hold it, and it may then name other content.
    if (const auto bought = services_.Configs->PromotionContent.find(info.ContentId);
        !info.ContentId.empty() && bought != services_.Configs->PromotionContent.end()) {
        content = bought->second;
        contentId = info.ContentId;
    } else if (promotions::SegmentationQueryResult query;
               services_.Segmentation != nullptr && services_.Segmentation->QueryContent(info.Id, query) &&
               query.NotEmpty()) {
        // Copied, because the query result lives only inside this branch.
        content = *query.Content();
        contentId = query.ContentId();
    }
    if (!content.has_value()) {
        PromotionsPurchaseLog().Error("The purchase of {} (content \"{}\") finds no content to pay", info.Id,
                                      info.ContentId);
        co_return false;
    }
    std::vector<Reward> rewards = services_.ContentConvert->GetPromotionsCalculatedContent(info.Id, *content);
    // The filter works on single rewards: restored content of 500 gems, a chest and permanent
    // no-ads pays the no-ads alone. Temporary no-ads is a different reward class and is dropped
    // too, as is a null reward.
    if (info.IsRestoring) {
        // A reinstall gets back what lasts, never the consumables again.
        std::erase_if(rewards, [](const Reward& reward) {
            return As<balance::NoAdsPromotionReward>(reward) == nullptr;
        });
        if (rewards.empty()) {
            PromotionsPurchaseLog().Log(
                "The restored purchase of {} holds nothing that lasts; nothing is paid", info.Id);
            co_return false;
        }
    }
    GiveAndShowPromotionRewards(rewards);
    SetPromotionBought(info.Id, true, 0);
    const auto& parameters = services_.Configs->AllPromotionsParameters();
    if (const auto known = parameters.find(info.Id); known != parameters.end() && !info.IsRestoring) {
        // Copied out before info is moved away on the next line; nothing may read info after that.
        std::string promotionId = known->second.Id;
        purchased_.OnNext(PromotionPurchase{std::move(info), std::move(promotionId), std::move(contentId)});
    }
    co_return true;
}

// Closes the promotion through the callback for its kind, looking among the standard promotions
// first. An id found in neither table closes nothing but is still announced. The price is in gems;
// real-money purchases pass 0.
void PromotionsPurchaseProcessor::SetPromotionBought(const std::string& promotionId, bool isForeRealMoney,
                                                     std::int64_t price) {
    if (services_.Configs != nullptr) {
        if (services_.Configs->PromotionParameters().contains(promotionId)) {
            if (services_.SetPromotionBought) {
                services_.SetPromotionBought(promotionId);
            }
        } else if (services_.Configs->SpecialPromotionParameters().contains(promotionId)) {
            if (services_.SetSpecialPromotionBought) {
                services_.SetSpecialPromotionBought(promotionId);
            }
        }
    }
    std::string contentId;
    if (services_.Segmentation != nullptr) {
        services_.Segmentation->TryGetBoughtContentId(promotionId, contentId);
    }
    // Published last, so subscribers find the promotion already closed.
    promotionBought_.OnNext(PromotionBoughtData{promotionId, std::move(contentId), isForeRealMoney, price});
}

// Goes over the list twice: rewards that are not chests first, then chests. For 100 gems and a
// chest line of amount 2, the presentation gets one entry in Rewards and two in Chests, wherever
// the chest stood in the list. It is published even when both are empty.
void PromotionsPurchaseProcessor::GiveAndShowPromotionRewards(const std::vector<Reward>& rewards) {
    PromotionRewardsPresentation presentation;
    for (const Reward& reward : rewards) {
        if (!IsExactly<balance::ChestPromotionReward>(reward)) {
            AddReward(reward, PayoutSource, presentation.Rewards);
        }
    }
    // Every chest is the player's before anything is shown.
    for (const Reward& reward : rewards) {
        if (const auto* chest = As<balance::ChestPromotionReward>(reward)) {
            OpenChests(*chest, presentation.Chests);
        }
    }
    presentationRequested_.OnNext(std::move(presentation));
}

// An amount of zero or less opens nothing, as does a missing OpenChest callback.
void PromotionsPurchaseProcessor::OpenChests(const balance::ChestPromotionReward& chest,
                                             std::vector<meta::chests::ChestOpenData>& opened) {
    for (std::int64_t count = 0; count < chest.Amount && services_.OpenChest; ++count) {
        try {
            opened.push_back(services_.OpenChest(chest.Id));
        } catch (const std::exception& error) {
            PromotionsPurchaseLog().Error("The chest {} of a promotion cannot be opened ({})", chest.Id,
                                          error.what());
            // Chests opened before the failure stay in the list, as the player already has them:
            // if the second of three throws, one is shown and the third is not tried.
            return;
        }
    }
}

// Finds the reward's class through a chain of casts, pays it through the matching service and
// appends it to shown. The source string is passed on to the services as the payout's origin. A
// reward returned early is not appended by the last line.
void PromotionsPurchaseProcessor::AddReward(const Reward& reward, const std::string& source,
                                            std::vector<Reward>& shown) {
    if (reward == nullptr) {
        PromotionsPurchaseLog().Error("Unhandled case for promotion reward payout. Type {}", "none");
        return;
    }
    // Only the analytics source of jettons depends on this.
    const bool mega = source == MegaPayoutSource;
    if (const auto* gems = As<balance::GemPromotionReward>(reward)) {
        services_.Giver->GiveHard(GiverData(gems->Amount, source));
    } else if (const auto* elixir = As<balance::ElixirPromotionReward>(reward)) {
        services_.Giver->GiveElixir(GiverData(elixir->Amount, source));
    } else if (const auto* crystals = As<balance::CrystalPromotionReward>(reward)) {
        services_.Crystals->CrystalResource().IncrementWithRedraw(BigInteger(crystals->Amount), true);
    } else if (const auto* potion = As<balance::TimePotionPromotionReward>(reward)) {
        services_.FreeTimeAcceleration->AddFreeAcceleration(potion->SlotId, ClampedCount(potion->Amount));
    } else if (auto* card = As<balance::CardPromotionReward>(reward)) {
        // A random card matches the outer card test too, so it has to be resolved here, before the
        // shared card code reads an id.
        if (auto* random = As<balance::RandomCardPromotionReward>(reward)) {
            const std::optional<std::string> drawn =
                services_.RandomCardId ? services_.RandomCardId(random->Rarity) : std::nullopt;
            if (!drawn.has_value()) {
                PromotionsPurchaseLog().Error(
                    "No card of the rarity of a random card reward; nothing is paid");
                return;
            }
            // random and card point to the same object, so the lines below pay the drawn card. The
            // shared reward is changed as well, which lets the popup show that card.
            random->Id = *drawn;
        }
        userdata::CardContainer& cards = services_.Cards();
        cards.TryUnlockCard(card->Id);
        cards.AddValueToCard(card->Id, BigInteger(card->Amount), source);
    } else if (const auto* coins = As<balance::CoinPromotionReward>(reward)) {
        services_.Giver->GiveSoft(GiverData(coins->Amount, source));
    } else if (const auto* jettons = As<balance::JettonPromotionReward>(reward)) {
        services_.Giver->GiveJetton(
            GiverData(jettons->Amount, source),
            mega ? analytics::MiniGameCoinSource::MegaPromotion : analytics::MiniGameCoinSource::Promotion);
    } else if (const auto* worker = As<balance::WorkerPromotionReward>(reward)) {
        // For both barrel rewards Amount is the level handed to SpawnBarrel, not a number of
        // barrels: an Amount of 3 asks for one barrel of level 3.
        if (services_.SpawnBarrel) {
            services_.SpawnBarrel(false, worker->Amount);
        }
    } else if (const auto* dynamite = As<balance::DynamitePromotionReward>(reward)) {
        if (services_.SpawnBarrel) {
            services_.SpawnBarrel(true, dynamite->Amount);
        }
    } else if (As<balance::NoAdsPromotionReward>(reward) != nullptr) {
        services_.NoAds->DisableAdsPermanent();
    } else if (const auto* temporary = As<balance::TemporaryNoAdsPromotionReward>(reward)) {
        services_.NoAds->DisableAdsTemporary(temporary->Amount);
    } else if (const auto* pages = As<balance::MysteryPagePromotionReward>(reward)) {
        services_.Giver->GiveMysteryPage(GiverData(pages->Amount, source));
    } else if (const auto* randomScrolls = As<balance::RandomScrollPromotionReward>(reward)) {
        std::vector<std::pair<common::RareItemType, BigInteger>> typed;
        if (services_.TypedScrolls) {
            typed = services_.TypedScrolls(BigInteger(randomScrolls->Amount));
        }
        for (const auto& [type, amount] : typed) {
            userdata::ResourceGiverData data;
            data.Amount = amount;
            data.Source = source;
            services_.Giver->GiveScrolls(data, type);
            auto scroll =
                std::make_shared<balance::ScrollPromotionReward>(config::UniversalRewardType::Scroll);
            scroll->RareItemType = type;
            // The player receives the full big amount; only the line for the popup is capped,
            // because its Amount is a 64-bit integer.
            scroll->Amount = amount.FitsInt64() ? amount.ToInt64() : std::numeric_limits<std::int64_t>::max();
            shown.push_back(std::move(scroll));
        }
        // Leaves before the last line, so the popup shows the split by kind in place of the
        // unresolved random reward. An empty split gives and shows nothing.
        return;
    } else if (const auto* daily = As<balance::PromotionDailyReward>(reward)) {
        services_.DailyRewards->ActivateDailyReward(daily->Id, source, false);
        shown.insert(shown.end(), daily->RewardsPerDay.begin(), daily->RewardsPerDay.end());
    } else if (const auto* scroll = As<balance::ScrollPromotionReward>(reward)) {
        services_.Giver->GiveScrolls(GiverData(scroll->Amount, source), scroll->RareItemType);
    } else {
        PromotionsPurchaseLog().Error("Unhandled case for promotion reward payout. Type {}",
                                      static_cast<std::int32_t>(reward->Type));
    }
    shown.push_back(reward);
}

// Pays a single bonus with its own look. Chests and barrels are handled here, ahead of AddReward,
// because they fill the presentation differently or order the steps differently.
void PromotionsPurchaseProcessor::GiveMegaPromotionReward(const promotions::BonusRewardEvent& claimed) {
    if (services_.ContentConvert == nullptr) {
        return;
    }
    const Reward reward = services_.ContentConvert->ConvertMegaBonusReward(claimed.Reward);
    PromotionRewardsPresentation presentation;
    presentation.Kind = PromotionRewardsPresentation::Look::MegaBonus;
    if (const auto* chest = As<balance::ChestPromotionReward>(reward)) {
        OpenChests(*chest, presentation.Chests);
        presentationRequested_.OnNext(std::move(presentation));
        return;
    }
    const auto* worker = As<balance::WorkerPromotionReward>(reward);
    const auto* dynamite = As<balance::DynamitePromotionReward>(reward);
    if (worker != nullptr || dynamite != nullptr) {
        // The popup first: the barrel lands on the field behind it.
        presentation.Rewards.push_back(reward);
        // The presentation is moved away, but worker and dynamite stay valid: they point into the
        // object that the local reward still owns.
        presentationRequested_.OnNext(std::move(presentation));
        const bool placed =
            services_.SpawnBarrel &&
            services_.SpawnBarrel(dynamite != nullptr, worker != nullptr ? worker->Amount : dynamite->Amount);
        if (!placed && dynamite != nullptr) {
            PromotionsPurchaseLog().Warning("Couldn't spawn dynamite barrel.");
        } else if (!placed) {
            PromotionsPurchaseLog().Warning("Couldn't spawn worker barrel.");
        }
        return;
    }
    // The two base classes are ruled out by exact type, since a cast would also match the payable
    // classes derived from them. Null counts as unsupported and is logged as type -1.
    const bool supported = reward != nullptr && As<balance::MysteryPagePromotionReward>(reward) == nullptr &&
                           As<balance::PromotionDailyReward>(reward) == nullptr &&
                           !IsExactly<BasePromotionReward>(reward) &&
                           !IsExactly<balance::ResourcePromotionReward>(reward);
    if (!supported) {
        PromotionsPurchaseLog().Error("Unsupported prize type {}",
                                      reward != nullptr ? static_cast<std::int32_t>(reward->Type) : -1);
        return;
    }
    AddReward(reward, MegaPayoutSource, presentation.Rewards);
    presentationRequested_.OnNext(std::move(presentation));
}

// Converts the whole batch before paying any of it, then uses the path of bought content: one
// presentation with the Bought look, paid under PayoutSource rather than MegaPayoutSource.
void PromotionsPurchaseProcessor::GiveAndShowAllMegaPromotionRewards(
    const std::vector<promotions::BonusRewardEvent>& claimed) {
    if (services_.ContentConvert == nullptr) {
        return;
    }
    std::vector<Reward> rewards;
    rewards.reserve(claimed.size());
    for (const promotions::BonusRewardEvent& bonus : claimed) {
        rewards.push_back(services_.ContentConvert->ConvertMegaBonusReward(bonus.Reward));
    }
    GiveAndShowPromotionRewards(rewards);
}

// Without a gem provider the balance counts as 0, so a positive price leads to the gem offer and
// not to the confirmation.
BigInteger PromotionsPurchaseProcessor::GemBalance() const {
    return services_.Gems != nullptr ? services_.Gems->HardResource().ReadOnly().Value() : BigInteger(0);
}

}  // namespace tobrins::shop
