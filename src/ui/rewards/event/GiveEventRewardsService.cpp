/*
 * Works out which key and crown rewards of the available event are due, pays them, records the
 * claim and reports what was paid. GiveRewards leads: MakeStages pays the lines and builds the
 * popup pages in the same pass, while a separate collector gathers the bonus parts for the bonus
 * row. RecordClaim then sets the claimed flags, zeroes the spent keys and crowns and has
 * everything saved, and only after that do the popup and the stream hear of it. A line that fails
 * is logged and skipped. An exception that leaves GiveRewards during the payout still gets the
 * claim recorded by the guard.
 */
#include "ui/rewards/event/GiveEventRewardsService.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "ads/INoAdsService.h"
#include "balance/IEventCrownRewardFormulaInfo.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/ArrayExtensions.h"
#include "common/RarityTypeReflection.h"
#include "config/CardsConfig.h"
#include "config/ChestConfig.h"
#include "config/ChestRewards.h"
#include "config/EnumName.h"
#include "config/EventKeyRewards.h"
#include "config/ItemTypeExtensions.h"
#include "events/EventBonusAmount.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "events/RatingStateExtensions.h"
#include "field/ICardsResourceProvider.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "ui/popup/eventrewards/ChestRewardStage.h"
#include "ui/popup/eventrewards/RewardStage.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/event/GiveEventBonusRewardsData.h"
#include "userdata/CardContainer.h"
#include "userdata/CrownResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/EventData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::ui::rewards::event {

namespace {

using config::EventRewardType;
using config::UniversalRewardType;
using platform::numeric::BigInteger;
using popup::rewards::RewardItem;

// These tags go along with the grants as their source: the first with gems and elixirs, the second
// with pages, cards and scrolls, the third with compasses.
constexpr const char* GiveEventRewardsSourceReward = "event_reward";
constexpr const char* GiveEventRewardsSourceEvent = "event";
constexpr const char* GiveEventRewardsSourceKey = "eventKey";

// A type without a name gives an empty string, so callers need no check.
std::string GiveEventRewardsNameOf(UniversalRewardType type) {
    return balance::UniversalRewardTypeExtensions::ToName(type).value_or(std::string{});
}

// Marks the claim in memory when the payout is left by an exception, so that what was paid and
// the spent keys and crowns go out in the same save.
class GiveEventRewardsClaimGuard {
public:
    explicit GiveEventRewardsClaimGuard(std::function<void()> record) : record_(std::move(record)) {}
    GiveEventRewardsClaimGuard(const GiveEventRewardsClaimGuard&) = delete;
    GiveEventRewardsClaimGuard& operator=(const GiveEventRewardsClaimGuard&) = delete;
    ~GiveEventRewardsClaimGuard() {
        // Comparing with the count taken at construction tells a new exception from one that was
        // already in flight. Built at 0 and destroyed at 1, the guard records the claim; built at
        // 1 and destroyed at 1, it was left normally and does nothing.
        if (record_ && std::uncaught_exceptions() > exceptions_) {
            // This runs while another exception unwinds the stack. A second one leaving the
            // destructor would end the program, so whatever is thrown stops here.
            try {
                record_();
            } catch (...) {
                platform::log::Logger::Error(
                    "GiveEventRewardsService> the claim could not be recorded after a failure");
            }
        }
    }
    // After this the destructor does nothing, however the scope is left.
    void Dismiss() { record_ = nullptr; }

private:
    std::function<void()> record_;
    int exceptions_ = std::uncaught_exceptions();
};

}  // namespace

// Nothing is checked here. GiveRewards uses Events, Keys, Crowns and Rewards directly, so those
// must be set, while the optional callbacks are tested where they are called.
GiveEventRewardsService::GiveEventRewardsService(Services services) : services_(std::move(services)) {}

GiveEventRewardsService::~GiveEventRewardsService() = default;

