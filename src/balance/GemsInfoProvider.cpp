/*
 * Keeps one active promotion in memory and one saved entry per promotion id in the global shop
 * record, and works out the packs on sale from the two. A timer and each counted purchase choose
 * the promotion again; if the choice differs from the current one, it replaces it, and a promotion
 * without a saved entry gets one built from its segment. The query methods read the saved entry
 * and the config tables afresh on each call, so no list of packs has to be kept in step. Changes
 * only raise a flag, which the late tick turns into a notification.
 */
#include "balance/GemsInfoProvider.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "balance/IShopPromotionsConfigProvider.h"
#include "common/IEnumerableExtensions.h"
#include "common/ServerTime.h"
#include "config/ShopConfig.h"
#include "events/EventsService.h"
#include "platform/log/Logger.h"
#include "platform/task/DelayType.h"
#include "platform/task/Waits.h"
#include "promotions/CriteriaInfo.h"
#include "promotions/GlobalShopData.h"
#include "promotions/ShopPromotionsConfig.h"

namespace tobrins::balance {

namespace {

using platform::log::Logger;

// The keys of a table, for logs.
template <typename Table>
std::string KeysOf(const Table& table) {
    return common::IEnumerableExtensions::JoinWithComma(table, [](const auto& entry) { return entry.first; });
}

}  // namespace

// Null means that neither kind is set, which the rest of the class uses as its test for "no
// promotion".
const promotions::BaseShopPromotionConfig* GemsInfoProvider::ActivePromotion::Config() const {
    if (timed != nullptr) {
        return timed.get();
    }
    return welcomeBonus.get();
}

// Makes the same choice as Config() but shares ownership, so a receiver of the start event can
// hold the config after active_ has moved on.
std::shared_ptr<const promotions::BaseShopPromotionConfig> GemsInfoProvider::ActivePromotion::Shared() const {
    if (timed != nullptr) {
        return timed;
    }
    return welcomeBonus;
}

bool GemsInfoProvider::ActivePromotion::operator==(const ActivePromotion& other) const {
    // The pointer test comes first and also makes two nulls equal; a null and a set pointer
    // differ. Otherwise contents are compared, so a fresh copy of the same config is not taken for
    // a new promotion.
    const auto same = [](const auto& a, const auto& b) {
        return a == b || (a != nullptr && b != nullptr && *a == *b);
    };
    return same(timed, other.timed) && same(welcomeBonus, other.welcomeBonus);
}

GemsInfoProvider::GemsInfoProvider(const IShopPromotionsConfigProvider& promotions,
                                   const config::ShopConfig& shop,
                                   userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                   userdata::IUserDataProxy<promotions::GlobalShopData>& globalShop,
                                   const promotions::CriteriaInfo& criteria, events::EventsService& events)
    : promotions_(promotions),
      shop_(shop),
      persistent_(persistent),
      globalShop_(globalShop),
      criteria_(criteria),
      events_(events) {}

GemsInfoProvider::~GemsInfoProvider() {
    StopTimer();
}

std::string GemsInfoProvider::LocaleKey() const {
    const promotions::BaseShopPromotionConfig* config = active_.Config();
    // A promotion may leave its key empty; it then shows the same default header as no promotion.
    if (config == nullptr || config->LocaleKey.empty()) {
        return std::string(DefaultLocaleKey);
    }
    return config->LocaleKey;
}

std::vector<config::ShopGemConfig> GemsInfoProvider::AllGems() const {
    std::vector<config::ShopGemConfig> gems;
    for (const auto& [slotId, gem] : shop_.Gems) {
        gems.push_back(gem);
    }
    return gems;
}

GemsInfoProvider::GemSlots GemsInfoProvider::ActiveGems() const {
    GemSlots gems;
    const promotions::ShopPromotionData* entry = ActiveEntry();
    // Null without a promotion, and also when a promotion is active but has no saved entry. In
    // both cases the normal shop packs are sold.
    if (entry == nullptr) {
        for (const auto& [slotId, gem] : shop_.Gems) {
            gems.insert_or_assign(slotId, gem);
        }
        return gems;
    }
    for (const std::string& slot : entry->Slots) {
        // The result is keyed by the id after the fallback, not by the promotion's slot id. With
        // slots p1 and p2, where p1 has original slot g1, limit 1 and one counted purchase, the
        // keys are g1 and p2.
        const std::string slotId = GetValidSlotId(slot, *entry);
        // Two promotion slots that fall back to one shop slot show that pack once.
        if (gems.find(slotId) == gems.end()) {
            gems.insert_or_assign(slotId, Item(slotId));
        }
    }
    return gems;
}

GemsInfoProvider::CrystalSlots GemsInfoProvider::Crystals() const {
    CrystalSlots crystals;
    const promotions::ShopPromotionData* entry = ActiveEntry();
    if (entry == nullptr) {
        return crystals;
    }
    const auto& table = PromotionsConfig().Crystals;
    for (const std::string& slotId : entry->CrystalSlots) {
        const auto found = table.find(slotId);
        if (found != table.end()) {
            crystals.insert_or_assign(slotId, found->second);
            continue;
        }
        // With an empty table there is no first pack to fall back to, so the slot is left out.
        if (table.empty()) {
            Logger::Error(
                "GemsInfoProvider> Shop crystals slot \"{}\" not found and no crystal slot is configured",
                slotId);
            continue;
        }
        Logger::Error("GemsInfoProvider> Shop crystals slot \"{}\" not found. CrystalSlots: {}", slotId,
                      KeysOf(table));
        // The unknown slot keeps its own id as the key and borrows the table's first pack, so the
        // shop still shows something in that place.
        crystals.insert_or_assign(slotId, table.begin()->second);
    }
    return crystals;
}

config::ShopGemConfig GemsInfoProvider::Item(const std::string& slotId) const {
    const auto& shopGems = shop_.Gems;
    // The shop table is searched first, so an id present in both tables means the shop's pack.
    // PromotionItem follows the same precedence.
    if (const auto found = shopGems.find(slotId); found != shopGems.end()) {
        return found->second;
    }
    const auto& promotionGems = PromotionsConfig().Gems;
    if (const auto found = promotionGems.find(slotId); found != promotionGems.end()) {
        // Only the ShopGemConfig part is returned here; PromotionItem gives the full promotion
        // pack.
        return found->second;
    }
    Logger::Error("Shop gems slot \"{}\" not found. ShopSlots: {} PromotionSlots: {}", slotId,
                  KeysOf(shopGems), KeysOf(promotionGems));
    return shopGems.empty() ? config::ShopGemConfig{} : shopGems.begin()->second;
}

std::optional<promotions::ShopGemWithPromotionConfig> GemsInfoProvider::PromotionItem(
    const std::string& slotId) const {
    // An id that the shop also has is answered with none, even if the promotion table lists it, to
    // agree with Item().
    if (shop_.Gems.find(slotId) != shop_.Gems.end()) {
        return std::nullopt;
    }
    const auto& promotionGems = PromotionsConfig().Gems;
    const auto found = promotionGems.find(slotId);
    if (found == promotionGems.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::int32_t GemsInfoProvider::GetPromotionSlotPurchaseCount(const std::string& slotId) const {
    const promotions::BaseShopPromotionConfig* config = active_.Config();
    return config != nullptr ? GetPromotionSlotPurchaseCount(slotId, config->Id) : 0;
}

std::int32_t GemsInfoProvider::GetPromotionSlotPurchaseCount(const std::string& slotId,
                                                             const std::string& promotionId) const {
    // Looks up the saved entry by id, so it also answers for a promotion that is not the active
    // one, until the entries are cleared.
    const promotions::ShopPromotionData* entry = globalShop_.ReadOnly().GetGemsPromotion(promotionId);
    if (entry == nullptr) {
        return 0;
    }
    const auto found = entry->SlotsPurchaseHistory.find(slotId);
    return found != entry->SlotsPurchaseHistory.end() ? found->second : 0;
}

void GemsInfoProvider::OnGemsSlotPurchased(const std::string& slotId) {
    if (!IsPromotionOrWelcomeBonusActive()) {
        return;
    }
    auto& shop = globalShop_;
    // The purchase is counted in each saved entry, not just the active one. A welcome bonus entry
    // can remain while a timed promotion runs, and purchases made meanwhile still bring it closer
    // to completion.
    for (auto& [promotionId, entry] : shop.ReadWrite().GemsPromotions) {
        UpdateSlotPurchaseHistory(entry, slotId);
    }
    shop.RequestSave();
    // The order matters: the completion check reads the counts just raised, and the choice of
    // promotion reads the completion flag. The other way round, a finished welcome bonus would
    // stay active until the next update.
    UpdateWelcomeBonusCompleteIfRequired();
    UpdateActivePromotionIfRequired();
    // Set even if the promotion stays the same, because this purchase may have brought a slot to
    // its limit and so changed the pack it sells.
    isChanged_ = true;
}

void GemsInfoProvider::LateTick() {
    if (!isChanged_) {
        return;
    }
    // Cleared first: a change made by a subscriber is announced in the next frame.
    isChanged_ = false;
    changed_.OnNext();
}

void GemsInfoProvider::Subscribe(platform::reactive::CompositeDisposable& /*disposable*/) {
    // Cancels the loop of an earlier subscription first, so that subscribing again does not leave
    // two loops running. Each subscription gets its own cancellation source.
    StopTimer();
    timerStop_ = std::make_unique<platform::task::CancellationTokenSource>();
    timer_ = TimerLoop(timerStop_->Token());
    // Brings the promotion up to date at once instead of after the first one-second wait.
    UpdateActivePromotionIfRequired();
}

void GemsInfoProvider::Unsubscribe() {
    StopTimer();
}

void GemsInfoProvider::StopTimer() {
    // The source is null until the first Subscribe, so destroying an object that never subscribed
    // has nothing to cancel.
    if (timerStop_ != nullptr) {
        timerStop_->Cancel();
    }
}

platform::task::Task<> GemsInfoProvider::TimerLoop(platform::task::CancellationToken token) {
    for (;;) {
        // The wait is outside the try block, so an exception thrown by it ends the loop, while one
        // thrown by the update is logged and the loop goes on.
        co_await platform::task::Delay(1.0, platform::task::DelayType::Realtime, token);
        try {
            UpdateActivePromotionIfRequired();
        } catch (...) {
            // One failed look must not stop the promotions for the rest of the scene.
            Logger::Exception(std::current_exception(), "GemsInfoProvider> the promotion update failed");
        }
    }
}

const promotions::ShopPromotionsConfig& GemsInfoProvider::PromotionsConfig() const {
    return promotions_.ShopPromotionsConfig();
}

std::int32_t GemsInfoProvider::PlayerLevelNumber() const {
    // Outside the main mode the level comes from the event data, so promotion level limits are
    // compared with main-mode progress in both cases. Levels are stored from zero: index 4 is
    // level number 5.
    const std::int32_t levelIndex = events::EventsService::IsMainMode()
                                        ? persistent_.ReadOnly().Level()
                                        : events_.EventData().PlayerLevelInMain;
    return levelIndex + 1;
}

bool GemsInfoProvider::HasKnownSegment(const promotions::BaseShopPromotionConfig& promotion) const {
    const promotions::ShopPromotionsConfig& config = PromotionsConfig();
    const bool known =
        std::any_of(promotion.Segments.begin(), promotion.Segments.end(),
                    [&config](const std::string& id) { return config.GetSegment(id) != nullptr; });
    // insert() reports true only for an id not seen before, so this check, repeated on every
    // update, logs a promotion once. A promotion with an empty segment list also ends up here,
    // since any_of over nothing is false.
    if (!known && reportedWithoutSegment_.insert(promotion.Id).second) {
        Logger::Error(
            "GemsInfoProvider> shop promotion \"{}\" names no configured segment and is not shown. "
            "Segments: {} Known segments: {}",
            promotion.Id, common::IEnumerableExtensions::JoinWithComma(promotion.Segments),
            KeysOf(config.Segments));
    }
    return known;
}

bool GemsInfoProvider::IsValid(const promotions::ShopPromotionConfig& promotion, std::int64_t now,
                               std::int32_t level) const {
    // The start is inclusive and the end exclusive: with start 100 and end 200 the promotion is
    // valid at 100 and 199 but not at 200. The segment check comes last, so promotions outside
    // their level or time are not logged.
    return level >= promotion.MinGameLevel && promotion.StartUtc <= now && now < promotion.EndUtc &&
           HasKnownSegment(promotion);
}

bool GemsInfoProvider::IsWelcomeBonusConfigured() const {
    const promotions::WelcomeBonusRubyConfig& welcomeBonus = PromotionsConfig().WelcomeBonusRuby;
    // An empty id means that no welcome bonus is set up; testing it first keeps that case out of
    // the log.
    return !welcomeBonus.Id.empty() && HasKnownSegment(welcomeBonus);
}

// Chooses in this order: the running timed promotion, another valid timed one, the welcome bonus,
// none. It leaves active_ alone, but the migration step may save the completion flag.
GemsInfoProvider::ActivePromotion GemsInfoProvider::GetActivePromotion() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    const std::int32_t level = PlayerLevelNumber();
    const promotions::ShopPromotionsConfig& config = PromotionsConfig();

    // A running timed promotion stays until it ends, as long as the config still has it.
    if (active_.timed != nullptr) {
        // Compared by content, so a reload that alters the running promotion ends its hold. The
        // altered one then competes with the others below and, if chosen, counts as a change.
        const bool stillListed =
            std::any_of(config.Promotions.begin(), config.Promotions.end(),
                        [this](const auto& promotion) { return promotion == *active_.timed; });
        if (stillListed && IsValid(*active_.timed, now, level)) {
            return active_;
        }
    }

    // Picks the valid promotion with the earliest start. With valid starts of 300, 100 and 100,
    // the first is taken, then replaced by the second; the third is not earlier, so the second
    // stays.
    const promotions::ShopPromotionConfig* first = nullptr;
    for (const promotions::ShopPromotionConfig& promotion : config.Promotions) {
        // Strictly earlier only, so equal starts keep the list's order.
        if ((first == nullptr || promotion.StartUtc < first->StartUtc) && IsValid(promotion, now, level)) {
            first = &promotion;
        }
    }
    if (first != nullptr) {
        return ActivePromotion{std::make_shared<const promotions::ShopPromotionConfig>(*first), nullptr};
    }

    if (globalShop_.ReadOnly().IsWelcomeBonusComplete() || !IsWelcomeBonusConfigured()) {
        return {};
    }
    // May set the completion flag from purchases made earlier, which is why the flag is read again
    // right after.
    RunWelcomeBonusMigrationIfRequired();
    if (globalShop_.ReadOnly().IsWelcomeBonusComplete()) {
        return {};
    }
    // Reuses the current copy while the config is unchanged, instead of allocating a new one on
    // each update.
    if (active_.welcomeBonus != nullptr && *active_.welcomeBonus == config.WelcomeBonusRuby) {
        return ActivePromotion{nullptr, active_.welcomeBonus};
    }
    return ActivePromotion{
        nullptr, std::make_shared<const promotions::WelcomeBonusRubyConfig>(config.WelcomeBonusRuby)};
}

void GemsInfoProvider::UpdateActivePromotionIfRequired() {
    ActivePromotion next = GetActivePromotion();
    auto& shop = globalShop_;
    // Done before the comparison below, so entries left from an earlier session are removed even
    // when no promotion was active before. A timed promotion that returns later then starts with
    // new counts. The welcome bonus completion flag is not among the cleared entries.
    if (next.Config() == nullptr && shop.ReadOnly().HasPromotionConfigs()) {
        shop.ReadWrite().GemsPromotions.clear();
        shop.RequestSave();
    }
    if (next == active_) {
        return;
    }
    isChanged_ = true;
    // Replaced before StartPromotion, so that listeners of the start event who query this object
    // already see the new promotion.
    active_ = std::move(next);
    // A promotion that still has its entry, for example after a restart of the game, goes on with
    // its saved slots and counts, and its start is not announced again.
    if (active_.Config() != nullptr && !shop.ReadOnly().HasActiveGemPromotion(active_.Config()->Id)) {
        StartPromotion(active_);
    }
}

void GemsInfoProvider::StartPromotion(const ActivePromotion& promotion) {
    // Needs a promotion whose Config() is not null; the caller checks this.
    const promotions::BaseShopPromotionConfig& config = *promotion.Config();
    const std::string segmentId = GetActiveSegment(config);
    const promotions::ShopPromotionSegmentConfig* segment = PromotionsConfig().GetSegment(segmentId);
    if (segment == nullptr) {
        // Only promotions with a known segment become active; nothing to start otherwise.
        return;
    }
    promotions::ShopPromotionData entry;
    // The slot lists are copied into the saved entry, so a later change of the segment or of the
    // player's criteria does not alter which slots a started promotion offers.
    entry.Slots = segment->Slots;
    entry.CrystalSlots = segment->CrystalSlots;
    if (promotion.welcomeBonus != nullptr) {
        ApplyPreviousSlotPurchasesToWelcomeBonus(entry);
    }
    auto& shop = globalShop_;
    // Stored before the event is raised, so listeners asking for the active packs find the entry.
    shop.ReadWrite().GemsPromotions.insert_or_assign(config.Id, std::move(entry));
    shop.RequestSave();
    promotionStarted_.OnNext(PromotionGemsInfo{promotion.Shared(), segmentId});
}

// Takes the first listed segment that the config knows and whose criteria all hold, so the list
// order is the priority. If none passes, the criteria are dropped and the first known segment is
// used; an empty string means that no listed segment is known.
std::string GemsInfoProvider::GetActiveSegment(const promotions::BaseShopPromotionConfig& promotion) const {
    const promotions::ShopPromotionsConfig& config = PromotionsConfig();
    for (const std::string& id : promotion.Segments) {
        const promotions::ShopPromotionSegmentConfig* segment = config.GetSegment(id);
        if (segment != nullptr && criteria_.AllCriteriaOk(segment->Criteria)) {
            return id;
        }
    }
    Logger::Error("Can't find valid shop promotion segment. Segments: {}",
                  common::IEnumerableExtensions::JoinWithComma(promotion.Segments));
    // The first listed segment that the config has.
    for (const std::string& id : promotion.Segments) {
        if (config.GetSegment(id) != nullptr) {
            return id;
        }
    }
    return {};
}

// Turns old purchase positions, counted from 1, into counts per slot; the entry's slots must be
// filled in first. With slots a, b, c and positions 1, 3, 3, 7, a gets 1 and c gets 2, while 7
// lies outside the list and is ignored.
void GemsInfoProvider::ApplyPreviousSlotPurchasesToWelcomeBonus(promotions::ShopPromotionData& entry) const {
    const auto& positions = globalShop_.ReadOnly().PurchasedGemPacksSlotIndexes();
    for (const std::int32_t position : positions) {
        if (position >= 1 && static_cast<std::size_t>(position) <= entry.Slots.size()) {
            ++entry.SlotsPurchaseHistory[entry.Slots[static_cast<std::size_t>(position) - 1]];
        }
    }
}

// Marks the welcome bonus complete for a player whose earlier purchases already use up its slots,
// so that it is never started for them. An existing entry means that it has started and counts its
// own purchases, so nothing is done.
void GemsInfoProvider::RunWelcomeBonusMigrationIfRequired() {
    const promotions::WelcomeBonusRubyConfig& welcomeBonus = PromotionsConfig().WelcomeBonusRuby;
    auto& shop = globalShop_;
    if (shop.ReadOnly().HasActiveGemPromotion(welcomeBonus.Id)) {
        return;
    }
    const promotions::ShopPromotionSegmentConfig* segment =
        PromotionsConfig().GetSegment(GetActiveSegment(welcomeBonus));
    if (segment == nullptr) {
        return;
    }
    // Only the completion flag is kept: the entry is built aside rather than saved and removed again.
    promotions::ShopPromotionData entry;
    entry.Slots = segment->Slots;
    entry.CrystalSlots = segment->CrystalSlots;
    ApplyPreviousSlotPurchasesToWelcomeBonus(entry);
    if (IsWelcomeBonusEntryComplete(entry)) {
        shop.ReadWrite().IsWelcomeBonusComplete = true;
        shop.RequestSave();
    }
}

void GemsInfoProvider::UpdateWelcomeBonusCompleteIfRequired() {
    auto& shop = globalShop_;
    const auto& saved = shop.ReadOnly();
    if (saved.IsWelcomeBonusComplete()) {
        return;
    }
    // The flag is kept apart from the entry, so the bonus stays complete after the entries are
    // cleared.
    const std::string& id = PromotionsConfig().WelcomeBonusRuby.Id;
    const promotions::ShopPromotionData* entry = id.empty() ? nullptr : saved.GetGemsPromotion(id);
    if (entry == nullptr || !IsWelcomeBonusEntryComplete(*entry)) {
        return;
    }
    shop.ReadWrite().IsWelcomeBonusComplete = true;
    shop.RequestSave();
}

// Every slot must have reached its own limit: with limits 1 and 2 and counts 1 and 1 the bonus
// goes on. An entry without slots counts as complete, since all_of over nothing is true.
bool GemsInfoProvider::IsWelcomeBonusEntryComplete(const promotions::ShopPromotionData& entry) const {
    return std::all_of(entry.Slots.begin(), entry.Slots.end(), [this, &entry](const std::string& slot) {
        return IsPurchaseLimitReached(slot, entry);
    });
}

void GemsInfoProvider::UpdateSlotPurchaseHistory(promotions::ShopPromotionData& entry,
                                                 const std::string& slotId) const {
    const auto& promotionGems = PromotionsConfig().Gems;
    const auto bought = promotionGems.find(slotId);
    // Purchases are matched by original shop slot. If p1 has original slot g1, buying either p1 or
    // g1 adds to p1, so the count goes on after the slot has fallen back to g1. It also lets
    // entries with different promotion slots for one shop slot count the same purchase.
    const std::string& originalSlotId =
        bought != promotionGems.end() ? bought->second.OriginalSlotId : slotId;
    for (const std::string& slot : entry.Slots) {
        const auto found = promotionGems.find(slot);
        if (found != promotionGems.end() && found->second.OriginalSlotId == originalSlotId) {
            ++entry.SlotsPurchaseHistory[slot];
            // Stops at the first match, so one purchase adds at most one to an entry.
            return;
        }
    }
}

bool GemsInfoProvider::IsPurchaseLimitReached(const std::string& slotId,
                                              const promotions::ShopPromotionData& entry) const {
    const auto& promotionGems = PromotionsConfig().Gems;
    const auto found = promotionGems.find(slotId);
    // A slot missing from the promotion table has limit 0 and so counts as reached even without
    // purchases; it cannot hold up the completion of the welcome bonus. With limit 2, counts 0 and
    // 1 are below it and 2 reaches it.
    const std::int32_t limit = found != promotionGems.end() ? found->second.PurchaseLimit : 0;
    const auto count = entry.SlotsPurchaseHistory.find(slotId);
    return (count != entry.SlotsPurchaseHistory.end() ? count->second : 0) >= limit;
}

std::string GemsInfoProvider::GetValidSlotId(const std::string& slotId,
                                             const promotions::ShopPromotionData& entry) const {
    const auto& promotionGems = PromotionsConfig().Gems;
    const auto found = promotionGems.find(slotId);
    // The table check is needed beside the limit check: an unknown slot counts as reached but has
    // no original slot to return, so its id is passed on unchanged and Item() resolves it.
    if (found != promotionGems.end() && IsPurchaseLimitReached(slotId, entry)) {
        return found->second.OriginalSlotId;
    }
    return slotId;
}

// Callers use the pointer at once and do not keep it, because a later update may clear or replace
// the entries.
const promotions::ShopPromotionData* GemsInfoProvider::ActiveEntry() const {
    const promotions::BaseShopPromotionConfig* config = active_.Config();
    return config != nullptr ? globalShop_.ReadOnly().GetGemsPromotion(config->Id) : nullptr;
}

}  // namespace tobrins::balance
