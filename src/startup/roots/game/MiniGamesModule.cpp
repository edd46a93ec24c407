/*
 * Assembles the mini-game host and supplies the storage game with its records, formulas, texts,
 * saving and prize payouts. BindMiniGames creates the shared helpers first and the host last,
 * passing it a factory that makes a game for a requested type. The game reaches the rest of the
 * program through pointers and lambdas collected in one services structure, so it doesn't depend
 * on the startup modules. Interface parts arrive separately as pointers that may be null or change
 * later. Initialise after binding, dispose before releasing.
 */
#include "startup/roots/game/MiniGamesModule.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/StorageMiniGameEvents.h"
#include "balance/CardInfoProvider.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/RandomCardsService.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/StorageMiniGameFormulaInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "common/ChestSource.h"
#include "common/Constants.h"
#include "common/Locale.h"
#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "config/ChestConfigExtensions.h"
#include "config/ItemTypeExtensions.h"
#include "events/EventsHistoryUtil.h"
#include "events/EventsService.h"
#include "field/BarrelSpawner.h"
#include "meta/chests/ChestService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "minigames/MiniGameJettonsSectionController.h"
#include "minigames/MiniGameService.h"
#include "minigames/MiniGameStateChanged.h"
#include "minigames/storage/IStorageRewardPopups.h"
#include "minigames/storage/StorageMiniGame.h"
#include "platform/device/RandomSource.h"
#include "platform/reflect/EnumInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/rewards/ChestService.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/ResourceGiverData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

namespace {

// The shared source label for gems, elixir, jettons, scrolls and cards paid by the game. Crystals
// and chests don't use it: crystals are added without a source, and chests carry
// ChestSource::MiniGame.
constexpr const char* MiniGamePrizeSource = "warehouse_mini_game";

// Packs an amount with the shared label, so the payout lambdas that go through the resource giver
// can't differ in their source.
userdata::ResourceGiverData MiniGamePrizeData(const platform::numeric::BigInteger& amount) {
    userdata::ResourceGiverData data;
    data.Amount = amount;
    data.Source = MiniGamePrizeSource;
    return data;
}

// The popups the interface set last, or none.
class MiniGamePopupsForwarder final : public minigames::storage::IStorageRewardPopups {
public:
    // The parameter is a reference to the pointer itself, so later changes to that pointer are
    // seen here. Pass a variable of exactly this pointer type: a pointer to a derived class would
    // be converted into a temporary, and the stored reference would dangle.
    explicit MiniGamePopupsForwarder(minigames::storage::IStorageRewardPopups* const& target)
        : target_(target) {}

    // The target is chosen at each call. Only the selected branch of the conditional is evaluated,
    // so items is moved once even though std::move appears in both; the other two methods rely on
    // the same rule.
    platform::task::Task<> ShowItems(std::vector<minigames::storage::StorageRewardPopupItem> items) override {
        return target_ != nullptr ? target_->ShowItems(std::move(items)) : none_.ShowItems(std::move(items));
    }
    platform::task::Task<> ShowChest(meta::chests::ChestOpenData chest) override {
        return target_ != nullptr ? target_->ShowChest(std::move(chest)) : none_.ShowChest(std::move(chest));
    }
    platform::task::Task<> ShowTimePotion(std::int64_t seconds, std::string iconKey,
                                          std::string amountText) override {
        return target_ != nullptr
                   ? target_->ShowTimePotion(seconds, std::move(iconKey), std::move(amountText))
                   : none_.ShowTimePotion(seconds, std::move(iconKey), std::move(amountText));
    }

private:
    // Refers to the module's rewardPopups_ member, which must outlive this object. Storing a plain
    // pointer instead would freeze the value seen at binding, which may still be null.
    minigames::storage::IStorageRewardPopups* const& target_;
    minigames::storage::NoStorageRewardPopups none_;
};

}  // namespace

// Stores the pointer for a host that is created later and also passes it to one that already
// exists, so the call works on either side of BindMiniGames. Null is accepted and is how the views
// withdraw their factory. Reward popups need no such step, because the forwarder reads their
// pointer on each call.
void MiniGamesModule::SetVisualisations(minigames::IMiniGameVisualisationFactory* visualisations) {
    visualisations_ = visualisations;
    if (miniGameService_ != nullptr) {
        miniGameService_->SetVisualisations(visualisations);
    }
}