// Pays the key rewards first and the crown rewards second. The result is false only when the event
// uses the real rating, that rating has a connection error and the crowns were not claimed before.
// The key rewards are paid even then, and the crowns stay due for a later call.
bool GiveEventRewardsService::GiveRewards() {
    events::EventsService& events = *services_.Events;
    const std::string eventId = events.AvailableEventId();
    const ::tobrins::common::EventType eventType = events.AvailableEventType();
    const std::int32_t visits = events.Visits();
    const std::int32_t maxWorkerLevel = events.MaxWorkerLevel();
    userdata::EventData& eventData = events.EventData();

    auto& keys = services_.Keys->KeyResource();
    auto& crowns = services_.Crowns->CrownResource();
    // Both totals are copied before RecordClaim sets them to zero, so the popup can still show
    // what was collected.
    const BigInteger collectedKeys = keys.ReadOnly().Value();
    const BigInteger collectedCrowns = crowns.ReadOnly().Value();

    // Keys and crowns are spent with the claim: once the keys were paid for, the next claim finds
    // none due, and once the crowns were, only the clearing of the record is left.
    const std::vector<config::EventRewardConfig> keyLines =
        eventData.KeysCollected ? std::vector<config::EventRewardConfig>{} : KeyRewardsDue();

    const events::RatingData rating =
        services_.CurrentRating ? services_.CurrentRating() : events::RatingData{};
    const events::EventRewardConfigsProvider::CrownRewards crownTable =
        services_.Rewards->EventCrownRewards();
    // The keys are taken in the order of the table, and FindPlacement relies on that order being
    // ascending.
    std::vector<std::int32_t> bracketKeys;
    for (const auto& [key, lines] : crownTable) {
        bracketKeys.push_back(key);
    }
    const std::optional<std::int32_t> placement = FindPlacement(bracketKeys, rating.Rating);
    const bool crownsClaimedBefore = eventData.CrownRewardsClaimed;
    // A connection error counts only for events that use the real rating; for others the rating at
    // hand is used as it is.
    const bool connectionError =
        eventData.UseRealRating && events::RatingStateExtensions::HasConnectionError(rating.State);
    std::vector<config::EventRewardConfig> crownLines;
    if (!crownsClaimedBefore && !connectionError) {
        if (placement) {
            // The placement is itself one of the table's keys, so this lookup always finds its
            // entry.
            crownLines = crownTable.find(*placement)->second;
        } else {
            platform::log::Logger::Error(
                "GiveEventRewardsService> no crown bracket covers place {} of event {}; no crown reward is "
                "paid",
                rating.Rating, eventId);
        }
    }
    // Settled means that nothing is left to pay for crowns; settled now means that this call
    // brought it about. Claimed before gives true and false, so nothing is recorded twice. Not
    // claimed and no connection error gives true and true, even when no bracket covered the place.
    // Not claimed with an error gives false and false.
    const bool crownsSettled = crownsClaimedBefore || !connectionError;
    const bool crownsSettledNow = crownsSettled && !crownsClaimedBefore;
    // With no key line due the keys are neither spent nor marked as collected, so a later call
    // looks at them again.
    const bool keysSpent = !keyLines.empty();

    // The guard has to stand before the first payment. From here on an exception records the
    // claims as decided above, so a repeated call does not pay the same lines again. Both flags
    // are captured by value.
    GiveEventRewardsClaimGuard guard(
        [this, keysSpent, crownsSettledNow] { RecordClaim(keysSpent, crownsSettledNow); });

    // Keys and crowns each have their own collector, because the popup shows a bonus row for each.
    GiveEventBonusRewardsData keyBonus;
    popup::eventrewards::EventRewardsInfo info;
    // This call grants the rewards as well as describing them. The bonus row must be built after
    // it, as MakeStages is what fills the collector.
    info.KeyRewards = MakeStages(keyLines, keyBonus);
    info.KeyRewardsBonusItems = BonusItems(keyBonus);

    GiveEventBonusRewardsData crownBonus;
    info.CrownRewards = MakeStages(crownLines, crownBonus);
    info.CrownRewardsBonusItems = BonusItems(crownBonus);

    // Only adds up what the key lines hold; the compasses themselves were already granted by
    // MakeStages. Two compass lines of 3 and 5 give a total of 8. Each formula is evaluated once
    // more for this, and compasses among the crown lines are not counted.
    BigInteger compasses(0);
    for (const config::EventRewardConfig& line : keyLines) {
        if (line.Type != EventRewardType::Compass) {
            continue;
        }
        // An amount that cannot be evaluated is logged and left out, and the remaining lines still
        // count.
        try {
            compasses = compasses + GetAmountWithoutBonus(line.Amount).TotalAmount();
        } catch (const std::exception& error) {
            platform::log::Logger::Error("GiveEventRewardsService> compass amount \"{}\": {}", line.Amount,
                                         error.what());
        }
    }
    info.CompassesTotal = compasses;
    info.CollectedKeys = collectedKeys;
    info.CollectedCrowns = collectedCrowns;
    info.Rating = rating.Rating;
    // Zero tells the popup that no bracket covered the place.
    info.Placement = placement.value_or(0);
    info.MagicLevel = services_.MagicLevel ? services_.MagicLevel() : 0;
    info.MagicBonus = services_.EventBonus ? services_.EventBonus() : 0.0f;
    info.KeyRewardsBonus = MakeViews(info.KeyRewardsBonusItems);
    info.CrownRewardsBonus = MakeViews(info.CrownRewardsBonusItems);

    // The place enters the history only if the crown rewards produced at least one page.
    if (!info.CrownRewards.empty()) {
        events.AddPlayerRatingToHistory(eventId, rating.Rating);
    }
    // Dismissed before the regular call, so that an exception from RecordClaim does not make the
    // guard run it a second time.
    guard.Dismiss();
    RecordClaim(keysSpent, crownsSettledNow);

    // The claim is already recorded at this point, so a popup that fails is only logged and the
    // announcement below still goes out.
    if (services_.ShowRewardsPopup) {
        try {
            services_.ShowRewardsPopup(info);
        } catch (const std::exception& error) {
            platform::log::Logger::Error("GiveEventRewardsService> the rewards popup failed: {}",
                                         error.what());
        }
    }
    // The description is moved away here, so this must stay its last use.
    giveRewards_.OnNext(GiveRewardsValue{eventId, eventType, visits, std::move(info), maxWorkerLevel});
    return crownsSettled;
}

