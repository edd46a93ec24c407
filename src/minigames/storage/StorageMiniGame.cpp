/*
 * Runs the storage game: it draws prizes, charges for taps, pays what was won, saves the state and
 * drives the visualiser. A tap goes from OnElementClicked through OpenElementAt, where boosters
 * open further cells, to GiveAllRewards and SaveNow, and then PresentTap shows a result that is
 * already settled. The methods share data_, which is saved as JSON, and the ultimate prize config
 * and chance formula derived from it and the configuration, which are renewed when data_ is
 * replaced. Input stays blocked while a tap is animated or a field is exchanged.
 */
#include "minigames/storage/StorageMiniGame.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "analytics/StorageMiniGameEvents.h"
#include "balance/IStorageMiniGameFormulaInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/MiniGameData.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "meta/StorageMiniGameConfig.h"
#include "minigames/IMiniGameJettonsSection.h"
#include "minigames/MiniGameStateChanged.h"
#include "minigames/storage/IStorageMiniGameVisualiser.h"
#include "minigames/storage/IStorageRewardPopups.h"
#include "platform/log/Logger.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/task/Waits.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::minigames::storage {

namespace {

using platform::numeric::BigInteger;
using Prize = meta::StorageMiniGameRewardConfig;
using RewardKind = config::UniversalRewardType;

// The kind's name as the configs write it ("Gem", "DynamiteBundle").
std::string StorageKindName(config::UniversalRewardType kind) {
    // NameOf gives a null pointer for a value it has no name for; the number then stands in, so a
    // log line still shows which kind it was.
    const std::string* name =
        platform::reflect::EnumInfoOf<config::UniversalRewardType>().NameOf(static_cast<std::int64_t>(kind));
    return name != nullptr ? *name : std::to_string(static_cast<int>(kind));
}

const platform::log::FeatureLog& StorageGameLog() {
    static const platform::log::FeatureLog log("StorageMiniGame");
    return log;
}

// A weight that is not a positive finite number draws nothing.
float StorageWeight(float weight) {
    // NaN, infinity and negative results of a formula become 0 here, since one of them in the sum
    // would spoil the draw for all the other prizes.
    return std::isfinite(weight) && weight > 0.0f ? weight : 0.0f;
}

std::int32_t StorageCountOf(const std::vector<std::int32_t>& history, std::int32_t value) {
    return static_cast<std::int32_t>(std::count(history.begin(), history.end(), value));
}

// Index of the item drawn with probability weight / sum; none when the weights add up to 0.
std::optional<std::size_t> StorageDraw(const std::vector<float>& weights, double random) {
    // Walks the running sum until it passes random * sum. Weights 1, 0, 3 and random 0.5 give sum
    // 4 and target 2: the running sum is 1 after the first, the second is skipped, and 4 after the
    // third passes 2, so index 2 is drawn.
    double sum = 0.0;
    for (const float weight : weights) {
        sum += weight;
    }
    if (sum <= 0.0) {
        return std::nullopt;
    }
    const double target = std::clamp(random, 0.0, 1.0) * sum;
    double running = 0.0;
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0f) {
            continue;
        }
        last = i;
        running += weights[i];
        if (target < running) {
            return i;
        }
    }
    // Reached when random is 1, as the target then equals the sum and no running sum is greater.
    // The last item with a positive weight is taken, so an item of weight 0 is not drawn even
    // here.
    return last;
}

platform::task::Task<> StorageNoPopup() {
    co_return;
}

}  // namespace

// boosters_ reads services_, not the parameter that was moved from, so services_ must be declared
// before boosters_ in the class.
StorageMiniGame::StorageMiniGame(StorageMiniGameServices services)
    : services_(std::move(services)), boosters_(services_.Random) {}

StorageMiniGame::~StorageMiniGame() = default;

// The discount is rounded down and the price never falls below 1. With an OpenCost of 10, a
// discount of 2.7 gives 8 and a discount of 12 gives 1.
BigInteger StorageMiniGame::Cost() const {
    const float discount = services_.JettonsDiscount ? services_.JettonsDiscount() : 0.0f;
    BigInteger whole{0};
    if (std::isfinite(discount) && discount > 0.0f) {
        // The cap keeps the cast defined: a float above the int64 range, about 9.2e18, could not
        // be converted.
        whole = BigInteger(static_cast<std::int64_t>(std::floor(std::min(discount, 1.0e18f))));
    }
    BigInteger cost = data_.OpenCost - whole;
    return cost < BigInteger(1) ? BigInteger(1) : cost;
}

IMiniGameVisualiser* StorageMiniGame::Visualiser() const {
    return visualiser_;
}

platform::reactive::ReadOnlyReactiveProperty<bool> StorageMiniGame::NeedsInputBlock() const {
    return needsInputBlock_;
}

