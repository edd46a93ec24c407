/*
 * Exercises MailUIService on top of a real MailService, with lambdas standing in for chests,
 * formulas, rewards and saving. Start parses a JSON letter config, builds the mail service over it
 * and then the UI service over that, so each test calls it before touching mail_ or ui_. Reading a
 * letter through mail_ drives the payout, and the lambdas write their order into journal_. Popups
 * stay open until a test completes the matching entry of popups_. Letter views are asked for
 * directly and follow locale_ and now_ as they stand at the call.
 */
#include "ui/mail/MailUIService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/ChestConfig.h"
#include "config/LettersConfig.h"
#include "meta/mail/MailService.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/TaskCompletionSource.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/LettersData.h"

namespace tobrins::ui::mail {
namespace {

using config::UniversalRewardType;

constexpr std::int64_t kMailUiNow = 1'760'000'000;

class MailUIServiceTest : public ::testing::Test {
protected:
    MailUIServiceTest() {
        // The source reads now_ through the fixture at every query, so a test moves the clock by
        // changing the field. It is process-wide, which is why the destructor has to take it out
        // again.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        chest_.Id = "wooden";
        chest_.Type = tobrins::common::ChestVisualType::Golden;
    }
    ~MailUIServiceTest() override {
        // The UI service goes first, while journal_ and popups_ still exist: both are declared
        // after ui_ and would otherwise be destroyed before it, though its lambdas use them.
        ui_.reset();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    void Start(const std::string& remote) {
        std::optional<config::LettersConfig> read = platform::json::FromJson<config::LettersConfig>(remote);
        ASSERT_TRUE(read.has_value());
        letters_ = std::move(*read);
        meta::mail::MailServiceReads reads;
        // Returns a reference into the fixture, so letters_ must be filled before the mail service
        // is built and stay in place as long as it lives.
        reads.Letters = [this]() -> const config::LettersConfig& { return letters_; };
        reads.DeviceId = [] { return std::string("device"); };
        reads.ApplicationVersion = [] { return std::string("1.0.0"); };
        reads.PlatformKey = [] { return std::string(); };
        reads.IsUserDataDamagedBySpaceEvent = [] { return false; };
        reads.LevelIndex = [] { return 0; };
        reads.RemovedCards = [] { return std::vector<std::string>{}; };
        reads.RegistrationDate = [] { return std::int64_t{0}; };
        reads.LoginCount = [] { return std::int64_t{2}; };
        reads.VersionHistory = [] { return std::map<std::string, bool>{}; };
        reads.AvailableEventId = [] { return std::string(); };
        mail_ = std::make_unique<meta::mail::MailService>(record_, std::move(reads));
        mail_->Initialize();

        MailUIService::Services services;
        services.LocaleCode = [this] { return locale_; };
        services.FindChest = [this](const std::string& id) -> const config::ChestConfig* {
            return id == chest_.Id ? &chest_ : nullptr;
        };
        // Stands in for the formula engine: plain digits parse as themselves, an empty formula
        // counts as 0, and "broken" throws to play a formula that cannot be evaluated.
        services.EvaluateFormula = [](const std::string& formula) {
            if (formula == "broken") {
                throw std::runtime_error("unknown variable");
            }
            return platform::numeric::BigInteger::Parse(formula.empty() ? "0" : formula);
        };
        services.GiveReward = [this](const meta::rewards::UniversalRewardConfig& config) {
            // The journal name is the type's number, a colon, the amount and the id. A wooden
            // chest becomes "2:1wooden": type 2, amount 1, id "wooden".
            const std::string name = std::to_string(static_cast<int>(config.Type)) + ":" +
                                     config.ValueFormula.value_or("") + config.Id;
            // Throws before anything is recorded, so a failed reward leaves neither a "pay" entry
            // nor a popup.
            if (config.Id == "explodes") {
                throw std::runtime_error("the chest roll failed");
            }
            journal_.push_back("pay " + name);
            popups_.emplace_back();
            // The closure takes its own copy because popups_ may reallocate as more rewards
            // arrive. The copy shares its completion with the stored entry, so completing
            // popups_[i] ends the task returned here.
            platform::task::TaskCompletionSource<> popup = popups_.back();
            // Paying happens at once, but "show" is written only when the deferred task is
            // started. That gap lets the tests tell payment order from popup order.
            return platform::task::Task<>::Deferred([this, name, popup] {
                journal_.push_back("show " + name);
                return popup.Task();
            });
        };
        services.SaveAll = [this] { journal_.push_back("save"); };
        ui_ = std::make_unique<MailUIService>(*mail_, std::move(services));
        ui_->Initialize();
    }

    platform::log::ScopedLogCapture log_;
    std::int64_t now_ = kMailUiNow;
    std::string locale_ = "de";
    config::ChestConfig chest_;
    config::LettersConfig letters_;
    userdata::DetachedUserDataProxy<userdata::LettersData> record_;
    std::unique_ptr<meta::mail::MailService> mail_;
    std::unique_ptr<MailUIService> ui_;
    std::vector<std::string> journal_;
    std::vector<platform::task::TaskCompletionSource<>> popups_;
};

TEST_F(MailUIServiceTest, ALetterViewTakesTheLanguageTheTimesAndOneTilePerReward) {
    Start(R"({"news": {
        "title": {"en": "Hello", "fr": "Bonjour"}, "body": {"ru": "Privet"}, "iconName": "mail_icon",
        "lifetime": 3600,
        "rewards": [{"type": "Gem", "value": "1500"}, {"type": "Chest", "id": "wooden"},
                    {"type": "TimePotion", "value": "3600"}, {"type": "Coin", "value": "7"},
                    {"type": "Elixir", "value": "broken"}]
    }})");
    const std::vector<LetterView> views = ui_->GetViewForAllViewable();
    ASSERT_EQ(views.size(), 1U);
    const LetterView& view = views[0];
    EXPECT_EQ(view.Id, "news");
    EXPECT_EQ(view.Title, "Hello");  // no German: the English text
    EXPECT_EQ(view.Body, "");        // neither German nor English
    EXPECT_EQ(view.OverdueTimestamp, kMailUiNow + 3600);
    EXPECT_FALSE(view.IsWasRead);
    EXPECT_FALSE(view.IsExpired());
    EXPECT_EQ(view.LetterIcon, "mail_icon");
    ASSERT_EQ(view.LetterRewards.size(), 5U);

