#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/MiniGameData.h"
#include "common/Int2.h"
#include "minigames/IMiniGame.h"
#include "minigames/storage/BoosterPositionsProvider.h"
#include "minigames/storage/OpenResult.h"
#include "minigames/storage/StorageMiniGameData.h"
#include "minigames/storage/StoragePrizeServices.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::analytics {
class StorageMiniGameEvents;
struct StorageMiniGameRewardReceivedEventData;
}  // namespace tobrins::analytics
namespace tobrins::balance {
class IStorageMiniGameFormulaInfo;
class IUniversalRewardFormulaInfo;
}  // namespace tobrins::balance
namespace tobrins::meta {
struct StorageMiniGameConfig;
struct StorageMiniGameRewardConfig;
}  // namespace tobrins::meta
namespace tobrins::userdata {
class IJettonsResourceProvider;
}

namespace tobrins::minigames {
class MiniGameStateChanged;
}

namespace tobrins::minigames::storage {

class IStorageMiniGameVisualiser;
class IStorageRewardPopups;

// What the storage game is built with; everything outlives the game.
struct StorageMiniGameServices {
    userdata::IUserDataProxy<balance::MiniGameData>* MiniGameRecord = nullptr;
    // The mode's config, filled anew in place by a reload.
    const meta::StorageMiniGameConfig* Config = nullptr;
    userdata::IJettonsResourceProvider* Jettons = nullptr;
    const balance::IStorageMiniGameFormulaInfo* StorageFormulas = nullptr;
    const balance::IUniversalRewardFormulaInfo* RewardFormulas = nullptr;
    analytics::StorageMiniGameEvents* Events = nullptr;
    MiniGameStateChanged* StateChanged = nullptr;
    // The interface's popups; none shows nothing.
    IStorageRewardPopups* RewardPopups = nullptr;
    StoragePrizeServices Prizes;
    // The jettons discount of the player's cards (0 without).
    std::function<float()> JettonsDiscount;
    // Writes every changed record of the mode to disk at once (the jettons, the prizes, the
    // mini-game record). Without it the mini-game record alone is forced.
    std::function<void()> SaveAllChanged;
    // Uniform in [0, 1]; the game's own draws and the boosters' coin toss.
    std::function<double()> Random;
    // The chest's name token, for the prize info of a chest (empty when unknown).
    std::function<std::string(const std::string& chestId)> ChestNameToken;
    // The chest's picture ("chest.img.{0}" of its visual type; empty when unknown).
    std::function<std::string(const std::string& chestId)> ChestIconKey;
    // The locale text of a key with one argument for its "{0}" (the key itself without string
    // tables).
    std::function<std::string(std::string_view key, const std::string& argument)> Localise;
    // A duration in words with at most two units.
    std::function<std::string(std::int64_t seconds)> TimeText;
};

// The storage crate game: the field, its price, the openings and their prizes, the saved state.
// It decides and saves; the visualiser (IStorageMiniGameVisualiser) shows.
class StorageMiniGame final : public IMiniGame {
public:
    // A deferred popup: runs only when called and awaited.
    using RewardPopup = std::function<platform::task::Task<>()>;

    explicit StorageMiniGame(StorageMiniGameServices services);
    ~StorageMiniGame() override;
    StorageMiniGame(const StorageMiniGame&) = delete;
    StorageMiniGame& operator=(const StorageMiniGame&) = delete;

    // IMiniGame
    std::string_view NameToken() const override { return "MiniGame.Storage.Name"; }
    // max(OpenCost - whole discount, 1).
    platform::numeric::BigInteger Cost() const override;
    common::MiniGameType Type() const override { return common::MiniGameType::Storage; }
    IMiniGameVisualiser* Visualiser() const override;
    platform::reactive::ReadOnlyReactiveProperty<bool> NeedsInputBlock() const override;
    // Ignored once disposed. Throws std::logic_error (after setting NeedsInputBlock) without a
    // visualiser or without its ultimate prize element.
    void SetIsInputBlocked(bool value) override;
    bool IsDisposed() const override { return isDisposed_; }
    void SetIsDisposed(bool value) override { isDisposed_ = value; }
    platform::task::Task<> New() override;
    platform::task::Task<> Load() override;
    platform::task::Task<> Save() override;
    platform::task::Task<> Clear() override;
    platform::task::Task<> Visualise(IMiniGameVisualiser& visualiser) override;
    // Keeps a storage visualiser; any other kind is refused with an error log.
    void SetVisualiser(IMiniGameVisualiser& visualiser) override;
    void Dispose() override { isDisposed_ = true; }