// Does nothing once the game is disposed. A missing visualiser or prize element is reported as
// std::logic_error with the requested flag in its text, and the property has already changed by
// then. The prize element gets the opposite value: blocking makes it not interactable.
void StorageMiniGame::SetIsInputBlocked(bool value) {
    if (isDisposed_) {
        return;
    }
    needsInputBlock_.SetValue(value);
    const char* flag = value ? "True" : "False";
    if (visualiser_ == nullptr) {
        throw std::logic_error(std::string("PRUVO2-3727 _visualiser == null ") + flag);
    }
    if (!visualiser_->HasUltimatePrizeElement()) {
        throw std::logic_error(std::string("PRUVO2-3727 _visualiser.UltimatePrizeElementView == null ") +
                               flag);
    }
    visualiser_->SetUltimatePrizeElementInteractable(!value);
}

std::pair<std::int32_t, std::int32_t> StorageMiniGame::GetFieldDimensions() const {
    return {data_.Field.Columns(), data_.Field.Rows()};
}

// Returns a reference, so the zero used when there is no jettons provider has to be static to
// outlive the call.
const BigInteger& StorageMiniGame::JettonBalance() const {
    static const BigInteger none{0};
    return services_.Jettons != nullptr ? services_.Jettons->JettonReadOnly().Value() : none;
}

bool StorageMiniGame::IsBreakable(common::Int2 position) const {
    // IsOpen answers true outside the field, so such a position is not breakable.
    return !data_.Field.IsOpen(position) && JettonBalance() >= Cost();
}

// Replaces the state with a fresh closed field and saves it. The order matters: the histories and
// the field number must be taken from data_ before it is overwritten, and the ultimate prize must
// be drawn before its config is looked up. Without a configuration the field has no elements.
platform::task::Task<> StorageMiniGame::New() {
    // Taps and SetIsInputBlocked do nothing while this mark is set, so a new field has to clear
    // it.
    isDisposed_ = false;
    StorageMiniGameData next;
    const meta::StorageMiniGameConfig* config = services_.Config;
    next.OpenCost = config != nullptr ? config->Cost : BigInteger(0);
    next.Field =
        StorageField::Closed(config != nullptr ? config->Columns : 0, config != nullptr ? config->Rows : 0);
    next.BasicPrizeHistory = std::move(data_.BasicPrizeHistory);
    next.UltimatePrizeHistory = std::move(data_.UltimatePrizeHistory);
    data_.FieldId += 1;
    next.FieldId = data_.FieldId;
    data_ = std::move(next);
    // Drawn against the carried history.
    data_.UltimatePrize = DetermineUltimatePrize();
    // Forgets the parsed formula, so the next UltimateChance call parses the configuration's text
    // again.
    ultimateChance_ = nullptr;
    SetUltimateRewardConfigValue();
    co_await Save();
}

// The ultimate prize config is not read from the record but looked up again from the loaded
// UltimatePrize, so that lookup has to follow the read.
platform::task::Task<> StorageMiniGame::Load() {
    const std::optional<std::string>& json = services_.MiniGameRecord->ReadOnly().JsonData();
    data_ = ReadStorageMiniGameData(json.value_or(std::string()));
    ultimateChance_ = nullptr;
    SetUltimateRewardConfigValue();
    co_return;
}

// Runs without suspending, which lets OnElementClicked keep payment and saving in one step. The
// record has to be filled before the save is called, or the previous state would be saved.
void StorageMiniGame::SaveNow() {
    balance::MiniGameData& record = services_.MiniGameRecord->ReadWrite();
    record.JsonData = WriteStorageMiniGameData(data_);
    record.MiniGameType = common::MiniGameType::Storage;
    // A tap changes more than this record, such as the jettons and the prizes paid, so the
    // callback that saves all changes is preferred. ForceSave on the record is the fallback when
    // no callback is given.
    if (services_.SaveAllChanged) {
        services_.SaveAllChanged();
    } else {
        services_.MiniGameRecord->ForceSave();
    }
}

platform::task::Task<> StorageMiniGame::Save() {
    SaveNow();
    co_return;
}

platform::task::Task<> StorageMiniGame::Clear() {
    if (visualiser_ != nullptr) {
        visualiser_->ClearField();
    }
    co_return;
}

// Shows the visualiser kept by SetVisualiser, not the argument, so SetVisualiser has to be called
// first; without it the call ends after renewing the prize config.
platform::task::Task<> StorageMiniGame::Visualise(IMiniGameVisualiser& visualiser) {
    (void)visualiser;
    ultimateChance_ = nullptr;
    SetUltimateRewardConfigValue();
    if (visualiser_ == nullptr) {
        co_return;
    }
    co_await visualiser_->ShowField(*this);
}