// Called at the normal end of GiveRewards or, after an exception, by the guard. Each claimed flag
// is set together with zeroing its resource, so a reward never counts as claimed while its keys or
// crowns are still there.
void GiveEventRewardsService::RecordClaim(bool keysPaid, bool crownsPaid) {
    events::EventsService& events = *services_.Events;
    if (keysPaid) {
        events.EventData().KeysCollected = true;
        userdata::KeyResource& keys = services_.Keys->KeyResource().ReadWrite();
        keys.ResetWithRedraw(BigInteger(0));
        // The counts by level have to go as well: KeyRewardsDue compares the thresholds with these
        // and not with the total.
        keys.KeysByLevel = {};
    }
    if (crownsPaid) {
        events.EventData().CrownRewardsClaimed = true;
        services_.Crowns->CrownResource().ReadWrite().ResetWithRedraw(BigInteger(0));
    }
    // All three records are requested even if only the keys or only the crowns changed. The
    // requests come before SaveRecords so that they are part of its batch.
    if (keysPaid || crownsPaid) {
        events.RequestSaveEventData();
        services_.Keys->KeyResource().RequestSave();
        services_.Crowns->CrownResource().RequestSave();
    }
    // Whatever was paid is written with the spent keys and crowns, in one batch.
    if (services_.SaveRecords) {
        services_.SaveRecords();
    }
}

