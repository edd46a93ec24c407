/*
 * Pays out one claim of an event's key and crown rewards and returns what the popup needs to show
 * it. A claim first collects the lines that are due, then pays them in pages, with chests standing
 * alone, and finally marks the keys and crowns as spent and saves. Base amounts go into the pages,
 * while the share from the event bonus is summed apart, though the player receives both. A line
 * that fails with a standard exception is logged and skipped, so the rest of the claim goes on. A
 * guard records the claim if an exception still escapes during payment.
 */
#include "meta/eventrewards/GiveEventRewardsService.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "ads/INoAdsService.h"
#include "common/ArrayExtensions.h"
#include "common/RarityTypeReflection.h"
#include "config/ChestConfig.h"
#include "config/ChestRewards.h"
#include "config/EnumName.h"
#include "config/EventKeyRewards.h"
#include "events/EventBonusAmount.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "events/RatingStateExtensions.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "userdata/CardContainer.h"
#include "userdata/CrownResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/EventData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::eventrewards {

namespace {

using config::EventRewardType;
using config::UniversalRewardType;
using platform::numeric::BigInteger;

// These labels are passed along with the given rewards: gems and elixir use the first, pages,
// cards and scrolls the second, compasses the third.
constexpr const char* GiveEventRewardsSourceReward = "event_reward";
constexpr const char* GiveEventRewardsSourceEvent = "event";
constexpr const char* GiveEventRewardsSourceKey = "eventKey";

// What isn't set because its default is already Resource.
PaidEventReward PaidResource(UniversalRewardType type, const BigInteger& amount) {
    PaidEventReward paid;
    paid.Type = type;
    paid.Amount = amount;
    return paid;
}

PaidEventReward PaidCard(const std::string& cardId, const BigInteger& copies) {
    PaidEventReward paid;
    paid.What = PaidEventReward::Kind::Card;
    paid.Type = UniversalRewardType::SpecificCard;
    paid.CardId = cardId;
    paid.Amount = copies;
    return paid;
}

// Marks the claim in memory when the payout is left by an exception, so that what was paid and
// the spent keys and crowns go out in the same save.
class GiveEventRewardsClaimGuard {
public:
    // The callback should be ready before the first payment, since the guard covers only
    // exceptions thrown after it was built.
    explicit GiveEventRewardsClaimGuard(std::function<void()> record) : record_(std::move(record)) {}
    GiveEventRewardsClaimGuard(const GiveEventRewardsClaimGuard&) = delete;
    GiveEventRewardsClaimGuard& operator=(const GiveEventRewardsClaimGuard&) = delete;
    // Runs the callback only while a new exception is unwinding the stack, not on a normal return.
    // Destructors are noexcept by default, so an exception leaving this one would end the program;
    // that is why whatever the callback throws is caught and logged here.
    ~GiveEventRewardsClaimGuard() {
        if (record_ && std::uncaught_exceptions() > exceptions_) {
            try {
                record_();
            } catch (...) {
                platform::log::Logger::Error(
                    "GiveEventRewardsService> the claim could not be recorded after a failure");
            }
        }
    }
    void Dismiss() { record_ = nullptr; }

private:
    std::function<void()> record_;
    // The count at construction is the baseline. If the guard is built while one exception is
    // already in flight, the count is 1 and the destructor acts only at 2 or more; a plain check
    // for any active exception would fire wrongly.
    int exceptions_ = std::uncaught_exceptions();
};

}  // namespace

// Events, Keys, Crowns and Rewards are used by each claim without a test, so they must be set. The
// function hooks are tested where they are called, and a missing one either falls back to a
// neutral value or fails just the line that needs it.
GiveEventRewardsService::GiveEventRewardsService(Services services) : services_(std::move(services)) {}

GiveEventRewardsService::~GiveEventRewardsService() = default;