// A visualiser of another kind is logged and dropped, and the one set before stays in use.
void StorageMiniGame::SetVisualiser(IMiniGameVisualiser& visualiser) {
    auto* storage = dynamic_cast<IStorageMiniGameVisualiser*>(&visualiser);
    if (storage == nullptr) {
        StorageGameLog().Error("Incorrect visualiser for storage mini game provided.");
        return;
    }
    visualiser_ = storage;
}

// Parses the drop formula on first use and keeps it until New, Load or Visualise resets it. A
// formula that can't be parsed, or a missing service, is replaced by a constant 0, so no ultimate
// prize drops and the parse isn't tried again at each opening.
float StorageMiniGame::UltimateChance() {
    if (!ultimateChance_) {
        if (services_.StorageFormulas != nullptr && services_.Config != nullptr) {
            ultimateChance_ = services_.StorageFormulas->ParseUltimatePrizeDropChance(
                services_.Config->UltimatePrizeDropFormula);
        }
        if (!ultimateChance_) {
            ultimateChance_ = [](float, float) { return 0.0f; };
        }
    }
    // In this history 0 stands for an ultimate opening and 1 for a basic one. After 1, 1, 0, 1 the
    // formula gets 1 and 4.
    const float given = static_cast<float>(StorageCountOf(data_.TemporaryPrizeHistory, 0));
    const float length = static_cast<float>(data_.TemporaryPrizeHistory.size());
    return ultimateChance_(given, length);
}

std::vector<OpenResult> StorageMiniGame::OpenElementAt(common::Int2 position) {
    std::vector<OpenResult> results;
    OpenInto(position, results);
    return results;
}

// Opens one cell and then, depth first, the cells its booster hits, adding each result before
// those it causes. A cell is marked open before anything is drawn, so the recursion ends after at
// most one visit per closed cell. Results come out in the order the animations play them.
void StorageMiniGame::OpenInto(common::Int2 position, std::vector<OpenResult>& results) {
    // A hit listed for opening may have been opened meanwhile by a booster deeper in the chain; it
    // then gives no second prize.
    if (data_.Field.IsOpen(position)) {
        return;
    }
    data_.Field.SetOpened(position);
    // Read before this opening joins the temporary history, so the chance depends on earlier
    // openings alone.
    const float chance = UltimateChance();
    // Without a random source the roll is 1.0, which a chance of up to 1 can't beat, so the
    // opening is basic. With a chance of 0.25, a roll of 0.2 wins the ultimate prize and 0.3
    // doesn't.
    const double roll = services_.Random ? services_.Random() : 1.0;
    bool ultimate = std::isfinite(chance) && roll < static_cast<double>(chance);
    if (ultimate && !ultimateRewardConfig_) {
        // Nothing to win: the opening is a basic one.
        StorageGameLog().Error(
            "An ultimate opening without an ultimate prize; a basic prize is drawn instead.");
        ultimate = false;
    }
    if (ultimate) {
        data_.IsUltimatePrizeCollected = true;
    }
    data_.TemporaryPrizeHistory.push_back(ultimate ? 0 : 1);
    OpenResult result;
    result.Position = position;
    result.IsUltimate = ultimate;
    result.RewardConfig = ultimate ? ultimateRewardConfig_ : DetermineBasicPrize();
    const std::int32_t maxHistory = services_.Config != nullptr ? services_.Config->MaxHistoryLength : 0;
    // An opening without a prize leaves the long histories as they are, though it still counts in
    // the temporary one.
    if (result.RewardConfig) {
        AppendPrizeHistory(data_, ultimate, result.RewardConfig->TypeNumber, maxHistory);
        if (BoosterPositionsProvider::IsBooster(result.RewardConfig->RewardType)) {
            result.BoosterExplosions =
                boosters_.GetBoosterPositions(data_, position, result.RewardConfig->RewardType);
            // Both lists are kept because the blast covers all hit cells while only the closed
            // ones open. A bundle at (2, 2) beside an open (1, 2) lists four explosions and three
            // cells to open.
            for (const common::Int2 hit : result.BoosterExplosions) {
                if (!data_.Field.IsOpen(hit)) {
                    result.BoosterOpened.push_back(hit);
                }
            }
        }
    }
    // Copied before result is moved into the list. A reference into results would not do either,
    // since the recursion adds to that vector and may reallocate it.
    const std::vector<common::Int2> next = result.BoosterOpened;
    results.push_back(std::move(result));
    for (const common::Int2 hit : next) {
        OpenInto(hit, results);
    }
}