// Collects every line whose threshold has been reached, not just the highest. With 12 keys on a
// level and thresholds of 5, 10 and 20, the lines for 5 and 10 are due. It is not a pure query:
// for a table of one level it also rewrites the stored counts.
std::vector<config::EventRewardConfig> GiveEventRewardsService::KeyRewardsDue() {
    std::vector<config::EventRewardConfig> due;
    const config::EventKeyRewards table = services_.Rewards->EventKeyRewards();
    auto& keys = services_.Keys->KeyResource();
    if (table.size() == 1 && table.begin()->first == userdata::KeyResource::FirstLevelNumber) {
        // A table of one level counts the keys of the whole event there.
        userdata::KeyResource& record = keys.ReadWrite();
        // The first level's count is replaced by the total. If 30 keys were collected over several
        // levels, the comparison below sees 30 for level one.
        record.KeysByLevel.insert_or_assign(userdata::KeyResource::FirstLevelNumber,
                                            BigInteger(record.Value()));
        keys.RequestSave();
    }
    const auto& byLevel = keys.ReadOnly().Data().KeysByLevel;
    for (const auto& [level, lines] : table) {
        const auto collected = byLevel.find(level);
        // A level without a recorded count has nothing due, not even a line with a threshold of
        // zero.
        if (collected == byLevel.end()) {
            continue;
        }
        for (const auto& [threshold, line] : lines) {
            if (BigInteger(threshold) <= collected->second) {
                due.push_back(line);
            }
        }
    }
    return due;
}

// Pays the lines while building their pages, so calling it twice would pay twice. The first loop
// only groups the lines; the second one pays them, in their original order.
popup::eventrewards::EventRewardsInfo::Stages GiveEventRewardsService::MakeStages(
    const std::vector<config::EventRewardConfig>& lines, GiveEventBonusRewardsData& bonus) {
    // A chest is a page of its own; the lines between chests share one.
    std::vector<std::vector<const config::EventRewardConfig*>> groups;
    bool afterChest = false;
    for (const config::EventRewardConfig& line : lines) {
        // Gem, Card, Chest, Elixir becomes three groups: Gem with Card, the Chest, and the Elixir.
        // Two chests in a row give two groups.
        if (groups.empty() || line.Type == EventRewardType::Chest || afterChest) {
            groups.emplace_back();
        }
        // The groups point into the given lines, which must not change until the pages are built.
        groups.back().push_back(&line);
        afterChest = line.Type == EventRewardType::Chest;
    }

    popup::eventrewards::EventRewardsInfo::Stages stages;
    for (const std::vector<const config::EventRewardConfig*>& members : groups) {
        // A chest is always alone in its group, so looking at the first member is enough.
        if (members.front()->Type == EventRewardType::Chest) {
            // A null stage means that the chest could not be paid; PayChest has logged it, and the
            // popup gets no page for it.
            if (auto stage = PayChest(*members.front(), bonus)) {
                stages.push_back(std::move(stage));
            }
            continue;
        }
        std::vector<RewardItem> items;
        for (const config::EventRewardConfig* line : members) {
            // Caught for each line separately, so one bad amount does not cost the player the rest
            // of the page.
            try {
                PayLine(*line, bonus, items);
            } catch (const std::exception& error) {
                platform::log::Logger::Error("Can't give event reward. RewardType:{} ({})",
                                             config::EnumName::Of(line->Type), error.what());
            }
        }
        // Nothing in this group could be shown, so the popup gets no empty page.
        if (items.empty()) {
            continue;
        }
        std::vector<std::shared_ptr<platform::engine::GameObject>> objects = MakeViews(items);
        stages.push_back(
            std::make_shared<popup::eventrewards::RewardStage>(std::move(items), std::move(objects)));
    }
    return stages;
}

