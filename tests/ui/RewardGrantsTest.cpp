#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "common/UILocale.h"
#include "config/ShopConfig.h"
#include "meta/rewards/IRewardChests.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/RewardPayment.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/TaskCompletionSource.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/rewards/RewardSystem.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::ui::rewards {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;
using GrantSteps = std::vector<std::string>;

// Formulas are plain decimal numbers.
class RewardGrantsNumberFormulas final : public balance::IUniversalRewardFormulaInfo {
public:
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        // The text is copied into the returned function, which may therefore outlive the argument.
        // Parsing happens when that function is called, so text that is not a number fails only
        // then.
        return [formula] { return BigInteger::Parse(formula); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        return [formula] { return std::stoi(formula); };
    }
};

// Every step of a grant, in the order it happens: payouts, saves, popups opening and closing.
class RewardGrantsTest : public userdata::test_support::SaverFixture {
protected:
    // Records gems and coins by their full amount, which lets a test tell the sum paid from the
    // shortened text shown in a popup.
    class Giver final : public meta::rewards::ResourceGiver {
    public:
        explicit Giver(GrantSteps& steps) : steps_(steps) {}
        void GiveHard(const userdata::ResourceGiverData& data) override {
            steps_.push_back("pay gems " + data.Amount.ToString());
        }
        void GiveSoft(const userdata::ResourceGiverData& data) override {
            steps_.push_back("pay coins " + data.Amount.ToString());
        }

    private:
        GrantSteps& steps_;
    };
    class Chests final : public meta::rewards::IRewardChests {
    public:
        explicit Chests(RewardGrantsTest& test) : test_(test) {}
        platform::task::Task<> GrantChests(const std::string& id, ::tobrins::common::ChestSource,
                                           const std::optional<config::ChestRewards>&,
                                           std::int32_t count) override {
            test_.steps_.push_back("pay " + std::to_string(count) + " " + id);
            // The payout above is recorded at once, but the popup opens only when the deferred
            // task is run. That is why a list can pay its chests first and show them later, in
            // their turn.
            return platform::task::Task<>::Deferred([this, id] { return test_.Popup("chests " + id); });
        }

    private:
        RewardGrantsTest& test_;
    };
    class Saving final : public userdata::IUserDataSaving {
    public:
        Saving(GrantSteps& steps, std::string name) : steps_(steps), name_(std::move(name)) {}
        // Leaves no trace on purpose: only forced saves count as steps.
        void RequestSave() override {}
        void ForceSave() override { steps_.push_back("save " + name_); }

    private:
        GrantSteps& steps_;
        std::string name_;
    };
    class RecordingPopup final : public popup::rewards::IAPRewardPopupController {
    public:
        explicit RecordingPopup(RewardGrantsTest& test) : test_(test) {}
        platform::task::Task<void> ShowItems(std::vector<popup::rewards::RewardItem> items) override {
            std::string shown;
            // Joins the items with a comma, each as its text followed by its sprite key. A single
            // item gives, for example, "+5 gem_openchest_icon".
            for (const auto& item : items) {
                shown += (shown.empty() ? "" : ", ") + item.AmountText + " " + item.SpriteKey;
            }
            return test_.Popup(shown);
        }
        // Marks the moment the controller is given back, which the tests expect directly after the
        // popup has closed or failed.
        void Dispose() override { test_.steps_.push_back("release"); }

    private:
        RewardGrantsTest& test_;
    };

    // Connects the payment and reward system to the recording members. The services hold plain
    // pointers to those members, and the lambdas capture the fixture, so none of them may be used
    // after it is gone.
    RewardGrantsTest() {
        factory_.Register<popup::rewards::IAPRewardPopupController>(
            [this] { return std::make_shared<RecordingPopup>(*this); });
        meta::rewards::RewardPayment::Services payment;
        payment.EvaluateFormula = [this](const std::string& formula) {
            return formulas_.ParseResourceValueFormula(formula)();
        };
        payment.Giver = &giver_;
        payment.Chests = &chests_;
        // Goes to the real potion storage and records no step, so a potion grant shows up in the
        // list only through its popup.
        payment.StoreTimePotions = [this](const std::string& id, std::int32_t count) {
            freeTime_.AddFreeAcceleration(id, count);
        };
        // Records one step for each barrel and reports success. The arguments are ignored, so the
        // level is not checked here.
        payment.SpawnLeveledBarrel = [this](bool, std::int32_t) {
            steps_.push_back("spawn barrel");
            return true;
        };
        payment_ = std::make_unique<meta::rewards::RewardPayment>(std::move(payment));
        RewardSystem::Services services;
        services.Popups = &popups_;
        services.GlobalUserData = &globalSaving_;
        services.ModeUserData = &modeSaving_;
        services.Shop = &configs_.Shop;
        system_ = std::make_unique<RewardSystem>(*payment_, std::move(services));
    }