// Weighs each basic prize by its own formula, which gets how often the prize occurs in the history
// and the history's length, and then draws one. The result is empty when there is no configuration
// or all weights are 0.
std::optional<Prize> StorageMiniGame::DetermineBasicPrize() {
    if (services_.Config == nullptr) {
        StorageGameLog().Error("Couldn't determine basic prize.");
        return std::nullopt;
    }
    std::vector<float> weights;
    const auto& prizes = services_.Config->BasicPrizes;
    for (const Prize& prize : prizes) {
        float weight = 0.0f;
        if (services_.StorageFormulas != nullptr) {
            if (const auto chance = services_.StorageFormulas->ParseDropChance(prize.DropChanceFormula)) {
                weight = chance(static_cast<float>(StorageCountOf(data_.BasicPrizeHistory, prize.TypeNumber)),
                                static_cast<float>(data_.BasicPrizeHistory.size()));
            }
        }
        // A prize without a usable formula still adds its 0, because the drawn index is used on
        // prizes and both lists must stay in step.
        weights.push_back(StorageWeight(weight));
    }
    const auto index = StorageDraw(weights, services_.Random ? services_.Random() : 0.0);
    if (!index) {
        StorageGameLog().Error("Couldn't determine basic prize.");
        return std::nullopt;
    }
    return prizes[*index];
}

// Draws as DetermineBasicPrize does, but from the ultimate prizes and their history, and returns
// the type number to be kept in data_. On failure it returns 0, which SetUltimateRewardConfigValue
// then looks up like any other number.
std::int32_t StorageMiniGame::DetermineUltimatePrize() {
    if (services_.Config == nullptr) {
        StorageGameLog().Error("Couldn't determine ultimate prize.");
        return 0;
    }
    std::vector<float> weights;
    const auto& prizes = services_.Config->UltimatePrizes;
    for (const Prize& prize : prizes) {
        float weight = 0.0f;
        if (services_.StorageFormulas != nullptr) {
            if (const auto chance = services_.StorageFormulas->ParseDropChance(prize.DropChanceFormula)) {
                weight =
                    chance(static_cast<float>(StorageCountOf(data_.UltimatePrizeHistory, prize.TypeNumber)),
                           static_cast<float>(data_.UltimatePrizeHistory.size()));
            }
        }
        weights.push_back(StorageWeight(weight));
    }
    const auto index = StorageDraw(weights, services_.Random ? services_.Random() : 0.0);
    if (!index) {
        StorageGameLog().Error("Couldn't determine ultimate prize.");
        return 0;
    }
    return prizes[*index].TypeNumber;
}

// Picks evenly among the basic prizes that are not boosters, ignoring the drop formulas and
// leaving the histories alone.
std::optional<Prize> StorageMiniGame::GetRandomBasicPrize() {
    std::vector<const Prize*> plain;
    if (services_.Config != nullptr) {
        for (const Prize& prize : services_.Config->BasicPrizes) {
            if (!BoosterPositionsProvider::IsBooster(prize.RewardType)) {
                plain.push_back(&prize);
            }
        }
    }
    if (plain.empty()) {
        StorageGameLog().Error("Couldn't determine random basic prize.");
        return std::nullopt;
    }
    const double roll = std::clamp(services_.Random ? services_.Random() : 0.0, 0.0, 1.0);
    // With 4 prizes a roll of 0.6 gives 2.4 and so index 2. A roll of 1.0 would give 4, one past
    // the end, which the minimum turns into 3.
    const auto index =
        std::min(plain.size() - 1, static_cast<std::size_t>(roll * static_cast<double>(plain.size())));
    return *plain[index];
}

// Finds the config whose TypeNumber matches the drawn ultimate prize. If none matches, for example
// after the configuration changed under a saved field, the first ultimate prize is used and the
// mismatch is logged, while data_.UltimatePrize keeps its number. With no ultimate prizes at all
// the config stays empty, which OpenInto handles by drawing a basic prize.
void StorageMiniGame::SetUltimateRewardConfigValue() {
    ultimateRewardConfig_.reset();
    if (services_.Config == nullptr) {
        return;
    }
    const auto& prizes = services_.Config->UltimatePrizes;
    for (const Prize& prize : prizes) {
        if (prize.TypeNumber == data_.UltimatePrize) {
            ultimateRewardConfig_ = prize;
            return;
        }
    }
    if (!prizes.empty()) {
        ultimateRewardConfig_ = prizes.front();
    }
    std::string available;
    for (const Prize& prize : prizes) {
        available += std::to_string(prize.TypeNumber) + "; ";
    }
    StorageGameLog().Error(
        "Error in StorageMiniGame.Visualise method: _ultimateRewardConfig is null!\nUltimatePrizes not "
        "contains "
        "config.TypeNumber == _data.UltimatePrize!\nCount: {}\n\nAdditionalInfo:\nRequired type number = {}\n"
        "Available type numbers = {}",
        prizes.size(), data_.UltimatePrize, available);
}

