/*
 * Keeps a jar of gems that is filled in steps and paid out when bought. CheckUnlock starts the
 * first jar, AddGems raises it from Collecting through CollectingButCanBuy to Filled, and a
 * purchase pays it out and resets it. ResetToStart copies thresholds and gem amounts from the
 * config into the record, so a running jar keeps its terms when the config changes, whereas price,
 * bonus and product id are read from the config each time. Initialize loads the stored state, and
 * SetLateDependencies attaches the level and purchase streams.
 */
#include "meta/piggybank/PiggyBankService.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "common/CurrentEvent.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "config/PiggyBankConfig.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/AbTestData.h"
#include "userdata/GlobalRecords.h"
#include "userdata/ModeRecords.h"
#include "userdata/PersistentData.h"
#include "userdata/PiggyBankData.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::piggybank {
namespace {

using platform::log::Logger;

// Finds the text anywhere in the name and in any letter case. Only the name is lowered, so
// ABTestNamePrefix must itself be lower case. The lambda takes unsigned char because std::tolower
// is undefined for most negative values.
bool PiggyBankNameMatches(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(PiggyBankService::ABTestNamePrefix) != std::string::npos;
}

std::string_view PiggyBankStateName(PiggyBankState state) {
    switch (state) {
        case PiggyBankState::Locked:
            return "Locked";
        case PiggyBankState::Collecting:
            return "Collecting";
        case PiggyBankState::CollectingButCanBuy:
            return "CollectingButCanBuy";
        case PiggyBankState::Filled:
            return "Filled";
    }
    return "?";
}

}  // namespace

PiggyBankService::PiggyBankService() = default;

PiggyBankService::PiggyBankService(Configs configs, userdata::GlobalRecords& global, CriteriaValue criteria,
                                   userdata::ModeRecords& mode)
    : configs_(std::move(configs)), global_(&global), criteria_(std::move(criteria)), mode_(&mode) {}

PiggyBankService::~PiggyBankService() = default;

void PiggyBankService::Initialize() {
    if (global_ == nullptr) {
        return;
    }
    // Set directly and not through SetState, so loading neither saves nor announces a full jar
    // again. The cast goes by number, so the two PiggyBankState enums must keep matching values.
    state_.SetValue(static_cast<PiggyBankState>(global_->PiggybankData().ReadOnly().State()));
    CheckUnlock();
}

void PiggyBankService::SetLateDependencies(PiggyBankLateDependencies dependencies) {
    // The old subscriptions go first, so a repeated call does not leave two handlers for one
    // purchase.
    sceneSubscriptions_.Clear();
    late_ = std::move(dependencies);
    if (global_ == nullptr) {
        return;
    }
    if (MechanicsLocked()) {
        sceneSubscriptions_.Add(
            late_.levelLoadStream.Subscribe([this](const std::int32_t&) { CheckUnlock(); }));
    }
    if (late_.purchases != nullptr) {
        sceneSubscriptions_.Add(late_.purchases->PurchasedStream().Subscribe(
            [this](const std::string& definitionId) { OnPurchased(definitionId); }));
    }
}

void PiggyBankService::ClearLateDependencies() {
    sceneSubscriptions_.Clear();
    late_ = {};
}

std::optional<config::AbTestGroup> PiggyBankService::GetAbGroup() const {
    if (global_ == nullptr) {
        return std::nullopt;
    }
    for (const auto& [name, group] : global_->AbTestData().ReadOnly().Tests()) {
        if (!name.empty() && PiggyBankNameMatches(name)) {
            return group;
        }
    }
    return std::nullopt;
}

// Returns null when there is no matching test, no container or no entry for the group, so callers
// must test the result. The config belongs to the container; callers fetch it for each use and do
// not keep the pointer.
const config::PiggyBankConfig* PiggyBankService::GetConfig() const {
    const std::optional<config::AbTestGroup> group = GetAbGroup();
    if (!group) {
        Logger::Log("PiggyBankService> AB test with Name: piggybank not found");
        return nullptr;
    }
    const config::PiggyBankABConfigsContainer* configs = configs_ ? configs_() : nullptr;
    if (configs != nullptr) {
        if (const auto found = configs->find(*group); found != configs->end() && found->second != nullptr) {
            return found->second.get();
        }
    }
    Logger::Error("PiggyBankService> Config not found for group: {0}", config::ToString(*group));
    return nullptr;
}

bool PiggyBankService::CanBuy() const {
    const PiggyBankState state = state_.Value();
    return state == PiggyBankState::CollectingButCanBuy || state == PiggyBankState::Filled;
}

