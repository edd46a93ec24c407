#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupProvider.h"

namespace tobrins::ui::popup::timepotion {
namespace {

using platform::numeric::BigInteger;

constexpr std::int64_t kTicks = 10'000'000;

class ApplyTimePotionPopupTest : public testsupport::UiFrameworkTest {
protected:
    ApplyTimePotionPopupTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "ApplyTimePotionPopup_Header;Time potion\n"
            "ApplyTimePotionPopup_Time;Skipped {0}\n"
            "ApplyTimePotionPopup_Gold;Coins {0}\n",
            "en");
        templates_.Register(std::string(ApplyTimePotionPopupProvider::TemplateKey),
                            &ApplyTimePotionPopupProvider::Build);
        Table<ApplyTimePotionPopupProvider>();
    }
    ~ApplyTimePotionPopupTest() override { popups_.Dispose(); }

    // Shows the potion and answers the popup once it is open, before its first frame.
    ApplyTimePotionPopupProvider* Show(std::int64_t seconds, BigInteger coins) {
        controller_ = std::make_unique<ApplyTimePotionPopupController>(
            popups_, [coins](std::int64_t) { return coins; });
        shown_ = controller_->Show(seconds, {"time_potion", "1 h"});
        ApplyTimePotionPopupProvider* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }
    static bool CloseWorks(ApplyTimePotionPopupProvider& popup) {
        return popup.CloseButton()->IsInteractable();
    }

    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::unique_ptr<ApplyTimePotionPopupController> controller_;
    platform::task::Task<> shown_;
};

// Both counters run from zero for a fixed number of frames whatever the amounts: the time reaches
// its target on the 33rd frame, when the close button starts to work, the coins on the 34th.
TEST_F(ApplyTimePotionPopupTest, TheCountersReachTheirTargetsInAFixedNumberOfFrames) {
    struct Case {
        const char* name;
        std::int64_t seconds;
        BigInteger coins;
        int timeFrames;
        int coinFrames;
    };
    const Case cases[] = {
        {"one hour", 3600, BigInteger(125000), 33, 34},
        {"no automated shaft", 3600, BigInteger(0), 33, 0},
        {"a huge coin amount", 7200, BigInteger::Parse("987654321098765432109876543210"), 33, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyTimePotionPopupProvider* popup = Show(c.seconds, c.coins);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(CloseWorks(*popup));
        int timeFrames = 0;
        int coinFrames = 0;
        for (int frame = 1; frame <= 40; ++frame) {
            RunFrames(1);
            if (timeFrames == 0 && popup->ShownTime() == c.seconds * kTicks) {
                timeFrames = frame;
            }
            if (coinFrames == 0 && c.coins != 0 && popup->ShownCoins() == c.coins) {
                coinFrames = frame;
            }
            // The close button works from the frame the time arrives, never before.
            EXPECT_EQ(CloseWorks(*popup), timeFrames != 0) << frame;
        }
        EXPECT_EQ(timeFrames, c.timeFrames);
        EXPECT_EQ(coinFrames, c.coinFrames);
        EXPECT_EQ(popup->ShownCoins(), c.coins);
        EXPECT_FALSE(shown_.IsCompleted());
        ASSERT_TRUE(popup->CloseButton()->Press());
        FinishAnimations();
        EXPECT_TRUE(shown_.IsCompleted());
    }
}

// A potion of no time has nothing to count: the popup can be closed at once.
TEST_F(ApplyTimePotionPopupTest, APotionOfNoTimeCanBeClosedAtOnce) {
    ApplyTimePotionPopupProvider* popup = Show(0, BigInteger(0));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(CloseWorks(*popup));
    FinishAnimations();
    ASSERT_TRUE(popup->CloseButton()->Press());
    FinishAnimations();
    EXPECT_TRUE(shown_.IsCompleted());
}

// Without its services the controller is the stand-in: nothing opens and the show completes.
TEST_F(ApplyTimePotionPopupTest, TheStandInShowsNothing) {
    ApplyTimePotionPopupController standIn;
    platform::task::Task<> shown = standIn.Show(3600, {"time_potion", "1 h"});
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

}  // namespace
}  // namespace tobrins::ui::popup::timepotion