void StorageMiniGame::SendRewardEvent(analytics::StorageMiniGameRewardReceivedEventData data) const {
    if (services_.Events == nullptr) {
        return;
    }
    // Filled in here for all reward events. GiveReward calls this after paying, so a jetton prize
    // is already granted when the balance is read.
    data.FieldId = data_.FieldId;
    data.CoinsCurrency = JettonBalance();
    services_.Events->OnRewardReceived(data);
}

// Pays the results of one tap at once and returns their popups to be shown later, with any
// ultimate prize after the others.
std::vector<StorageMiniGame::RewardPopup> StorageMiniGame::GiveAllRewards(
    const std::vector<OpenResult>& results) {
    std::vector<const OpenResult*> ordered;
    for (const OpenResult& result : results) {
        ordered.push_back(&result);
    }
    // Sorts pointers, so results itself keeps the opening order that the animations need. Openings
    // A, ultimate, B are paid as A, B, ultimate; the stable version keeps A before B.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const OpenResult* result) { return !result->IsUltimate; });
    std::vector<RewardPopup> popups;
    for (const OpenResult* result : ordered) {
        if (!result->RewardConfig) {
            continue;
        }
        // A booster's effect was already carried out in OpenInto, so it is reported but neither
        // paid nor given a popup.
        if (BoosterPositionsProvider::IsBooster(result->RewardConfig->RewardType)) {
            analytics::StorageMiniGameRewardReceivedEventData event;
            event.Type = analytics::StorageMiniGameRewardReceivedEventData::RewardType::Booster;
            event.RewardTypeName =
                balance::UniversalRewardTypeExtensions::ToAnalyticsName(result->RewardConfig->RewardType);
            event.Amount = BigInteger(1);
            SendRewardEvent(std::move(event));
            continue;
        }
        popups.push_back(GiveReward(*result->RewardConfig, result->IsUltimate));
    }
    return popups;
}