    const LetterRewardView& gem = view.LetterRewards[0];
    EXPECT_EQ(gem.RewardType, UniversalRewardType::Gem);
    EXPECT_EQ(gem.BackgroundSprite, "mail_reward_background_4");
    EXPECT_FALSE(gem.Value.empty());
    EXPECT_FALSE(gem.Name.empty());
    const LetterRewardView& chest = view.LetterRewards[1];
    EXPECT_EQ(chest.Name, chest_.ChestNameToken());
    EXPECT_EQ(chest.Value, "");
    EXPECT_EQ(chest.ChestType, tobrins::common::ChestVisualType::Golden);
    EXPECT_EQ(chest.BackgroundSprite, "mail_reward_background_1");
    EXPECT_EQ(view.LetterRewards[2].BackgroundSprite, "mail_reward_background_2");
    EXPECT_EQ(view.LetterRewards[3].Value, "7");
    // A broken amount shows no number.
    EXPECT_EQ(view.LetterRewards[4].Value, "");
    EXPECT_EQ(view.LetterRewards[4].BackgroundSprite, "mail_reward_background_3");

    locale_ = "fr";
    EXPECT_EQ(ui_->GetLetterView("news").Title, "Bonjour");
    // The letter runs out 3600 seconds after the start, so 3601 puts the clock one second past its
    // end.
    now_ += 3601;
    EXPECT_TRUE(ui_->GetLetterView("news").IsExpired());
    EXPECT_EQ(ui_->GetLetterView("unknown"), LetterView::Empty());
}

TEST_F(MailUIServiceTest, ReadingPaysEveryRewardFirstThenShowsThePopupsInTurn) {
    Start(R"({"gift": {"lifetime": 3600, "rewards": [
        {"type": "Gem", "value": "100"}, {"type": "Coin", "value": "5"}, {"type": "Chest", "id": "wooden"}]}})");
    mail_->Read("gift");
    // Both payments and the save come before the first popup, so a player who leaves during the
    // popups keeps the rewards. The coin never reaches GiveReward, hence two entries and two
    // popups for three rewards.
    EXPECT_EQ(journal_, (std::vector<std::string>{"pay 0:100", "pay 2:1wooden", "save", "show 0:100"}));
    ASSERT_EQ(popups_.size(), 2U);
    // Closing the first popup is what starts the second; until then "show 2:1wooden" is missing
    // from the journal.
    popups_[0].TrySetResult();
    EXPECT_EQ(journal_.back(), "show 2:1wooden");
    popups_[1].TrySetResult();
    // A second read pays nothing.
    mail_->Read("gift");
    // Five entries are two payments, one save and two popups, so the second read added nothing.
    EXPECT_EQ(journal_.size(), 5U);
}

TEST_F(MailUIServiceTest, ARewardThatCannotPayIsLoggedAndTheOthersStillPay) {
    Start(R"({"gift": {"lifetime": 3600, "rewards": [
        {"type": "Gem", "value": "broken"}, {"type": "Elixir", "value": "-5"},
        {"type": "Chest", "id": "explodes"}, {"type": "Crystal", "value": "3"}]}})");
    mail_->Read("gift");
    // Three of the four rewards fail in different ways: the formula throws, the amount is
    // negative, the payout throws. Only the crystal is paid, and the save still follows.
    EXPECT_EQ(journal_, (std::vector<std::string>{"pay 13:3", "save", "show 13:3"}));
    EXPECT_TRUE(log_.Contains("its amount \"broken\" failed", platform::log::LogLevel::Error));
    EXPECT_TRUE(log_.Contains("its amount \"-5\" is negative", platform::log::LogLevel::Error));
    EXPECT_TRUE(log_.Contains("the chest roll failed", platform::log::LogLevel::Error));
    popups_[0].TrySetResult();
}

}  // namespace
}  // namespace tobrins::ui::mail