// The random source is made here rather than in BindMiniGames, and ReleaseMiniGames leaves it in
// place. It therefore continues its sequence if the module is bound again.
MiniGamesModule::MiniGamesModule(GameContext& ctx)
    : ctx_(ctx), random_(std::make_unique<platform::device::RandomSource>()) {}

// Defined where the owned types are complete, since the header only forward-declares them.
MiniGamesModule::~MiniGamesModule() = default;

// Returns a new structure of borrowed pointers on each call, used both by this module's section
// controller and by the jettons shop popup. The services must already be bound and must outlive
// the copy. The two lambdas keep this, so the module must outlive them too.
minigames::JettonsViewServices MiniGamesModule::JettonsViewServices() const {
    ProjectContext& parent = ctx_.Parent();
    RecordsModule& records = parent.Records();
    minigames::JettonsViewServices section;
    section.Jettons = &records.IJettonsResourceProvider();
    section.DailyJettons = &ctx_.Field().DailyJettonsInfoService();
    section.RewardedAds = &ctx_.Mining().IRewardedAdService();
    section.Impressions = &ctx_.Ads().IImpressions();
    section.NoAds = &ctx_.Level().INoAdsService();
    section.SecondTicker = &parent.Platform().SecondTickerService();
    section.ResourceGiver = &ctx_.Balance().ResourceGiver();
    section.SaveAll = [this](const std::string& reason) {
        ctx_.Mining().PruvoSaveUserDataService().SaveAll(reason);
    };
    // Registers an entry in the ad reward history and then passes the reward to the event counter.
    // Both steps belong together: dropping one would leave the statistics and the event's count
    // out of step.
    section.RegisterAdRewardWithoutAd = [this, &parent] {
        parent.Records().IStatisticsDataProvider().Statistics().ReadWrite().AdRewardHistory.Register();
        ctx_.Mining().EventsHistoryUtil().IncrementAdCountIfKeyAndCrownsEvent();
    };
    return section;
}