// Grants the prize immediately, sends its event and returns a function that opens the popup later.
// That function runs after this call has returned, so it must own its data: the popup lambdas
// capture by value, and the helpers that capture by reference are used only inside this call.
StorageMiniGame::RewardPopup StorageMiniGame::GiveReward(const Prize& prize, bool isUltimate) {
    const StoragePrizeServices& pay = services_.Prizes;
    IStorageRewardPopups* popups = services_.RewardPopups;
    analytics::StorageMiniGameRewardReceivedEventData event;
    event.Type = isUltimate ? analytics::StorageMiniGameRewardReceivedEventData::RewardType::Ultimate
                            : analytics::StorageMiniGameRewardReceivedEventData::RewardType::Basic;
    event.RewardTypeName = balance::UniversalRewardTypeExtensions::ToAnalyticsName(prize.RewardType);
    const auto value = [&]() -> BigInteger {
        if (services_.RewardFormulas == nullptr) {
            return BigInteger(0);
        }
        const auto formula = services_.RewardFormulas->ParseResourceValueFormula(prize.ValueFormula);
        return formula ? formula() : BigInteger(0);
    };
    const auto itemsPopup = [popups](std::vector<StorageRewardPopupItem> items) -> RewardPopup {
        if (popups == nullptr) {
            return StorageNoPopup;
        }
        // The task gets its own copy of the items, so it doesn't depend on the lambda staying
        // alive while the popup is open.
        return [popups, items = std::move(items)]() { return popups->ShowItems(items); };
    };
    const auto resourceItem = [](RewardKind kind, const BigInteger& amount, std::string sprite) {
        StorageRewardPopupItem item;
        item.ItemKind = StorageRewardPopupItem::Kind::Resource;
        item.RewardType = kind;
        item.Amount = amount;
        item.SpriteKey = std::move(sprite);
        return item;
    };

    RewardPopup popup = StorageNoPopup;
    switch (prize.RewardType) {
        case RewardKind::Gem:
        case RewardKind::Elixir:
        case RewardKind::Jetton:
        case RewardKind::Crystal: {
            // Evaluated once, so the amount paid, shown and reported is the same number even if
            // the formula's result changes later.
            const BigInteger amount = value();
            std::string sprite;
            if (prize.RewardType == RewardKind::Gem) {
                if (pay.GiveGems)
                    pay.GiveGems(amount);
                sprite = "gem_openchest_icon";
            } else if (prize.RewardType == RewardKind::Elixir) {
                if (pay.GiveElixir)
                    pay.GiveElixir(amount);
                sprite = "elixir_openchest_icon";
            } else if (prize.RewardType == RewardKind::Jetton) {
                if (pay.GiveJettons)
                    pay.GiveJettons(amount);
                sprite = "jettons_openchest_icon";
            } else {
                if (pay.GiveCrystals)
                    pay.GiveCrystals(amount);
                sprite = "crystal_openchest_icon";
            }
            event.Amount = amount;
            popup = itemsPopup({resourceItem(prize.RewardType, amount, std::move(sprite))});
            break;
        }
        case RewardKind::Chest: {
            event.Amount = BigInteger(1);
            // For chests the event carries the chest id in place of the general reward type name.
            event.RewardTypeName = prize.ChestId;
            if (pay.GiveChest) {
                meta::chests::ChestOpenData chest = pay.GiveChest(prize.ChestId);
                if (popups != nullptr) {
                    // The popup replays the data returned by the payment, so it doesn't open the
                    // chest a second time.
                    popup = [popups, chest = std::move(chest)]() { return popups->ShowChest(chest); };
                }
            }
            break;
        }
        case RewardKind::Worker: {
            std::int32_t level = 0;
            if (services_.RewardFormulas != nullptr) {
                if (const auto formula =
                        services_.RewardFormulas->ParseWorkerLevelFormula(prize.ValueFormula)) {
                    level = formula();
                }
            }
            if (!pay.SpawnWorkerBarrel || !pay.SpawnWorkerBarrel(level)) {
                StorageGameLog().Warning("Couldn't spawn worker barrel.");
            }
            event.Amount = BigInteger(1);
            StorageRewardPopupItem item;
            item.ItemKind = StorageRewardPopupItem::Kind::Worker;
            item.RewardType = RewardKind::Worker;
            item.Amount = BigInteger(level);
            item.SpriteKey = "worker_openchest_icon";
            item.NameKey = "Worker";
            popup = itemsPopup({std::move(item)});
            break;
        }
        case RewardKind::TimePotion: {
            const BigInteger amount = value();
            // An amount too large for int64 or below 0 becomes 0 seconds.
            const std::int64_t seconds = amount.FitsInt64() ? std::max<std::int64_t>(amount.ToInt64(), 0) : 0;
            if (pay.AccelerateTime)
                pay.AccelerateTime(seconds);
            event.Amount = BigInteger(1);
            if (popups != nullptr) {
                std::string icon = GetPrizeIconKey(prize);
                std::string text = services_.TimeText ? services_.TimeText(seconds) : std::to_string(seconds);
                popup = [popups, seconds, icon = std::move(icon), text = std::move(text)]() {
                    return popups->ShowTimePotion(seconds, icon, text);
                };
            }
            break;
        }
        case RewardKind::RandomCard: {
            const BigInteger amount = value();
            const std::int32_t count =
                amount.FitsInt32() ? std::max(static_cast<std::int32_t>(amount.ToInt64()), 0) : 0;
            std::vector<StorageRewardPopupItem> items;
            if (pay.RollRandomCards) {
                // The roll yields pairs of card id and copies; each pair is paid separately and
                // becomes one item of a shared popup.
                for (const auto& [cardId, copies] :
                     pay.RollRandomCards(count, data_.RandomCardsDropHistory)) {
                    if (pay.GiveCard)
                        pay.GiveCard(cardId, copies);
                    StorageRewardPopupItem item;
                    item.ItemKind = StorageRewardPopupItem::Kind::Card;
                    item.RewardType = RewardKind::RandomCard;
                    item.Amount = BigInteger(copies);
                    item.CardId = cardId;
                    items.push_back(std::move(item));
                }
            }
            event.Amount = amount;
            popup = itemsPopup(std::move(items));
            break;
        }
        case RewardKind::RandomScroll: {
            const BigInteger amount = value();
            std::vector<StorageRewardPopupItem> items;
            if (pay.SplitScrolls) {
                // The total is split into typed portions, and each portion is paid and shown with
                // its own icon and title.
                for (const StoragePrizeServices::TypedScrolls& scrolls : pay.SplitScrolls(amount)) {
                    if (pay.GiveScrolls)
                        pay.GiveScrolls(scrolls);
                    StorageRewardPopupItem item;
                    item.ItemKind = StorageRewardPopupItem::Kind::Resource;
                    item.RewardType = RewardKind::Scroll;
                    item.Amount = scrolls.Amount;
                    item.SpriteKey = scrolls.IconKey;
                    item.NameKey = scrolls.TitleKey;
                    items.push_back(std::move(item));
                }
            }
            event.Amount = amount;
            event.RewardTypeName = "scroll";
            popup = itemsPopup(std::move(items));
            break;
        }
        default: {
            // Nothing is paid for an unknown type. The event still goes out with amount 0, and the
            // popup remains the one that shows nothing.
            StorageGameLog().Error("Unsupported prize type {}", StorageKindName(prize.RewardType));
            event.Amount = BigInteger(0);
            break;
        }
    }
    SendRewardEvent(std::move(event));
    return popup;
}