// Group and config are checked before the running jar, so a player who loses either is locked even
// in mid-collection. After that an unlocked jar returns early, because ResetToStart would empty
// it.
void PiggyBankService::CheckUnlock() {
    const std::optional<config::AbTestGroup> group = GetAbGroup();
    if (!group) {
        Logger::Log("PiggyBankService> Can't get AB test group");
        SetState(PiggyBankState::Locked);
        return;
    }
    if (*group == config::AbTestGroup::A) {
        Logger::Log("PiggyBankService> For group A functional is not available");
        SetState(PiggyBankState::Locked);
        return;
    }
    const config::PiggyBankConfig* config = GetConfig();
    if (config == nullptr) {
        SetState(PiggyBankState::Locked);
        return;
    }
    if (MechanicsUnlocked()) {
        return;
    }
    // With an UnlockLevel of 10, a stored level of 8 gives 9 and waits, while 9 gives 10 and
    // starts the jar. mode_ needs no null test: a group is found only when global_ is set, and the
    // same constructor sets both.
    if (mode_->Persistent().ReadOnly().Level() + 1 < config->UnlockLevel) {
        return;
    }
    Logger::Log("PiggyBankService> Start with ab group: {0};", config::ToString(*group));
    ResetToStart();
}

// Starts a new jar, both at the unlock and after a purchase. The thresholds must be in the record
// before AddGems, which caps by them. Collecting must also come first, since AddGems may raise the
// state further and setting Collecting afterwards would undo that.
void PiggyBankService::ResetToStart() {
    const config::PiggyBankConfig* config = GetConfig();
    if (config == nullptr) {
        SetState(PiggyBankState::Locked);
        return;
    }
    auto& proxy = global_->PiggybankData();
    {
        userdata::PiggyBankData& data = proxy.ReadWrite();
        data.CurrentValue = 0;
        data.MaximumThreshold = config->MaximumThreshold;
        data.MinimumThreshold = config->MinimumThreshold;
        data.GemsCountForMiningEntityInEvent = config->GemsCountForMiningEntityInEvent;
        data.GemsCountForMiningEntityInMain = config->GemsCountForMiningEntityInMain;
    }
    std::string segmentId;
    std::int32_t startGems = 0;
    // The first segment whose range holds the player's value wins, so the order of
    // SegmentedContent decides between overlapping ranges. Without a criteria_ callback the value
    // is 0, and without a match the jar starts with no gems.
    for (const config::PiggyBankSegmentationItem& item : config->SegmentedContent) {
        const double value = criteria_ ? criteria_(item.Criteria.Type, item.Criteria.Count) : 0.0;
        if (item.Criteria.GetRange().InRange(value)) {
            segmentId = item.Id;
            startGems = item.Content.StartGemsCount;
            break;
        }
    }
    {
        userdata::PiggyBankData& data = proxy.ReadWrite();
        data.SegmentId = segmentId;
        data.InitialGemCountForAnalytics = startGems;
    }
    proxy.RequestSave();
    SetState(PiggyBankState::Collecting);
    Logger::Log("PiggyBankService> Reset piggy bank. Start value: {0}", startGems);
    if (startGems > 0) {
        AddGems(startGems);
    }
    proxy.ReadWrite().IsFilledPiggyBankWindowShown = false;
}

void PiggyBankService::TryAddGems() {
    if (global_ == nullptr) {
        return;
    }
    const auto& data = global_->PiggybankData().ReadOnly();
    const bool main = common::CurrentEvent::IsMainMode();
    AddGems(main ? data.GemsCountForMiningEntityInMain() : data.GemsCountForMiningEntityInEvent());
}

void PiggyBankService::AddGems(std::int32_t count) {
    if (!CanBeFilled()) {
        return;
    }
    auto& proxy = global_->PiggybankData();
    userdata::PiggyBankData& data = proxy.ReadWrite();
    // A negative count from a broken record or config would empty the jar: it takes none.
    const std::int64_t sum = static_cast<std::int64_t>(data.CurrentValue) + std::max(count, 0);
    // The sum is 64-bit so that it cannot overflow before the cap. With 95 stored, a maximum of
    // 100 and 10 added, the sum is 105 and 100 is kept.
    data.CurrentValue = static_cast<std::int32_t>(std::min<std::int64_t>(sum, data.MaximumThreshold));
    const std::int32_t current = data.CurrentValue;
    const std::int32_t minimum = data.MinimumThreshold;
    const std::int32_t maximum = data.MaximumThreshold;
    proxy.RequestSave();
    Logger::Log("PiggyBankService> Gems added: {0}; Current value: {1}; In main mode: {2};", count, current,
                common::CurrentEvent::IsMainMode() ? "True" : "False");
    // Filled is tested first, because a full jar normally passes the minimum too. With a minimum
    // of 50 and a maximum of 100, 45 plus 10 gives CollectingButCanBuy; below the minimum the
    // state stays as it is.
    if (sum >= maximum) {
        SetState(PiggyBankState::Filled);
    } else if (current >= minimum) {
        SetState(PiggyBankState::CollectingButCanBuy);
    }
}