// The order matters: counts and due lines are read first, then paid, and the records are reset
// last. Resetting earlier would lose the numbers that the popup shows and that decide which key
// lines are due.
EventRewardsPayout GiveEventRewardsService::GiveRewards() {
    events::EventsService& events = *services_.Events;
    const std::string eventId = events.AvailableEventId();
    const ::tobrins::common::EventType eventType = events.AvailableEventType();
    const std::int32_t visits = events.Visits();
    const std::int32_t maxWorkerLevel = events.MaxWorkerLevel();
    userdata::EventData& eventData = events.EventData();

    auto& keys = services_.Keys->KeyResource();
    auto& crowns = services_.Crowns->CrownResource();
    // Copied by value now, because RecordClaim sets both resources to zero before the payout is
    // returned.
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
    std::vector<std::int32_t> bracketKeys;
    for (const auto& [key, lines] : crownTable) {
        bracketKeys.push_back(key);
    }
    const std::optional<std::int32_t> placement = FindPlacement(bracketKeys, rating.Rating);
    // Kept as a copy, since RecordClaim changes the flag in the event data.
    const bool crownsClaimedBefore = eventData.CrownRewardsClaimed;
    // A connection error counts only for events that use the real rating; for others the state of
    // the rating is ignored. While it lasts, the crowns are neither paid nor marked, so a later
    // claim can still settle them.
    const bool connectionError =
        eventData.UseRealRating && events::RatingStateExtensions::HasConnectionError(rating.State);
    std::vector<config::EventRewardConfig> crownLines;
    if (!crownsClaimedBefore && !connectionError) {
        if (placement) {
            // The lookup can't miss, because the placement is one of the keys taken from this same
            // table.
            crownLines = crownTable.find(*placement)->second;
        } else {
            platform::log::Logger::Error(
                "GiveEventRewardsService> no crown bracket covers place {} of event {}; no crown reward is "
                "paid",
                rating.Rating, eventId);
        }
    }
    // Settled doesn't depend on a bracket being found: a place that no bracket covers ends the
    // crown part too, with no reward. The second flag is narrower and is true only when this very
    // claim settles the crowns, so an earlier settlement isn't recorded twice.
    const bool crownsSettled = crownsClaimedBefore || !connectionError;
    const bool crownsSettledNow = crownsSettled && !crownsClaimedBefore;
    // With no key line due, for instance 5 keys against a lowest threshold of 10, the keys are not
    // reset and the collected flag stays as it is.
    const bool keysSpent = !keyLines.empty();

    // The flags are captured by value and are final at this point, so the guard and the normal
    // path below would record the same claim.
    GiveEventRewardsClaimGuard guard(
        [this, keysSpent, crownsSettledNow] { RecordClaim(keysSpent, crownsSettledNow); });

    EventRewardsPayout payout;
    payout.EventId = eventId;
    payout.EventType = eventType;
    payout.Visits = visits;
    payout.MaxWorkerLevel = maxWorkerLevel;
    // Each call fills its own bonus sum, which keeps the key and crown bonus rows apart.
    payout.KeyStages = PayStages(keyLines, payout.KeyBonus);
    payout.CrownStages = PayStages(crownLines, payout.CrownBonus);

    // The total is worked out from the key lines' formulas rather than from the pages. Lines of 5
    // and 7 compasses give 12. Compasses carry no event bonus, so the plain amount is used, and a
    // formula that fails is logged and adds nothing.
    BigInteger compasses(0);
    for (const config::EventRewardConfig& line : keyLines) {
        if (line.Type != EventRewardType::Compass) {
            continue;
        }
        try {
            compasses = compasses + GetAmountWithoutBonus(line.Amount).TotalAmount();
        } catch (const std::exception& error) {
            platform::log::Logger::Error("GiveEventRewardsService> compass amount \"{}\": {}", line.Amount,
                                         error.what());
        }
    }
    payout.CompassesTotal = compasses;
    payout.CollectedKeys = collectedKeys;
    payout.CollectedCrowns = collectedCrowns;
    payout.Rating = rating.Rating;
    payout.Placement = placement.value_or(0);
    payout.MagicLevel = services_.MagicLevel ? services_.MagicLevel() : 0;
    payout.MagicBonus = services_.EventBonus ? services_.EventBonus() : 0.0f;
    payout.CrownsSettled = crownsSettled;

    // The rating enters the history only if at least one crown page was really paid; a claim of
    // keys alone leaves no trace there.
    if (!payout.CrownStages.empty()) {
        events.AddPlayerRatingToHistory(eventId, rating.Rating);
    }
    // Dismissed before the normal call, so that an exception thrown inside RecordClaim doesn't
    // make the guard run it a second time.
    guard.Dismiss();
    RecordClaim(keysSpent, crownsSettledNow);

    return payout;
}