    // A popup that stays open until the test closes it.
    platform::task::Task<> Popup(const std::string& shown) {
        // Adds the opening to the list, then returns the task of a new completion source. The
        // grant waiting on it goes no further until the test sets a result or an exception.
        steps_.push_back("open " + shown);
        open_.emplace_back();
        return open_.back().Task();
    }
    // Closes popups in the order they were opened; closed_ is the index of the next one. Fails if
    // none is open.
    void CloseOldestPopup() {
        ASSERT_LT(closed_, open_.size());
        // Recorded before the result is set, because setting it continues the grant at once and
        // that adds "release" and perhaps the next "open". The other way round, "close" would
        // appear after them.
        steps_.push_back("close");
        open_[closed_++].TrySetResult();
    }

    // Builds a reward with the fixed source "cones", which comes back as the first field of the
    // analytics record. The id matters to kinds such as chests and potions and is empty otherwise.
    static meta::rewards::UniversalRewardConfig Reward(UniversalRewardType type, const std::string& value,
                                                       const std::string& id = "") {
        meta::rewards::UniversalRewardConfig config;
        config.Type = type;
        config.ValueFormula = value;
        config.Source = "cones";
        config.Id = id;
        return config;
    }

    // Declared first because the recording members below keep references to it, and so must be
    // built after it and destroyed before it.
    GrantSteps steps_;
    std::vector<platform::task::TaskCompletionSource<void>> open_;
    std::size_t closed_ = 0;
    RewardGrantsNumberFormulas formulas_;
    Giver giver_{steps_};
    Chests chests_{*this};
    Saving globalSaving_{steps_, "global"};
    Saving modeSaving_{steps_, "mode"};
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer mode_{configs_, saver_, global_, globalConfigs_};
    balance::FreeTimeAccelerationInfo freeTime_{mode_.Shop(), configs_.Shop};
    popup::PopupControllerFactory factory_;
    popup::PopupController popups_{factory_};
    std::unique_ptr<meta::rewards::RewardPayment> payment_;
    // Declared after payment_, to which it is given a reference, so it is destroyed first.
    std::unique_ptr<RewardSystem> system_;
};

TEST_F(RewardGrantsTest, AListIsPaidAndSavedBeforeItsPopupsShowOneAfterAnotherInOrder) {
    // The chest stands between two plain rewards because its popup comes from a different source;
    // the order has to hold across both.
    auto grant = system_->GiveRewardsAsync({Reward(UniversalRewardType::Gem, "5"),
                                            Reward(UniversalRewardType::Chest, "2", "iron_chest"),
                                            Reward(UniversalRewardType::Coin, "123456")});
    EXPECT_EQ(steps_, (GrantSteps{"pay gems 5", "pay 2 iron_chest", "pay coins 123456", "save global",
                                  "save mode", "open +5 gem_openchest_icon"}));

    CloseOldestPopup();
    // Closing the first popup is enough to open the second, and the grant stays pending while any
    // popup remains.
    EXPECT_EQ(steps_.back(), "open chests iron_chest");
    EXPECT_FALSE(grant.IsCompleted());
    CloseOldestPopup();
    CloseOldestPopup();

    EXPECT_TRUE(grant.IsCompleted());
    // 123456 is shown as 123.45K, cut after two decimals and not rounded up to 123.46. The chest
    // popup has no "release" after it, because it does not go through the recording popup
    // controller.
    EXPECT_EQ(steps_,
              (GrantSteps{"pay gems 5", "pay 2 iron_chest", "pay coins 123456", "save global", "save mode",
                          "open +5 gem_openchest_icon", "close", "release", "open chests iron_chest", "close",
                          "open +123.45K coins_openchest_icon", "close", "release"}));
}

TEST_F(RewardGrantsTest, AnAwaitedGrantYieldsItsRecordOnlyOnceThePopupIsDone) {
    bool issued = false;
    auto grant = system_->GiveRewardAsync(Reward(UniversalRewardType::Gem, "7"), false, std::nullopt,
                                          [&] { issued = true; });
    // The callback has already run while the popup is still open: gems are paid first and shown
    // afterwards. Only the result waits for the popup.
    EXPECT_TRUE(issued);
    EXPECT_FALSE(grant.IsCompleted());

    CloseOldestPopup();

    ASSERT_TRUE(grant.IsCompleted());
    const std::optional<RewardGetAnalyticsData> record = grant.GetResult();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, (RewardGetAnalyticsData{"cones", "gem", "7"}));
}