// Handles a tap in three stages: check and block input, fly the jettons, then charge and open. The
// flight suspends this coroutine, so conditions checked before it are checked again afterwards.
platform::task::Task<> StorageMiniGame::OnElementClicked(std::int32_t i, std::int32_t j) {
    if (needsInputBlock_.Value() || isDisposed_ || visualiser_ == nullptr) {
        co_return;
    }
    const common::Int2 position{i, j};
    // Fixed for the whole tap: the later check and the charge use this price even if the discount
    // changes during the flight.
    const BigInteger cost = Cost();
    // Cost() is at least 1 and a missing jettons provider counts as balance 0, so passing this
    // check also means that services_.Jettons is not null.
    if (JettonBalance() < cost) {
        if (visualiser_ != nullptr) {
            visualiser_->PlaySound(StorageMiniGameSound::JettonsNotEnough);
            visualiser_->JettonsSection().ShowNotEnoughJettonsLabel();
        }
        co_return;
    }
    if (data_.Field.IsOpen(position)) {
        co_return;
    }
    // Has to come before the first co_await, since a second tap during the flight is turned away
    // by this flag.
    SetIsInputBlocked(true);
    try {
        IMiniGameJettonsSection& section = visualiser_->JettonsSection();
        // Forget lets the counter run alongside the flight. The negative amount concerns the
        // display; the resource itself is reduced after the flight.
        section.AnimateJettonCounter(JettonBalance(), BigInteger(0) - cost, section.DestroyToken()).Forget();
        if (services_.StateChanged != nullptr) {
            services_.StateChanged->OpenStorageElement();
        }
        visualiser_->PlaySound(StorageMiniGameSound::JettonsSpent);
        co_await visualiser_->SendJettonsToElement(position, section.DestroyToken());
        visualiser_->PlaySound(StorageMiniGameSound::StorageMiniGameTap);
    } catch (const std::exception& error) {
        // The flight is only shown: the tap goes on.
        StorageGameLog().Exception(error, "StorageMiniGame.OnElementClicked");
    }
    if (isDisposed_ || data_.Field.IsOpen(position) || JettonBalance() < cost) {
        // The scene went, or the jettons were spent elsewhere while they flew: nothing is taken.
        SetIsInputBlocked(false);
        co_return;
    }
    // From here to the save nothing waits: the price, the openings, the prizes and the state reach
    // the disk together.
    services_.Jettons->JettonResource().DecrementWithRedraw(cost, true);
    // The openings follow the charge and precede the save, so a saved field with opened cells goes
    // with jettons already taken.
    std::vector<OpenResult> results = OpenElementAt(position);
    std::vector<RewardPopup> popups = GiveAllRewards(results);
    SaveNow();
    co_await PresentTap(std::move(results), std::move(popups));
}

// Shows a tap whose prizes are already paid and saved, so an exception in an animation is logged
// and costs the player nothing. Input is released before the popups, and each popup has its own
// try block so that one failing doesn't hold back the next.
platform::task::Task<> StorageMiniGame::PresentTap(std::vector<OpenResult> results,
                                                   std::vector<RewardPopup> popups) {
    try {
        co_await visualiser_->PlayOpenAnimations(results);
        co_await platform::task::Delay(0.2);
        const bool ultimate = std::any_of(results.begin(), results.end(),
                                          [](const OpenResult& result) { return result.IsUltimate; });
        if (ultimate) {
            co_await visualiser_->ShowUltimatePrizeWindow();
        }
        visualiser_->Redraw();
    } catch (const std::exception& error) {
        StorageGameLog().Exception(error, "StorageMiniGame.OnElementClicked");
    }
    // The waits above may outlast the scene; the popups are then skipped, though their prizes have
    // been granted.
    if (isDisposed_) {
        co_return;
    }
    SetIsInputBlocked(false);
    for (RewardPopup& popup : popups) {
        try {
            // Calling the function creates the task here, so a popup opens after the previous one
            // has completed.
            co_await popup();
        } catch (const std::exception& error) {
            StorageGameLog().Exception(error, "StorageMiniGame reward popup");
        }
    }
    // Checked after the popups, so the field isn't exchanged underneath them. Forget starts the
    // exchange without making the tap wait for it.
    if (!isDisposed_ && data_.Field.IsAllOpened()) {
        OnNewFieldButtonClicked().Forget();
    }
}

// Exchanges the field. Without a visualiser just the state is renewed; otherwise the old field's
// ending plays first, as it needs the old data, then New replaces and saves the state, and the
// views are rebuilt from it. Failed animations are logged and don't stop the exchange.
platform::task::Task<> StorageMiniGame::OnNewFieldButtonClicked() {
    if (visualiser_ == nullptr) {
        co_await New();
        if (services_.Events != nullptr) {
            services_.Events->OnNewFieldCreated(data_.FieldId);
        }
        co_return;
    }
    SetIsInputBlocked(true);
    try {
        co_await visualiser_->PlayFieldEnd();
    } catch (const std::exception& error) {
        StorageGameLog().Exception(error, "StorageMiniGame.OnNewFieldButtonClicked");
    }
    visualiser_->PlaySound(StorageMiniGameSound::StorageMiniGameFieldRefresh);
    co_await New();
    if (services_.Events != nullptr) {
        // Sent after New, so it carries the number of the new field.
        services_.Events->OnNewFieldCreated(data_.FieldId);
    }
    try {
        // The old views must go before ShowField builds those of the new field.
        co_await Clear();
        co_await Visualise(*visualiser_);
    } catch (const std::exception& error) {
        StorageGameLog().Exception(error, "StorageMiniGame.OnNewFieldButtonClicked");
    }
    SetIsInputBlocked(false);
}

