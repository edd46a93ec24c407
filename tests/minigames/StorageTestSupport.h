/*
 * Runs the storage mini game in tests without its real surroundings: fakes take the place of
 * formulas, jettons, view, popups and reward payouts, and a private clock and scheduler provide
 * the frame loop. StorageGameFixture wires its own fields into a StorageMiniGameServices, so a
 * test sets prices, balances and random draws on the fixture and reads the recorded calls back
 * from it. Work started on the game is a task, which RunToEnd drives by pumping frames until it
 * completes. Hooks such as onFlight, onOpenAnimations and onSave run in the middle of that work,
 * so a test can inspect or change state between steps.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/IAnalytics.h"
#include "analytics/StorageMiniGameEvents.h"
#include "balance/IStorageMiniGameFormulaInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/MiniGameData.h"
#include "meta/StorageMiniGameConfig.h"
#include "minigames/IMiniGameJettonsSection.h"
#include "minigames/MiniGameStateChanged.h"
#include "minigames/storage/IStorageMiniGameVisualiser.h"
#include "minigames/storage/IStorageRewardPopups.h"
#include "minigames/storage/StorageMiniGame.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IJettonsResourceProvider.h"

namespace tobrins::minigames::test_support {

using platform::numeric::BigInteger;

// Formula texts the fakes understand: "<number>" is that constant; "fall:<base>" is base minus
// givenCount (never below 0); "once:<p>" is p until one was given, then 0.
class FakeStorageFormulas final : public balance::IStorageMiniGameFormulaInfo {
public:
    ChanceFunction ParseUltimatePrizeDropChance(const std::string& formula) const override {
        return Parse(formula);
    }
    ChanceFunction ParseDropChance(const std::string& formula) const override { return Parse(formula); }

    // Both chance parsers use this grammar, so ultimate and basic prizes accept the same texts.
    // The returned functions copy their number and keep no reference to the formula string, which
    // may be gone when they are called. Their second argument is ignored. Text with neither a
    // known prefix nor a leading number makes std::stof throw.
    static ChanceFunction Parse(const std::string& formula) {
        // With start position 0, rfind can match only at the beginning, so this is a prefix test.
        // Both prefixes are five characters long, hence substr(5) for the number.
        if (formula.rfind("fall:", 0) == 0) {
            const float base = std::stof(formula.substr(5));
            // "fall:3" gives 2 after one was given and 0 after three or more.
            return [base](float given, float) { return base - given > 0.0f ? base - given : 0.0f; };
        }
        if (formula.rfind("once:", 0) == 0) {
            const float chance = std::stof(formula.substr(5));
            return [chance](float given, float) { return given > 0.0f ? 0.0f : chance; };
        }
        // An empty formula means chance 0; it needs its own case because std::stof throws on empty
        // text.
        const float constant = formula.empty() ? 0.0f : std::stof(formula);
        return [constant](float, float) { return constant; };
    }
};

// A value formula is the amount's decimal text.
class FakeRewardFormulas final : public balance::IUniversalRewardFormulaInfo {
public:
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        // Parsed once, here; the returned function hands out the same amount on each call. Empty
        // text counts as "0".
        const BigInteger value = BigInteger::Parse(formula.empty() ? "0" : formula);
        return [value] { return value; };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        // Empty text is level 0, since std::stoi would throw on it.
        const std::int32_t level = formula.empty() ? 0 : std::stoi(formula);
        return [level] { return level; };
    }
};

// One resource stands behind all three accessors, so the main mode's count and the current balance
// are the same number, and a change through one shows in the others at once.
class FakeJettons final : public userdata::IJettonsResourceProvider {
public:
    userdata::JettonResource& JettonResource() override { return jettons; }
    const userdata::JettonResource& JettonReadOnly() const override { return jettons; }
    const userdata::JettonResource& JettonsCountOfMainMode() const override { return jettons; }

    // Replaces the balance instead of adding to it; the fixture's GiveJettons increments this same
    // resource.
    void Set(std::int64_t value) { jettons.ResetWithRedraw(BigInteger(value)); }
    std::int64_t Value() const { return jettons.Value().ToInt64(); }

    userdata::JettonResource jettons;
};

// The two overrides store their data and do not call the base handlers, so a test reads these
// events from the lists, in the order they were raised.
class RecordingStorageEvents final : public analytics::StorageMiniGameEvents {
public:
    RecordingStorageEvents() : StorageMiniGameEvents(nullAnalytics_) {}
    void OnRewardReceived(const analytics::StorageMiniGameRewardReceivedEventData& data) override {
        rewards.push_back(data);
    }
    void OnNewFieldCreated(std::int32_t fieldId) override { newFields.push_back(fieldId); }

    std::vector<analytics::StorageMiniGameRewardReceivedEventData> rewards;
    std::vector<std::int32_t> newFields;

private:
    analytics::NullAnalytics nullAnalytics_;
};

// Plain setters keep only the last value, while SetValue appends to values and leaves count, cost
// and the keys untouched. Check the field that belongs to the call the game made.
class FakeJettonsSection final : public IMiniGameJettonsSection {
public:
    void SetValue(const MiniGameJettonsSectionViewData& data) override { values.push_back(data); }
    void SetJettonsCount(const std::string& text) override { count = text; }
    void SetJettonsCost(const std::string& text) override { cost = text; }
    void SetJettonsCountKey(std::string_view key) override { countKey = key; }
    void SetJettonsRewardKey(std::string_view key) override { rewardKey = key; }
    void SetTimeUntilNextFreeJettons(std::chrono::seconds duration) override { freeTimer = duration; }
    void SetTimeUntilNextAdReward(std::chrono::seconds duration) override { adTimer = duration; }
    void SetNeedsInputBlock(bool value) override { inputBlocked = value; }
    platform::task::Task<> AnimateJettonCounter(BigInteger current, BigInteger delta,
                                                platform::task::CancellationToken token) override {
        (void)token;
        // Stored as (current, delta) with a signed delta: paying a price of 10 shows up with
        // second equal to -10.
        counterAnimations.emplace_back(std::move(current), std::move(delta));
        co_return;
    }
    void PlayButtonWiggleAnimation() override { wiggling = true; }
    void StopButtonWiggleAnimation() override { wiggling = false; }
    void ShowNotEnoughJettonsLabel() override { ++notEnoughLabels; }
    platform::task::Task<> SendRewardJettonsToCounter(platform::task::CancellationToken token) override {
        // Counted before the optional wait, so a held flight is already visible in rewardFlights.
        // With holdRewardFlight set, the task suspends on the delay and a test can act while the
        // flight is still under way.
        ++rewardFlights;
        if (holdRewardFlight) {
            co_await platform::task::Delay(1.0, token);
        }
    }
    platform::reactive::Observable<platform::reactive::Unit> AdsJettonRewardClickStream() const override {
        return adsClicks.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> FreeJettonRewardClickStream() const override {
        return freeClicks.AsObservable();
    }
    platform::task::CancellationToken DestroyToken() const override { return destroyed.Token(); }

    std::vector<MiniGameJettonsSectionViewData> values;
    std::string count;
    std::string cost;
    std::string countKey;
    std::string rewardKey;
    std::chrono::seconds freeTimer{0};
    std::chrono::seconds adTimer{0};
    bool inputBlocked = false;
    bool wiggling = false;
    bool holdRewardFlight = false;
    int notEnoughLabels = 0;
    int rewardFlights = 0;
    std::vector<std::pair<BigInteger, BigInteger>> counterAnimations;
    // A test plays the player by emitting into these two subjects; the game sees them only as
    // observables.
    platform::reactive::Subject<platform::reactive::Unit> adsClicks;
    platform::reactive::Subject<platform::reactive::Unit> freeClicks;
    // Cancelling this source cancels the token from DestroyToken, which is how a test imitates the
    // view going away.
    platform::task::CancellationTokenSource destroyed;
};

// Records what the game asks it to show; every animation ends at once. onOpenAnimations runs when
// the tap's animations start, so a test can look at what was saved by then.
class FakeStorageVisualiser final : public storage::IStorageMiniGameVisualiser {
public:
    IMiniGameJettonsSection& JettonsSection() override { return section; }
    platform::task::Task<> ShowField(storage::StorageMiniGame& game) override {
        // Borrowed pointer: the fixture owns the game, and ClearField does not reset this.
        shownGame = &game;
        ++shows;
        co_return;
    }
    void ClearField() override { ++clears; }
    void Redraw() override { ++redraws; }
    bool HasUltimatePrizeElement() const override { return hasUltimateElement; }
    void SetUltimatePrizeElementInteractable(bool value) override { ultimateInteractable = value; }
    void PlaySound(storage::StorageMiniGameSound sound) override { sounds.push_back(sound); }
    platform::task::Task<> SendJettonsToElement(common::Int2 position,
                                                platform::task::CancellationToken token) override {
        (void)token;
        flights.push_back(position);
        // Runs after the flight is recorded and before the task completes, so a balance changed in
        // the hook is what the game finds when it resumes. The tap test uses this to drop the
        // jettons below the price in mid-flight.
        if (onFlight) {
            onFlight();
        }
        co_return;
    }
    platform::task::Task<> PlayOpenAnimations(const std::vector<storage::OpenResult>& results) override {
        // One entry per call, holding how many results were animated together; the results
        // themselves are not kept.
        animated.push_back(results.size());
        if (onOpenAnimations) {
            onOpenAnimations();
        }
        co_return;
    }
    platform::task::Task<> ShowUltimatePrizeWindow() override {
        ++ultimateWindows;
        co_return;
    }
    platform::task::Task<> PlayFieldEnd() override {
        ++fieldEnds;
        co_return;
    }

    FakeJettonsSection section;
    storage::StorageMiniGame* shownGame = nullptr;
    bool hasUltimateElement = true;
    bool ultimateInteractable = true;
    int shows = 0;
    int clears = 0;
    int redraws = 0;
    int ultimateWindows = 0;
    int fieldEnds = 0;
    std::vector<storage::StorageMiniGameSound> sounds;
    std::vector<common::Int2> flights;
    std::vector<std::size_t> animated;
    std::function<void()> onFlight;
    std::function<void()> onOpenAnimations;
};

// Records the popups as they are shown.
class RecordingRewardPopups final : public storage::IStorageRewardPopups {
public:
    platform::task::Task<> ShowItems(std::vector<storage::StorageRewardPopupItem> items) override {
        shown.push_back("items");
        // Holds the latest call's items only, while shown grows with each popup and so keeps the
        // order across the different kinds.
        lastItems = std::move(items);
        co_return;
    }
    platform::task::Task<> ShowChest(meta::chests::ChestOpenData chest) override {
        (void)chest;
        shown.push_back("chest");
        co_return;
    }
    platform::task::Task<> ShowTimePotion(std::int64_t seconds, std::string iconKey,
                                          std::string amountText) override {
        // The arguments are folded into the entry so one string comparison checks them all: 60,
        // "k" and "60s" become "time:60:k:60s".
        shown.push_back("time:" + std::to_string(seconds) + ":" + iconKey + ":" + amountText);
        co_return;
    }

    std::vector<std::string> shown;
    std::vector<storage::StorageRewardPopupItem> lastItems;
};

// The value and weight texts must be in the form the fake parsers read: a decimal amount for
// value, and a number, "fall:" or "once:" text for weight. Other fields keep their defaults, so a
// chest prize still needs its ChestId set by the caller.
inline meta::StorageMiniGameRewardConfig StoragePrize(std::int32_t typeNumber,
                                                      config::UniversalRewardType kind,
                                                      std::string value = "1", std::string weight = "1") {
    meta::StorageMiniGameRewardConfig prize;
    prize.TypeNumber = typeNumber;
    prize.RewardType = kind;
    prize.ValueFormula = std::move(value);
    prize.DropChanceFormula = std::move(weight);
    return prize;
}

// The storage game over fakes, on a frame loop of its own (Pump runs frames until the waits end).
class StorageGameFixture {
public:
    // The clock and scheduler become current before any game exists. The default config makes
    // outcomes easy to predict: a tap costs 10, the ultimate chance is the constant 0, and the
    // single basic prize is 5 gems. Derived fixtures and tests change config before they make the
    // game.
    StorageGameFixture() {
        platform::time::FrameClock::SetCurrent(&frameClock_);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler_);
        config.Columns = 3;
        config.Rows = 3;
        config.Cost = BigInteger(10);
        config.MaxHistoryLength = 3;
        config.UltimatePrizeDropFormula = "0";
        config.UltimatePrizes.push_back(StoragePrize(100, config::UniversalRewardType::Chest, "1", "1"));
        config.UltimatePrizes.back().ChestId = "mini_chest";
        config.BasicPrizes.push_back(StoragePrize(1, config::UniversalRewardType::Gem, "5", "1"));
    }
    // The game goes first, while the clock and scheduler it may still use are current. Both
    // current pointers are then cleared before the members they point to are destroyed, so nothing
    // is left pointing into a dead fixture.
    virtual ~StorageGameFixture() {
        game.reset();
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
    }

    // Draws come from the queue while it lasts, then from next.
    double NextRandom() {
        // The order in randoms must match the order in which the game draws. An opening takes its
        // ultimate roll first and its prize roll second, and one that wins the ultimate prize
        // takes no second draw; a missing or extra value shifts all later rolls.
        if (!randoms.empty()) {
            const double value = randoms.front();
            randoms.pop_front();
            return value;
        }
        return nextRandom;
    }

    // The pointers and the captured this refer to the fixture itself, so it must outlive any game
    // built from the result. The callbacks read fields when called, so changing discount,
    // barrelFree, cardRoll or onSave affects a game that already exists.
    storage::StorageMiniGameServices Services() {
        storage::StorageMiniGameServices services;
        services.MiniGameRecord = &record;
        services.Config = &config;
        services.Jettons = &jettons;
        services.StorageFormulas = &storageFormulas;
        services.RewardFormulas = &rewardFormulas;
        services.Events = &events;
        services.StateChanged = &stateChanged;
        services.RewardPopups = &popups;
        services.JettonsDiscount = [this] { return discount; };
        services.SaveAllChanged = [this] {
            // Incremented before the hook, so onSave sees a count that includes the current save.
            ++saves;
            if (onSave) {
                onSave();
            }
        };
        services.Random = [this] { return NextRandom(); };
        services.ChestNameToken = [](const std::string& id) { return "chest_name_" + id; };
        services.ChestIconKey = [](const std::string& id) {
            return id == "mini_chest" ? "chest.img.Wooden" : "";
        };
        services.Localise = [](std::string_view key, const std::string& argument) {
            // Key and argument both stay visible in the text: "a" with "5" becomes "a(5)", and
            // without an argument it is just "a".
            return std::string(key) + (argument.empty() ? "" : "(" + argument + ")");
        };
        services.TimeText = [](std::int64_t seconds) { return std::to_string(seconds) + "s"; };
        services.Prizes.GiveGems = [this](const BigInteger& amount) { gems += amount.ToInt64(); };
        services.Prizes.GiveElixir = [this](const BigInteger& amount) { elixir += amount.ToInt64(); };
        services.Prizes.GiveJettons = [this](const BigInteger& amount) {
            jettons.jettons.IncrementWithRedraw(amount, true);
        };
        services.Prizes.GiveCrystals = [this](const BigInteger& amount) { crystals += amount.ToInt64(); };
        services.Prizes.GiveChest = [this](const std::string& id) {
            chests.push_back(id);
            return meta::chests::ChestOpenData{};
        };
        services.Prizes.SpawnWorkerBarrel = [this](std::int32_t level) {
            // The level is recorded even when barrelFree is false, so workers lists attempts and
            // not only successful spawns.
            workers.push_back(level);
            return barrelFree;
        };
        services.Prizes.AccelerateTime = [this](std::int64_t seconds) { accelerated += seconds; };
        services.Prizes.RollRandomCards = [this](std::int32_t count,
                                                 userdata::HistoryData<common::RarityType>& history) {
            // Each roll adds one Rare entry to the history, whatever cards cardRoll returns.
            history.Add(common::RarityType::Rare, 10);
            return cardRoll(count);
        };
        services.Prizes.GiveCard = [this](const std::string& id, std::int32_t copies) {
            cards.emplace_back(id, copies);
        };
        services.Prizes.SplitScrolls = [](const BigInteger& amount) {
            const std::int64_t total = amount.ToInt64();
            // The second part is the remainder and not another half, so no scroll is lost on odd
            // totals: 5 splits into 2 and 3.
            return std::vector<storage::StoragePrizeServices::TypedScrolls>{
                {0, "Ring", "scroll_ring", "scroll_name_Ring", BigInteger(total / 2)},
                {1, "Amulet", "scroll_amulet", "scroll_name_Amulet", BigInteger(total - total / 2)}};
        };
        services.Prizes.GiveScrolls = [this](const storage::StoragePrizeServices::TypedScrolls& scrolls) {
            // The parameter hides the member of the same name, so this-> is needed to reach the
            // recorded list.
            this->scrolls.emplace_back(scrolls.TypeName, scrolls.Amount.ToInt64());
        };
        return services;
    }

    // A second call destroys the earlier game, so references to it become invalid. The record and
    // all tallies stay, and the new game starts from what the earlier one left in them.
    storage::StorageMiniGame& MakeGame() {
        game = std::make_unique<storage::StorageMiniGame>(Services());
        return *game;
    }

    // A new field (New), drawn into the fake visualiser with input free.
    storage::StorageMiniGame& ShownGame() {
        // The field is created here, so config must be final before this call. Setup leaves its
        // own traces: visualiser.shows already counts this drawing, and saves may be above 0, so
        // tests compare against a count taken afterwards.
        storage::StorageMiniGame& made = MakeGame();
        RunToEnd(made.New());
        made.SetVisualiser(visualiser);
        RunToEnd(made.Visualise(visualiser));
        made.SetIsInputBlocked(false);
        return made;
    }

    // Frames of 0.1 s until the task is done (at most 100 frames).
    void Pump(int frames = 100) {
        for (int i = 0; i < frames; ++i) {
            // Time moves before the phases run, so work resumed in this frame sees the new time.
            // The loop runs the full number of frames; stopping early is left to RunToEnd. Pump(5)
            // therefore advances 0.5 s.
            frameClock_.Step(0.1);
            scheduler_.RunPhase(platform::task::FramePhase::Update);
            scheduler_.RunPhase(platform::task::FramePhase::LateUpdate);
            scheduler_.RunPhase(platform::task::FramePhase::EndOfFrame);
        }
    }
    template <typename T>
    void RunToEnd(platform::task::Task<T> task) {
        // A task that is already complete costs no frames. The limit of 200 frames, 20 s of game
        // time, turns a task that never ends into a test failure instead of a hang.
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
            Pump(1);
        }
        // A failed ASSERT_TRUE returns from this helper only, which skips GetResult on an
        // unfinished task; the calling test carries on with a failure recorded.
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    platform::log::ScopedLogCapture log_;
    platform::time::FrameClock frameClock_;
    platform::task::MainLoopScheduler scheduler_;
    // Lives outside the game, so a test can read the stored JSON at any moment, even in the middle
    // of a tap.
    userdata::DetachedUserDataProxy<balance::MiniGameData> record;
    meta::StorageMiniGameConfig config;
    FakeJettons jettons;
    FakeStorageFormulas storageFormulas;
    FakeRewardFormulas rewardFormulas;
    RecordingStorageEvents events;
    // As a member of the base fixture it outlives the members of a derived one, such as a
    // subscription to its events.
    MiniGameStateChanged stateChanged;
    RecordingRewardPopups popups;
    FakeStorageVisualiser visualiser;
    float discount = 0.0f;
    int saves = 0;
    std::function<void()> onSave;
    std::deque<double> randoms;
    double nextRandom = 0.0;
    std::int64_t gems = 0;
    std::int64_t elixir = 0;
    std::int64_t crystals = 0;
    std::int64_t accelerated = 0;
    bool barrelFree = true;
    std::vector<std::string> chests;
    std::vector<std::int32_t> workers;
    std::vector<std::pair<std::string, std::int32_t>> cards;
    std::vector<std::pair<std::string, std::int64_t>> scrolls;
    std::function<std::vector<std::pair<std::string, std::int32_t>>(std::int32_t)> cardRoll =
        [](std::int32_t count) {
            // A count of 3 gives two of card_a and one of card_b, so the copies add up to the
            // count; a count of 1 leaves card_a with 0 copies.
            return std::vector<std::pair<std::string, std::int32_t>>{{"card_a", count - 1}, {"card_b", 1}};
        };
    std::unique_ptr<storage::StorageMiniGame> game;
};

}  // namespace tobrins::minigames::test_support