// Tobrins land on the field only once the player has seen them, and the caller hears of them after.
TEST_F(RewardGrantsTest, AnAwaitedTobrinRewardPutsItsBarrelsAfterItsPopup) {
    // The value 2 is the number of barrels and the level formula gives 5. The popup and the record
    // show the level, while the count appears as two "spawn barrel" steps.
    meta::rewards::UniversalRewardConfig tobrins = Reward(UniversalRewardType::Worker, "2");
    tobrins.LevelFormula = "5";
    auto grant =
        system_->GiveRewardAsync(tobrins, false, std::nullopt, [this] { steps_.push_back("issued"); });
    // Only the popup has happened so far. Unlike gems, which are paid before they are shown,
    // neither a barrel nor the callback may come this early.
    EXPECT_EQ(steps_, (GrantSteps{"open 5 worker_openchest_icon"}));

    CloseOldestPopup();

    ASSERT_TRUE(grant.IsCompleted());
    EXPECT_EQ(steps_, (GrantSteps{"open 5 worker_openchest_icon", "close", "release", "spawn barrel",
                                  "spawn barrel", "issued"}));
    EXPECT_EQ(grant.GetResult(), (RewardGetAnalyticsData{"cones", "worker", "5"}));
}

TEST_F(RewardGrantsTest, AGrantNotAwaitedReportsAtOnceWhileItsPopupShows) {
    const auto record = system_->GiveReward(Reward(UniversalRewardType::Coin, "250000"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, (RewardGetAnalyticsData{"cones", "coin", "250K"}));
    // The full amount is paid, and the popup and the record use the shortened 250K. No save step
    // appears, unlike in the grant of a list.
    EXPECT_EQ(steps_, (GrantSteps{"pay coins 250000", "open +250K coins_openchest_icon"}));

    // A chest reports its id and its number of chests.
    const auto chest = system_->GiveReward(Reward(UniversalRewardType::Chest, "3", "wooden_chest"));
    ASSERT_TRUE(chest.has_value());
    EXPECT_EQ(*chest, (RewardGetAnalyticsData{"cones", "wooden_chest", "3"}));
}

// A single stored potion shows the time it accelerates, in two units unless it is whole hours; more
// potions, or a slot the shop does not list, show the count.
TEST_F(RewardGrantsTest, AStoredTimePotionShowsItsTimeOrItsCount) {
    // 5400 seconds is an hour and a half and needs two units; 7200 is exactly two hours and needs
    // one. The third slot used below is left out of the shop on purpose.
    configs_.Shop.TimeAccelerationPotions["small"].AcceleratedSeconds = 5400;
    configs_.Shop.TimeAccelerationPotions["big"].AcceleratedSeconds = 7200;
    mode_.Shop().ReadWrite().FreeTimeAccelerationAmount.insert_or_assign("small", 0);
    mode_.Shop().ReadWrite().FreeTimeAccelerationAmount.insert_or_assign("big", 0);
    mode_.Shop().ReadWrite().FreeTimeAccelerationAmount.insert_or_assign("unlisted", 0);
    struct Case {
        const char* slot;
        const char* value;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"small", "1", ::tobrins::common::UILocale::GetAliquotTimeWithWords(5400, 2)},
        {"big", "1", ::tobrins::common::UILocale::GetAliquotTimeWithWords(7200, 1)},
        {"small", "3", "+3"},
        {"unlisted", "1", "+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " x" + c.value);
        // The cases share one fixture, so the steps of the previous case are dropped. The list of
        // opened popups is kept, and closed_ goes on counting through it.
        steps_.clear();
        auto grant = system_->GiveRewardAsync(Reward(UniversalRewardType::TimePotion, c.value, c.slot));
        EXPECT_EQ(steps_, (GrantSteps{"open " + c.shown + " Shop.Slot.Icon." + c.slot}));
        CloseOldestPopup();
        ASSERT_TRUE(grant.IsCompleted());
    }
}

TEST_F(RewardGrantsTest, KindsTheGrantsDoNotPayReturnNothing) {
    // Each unsupported kind gives an empty result and an error in the log. The empty step list at
    // the end also shows that nothing was paid, saved or shown.
    EXPECT_FALSE(system_->GiveReward(Reward(UniversalRewardType::Crown, "1")).has_value());
    EXPECT_FALSE(system_->GiveReward(Reward(UniversalRewardType::PremiumPass, "1", "ticket")).has_value());
    EXPECT_TRUE(log_.Contains("Non supported type of reward Crown", platform::log::LogLevel::Error));
    EXPECT_TRUE(log_.Contains("Non supported type of reward PremiumPass", platform::log::LogLevel::Error));
    EXPECT_TRUE(steps_.empty());
}

// A popup that fails still releases its controller, and the failure reaches the awaiter.
TEST_F(RewardGrantsTest, AFailingPopupIsReleasedAndItsFailurePassedOn) {
    auto grant = system_->GiveRewardAsync(Reward(UniversalRewardType::Gem, "1"));
    // Ends the popup with an error directly, without CloseOldestPopup(), so no "close" step is
    // recorded.
    open_.front().TrySetException(std::make_exception_ptr(std::runtime_error("popup broke")));
    ASSERT_TRUE(grant.IsCompleted());
    // Reading the result throws the stored exception again, so the caller sees the popup's own
    // error type.
    EXPECT_THROW(grant.GetResult(), std::runtime_error);
    EXPECT_EQ(steps_.back(), "release");
}

}  // namespace
}  // namespace tobrins::ui::rewards