// Opens one chest and returns its page, or null after logging why it failed. The exceptions thrown
// inside are caught at the end of the method, so that missing wiring, an unknown id and a failed
// grant all end in the same log entry.
std::shared_ptr<const popup::eventrewards::IRewardStage> GiveEventRewardsService::PayChest(
    const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus) {
    try {
        // Tested before the roll, so an unknown id grants nothing.
        if (services_.FindChest == nullptr || services_.FindChest(line.Id) == nullptr) {
            throw std::invalid_argument("no chest \"" + line.Id + "\" in the chests config");
        }
        if (services_.ChestContents == nullptr || !services_.AddChestResources) {
            throw std::logic_error("no chest opening is wired");
        }
        // Rolled once and used for the grant, the window and the bonus row alike; rolling again
        // could make them differ.
        const config::ChestRewards rolled = services_.ChestContents->GetRewards(line.Id);
        // The whole roll is granted, the bonus part included: the bonus row shows that part, and
        // it must be what the player got.
        window::chest::ChestRewardWindow::ViewData view = services_.AddChestResources(line.Id, rolled);
        // A roll may come without a bonus part, and then the collector stays as it was.
        if (rolled.BonusRewards) {
            bonus.AddChest(*rolled.BonusRewards);
        }
        return std::make_shared<popup::eventrewards::ChestRewardStage>(std::move(view), line.Id);
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Can't give event reward. RewardType:{} ({})",
                                     config::EnumName::Of(line.Type), error.what());
        return nullptr;
    }
}

// The simple resources share one pattern: grant the total, put the bonus part into the collector
// and list the base amount. With a base of 100 and a bonus of 20 the player gets 120, the page
// shows 100 and the bonus row 20. Amounts are worked out before the grant, so a bad formula throws
// with nothing given.
void GiveEventRewardsService::PayLine(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                                      std::vector<RewardItem>& items) {
    // Remembered so that the end of the method can tell whether this line added an item; the list
    // may already hold items of earlier lines.
    const std::size_t before = items.size();
    const auto give = [](const BigInteger& amount, const char* source, bool sound) {
        return userdata::ResourceGiverData{amount, source, std::nullopt, sound};
    };
    switch (line.Type) {
        case EventRewardType::Gem: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            services_.Giver->GiveHard(give(amount.TotalAmount(), GiveEventRewardsSourceReward, false));
            bonus.AddGem(amount.BonusAmount());
            items.push_back(Views().CreateResourceItem(amount.BaseAmount(), "game.header-panel.icon.gem",
                                                       UniversalRewardType::Gem));
            break;
        }
        case EventRewardType::Elixir: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            services_.Giver->GiveElixir(give(amount.TotalAmount(), GiveEventRewardsSourceReward, false));
            bonus.AddElixir(amount.BonusAmount());
            items.push_back(Views().CreateResourceItem(amount.BaseAmount(), "game.header-panel.icon.potion 1",
                                                       UniversalRewardType::Elixir));
            break;
        }
        case EventRewardType::MysteryPage: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            services_.Giver->GiveMysteryPage(give(amount.TotalAmount(), GiveEventRewardsSourceEvent, true));
            bonus.AddMysteryPage(amount.BonusAmount());
            items.push_back(Views().CreateResourceItem(amount.BaseAmount(), "resource_tome",
                                                       UniversalRewardType::MysteryPage));
            break;
        }
        case EventRewardType::Crystal: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            // Crystals are added straight to their resource and not through Giver, so no source
            // tag goes with them.
            services_.Crystals->CrystalResource().IncrementWithRedraw(amount.TotalAmount(), true);
            bonus.AddCrystal(amount.BonusAmount());
            items.push_back(Views().CreateResourceItem(amount.BaseAmount(), "core_icon_resource_crystall",
                                                       UniversalRewardType::Crystal));
            break;
        }
        case EventRewardType::Compass: {
            // The event bonus does not apply to compasses: total and base are equal, and the
            // collector gets nothing.
            const RewardAmount amount = GetAmountWithoutBonus(line.Amount);
            services_.Giver->GiveCompass(give(amount.TotalAmount(), GiveEventRewardsSourceKey, false));
            items.push_back(
                Views().CreateResourceItem(amount.BaseAmount(), "compassIcon", UniversalRewardType::Compass));
            break;
        }
        // This breaks instead of returning, so when PayCard finds no card the check after the
        // switch logs the line too.
        case EventRewardType::Card:
            PayCard(line, bonus, items);
            break;
        // This case and the next two return past the check after the switch, so a line that adds
        // no item is not logged there.
        case EventRewardType::RandomScroll:
            PayRandomScroll(line, bonus, items);
            return;
        case EventRewardType::RandomCard:
            PayRandomCard(line, bonus, items);
            return;
        case EventRewardType::TemporaryNoAds:
            PayTemporaryNoAds(line, items);
            return;
        default:
            break;
    }
    // Reached with no new item for a type the switch does not handle, or when PayCard had no card
    // to give.
    if (items.size() == before) {
        platform::log::Logger::Error("Can't give event reward. RewardType:{}",
                                     config::EnumName::Of(line.Type));
    }
}