// Each flag spends its own resource, and the saves are only requested here; SaveRecords at the end
// is called whatever the flags say.
void GiveEventRewardsService::RecordClaim(bool keysPaid, bool crownsPaid) {
    events::EventsService& events = *services_.Events;
    if (keysPaid) {
        events.EventData().KeysCollected = true;
        userdata::KeyResource& keys = services_.Keys->KeyResource().ReadWrite();
        keys.ResetWithRedraw(BigInteger(0));
        // The counts per level are cleared along with the total, because KeyRewardsDue compares
        // thresholds with these counts and not with the total.
        keys.KeysByLevel = {};
    }
    if (crownsPaid) {
        events.EventData().CrownRewardsClaimed = true;
        services_.Crowns->CrownResource().ReadWrite().ResetWithRedraw(BigInteger(0));
    }
    // All three records are requested together even if only one part was paid, so the claim flags
    // and the counts don't drift apart in storage.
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

// Collects the lines whose threshold has been reached, level by level in table order. With
// thresholds 10, 20 and 30 and 25 keys on that level, the lines for 10 and 20 are due; exactly 20
// keys also reach the second. A level without a collected count gives nothing. Besides reading,
// this may rewrite the key record for a table with a single level.
std::vector<config::EventRewardConfig> GiveEventRewardsService::KeyRewardsDue() {
    std::vector<config::EventRewardConfig> due;
    const config::EventKeyRewards table = services_.Rewards->EventKeyRewards();
    auto& keys = services_.Keys->KeyResource();
    if (table.size() == 1 && table.begin()->first == userdata::KeyResource::FirstLevelNumber) {
        // A table of one level counts the keys of the whole event there.
        userdata::KeyResource& record = keys.ReadWrite();
        // The total replaces the level's count instead of being added to it, so calling this again
        // gives the same result.
        record.KeysByLevel.insert_or_assign(userdata::KeyResource::FirstLevelNumber,
                                            BigInteger(record.Value()));
        keys.RequestSave();
    }
    const auto& byLevel = keys.ReadOnly().Data().KeysByLevel;
    for (const auto& [level, lines] : table) {
        const auto collected = byLevel.find(level);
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

// Works in two passes: first the lines are grouped into pages, then each page is paid. Gem,
// Elixir, Chest, Chest, Card become four groups: the first two lines together, each chest alone,
// and the card. The groups hold pointers into the given lines, so that vector must stay unchanged
// until the end.
std::vector<EventRewardsStage> GiveEventRewardsService::PayStages(
    const std::vector<config::EventRewardConfig>& lines, GiveEventBonusRewardsData& bonus) {
    // A chest is a page of its own; the lines between chests share one.
    std::vector<std::vector<const config::EventRewardConfig*>> groups;
    bool afterChest = false;
    for (const config::EventRewardConfig& line : lines) {
        // A new group starts at the first line, at each chest and right after a chest. The last
        // condition keeps a line that follows a chest from joining the chest's group.
        if (groups.empty() || line.Type == EventRewardType::Chest || afterChest) {
            groups.emplace_back();
        }
        groups.back().push_back(&line);
        afterChest = line.Type == EventRewardType::Chest;
    }

    std::vector<EventRewardsStage> stages;
    for (const std::vector<const config::EventRewardConfig*>& members : groups) {
        // Checking the first member is enough, since a chest never shares its group.
        if (members.front()->Type == EventRewardType::Chest) {
            if (std::optional<EventRewardsStage> stage = PayChest(*members.front(), bonus)) {
                stages.push_back(std::move(*stage));
            }
            continue;
        }
        EventRewardsStage stage;
        for (const config::EventRewardConfig* line : members) {
            // The try block sits around a single line, so one bad formula doesn't cost the player
            // the other rewards of the page.
            try {
                PayLine(*line, bonus, stage.Rewards);
            } catch (const std::exception& error) {
                platform::log::Logger::Error("Can't give event reward. RewardType:{} ({})",
                                             config::EnumName::Of(line->Type), error.what());
            }
        }
        // A page on which no line paid a reward is dropped, so the popup has no blank page.
        if (!stage.Rewards.empty()) {
            stages.push_back(std::move(stage));
        }
    }
    return stages;
}

// Returns no page if the chest can't be paid. The config and the hooks are checked before the
// contents are rolled, so a missing chest or hook stops the line before anything is granted.
std::optional<EventRewardsStage> GiveEventRewardsService::PayChest(const config::EventRewardConfig& line,
                                                                   GiveEventBonusRewardsData& bonus) {
    try {
        if (services_.FindChest == nullptr || services_.FindChest(line.Id) == nullptr) {
            throw std::invalid_argument("no chest \"" + line.Id + "\" in the chests config");
        }
        if (services_.ChestContents == nullptr || !services_.GrantChest) {
            throw std::logic_error("no chest opening is wired");
        }
        const config::ChestRewards rolled = services_.ChestContents->GetRewards(line.Id);
        // The whole roll is granted, the bonus part included: the bonus row shows that part, and
        // it must be what the player got.
        EventRewardsStage stage;
        stage.Chest = services_.GrantChest(line.Id, rolled);
        stage.ChestId = line.Id;
        // The bonus is summed only after the grant has succeeded; a chest that throws leaves
        // nothing in the bonus row. A roll without a bonus part adds nothing.
        if (rolled.BonusRewards) {
            bonus.AddChest(*rolled.BonusRewards);
        }
        return stage;
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Can't give event reward. RewardType:{} ({})",
                                     config::EnumName::Of(line.Type), error.what());
        return std::nullopt;
    }
}

// The common pattern is to give the total, add the bonus share to the bonus sum and list only the
// base. If a gem line has a base of 100 and a bonus of 20, the player gets 120, the page shows 100
// and the bonus row shows 20. Listing the total on the page would show the bonus twice.
void GiveEventRewardsService::PayLine(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                                      std::vector<PaidEventReward>& paid) {
    // The size beforehand is the only sign of success for the cases that break: if nothing was
    // appended by the end, the line is logged as not given.
    const std::size_t before = paid.size();
    const auto give = [](const BigInteger& amount, const char* source, bool sound) {
        return userdata::ResourceGiverData{amount, source, std::nullopt, sound};
    };
    switch (line.Type) {
        case EventRewardType::Gem: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            services_.Giver->GiveHard(give(amount.TotalAmount(), GiveEventRewardsSourceReward, false));
            bonus.AddGem(amount.BonusAmount());
            paid.push_back(PaidResource(UniversalRewardType::Gem, amount.BaseAmount()));
            break;
        }
        case EventRewardType::Elixir: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            services_.Giver->GiveElixir(give(amount.TotalAmount(), GiveEventRewardsSourceReward, false));
            bonus.AddElixir(amount.BonusAmount());
            paid.push_back(PaidResource(UniversalRewardType::Elixir, amount.BaseAmount()));
            break;
        }
        case EventRewardType::MysteryPage: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            services_.Giver->GiveMysteryPage(give(amount.TotalAmount(), GiveEventRewardsSourceEvent, true));
            bonus.AddMysteryPage(amount.BonusAmount());
            paid.push_back(PaidResource(UniversalRewardType::MysteryPage, amount.BaseAmount()));
            break;
        }
        case EventRewardType::Crystal: {
            const RewardAmount amount = GetAmountWithBonus(line.Amount);
            services_.Crystals->CrystalResource().IncrementWithRedraw(amount.TotalAmount(), true);
            bonus.AddCrystal(amount.BonusAmount());
            paid.push_back(PaidResource(UniversalRewardType::Crystal, amount.BaseAmount()));
            break;
        }
        case EventRewardType::Compass: {
            const RewardAmount amount = GetAmountWithoutBonus(line.Amount);
            services_.Giver->GiveCompass(give(amount.TotalAmount(), GiveEventRewardsSourceKey, false));
            paid.push_back(PaidResource(UniversalRewardType::Compass, amount.BaseAmount()));
            break;
        }
        // PayCard can return without paying when no card fits, so this case breaks to reach the
        // check below; the three cases after it return and skip that check.
        case EventRewardType::Card:
            PayCard(line, bonus, paid);
            break;
        case EventRewardType::RandomScroll:
            PayRandomScroll(line, bonus, paid);
            return;
        case EventRewardType::RandomCard:
            PayRandomCard(line, bonus, paid);
            return;
        case EventRewardType::TemporaryNoAds:
            PayTemporaryNoAds(line, paid);
            return;
        default:
            break;
    }
    if (paid.size() == before) {
        platform::log::Logger::Error("Can't give event reward. RewardType:{}",
                                     config::EnumName::Of(line.Type));
    }
}