// Writes the record before state_, so a subscriber that reads the record finds the new state
// there. Setting the current state again does nothing, which spares a save when CheckUnlock
// repeats Locked.
void PiggyBankService::SetState(PiggyBankState state) {
    if (state_.Value() == state) {
        return;
    }
    if (global_ != nullptr) {
        auto& proxy = global_->PiggybankData();
        proxy.ReadWrite().State = static_cast<userdata::PiggyBankState>(state);
        proxy.RequestSave();
    }
    state_.SetValue(state);
    // The flag is raised before the message, so a jar is announced at most once; ResetToStart
    // lowers it for the next one.
    if (state == PiggyBankState::Filled && global_ != nullptr &&
        !global_->PiggybankData().ReadOnly().IsFilledPiggyBankWindowShown()) {
        global_->PiggybankData().ReadWrite().IsFilledPiggyBankWindowShown = true;
        NotifyFilledSendMessage();
    }
    if (global_ != nullptr) {
        const auto& data = global_->PiggybankData().ReadOnly();
        Logger::Log("PiggyBankService> State changed: {0}; Min for buy/max values: {1}/{2};",
                    PiggyBankStateName(state), data.MinimumThreshold(), data.MaximumThreshold());
    }
}

// Only starts the purchase. The payout comes later, when PurchasedStream reports the product to
// OnPurchased, so the jar is not touched here.
void PiggyBankService::TryBuyPiggyBank() {
    if (global_ == nullptr) {
        return;
    }
    const config::PiggyBankConfig* config = GetConfig();
    if (config == nullptr) {
        Logger::Error("PiggyBankService> TryBuyPiggyBank Config not found");
        return;
    }
    if (!CanBuy() || late_.purchases == nullptr) {
        return;
    }
    late_.purchases->TryBuy(global_->PiggybankData().ReadOnly().SegmentId().value_or(std::string()),
                            config->DefinitionId());
}

std::string PiggyBankService::GetIapPrice() const {
    if (late_.purchases == nullptr) {
        return {};
    }
    return late_.purchases->GetIapPrice(DefinitionId());
}

float PiggyBankService::GetConfigPrice() const {
    // global_ is tested first to keep GetConfig from logging a missing test on a service without
    // records.
    const config::PiggyBankConfig* config = global_ != nullptr ? GetConfig() : nullptr;
    return config != nullptr ? config->Price : 0.0f;
}

std::int32_t PiggyBankService::Bonus() const {
    const config::PiggyBankConfig* config = global_ != nullptr ? GetConfig() : nullptr;
    return config != nullptr ? config->Bonus : 0;
}

std::string PiggyBankService::DefinitionId() const {
    const config::PiggyBankConfig* config = global_ != nullptr ? GetConfig() : nullptr;
    return config != nullptr ? config->DefinitionId() : std::string();
}

void PiggyBankService::OnPurchased(const std::string& definitionId) {
    const config::PiggyBankConfig* config = GetConfig();
    if (config == nullptr || definitionId != config->DefinitionId()) {
        // Only the bank's own product breaks it: a purchase routed here for another product must
        // not pay the jar out.
        Logger::Error("PiggyBankService> A purchase of \"{0}\" is not the piggy bank's product; ignored",
                      definitionId);
        return;
    }
    BreakTheBank();
}

// A missing giver stops the payout before anything changes, and the amount is read before
// ResetToStart zeroes it. A jar of 80 with a purchase count of 2 pays 80, raises the count to 3
// and starts again from the segment's gems. OnPurchased has already found the config, without
// which ResetToStart would leave the old gems in the record.
void PiggyBankService::BreakTheBank() {
    if (late_.resourceGiver == nullptr) {
        Logger::Error("PiggyBankService> No resource giver to pay the piggy bank out");
        return;
    }
    auto& proxy = global_->PiggybankData();
    const std::int32_t amount = proxy.ReadOnly().CurrentValue();
    late_.resourceGiver->GiveHard(userdata::ResourceGiverData{platform::numeric::BigInteger(amount),
                                                              PaymentSource, std::nullopt, true});
    proxy.ReadWrite().PurchaseCountForAnalytics += 1;
    ResetToStart();
    // The gems, the count and the new jar reach the disk in one batch before anyone hears of the
    // purchase: a kill after this point cannot pay the jar twice, nor lose it.
    proxy.ForceSave();
    NotifyBought();
    NotifyAfterBought();
}

}  // namespace tobrins::meta::piggybank