// A line with an id pays that very card. Without one, a single card is picked among the unlocked
// ones of the line's rarity, and the whole amount goes to it, bonus included.
void GiveEventRewardsService::PayCard(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                                      std::vector<RewardItem>& items) {
    std::string cardId = line.Id;
    if (cardId.empty()) {
        // A missing provider counts as having no candidates, so it ends in the same log entry and
        // nothing is paid.
        const std::vector<std::string> candidates = services_.UnlockedCardsOfRarity
                                                        ? services_.UnlockedCardsOfRarity(line.Rarity)
                                                        : std::vector<std::string>{};
        if (candidates.empty()) {
            platform::log::Logger::Error("Couldn't find unlocked card with rarity {}",
                                         config::EnumName::Of(line.Rarity));
            return;
        }
        cardId = ::tobrins::common::ArrayExtensions::GetRandom(candidates);
    }
    const RewardAmount amount = GetAmountWithBonus(line.Amount);
    // The card receives base and bonus in one step; the two are told apart only for the popup, in
    // the lines below.
    services_.Cards->CardContainer().AddValueToCard(cardId, amount.TotalAmount(),
                                                    GiveEventRewardsSourceEvent);
    bonus.AddCard(cardId, amount.BonusAmount());
    items.push_back(Views().CreateCardItem(cardId, amount.BaseAmount()));
}

// Splits the base and the bonus into scroll types in two separate draws. With a base of 10 and a
// bonus of 2, ten scrolls are split for the page and two more for the bonus row, possibly into
// other types.
void GiveEventRewardsService::PayRandomScroll(const config::EventRewardConfig& line,
                                              GiveEventBonusRewardsData& bonus,
                                              std::vector<RewardItem>& items) {
    const RewardAmount amount = GetAmountWithBonus(line.Amount);
    // Checked before the first grant. The exception ends only this line, since MakeStages catches
    // it.
    if (!services_.SplitScrolls) {
        throw std::logic_error("no scroll split is wired");
    }
    for (const auto& [type, count] : services_.SplitScrolls(amount.BaseAmount())) {
        services_.Giver->GiveScrolls(
            userdata::ResourceGiverData{count, GiveEventRewardsSourceEvent, std::nullopt, true}, type);
        items.push_back(Views().CreateResourceItem(UniversalRewardType::Scroll, count,
                                                   config::RareItemTypeExtensions::GetScrollIconBig(type),
                                                   config::RareItemTypeExtensions::GetTitle(type)));
    }
    // Without a bonus the second draw is skipped altogether.
    if (amount.BonusAmount() == BigInteger(0)) {
        return;
    }
    // The bonus is drawn on its own; the bonus row shows these very types.
    for (const auto& [type, count] : services_.SplitScrolls(amount.BonusAmount())) {
        services_.Giver->GiveScrolls(
            userdata::ResourceGiverData{count, GiveEventRewardsSourceEvent, std::nullopt, true}, type);
        bonus.AddScroll(type, count);
    }
}