// Creates the helpers before the host, because the host takes the section controller by reference
// and the factory reads the other helpers through get() when it runs. The balance, field, ads and
// records services used directly here must exist already.
void MiniGamesModule::BindMiniGames() {
    ProjectContext& parent = ctx_.Parent();
    RecordsModule& records = parent.Records();
    miniGameStateChanged_ = std::make_unique<minigames::MiniGameStateChanged>();
    // Passes the member itself, not its current value, so reward popups set after this line still
    // reach a game already made.
    popupsForwarder_ = std::make_unique<MiniGamePopupsForwarder>(rewardPopups_);
    storageEvents_ =
        std::make_unique<analytics::StorageMiniGameEvents>(analytics::AnalyticsController::Instance());

    minigames::JettonsViewServices section = JettonsViewServices();
    jettonsSection_ = std::make_unique<minigames::MiniGameJettonsSectionController>(
        std::move(section), ctx_.Field().LocaleInfo(), events::EventsService::IsMainMode());

    // The factory can run after BindMiniGames has returned, so it captures only this and fetches
    // the records again inside. Storage is the one type it makes; for another type it returns
    // null, which the host receives in place of a game.
    const auto factory = [this](common::MiniGameType type) -> std::unique_ptr<minigames::IMiniGame> {
        if (type != common::MiniGameType::Storage) {
            return nullptr;
        }
        ProjectContext& root = ctx_.Parent();
        RecordsModule& modeRecords = root.Records();
        minigames::storage::StorageMiniGameServices services;
        services.MiniGameRecord = &modeRecords.UserDataContainer().MiniGame();
        services.Config = &modeRecords.SpecificConfigContainer().StorageMiniGame;
        services.Jettons = &modeRecords.IJettonsResourceProvider();
        services.StorageFormulas = &ctx_.Balance().StorageMiniGameFormulaInfo();
        services.RewardFormulas = &ctx_.Balance().UniversalRewardFormulaInfo();
        services.Events = storageEvents_.get();
        services.StateChanged = miniGameStateChanged_.get();
        services.RewardPopups = popupsForwarder_.get();
        // The discount is recalculated on each request, so the game doesn't hold on to a value
        // that a card change has made stale.
        services.JettonsDiscount = [this] {
            return ctx_.Field().CardInfoProvider().CalculateParameter(
                common::CardType::MinigameJettonsDiscount);
        };
        // Both containers are asked to save before SaveBuffer runs, so that their changes are in
        // the buffer when it is written. The captured names are references to long-lived objects,
        // so they remain valid after the factory's own locals are gone.
        services.SaveAllChanged = [&modeRecords, &root] {
            // Every changed record of the mode and of the player, written in one batch.
            modeRecords.UserDataContainer().RequestSave();
            modeRecords.GlobalUserDataContainer().RequestSave();
            root.Platform().UserDataSaver().SaveBuffer();
        };
        // The crate game draws from a source of its own, so a new field at the scene's start or a
        // tap shifts none of the draws of the chests and the rewards.
        services.Random = [this] { return static_cast<double>(random_->NextFloat01()); };
        // Searches the chest configs on each call. An unknown id gives an empty string instead of
        // dereferencing a missing config, and the icon lookup below does the same.
        services.ChestNameToken = [&modeRecords](const std::string& id) {
            const config::ChestConfig* chest =
                config::ChestConfigExtensions::Get(modeRecords.SpecificConfigContainer().Chests, id);
            return chest != nullptr ? chest->ChestNameToken() : std::string();
        };
        services.ChestIconKey = [&modeRecords](const std::string& id) {
            const config::ChestConfig* chest =
                config::ChestConfigExtensions::Get(modeRecords.SpecificConfigContainer().Chests, id);
            return chest != nullptr ? common::Constants::IconNames::Chest(chest->Type) : std::string();
        };
        // There are three outcomes. Without a locale the key itself is returned, so some text is
        // still available; with an empty argument the text is looked up as it stands; otherwise
        // the argument is passed for substitution. An argument of "5" takes the last path.
        services.Localise = [](std::string_view key, const std::string& argument) {
            const common::Locale* locale = common::Locale::Instance();
            if (locale == nullptr) {
                return std::string(key);
            }
            if (argument.empty()) {
                return locale->GetLocale(key);
            }
            return locale->GetLocale(key, common::LocaleArguments{common::LocaleArgument(argument)});
        };
        services.TimeText = [](std::int64_t seconds) {
            return common::UILocale::GetAliquotTimeWithWords(seconds, 2);
        };

        // This is a reference into services, so the payouts set below are part of what is moved
        // into the game. They all have to be assigned before that move.
        minigames::storage::StoragePrizeServices& pay = services.Prizes;
        meta::rewards::ResourceGiver& giver = ctx_.Balance().ResourceGiver();
        pay.GiveGems = [&giver](const platform::numeric::BigInteger& amount) {
            giver.GiveHard(MiniGamePrizeData(amount));
        };
        pay.GiveElixir = [&giver](const platform::numeric::BigInteger& amount) {
            giver.GiveElixir(MiniGamePrizeData(amount));
        };
        pay.GiveJettons = [&giver](const platform::numeric::BigInteger& amount) {
            giver.GiveJetton(MiniGamePrizeData(amount), analytics::MiniGameCoinSource::Undefined);
        };
        // Crystals go straight to their resource provider instead of through the resource giver,
        // so no prize data is built for them.
        pay.GiveCrystals = [&modeRecords](const platform::numeric::BigInteger& amount) {
            modeRecords.ICrystalResourceProvider().CrystalResource().IncrementWithRedraw(amount, true);
        };
        pay.GiveChest = [this](const std::string& id) {
            return ctx_.Drag().ChestService().Grant(id, common::ChestSource::MiniGame, std::nullopt);
        };
        pay.SpawnWorkerBarrel = [this](std::int32_t level) {
            return ctx_.Balance().BarrelSpawner().TrySpawnWorkerBarrel(level);
        };
        pay.AccelerateTime = [this](std::int64_t seconds) {
            ctx_.Field().TimeAccelerationService().AccelerateTime(seconds);
        };
        // This only picks cards; GiveCard pays them. The history is passed by non-const reference
        // straight to the card service, so the roll can update the caller's record. Groups such as
        // 2 copies of one card and 1 of another come back as two pairs with the counts 2 and 1.
        pay.RollRandomCards = [this, &modeRecords](std::int32_t count,
                                                   userdata::HistoryData<common::RarityType>& history) {
            std::vector<std::pair<std::string, std::int32_t>> rolled;
            for (const auto& [id, copies] : ctx_.Balance().RandomCardsService().GetRandomCardsGroups(
                     count, modeRecords.SpecificConfigContainer().MiniGameCardDropChances, history)) {
                rolled.emplace_back(id, copies);
            }
            return rolled;
        };
        // The unlock is attempted before the copies are added. Its result is ignored on purpose of
        // order alone: the copies are added whether or not the call unlocked anything.
        pay.GiveCard = [&modeRecords](const std::string& id, std::int32_t copies) {
            userdata::CardContainer& cards = modeRecords.UserDataContainer().CardContainer();
            cards.TryUnlockCard(id);
            cards.AddValueToCard(id, platform::numeric::BigInteger(copies), MiniGamePrizeSource);
        };
        // Turns one total into a portion for each scroll type, with the name, icon and title
        // needed to show it. Nothing is paid here. If the provider splits 10 into 6 and 4, the
        // result has two entries, and GiveScrolls has to be called for each.
        pay.SplitScrolls = [this](const platform::numeric::BigInteger& amount) {
            std::vector<minigames::storage::StoragePrizeServices::TypedScrolls> split;
            for (const auto& [type, scrolls] : ctx_.Balance().ScrollsInfoProvider().GetTypedScrolls(amount)) {
                // The lookup can return null for a value without a name, so the entry then gets an
                // empty name but keeps its type and amount. The payout uses the numeric type, not
                // this text.
                const std::string* name = platform::reflect::EnumInfoOf<common::RareItemType>().NameOf(
                    static_cast<std::int64_t>(type));
                split.push_back({static_cast<std::int32_t>(type), name != nullptr ? *name : std::string(),
                                 config::RareItemTypeExtensions::GetScrollIcon(type),
                                 config::RareItemTypeExtensions::GetScrollTitle(type), scrolls});
            }
            return split;
        };
        // Pays a single portion from SplitScrolls. Type was stored as a 32-bit integer there and
        // is cast back here, so both casts must use the same enum.
        pay.GiveScrolls = [&giver](const minigames::storage::StoragePrizeServices::TypedScrolls& scrolls) {
            giver.GiveScrolls(MiniGamePrizeData(scrolls.Amount),
                              static_cast<common::RareItemType>(scrolls.Type));
        };
        return std::make_unique<minigames::storage::StorageMiniGame>(std::move(services));
    };
    // Created last, with whatever visualisation factory has been set so far. That may be null, in
    // which case SetVisualisations delivers it later.
    miniGameService_ = std::make_unique<minigames::MiniGameService>(
        records.UserDataContainer().MiniGame(), factory, *jettonsSection_, visualisations_);
}

// Starts the host's asynchronous initialisation and discards the task, so returning from here
// doesn't mean the host is ready. Does nothing before binding or after release.
void MiniGamesModule::InitializeMiniGames() {
    if (miniGameService_ != nullptr) {
        miniGameService_->Initialize().Forget();
    }
}

// Disposes the host but keeps the object, so MiniGameService() still returns it until
// ReleaseMiniGames runs.
void MiniGamesModule::DisposeMiniGames() {
    if (miniGameService_ != nullptr) {
        miniGameService_->Dispose();
    }
}

// The host goes first because it was given the section controller by reference, and the games it
// makes hold raw pointers to the events, the signal hub and the popup forwarder. Resetting any of
// those earlier would leave it with dangling pointers. The interface pointers aren't cleared here;
// the views do that themselves.
void MiniGamesModule::ReleaseMiniGames() {
    miniGameService_.reset();
    jettonsSection_.reset();
    storageEvents_.reset();
    miniGameStateChanged_.reset();
    popupsForwarder_.reset();
}

}  // namespace tobrins::startup