// A line with an id pays that card; an empty id means a random pick among the unlocked cards of
// the line's rarity. The card is chosen once, so base and bonus copies go to the same card.
void GiveEventRewardsService::PayCard(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                                      std::vector<PaidEventReward>& paid) {
    std::string cardId = line.Id;
    if (cardId.empty()) {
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
    // The amount and the card container are both obtained before the bonus and the page are
    // touched, so a failure in either leaves no reward listed that wasn't given.
    const RewardAmount amount = GetAmountWithBonus(line.Amount);
    Cards().AddValueToCard(cardId, amount.TotalAmount(), GiveEventRewardsSourceEvent);
    bonus.AddCard(cardId, amount.BonusAmount());
    paid.push_back(PaidCard(cardId, amount.BaseAmount()));
}

// The base count is split over scroll types, and each type becomes a reward of its own on the
// page: a split of 5 into 3 and 2 gives two entries.
void GiveEventRewardsService::PayRandomScroll(const config::EventRewardConfig& line,
                                              GiveEventBonusRewardsData& bonus,
                                              std::vector<PaidEventReward>& paid) {
    const RewardAmount amount = GetAmountWithBonus(line.Amount);
    if (!services_.SplitScrolls) {
        throw std::logic_error("no scroll split is wired");
    }
    for (const auto& [type, count] : services_.SplitScrolls(amount.BaseAmount())) {
        services_.Giver->GiveScrolls(
            userdata::ResourceGiverData{count, GiveEventRewardsSourceEvent, std::nullopt, true}, type);
        PaidEventReward scrolls;
        scrolls.What = PaidEventReward::Kind::Scroll;
        scrolls.Type = UniversalRewardType::Scroll;
        scrolls.Scroll = type;
        scrolls.Amount = count;
        paid.push_back(std::move(scrolls));
    }
    // Without a bonus there is nothing to draw, so the second split isn't asked for.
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

// Base and bonus are two separate draws, so the bonus row may show other cards than the page.
void GiveEventRewardsService::PayRandomCard(const config::EventRewardConfig& line,
                                            GiveEventBonusRewardsData& bonus,
                                            std::vector<PaidEventReward>& paid) {
    const RewardAmount amount = GetAmountWithBonus(line.Amount);
    // A count beyond 32 bits throws, and the line is skipped.
    const std::int32_t baseCount = amount.BaseAmount().ToInt32();
    // Both counts are converted before the first card is given. If the bonus were converted later
    // and failed, the base cards would already be with the player.
    const std::int32_t bonusCount = amount.BonusAmount().ToInt32();
    if (!services_.DrawRandomCards) {
        throw std::logic_error("no random card draw is wired");
    }
    userdata::CardContainer& cards = Cards();
    for (const auto& [card, count] : services_.DrawRandomCards(baseCount)) {
        // Drawn cards may still be locked, so the unlock is tried before the copies are added.
        cards.TryUnlockCard(card);
        cards.AddValueToCard(card, BigInteger(count), GiveEventRewardsSourceEvent);
        paid.push_back(PaidCard(card, BigInteger(count)));
    }
    if (bonusCount == 0) {
        return;
    }
    for (const auto& [card, count] : services_.DrawRandomCards(bonusCount)) {
        cards.TryUnlockCard(card);
        cards.AddValueToCard(card, BigInteger(count), GiveEventRewardsSourceEvent);
        bonus.AddCard(card, BigInteger(count));
    }
}

// The amount is read as a plain whole number of seconds, not as a formula, and gets no bonus. Text
// that isn't such a number ends the method without a reward.
void GiveEventRewardsService::PayTemporaryNoAds(const config::EventRewardConfig& line,
                                                std::vector<PaidEventReward>& paid) {
    std::int64_t seconds = 0;
    const char* end = line.Amount.data() + line.Amount.size();
    const auto [last, error] = std::from_chars(line.Amount.data(), end, seconds);
    // The whole text must be used up: 3600 is accepted, while 3600s stops at the letter and is
    // rejected, as is a number too large for 64 bits.
    if (line.Amount.empty() || error != std::errc{} || last != end) {
        return;
    }
    services_.NoAds->DisableAdsTemporary(seconds);
    PaidEventReward noAds;
    noAds.What = PaidEventReward::Kind::TemporaryNoAds;
    noAds.Type = UniversalRewardType::TemporaryNoAds;
    noAds.Amount = BigInteger(seconds);
    // The original text is kept next to the parsed number, because the popup's duration is the
    // line's own wording.
    noAds.Duration = line.Amount;
    paid.push_back(std::move(noAds));
}

// The container is fetched anew on each call instead of being stored. If there is none, the
// exception reaches PayStages, which logs it and skips the line.
userdata::CardContainer& GiveEventRewardsService::Cards() const {
    userdata::CardContainer* cards = services_.Cards ? services_.Cards() : nullptr;
    if (cards == nullptr) {
        throw std::logic_error("no card container is wired");
    }
    return *cards;
}

// The formula is evaluated once, and the total is built from that same base, so total always
// equals base plus bonus. A missing bonus hook counts as a bonus of 0.
RewardAmount GiveEventRewardsService::GetAmountWithBonus(const std::string& amountFormula) const {
    const RewardAmount plain = GetAmountWithoutBonus(amountFormula);
    const float eventBonus = services_.EventBonus ? services_.EventBonus() : 0.0f;
    BigInteger bonus = events::EventBonusAmount::BonusOf(plain.BaseAmount(), eventBonus);
    BigInteger total = plain.BaseAmount() + bonus;
    return RewardAmount(std::move(total), plain.BaseAmount(), std::move(bonus));
}

// Two failures are kept apart: a missing parser is an error in the setup, while a formula that
// doesn't compile is an error in the line's data. Both are thrown, and the callers that pay lines
// have them logged.
RewardAmount GiveEventRewardsService::GetAmountWithoutBonus(const std::string& amountFormula) const {
    if (!services_.ParseAmountFormula) {
        throw std::logic_error("no amount formulas are wired");
    }
    const AmountFunction formula = services_.ParseAmountFormula(amountFormula);
    if (!formula) {
        throw std::invalid_argument("the amount formula \"" + amountFormula + "\" does not compile");
    }
    // Evaluated once and used for both total and base, so the two can't differ even if a formula
    // gave another value on a second call.
    BigInteger base = formula();
    return RewardAmount(base, base, BigInteger(0));
}

// Each key is the last place its bracket covers, so the first key not below the rating wins. With
// keys 1, 3 and 10, place 2 falls into bracket 3, place 3 does too, and place 11 has none. The
// keys must come in ascending order, or a wider bracket could be taken first.
std::optional<std::int32_t> GiveEventRewardsService::FindPlacement(
    const std::vector<std::int32_t>& bracketKeys, std::int32_t rating) {
    for (const std::int32_t key : bracketKeys) {
        if (key >= rating) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace tobrins::meta::eventrewards