// Draws cards for the base count and, separately, for the bonus count. Unlike PayCard it can
// spread the count over several cards, each granted and listed with its own share.
void GiveEventRewardsService::PayRandomCard(const config::EventRewardConfig& line,
                                            GiveEventBonusRewardsData& bonus,
                                            std::vector<RewardItem>& items) {
    const RewardAmount amount = GetAmountWithBonus(line.Amount);
    // A count beyond 32 bits throws, and the line is skipped.
    const std::int32_t baseCount = amount.BaseAmount().ToInt32();
    // Converted here together with the base count, so a bonus that is too large also throws before
    // any card is given.
    const std::int32_t bonusCount = amount.BonusAmount().ToInt32();
    if (!services_.DrawRandomCards) {
        throw std::logic_error("no random card draw is wired");
    }
    userdata::CardContainer& cards = services_.Cards->CardContainer();
    for (const auto& [card, count] : services_.DrawRandomCards(baseCount)) {
        // The unlock is tried before the copies are added; PayCard has no such step.
        cards.TryUnlockCard(card);
        cards.AddValueToCard(card, BigInteger(count), GiveEventRewardsSourceEvent);
        items.push_back(Views().CreateCardItem(card, BigInteger(count)));
    }
    // No second draw is made when there is no bonus.
    if (bonusCount == 0) {
        return;
    }
    // These cards are granted just like the ones above, but go to the collector and thus to the
    // bonus row, not to the page.
    for (const auto& [card, count] : services_.DrawRandomCards(bonusCount)) {
        cards.TryUnlockCard(card);
        cards.AddValueToCard(card, BigInteger(count), GiveEventRewardsSourceEvent);
        bonus.AddCard(card, BigInteger(count));
    }
}

// Here the amount is a plain number of seconds and not a formula, and the event bonus does not
// apply to it.
void GiveEventRewardsService::PayTemporaryNoAds(const config::EventRewardConfig& line,
                                                std::vector<RewardItem>& items) {
    std::int64_t seconds = 0;
    const char* end = line.Amount.data() + line.Amount.size();
    // The whole text has to be a number. "3600" is accepted, while an empty text, "3600s" or one
    // with a leading space is rejected, and then nothing is paid or shown.
    const auto [last, error] = std::from_chars(line.Amount.data(), end, seconds);
    if (line.Amount.empty() || error != std::errc{} || last != end) {
        return;
    }
    services_.NoAds->DisableAdsTemporary(seconds);
    // Both items get the seconds as the text from the config, not as a formatted time.
    items.push_back(Views().CreatePortraitItem(UniversalRewardType::TemporaryNoAds, line.Amount,
                                               "temporaryNoAds",
                                               GiveEventRewardsNameOf(UniversalRewardType::TemporaryNoAds)));
    items.push_back(Views().CreatePortraitItem(UniversalRewardType::TemporaryNoAds, line.Amount,
                                               "doubleIncomeWithNoAds", "doubleIncomeWithNoAds"));
}

// Turns a filled collector into the items of a bonus row. It grants nothing, because the bonus was
// paid together with the lines.
std::vector<RewardItem> GiveEventRewardsService::BonusItems(const GiveEventBonusRewardsData& bonus) const {
    std::vector<RewardItem> items;
    if (bonus.IsEmpty()) {
        return items;
    }
    // Takes the place of the mode's cards config when none can be had, so the row is still built.
    // It is declared outside the loop to live as long as the loop runs.
    const config::CardsConfig empty;
    const config::CardsConfig* cards = services_.CardsConfig ? services_.CardsConfig() : nullptr;
    for (const ResourceData& entry : bonus.GetBonusRewards(cards != nullptr ? *cards : empty)) {
        // Captures the current entry by reference, so it is made anew in each round and used only
        // there.
        const auto resource = [&](const char* sprite) {
            items.push_back(Views().CreateResourceItem(entry.Amount, sprite, entry.Type));
        };
        switch (entry.Type) {
            case UniversalRewardType::Gem:
                resource("game.header-panel.icon.gem");
                break;
            case UniversalRewardType::Elixir:
                resource("game.header-panel.icon.potion 1");
                break;
            case UniversalRewardType::Jetton:
                resource("jettons-icon");
                break;
            case UniversalRewardType::MysteryPage:
                resource("resource_tome");
                break;
            case UniversalRewardType::Crystal:
                resource("core_icon_resource_crystall");
                break;
            case UniversalRewardType::Crown:
                resource("game.header-panel.icon.crown");
                break;
            case UniversalRewardType::SpecificCard:
                for (const auto& [card, count] : entry.CardCountMapping) {
                    items.push_back(Views().CreateCardItem(card, count));
                }
                break;
            case UniversalRewardType::Scroll:
                for (const auto& [type, count] : entry.RarityCountMapping) {
                    items.push_back(
                        Views().CreateResourceItem(UniversalRewardType::Scroll, count,
                                                   config::RareItemTypeExtensions::GetScrollIconBig(type),
                                                   config::RareItemTypeExtensions::GetTitle(type)));
                }
                break;
            // A kind without a case of its own gets no item in the row.
            default:
                break;
        }
    }
    return items;
}

