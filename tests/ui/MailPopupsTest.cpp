/*
 * Runs the mail popups against a real mail service and mail UI service, with the device, player
 * and payment lookups answered by the fixture. A test calls Start with letters as JSON, then Open,
 * which shows the list through its controller; after that it can press buttons, move now_ and run
 * frames, and it reads the rows back. Start has to come before Open, as the controller is made
 * from the services it creates. The clock is process-wide and reads now_, so time passes when a
 * test says so. The last test checks the list's sort order alone, without a popup.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/LettersConfig.h"
#include "meta/mail/MailService.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/mail/MailUIService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/mail/LetterPopupProvider.h"
#include "ui/popup/mail/LetterViewProvider.h"
#include "ui/popup/mail/LettersComparer.h"
#include "ui/popup/mail/MailPopupController.h"
#include "ui/popup/mail/MailPopupProvider.h"
#include "ui/popup/mail/MailRewardsViewProvider.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/LettersData.h"

namespace tobrins::ui::popup::mail {
namespace {

constexpr std::int64_t kMailPopupNow = 1'760'000'000;

class MailPopupsTest : public testsupport::UiFrameworkTest {
protected:
    MailPopupsTest() {
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        InitTable(
            "key;en\nSimpleText;{0}\nMail_Title;Mail\nMail_NoMails;No letters\nMail_TimeLeft;Ends in {0}\n"
            "Mail_Expired;Expired\nMail_RewardsHeader;Rewards\nMail_Rewards;Collect\nMail_JustRead;Read\n"
            "Mail_WasRead;Already read\n",
            "en");
        templates_.Register(std::string(MailPopupProvider::TemplateKey), &MailPopupProvider::Build);
        templates_.Register(std::string(LetterPopupProvider::TemplateKey), &LetterPopupProvider::Build);
        Table<MailPopupProvider>();
        Table<LetterPopupProvider>();
    }
    ~MailPopupsTest() override {
        // The popups go before the UI service their controller works with, and the clock is
        // cleared too because its lambda points at this fixture.
        popups_.Dispose();
        ui_.reset();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    void Start(const std::string& remote) {
        std::optional<config::LettersConfig> read = platform::json::FromJson<config::LettersConfig>(remote);
        ASSERT_TRUE(read.has_value());
        letters_ = std::move(*read);
        meta::mail::MailServiceReads reads;
        // Hands out a reference to the member, so letters_ has to outlive the service; its place
        // above mail_ ensures that.
        reads.Letters = [this]() -> const config::LettersConfig& { return letters_; };
        reads.DeviceId = [] { return std::string("device"); };
        reads.ApplicationVersion = [] { return std::string("1.0.0"); };
        reads.PlatformKey = [] { return std::string(); };
        reads.IsUserDataDamagedBySpaceEvent = [] { return false; };
        reads.LevelIndex = [] { return 0; };
        reads.RemovedCards = [] { return std::vector<std::string>{}; };
        reads.RegistrationDate = [] { return std::int64_t{0}; };
        reads.LoginCount = [] { return std::int64_t{4}; };
        reads.VersionHistory = [] { return std::map<std::string, bool>{}; };
        reads.AvailableEventId = [] { return std::string(); };
        mail_ = std::make_unique<meta::mail::MailService>(record_, std::move(reads));
        mail_->Initialize();
        ui::mail::MailUIService::Services services;
        services.LocaleCode = [] { return std::string("en"); };
        services.FindChest = [](const std::string&) { return nullptr; };
        // An empty formula is read as 0; otherwise the text is taken as a plain number, so reward
        // values in these letters must be plain numbers.
        services.EvaluateFormula = [](const std::string& formula) {
            return platform::numeric::BigInteger::Parse(formula.empty() ? "0" : formula);
        };
        services.GiveReward = [this](const meta::rewards::UniversalRewardConfig& config) {
            // Payments are just written down, in the order they come, and finish at once.
            paid_.push_back(config.ValueFormula.value_or(""));
            return platform::task::Task<>::FromResult();
        };
        ui_ = std::make_unique<ui::mail::MailUIService>(*mail_, std::move(services));
        ui_->Initialize();
    }

    MailPopupProvider* Open() {
        // The controller and its task are kept in members, so both stay alive while the popup is
        // open and the test goes on.
        controller_ = std::make_shared<MailPopupController>(popups_, *ui_, *mail_, nullptr);
        shown_ = controller_->Show();
        FinishAnimations();
        MailPopupProvider* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }

    static std::vector<std::string> Order(const MailPopupProvider& popup) {
        std::vector<std::string> ids;
        for (const LetterViewProvider* row : popup.Rows()) {
            if (row->Owner().ActiveSelf()) {
                ids.push_back(row->LetterView().Id);
            }
        }
        return ids;
    }
    static const LetterViewProvider& Row(const MailPopupProvider& popup, const std::string& id) {
        for (const LetterViewProvider* row : popup.Rows()) {
            if (row->LetterView().Id == id) {
                return *row;
            }
        }
        // An exception, not a null, because the result is a reference; gtest turns it into a
        // failure of the test.
        throw std::logic_error("no row " + id);
    }
    static bool Shown(const LetterViewProvider& row, const char* part) {
        const platform::engine::GameObject* child = row.Owner().FindChild(part);
        // A missing part counts as not shown. Each part name used here is also checked as shown in
        // some row, which catches a misspelt one.
        return child != nullptr && child->ActiveSelf();
    }

    std::int64_t now_ = kMailPopupNow;
    config::LettersConfig letters_;
    userdata::DetachedUserDataProxy<userdata::LettersData> record_;
    std::unique_ptr<meta::mail::MailService> mail_;
    std::unique_ptr<ui::mail::MailUIService> ui_;
    std::vector<std::string> paid_;
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::shared_ptr<MailPopupController> controller_;
    platform::task::Task<> shown_;
};

// A and B end within two minutes, C and D both after an hour; A alone carries a reward.
constexpr const char* kMailFourLetters = R"({
    "A": {"title": {"en": "Letter A"}, "lifetime": 100, "rewards": [{"type": "Gem", "value": "10"}]},
    "B": {"title": {"en": "Letter B"}, "lifetime": 50},
    "C": {"title": {"en": "Letter C"}, "lifetime": 3600},
    "D": {"title": {"en": "Letter D"}, "lifetime": 3600}
})";

TEST_F(MailPopupsTest, AnEmptyMailShowsTheNoMailText) {
    Start("{}");
    MailPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShowingNoMails());
    EXPECT_TRUE(popup->Rows().empty());
}

TEST_F(MailPopupsTest, TheListIsSortedAndTheCountdownsTakeTheirColours) {
    Start(kMailFourLetters);
    mail_->Read("C");
    MailPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShowingNoMails());
    // Unread letters by time left, B at 50, A at 100, D at 3600, and then C, which has as long as
    // D but has been read.
    EXPECT_EQ(Order(*popup), (std::vector<std::string>{"B", "A", "D", "C"}));
    EXPECT_EQ(Row(*popup, "B").ClockStyle(), LetterViewProvider::ClockRed);
    EXPECT_EQ(Row(*popup, "A").ClockStyle(), LetterViewProvider::ClockRed);
    // 100 seconds left still gives a red clock and 3600 a yellow one, so the change lies between
    // them.
    EXPECT_EQ(Row(*popup, "D").ClockStyle(), LetterViewProvider::ClockYellow);
    EXPECT_EQ(Row(*popup, "A").TextStyle(), LetterViewProvider::TextWhite);
    EXPECT_EQ(Row(*popup, "C").TextStyle(), LetterViewProvider::TextBlue);
    EXPECT_TRUE(Shown(Row(*popup, "C"), "WasRead"));
    EXPECT_FALSE(Shown(Row(*popup, "A"), "WasRead"));
    EXPECT_TRUE(Shown(Row(*popup, "A"), "Timer"));
    EXPECT_FALSE(Shown(Row(*popup, "A"), "TimerExpired"));
}

TEST_F(MailPopupsTest, ALetterThatExpiresWhileOpenMovesDownAndNoLongerOpens) {
    Start(kMailFourLetters);
    MailPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Sixty seconds on, A has 40 left and B ended 10 ago, while the popup stays open. The frames
    // let it notice, with no call from the test.
    now_ += 60;
    RunFrames(2);
    // B falls behind the letters that still run although it is unread. C and D tie at 3540 seconds
    // and come in the order of the JSON.
    EXPECT_EQ(Order(*popup), (std::vector<std::string>{"A", "C", "D", "B"}));
    const LetterViewProvider& expired = Row(*popup, "B");
    EXPECT_TRUE(Shown(expired, "TimerExpired"));
    EXPECT_FALSE(Shown(expired, "Timer"));
    EXPECT_EQ(expired.TextStyle(), LetterViewProvider::TextBlue);
    // Row gives const rows, so the cast is needed to reach the button. The press goes through the
    // row's own button, as a player's tap would.
    const_cast<LetterViewProvider&>(expired).Owner().GetComponent<platform::ui::Button>()->Press();
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfViewType(LetterPopupProvider::ViewType));
}

TEST_F(MailPopupsTest, ReadingALetterClosesItsPopupPaysAndMarksItReadInTheList) {
    Start(kMailFourLetters);
    MailPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    const_cast<LetterViewProvider&>(Row(*popup, "A")).Owner().GetComponent<platform::ui::Button>()->Press();
    FinishAnimations();
    LetterPopupProvider* letter = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(letter));
    EXPECT_EQ(letter->Id(), "A");
    ASSERT_EQ(letter->Tiles().size(), 1U);
    EXPECT_EQ(letter->Tiles()[0]->View().BackgroundSprite, "mail_reward_background_4");
    const auto* label =
        letter->Owner().FindChild("Content/ReadButton/Label")->GetComponent<tobrins::common::UILocale>();
    EXPECT_EQ(label->TokenValue(), "Mail_Rewards");
    EXPECT_TRUE(letter->Owner().FindChild("Content/RewardHeader")->ActiveSelf());
    ASSERT_NE(letter->ReadButton(), nullptr);
    letter->ReadButton()->Press();
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfViewType(LetterPopupProvider::ViewType));
    EXPECT_EQ(paid_, std::vector<std::string>{"10"});
    // A has the second least time left but goes to the end once read. The list popup was open all
    // along, so it had to sort itself again.
    EXPECT_EQ(Order(*popup), (std::vector<std::string>{"B", "C", "D", "A"}));
    EXPECT_TRUE(Row(*popup, "A").LetterView().IsWasRead);
    EXPECT_EQ(Row(*popup, "A").TextStyle(), LetterViewProvider::TextBlue);
}

TEST_F(MailPopupsTest, ALetterWithoutRewardsIsJustRead) {
    Start(kMailFourLetters);
    MailPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    const_cast<LetterViewProvider&>(Row(*popup, "D")).Owner().GetComponent<platform::ui::Button>()->Press();
    FinishAnimations();
    LetterPopupProvider* letter = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(letter));
    const auto* label =
        letter->Owner().FindChild("Content/ReadButton/Label")->GetComponent<tobrins::common::UILocale>();
    // D has no rewards in its JSON, so the button's text is Mail_JustRead where A's was
    // Mail_Rewards.
    EXPECT_EQ(label->TokenValue(), "Mail_JustRead");
    EXPECT_FALSE(letter->Owner().FindChild("Content/RewardHeader")->ActiveSelf());
    EXPECT_TRUE(letter->Tiles().empty());
}

TEST(LettersComparerTest, UnreadThenNotExpiredThenSoonerOverdue) {
    // No fixture here, so the test sets the clock itself and has to clear it at the end; expiry is
    // judged against it.
    tobrins::common::ServerTime::SetCurrentUtcSource([] { return kMailPopupNow; });
    ui::mail::LetterView readSoon;
    readSoon.IsWasRead = true;
    readSoon.OverdueTimestamp = kMailPopupNow + 10;
    ui::mail::LetterView unreadLate;
    unreadLate.IsWasRead = false;
    unreadLate.OverdueTimestamp = kMailPopupNow + 1000;
    ui::mail::LetterView unreadExpired;
    unreadExpired.IsWasRead = false;
    unreadExpired.OverdueTimestamp = kMailPopupNow - 1;
    ui::mail::LetterView unreadSoon = unreadLate;
    unreadSoon.OverdueTimestamp = kMailPopupNow + 5;
    EXPECT_EQ(LettersComparer::Compare(&unreadLate, &unreadLate), 0);
    // Null sorts before a letter, on either side of the call.
    EXPECT_LT(LettersComparer::Compare(nullptr, &unreadLate), 0);
    EXPECT_GT(LettersComparer::Compare(&unreadLate, nullptr), 0);
    // readSoon ends at +10, before unreadLate at +1000, and still comes last, as being read
    // outweighs the time. unreadExpired at -1 has the smallest timestamp, so sorting by time alone
    // would put it first.
    std::vector<ui::mail::LetterView> views{readSoon, unreadExpired, unreadLate, unreadSoon};
    LettersComparer::Sort(views);
    EXPECT_EQ(views[0], unreadSoon);
    EXPECT_EQ(views[1], unreadLate);
    EXPECT_EQ(views[2], unreadExpired);
    EXPECT_EQ(views[3], readSoon);
    tobrins::common::ServerTime::SetCurrentUtcSource({});
}

}  // namespace
}  // namespace tobrins::ui::popup::mail