// The coin icon is the fallback for a missing prize, an unknown chest and a card type without an
// icon name.
std::string StorageMiniGame::GetPrizeIconKey(const std::optional<Prize>& prize) const {
    std::string key = balance::UniversalRewardTypeExtensions::ToIconName(RewardKind::Coin).value_or("");
    if (!prize) {
        StorageGameLog().Error("rewardConfig in StorageMiniGame.GetPrizeIcon is null!");
        return key;
    }
    switch (prize->RewardType) {
        case RewardKind::RandomCard:
            return balance::UniversalRewardTypeExtensions::ToIconName(RewardKind::RandomCard).value_or(key);
        case RewardKind::TimePotion:
            return "time_potion_instant_big";
        case RewardKind::Chest:
            if (services_.ChestIconKey) {
                if (std::string chest = services_.ChestIconKey(prize->ChestId); !chest.empty()) {
                    return chest;
                }
            }
            StorageGameLog().Error("chestConfig in StorageMiniGame.GetPrizeIcon is null!");
            return key;
        default:
            // Other kinds get their icon key from the kind's name.
            return StorageMiniGameData::PrizeIcon(StorageKindName(prize->RewardType));
    }
}

// Builds the text beside a prize without paying anything. The formulas are evaluated at the time
// of the call, and a missing formula counts as 0.
std::string StorageMiniGame::GetPrizeInfo(const std::optional<Prize>& prize) const {
    if (!prize) {
        return {};
    }
    const auto localise = [this](std::string_view key, const std::string& argument) {
        // Without a localiser the key itself is shown and the argument is dropped.
        return services_.Localise ? services_.Localise(key, argument) : std::string(key);
    };
    switch (prize->RewardType) {
        case RewardKind::Gem:
        case RewardKind::Elixir:
        case RewardKind::Jetton:
        case RewardKind::RandomCard:
        case RewardKind::Crystal:
        case RewardKind::RandomScroll: {
            BigInteger amount{0};
            if (services_.RewardFormulas != nullptr) {
                if (const auto formula =
                        services_.RewardFormulas->ParseResourceValueFormula(prize->ValueFormula)) {
                    amount = formula();
                }
            }
            // An amount of 250 is shown as "x250".
            return "x" + amount.ToString();
        }
        case RewardKind::Chest: {
            const std::string token =
                services_.ChestNameToken ? services_.ChestNameToken(prize->ChestId) : std::string();
            // A chest without a name token gets no text, and the localiser isn't asked for an
            // empty key.
            return token.empty() ? std::string() : localise(token, {});
        }
        case RewardKind::Worker: {
            std::int32_t level = 0;
            if (services_.RewardFormulas != nullptr) {
                if (const auto formula =
                        services_.RewardFormulas->ParseWorkerLevelFormula(prize->ValueFormula)) {
                    level = formula();
                }
            }
            return localise("MiniGame_WorkerLevel", std::to_string(level));
        }
        case RewardKind::TimePotion: {
            BigInteger amount{0};
            if (services_.RewardFormulas != nullptr) {
                if (const auto formula =
                        services_.RewardFormulas->ParseResourceValueFormula(prize->ValueFormula)) {
                    amount = formula();
                }
            }
            const std::int64_t seconds = amount.FitsInt64() ? amount.ToInt64() : 0;
            // Without a time formatter the plain number of seconds is shown, so 90 gives "90".
            return services_.TimeText ? services_.TimeText(seconds) : std::to_string(seconds);
        }
        case RewardKind::Dynamite:
        case RewardKind::DynamiteBundle:
            // Boosters have no amount to show, and returning here keeps them from the error log
            // below.
            return {};
        default:
            StorageGameLog().Error("Unexpected mini game reward type provided. RewardType:{}",
                                   StorageKindName(prize->RewardType));
            return {};
    }
}

std::string StorageMiniGame::GetUltimatePrizeInfo(const std::optional<Prize>& prize) const {
    // A chest as ultimate prize has no text, unlike a basic chest, which shows its name. An empty
    // prize passes on to GetPrizeInfo, which also returns empty text.
    if (prize && prize->RewardType == RewardKind::Chest) {
        return {};
    }
    return GetPrizeInfo(prize);
}

}  // namespace tobrins::minigames::storage