// Returns an empty list when the scene or the creator is missing. Views that come back null are
// dropped, so the result must not be matched to the items by position.
std::vector<std::shared_ptr<platform::engine::GameObject>> GiveEventRewardsService::MakeViews(
    const std::vector<RewardItem>& items) const {
    std::vector<std::shared_ptr<platform::engine::GameObject>> views;
    if (services_.Scene == nullptr || services_.Views == nullptr) {
        return views;
    }
    for (const RewardItem& item : items) {
        if (std::shared_ptr<platform::engine::GameObject> view =
                services_.Views->CreateView(item, *services_.Scene)) {
            views.push_back(std::move(view));
        }
    }
    return views;
}

// Lets the paying methods describe items whether or not a creator is wired. The static fallback is
// shared by all calls and never replaced.
const popup::rewards::RewardViewCreator& GiveEventRewardsService::Views() const {
    // Descriptions alone need no templates.
    static const popup::rewards::RewardViewCreator descriptionsOnly;
    return services_.Views != nullptr ? *services_.Views : descriptionsOnly;
}

// Splits an amount into total, base and bonus. If BonusOf gives 15 for a base of 100, the result
// holds 115, 100 and 15. Without an EventBonus provider the bonus is worked out from a rate of
// zero.
RewardAmount GiveEventRewardsService::GetAmountWithBonus(const std::string& amountFormula) const {
    const RewardAmount plain = GetAmountWithoutBonus(amountFormula);
    const float eventBonus = services_.EventBonus ? services_.EventBonus() : 0.0f;
    BigInteger bonus = events::EventBonusAmount::BonusOf(plain.BaseAmount(), eventBonus);
    // Summed before the bonus is moved into the result in the next statement.
    BigInteger total = plain.BaseAmount() + bonus;
    return RewardAmount(std::move(total), plain.BaseAmount(), std::move(bonus));
}

// Evaluates the formula and returns it with a bonus of zero, so total and base are the same. It
// throws when no formulas are wired or the text cannot be parsed; MakeStages and the compass sum
// both catch this for each line.
RewardAmount GiveEventRewardsService::GetAmountWithoutBonus(const std::string& amountFormula) const {
    if (services_.Formulas == nullptr) {
        throw std::logic_error("no amount formulas are wired");
    }
    const balance::IEventCrownRewardFormulaInfo::AmountFunction formula =
        services_.Formulas->ParseAmountFormula(amountFormula);
    if (!formula) {
        throw std::invalid_argument("the amount formula \"" + amountFormula + "\" does not compile");
    }
    // Run once and used for both total and base, so the two cannot differ.
    BigInteger base = formula();
    return RewardAmount(base, base, BigInteger(0));
}

// Each key is the last place its bracket covers, and the first key that is not below the rating
// wins. With keys 1, 3 and 10, places 2 and 3 both give 3, place 4 gives 10 and place 11 gives
// nothing. The keys must be ascending: if 10 came first, place 2 would end up there.
std::optional<std::int32_t> GiveEventRewardsService::FindPlacement(
    const std::vector<std::int32_t>& bracketKeys, std::int32_t rating) {
    for (const std::int32_t key : bracketKeys) {
        if (key >= rating) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace tobrins::ui::rewards::event