    const StorageMiniGameData& Data() const { return data_; }
    // (columns, rows) of the current field.
    std::pair<std::int32_t, std::int32_t> GetFieldDimensions() const;
    const platform::numeric::BigInteger& JettonBalance() const;
    // Closed and affordable: the element shines and twitches now and then.
    bool IsBreakable(common::Int2 position) const;

    // The tap on element (i, j): checks, pays the price, opens the chain, pays the prizes and saves
    // in one step with no wait in between, then animates and shows the popups. Started by the
    // element view and not awaited by it.
    platform::task::Task<> OnElementClicked(std::int32_t i, std::int32_t j);
    // The openings of the element and of everything its boosters open, depth first, in order.
    std::vector<OpenResult> OpenElementAt(common::Int2 position);
    // Pays every result (the ultimate one last) and answers its popups in that order.
    std::vector<RewardPopup> GiveAllRewards(const std::vector<OpenResult>& results);
    // Pays one prize, reports it and answers its popup (none for a kind the game does not pay).
    RewardPopup GiveReward(const meta::StorageMiniGameRewardConfig& prize, bool isUltimate);

    std::optional<meta::StorageMiniGameRewardConfig> DetermineBasicPrize();
    // 0 when none can be drawn.
    std::int32_t DetermineUltimatePrize();
    // A basic prize that is not a booster, equal weights; for display only.
    std::optional<meta::StorageMiniGameRewardConfig> GetRandomBasicPrize();
    // Looks the field's ultimate prize up among the configured ones (the first one, logged, when
    // the saved number is not there).
    void SetUltimateRewardConfigValue();
    const std::optional<meta::StorageMiniGameRewardConfig>& UltimateRewardConfig() const {
        return ultimateRewardConfig_;
    }

    // The new-field sequence: the end of the old field, a new field, drawn again. Input stays
    // blocked throughout and is freed at the end.
    platform::task::Task<> OnNewFieldButtonClicked();

    // The sprite key of a prize's picture.
    std::string GetPrizeIconKey(const std::optional<meta::StorageMiniGameRewardConfig>& prize) const;
    // The text on an opened element ("x5", a chest's name, a tobrin's level, a time).
    std::string GetPrizeInfo(const std::optional<meta::StorageMiniGameRewardConfig>& prize) const;
    // Empty for a chest, else GetPrizeInfo.
    std::string GetUltimatePrizeInfo(const std::optional<meta::StorageMiniGameRewardConfig>& prize) const;

private:
    void OpenInto(common::Int2 position, std::vector<OpenResult>& results);
    // Save without a wait: the state into the record, then every changed record to disk.
    void SaveNow();
    platform::task::Task<> PresentTap(std::vector<OpenResult> results, std::vector<RewardPopup> popups);
    float UltimateChance();
    void SendRewardEvent(analytics::StorageMiniGameRewardReceivedEventData data) const;

    StorageMiniGameServices services_;
    BoosterPositionsProvider boosters_;
    StorageMiniGameData data_;
    std::optional<meta::StorageMiniGameRewardConfig> ultimateRewardConfig_;
    // The ultimate-chance formula, compiled once per field shown or opened.
    std::function<float(float, float)> ultimateChance_;
    IStorageMiniGameVisualiser* visualiser_ = nullptr;
    bool isDisposed_ = false;
    platform::reactive::ReactiveProperty<bool> needsInputBlock_{false};
};

}  // namespace tobrins::minigames::storage
