/*
 * Boots the whole project through the roots fixture and checks the two popups that can hold the
 * start back: the one for consent and the one for free disk space. A test first sets the saved
 * files, the free space and whether a player can answer, because the start reads them once Boot()
 * runs. It then pumps frames until a popup or the ready game appears, presses the popup's buttons
 * as a player would, and reads the outcome off the records, the log and the saved file.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "platform/device/SystemBrowser.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/diskspace/DiskSpaceController.h"
#include "ui/popup/diskspace/DiskSpacePopupProvider.h"
#include "ui/popup/gdpr/GDPRPopupProvider.h"
#include "ui/root/UIBlockerRoot.h"
#include "ui/root/UIProvider.h"

namespace tobrins::startup {
namespace {

constexpr std::uint64_t kMegabyte = 1024u * 1024u;

// Every test begins with a player who can answer and with web pages caught in opened_ instead of a
// real browser.
class StartupChecksTest : public test_support::RootsFixture {
protected:
    StartupChecksTest() {
        playerCanAnswer_ = true;
        platform::device::SystemBrowser::SetOpenerForTests(
            [this](const std::string& url) { opened_.push_back(url); });
    }
    // The opener is a static hook that captures this fixture, so it has to go before opened_ does;
    // left in place, a later test would call into a destroyed object.
    ~StartupChecksTest() override { platform::device::SystemBrowser::SetOpenerForTests({}); }

    static ProjectContext& Root() { return *ProjectContext::Instance(); }
    static bool Shown(const platform::engine::GameObject& object) { return object.ActiveInHierarchy(); }
    // Can be polled from the first frame: the checks run left to right, so nothing reaches for the
    // interface before the root and its steps exist. The child is looked up before the provider is
    // asked for its owner, so a popup already removed simply reads as not shown.
    bool GdprPopupShown() const {
        ProjectContext* root = ProjectContext::Instance();
        return root != nullptr && root->StartupSteps() != nullptr &&
               root->Interface().UIProvider().PopupRootOverLoading()->FindChild("GDPRPopup") != nullptr &&
               Shown(root->Interface().GDPRPopupProvider().Owner());
    }
    // Looks only at whether the owner is active, since this popup is hidden on a close and shown
    // again, while the consent popup leaves its parent.
    bool DiskSpacePopupShown() const {
        ProjectContext* root = ProjectContext::Instance();
        return root != nullptr && root->StartupSteps() != nullptr &&
               Shown(root->Interface().DiskSpacePopupProvider().Owner());
    }
    // Has no null check of its own, so call it only after Boot() has made the project root.
    bool BlockerActive() const {
        return Root().Interface().UIProvider().UIBlockerRoot()->Root()->ActiveSelf();
    }

    std::vector<std::string> opened_;
};

TEST_F(StartupChecksTest, TheConsentIsAskedOnceAndTheStartWaitsForIt) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GdprPopupShown(); })) << "no consent popup on a fresh install";
    EXPECT_FALSE(BlockerActive()) << "the popup cannot be touched";
    // Thirty frames without an answer give a start that does not wait the chance to run on and be
    // noticed.
    RunFrames(30);
    EXPECT_FALSE(Root().IsInitialized()) << "the start went on without the consent";
    EXPECT_FALSE(Root().Records().GlobalUserDataContainer().GdprData().ReadOnly().IsGdprAccepted());

    // The pages open; the popup stays.
    ui::popup::gdpr::GDPRPopupProvider& popup = Root().Interface().GDPRPopupProvider();
    EXPECT_TRUE(popup.TermOfUseButton()->Press());
    EXPECT_TRUE(popup.PrivatePolicyButton()->Press());
    RunFrames(2);
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://tobrins.example.com/terms-of-use",
                                                 "https://tobrins.example.com/privacy-policy"}));
    EXPECT_TRUE(GdprPopupShown());
    EXPECT_FALSE(Root().Records().GlobalUserDataContainer().GdprData().ReadOnly().IsGdprAccepted());

    ASSERT_TRUE(popup.CloseButton()->Press());
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_TRUE(Root().Records().GlobalUserDataContainer().GdprData().ReadOnly().IsGdprAccepted());
    EXPECT_EQ(Root().Interface().UIProvider().PopupRootOverLoading()->FindChild("GDPRPopup"), nullptr)
        << "the popup is kept after the acceptance";
    EXPECT_FALSE(BlockerActive()) << "the game is left blocked";
    // Writes the records out now, so the file read next holds the acceptance without waiting for a
    // later save.
    Root().Platform().UserDataSaver().ForceSave();
    const platform::json::Value saved = ReadJson("gdpr.json");
    // A missing or unreadable file gives a null pointer here, and the assertion below then prints
    // the raw text of the file.
    const platform::json::Value* accepted = saved.IsObject() ? saved.Find("IsGdprAccepted") : nullptr;
    ASSERT_NE(accepted, nullptr) << Read("gdpr.json").value_or("no gdpr.json");
    EXPECT_TRUE(accepted->AsBool());
}

TEST_F(StartupChecksTest, AnEarlierAcceptanceLetsTheStartGoOnAtOnce) {
    Write("gdpr.json", R"({"IsGdprAccepted": true, "TCFv2FlowAccepted": false})");
    Boot();
    bool popupSeen = false;
    // Remembers the popup across all polls; a single look once the game is ready would miss one
    // that came and went.
    ASSERT_TRUE(RunUntil([&] {
        popupSeen = popupSeen || GdprPopupShown();
        return GameReady();
    }));
    EXPECT_FALSE(popupSeen);
}

TEST_F(StartupChecksTest, WithoutAPlayerToAnswerTheStartGoesOnAndTheConsentStaysUnanswered) {
    // Overrides what the fixture's constructor set, and must come before Boot(). Going on without
    // an answer must not be recorded as consent.
    playerCanAnswer_ = false;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_FALSE(Root().Records().GlobalUserDataContainer().GdprData().ReadOnly().IsGdprAccepted());
}

TEST_F(StartupChecksTest, TheDiskSpacePopupComesBackWhileTheSpaceIsShort) {
    Write("gdpr.json", R"({"IsGdprAccepted": true})");
    // 10.5 megabytes: half a megabyte short of the required 11, and logged as 10, so the
    // unfinished megabyte is not counted.
    device_.SetFreeDiskSpaceBytes(10 * kMegabyte + kMegabyte / 2);
    Boot();
    ASSERT_TRUE(RunUntil([this] { return DiskSpacePopupShown(); }));
    EXPECT_TRUE(log_.Contains("PRUVO2-4793 AvailableSpaceMb: 10"));
    ui::popup::diskspace::DiskSpacePopupProvider& popup = Root().Interface().DiskSpacePopupProvider();

    // Closed while the space stays short: hidden, then back a quarter of a second later.
    ASSERT_TRUE(popup.CloseButton()->Press());
    RunFrames(1);
    EXPECT_FALSE(DiskSpacePopupShown());
    ASSERT_TRUE(RunUntil([this] { return DiskSpacePopupShown(); }, 60));
    EXPECT_FALSE(Root().IsInitialized());

    // With enough space the next close lets the start go on.
    device_.SetFreeDiskSpaceBytes(ui::popup::diskspace::DiskSpaceController::RequiredMegabytes * kMegabyte);
    // Freeing the space does not dismiss the popup by itself; the space counts again only when the
    // player closes it.
    RunFrames(5);
    EXPECT_TRUE(DiskSpacePopupShown()) << "the popup went before it was closed";
    ASSERT_TRUE(popup.CloseButton()->Press());
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_FALSE(DiskSpacePopupShown());
    EXPECT_FALSE(BlockerActive());
}

TEST_F(StartupChecksTest, ExactlyTheRequiredSpaceShowsNoPopup) {
    Write("gdpr.json", R"({"IsGdprAccepted": true})");
    // The boundary itself: exactly 11 megabytes is enough, so only less than that counts as short.
    device_.SetFreeDiskSpaceBytes(ui::popup::diskspace::DiskSpaceController::RequiredMegabytes * kMegabyte);
    Boot();
    bool popupSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        popupSeen = popupSeen || DiskSpacePopupShown();
        return GameReady();
    }));
    EXPECT_FALSE(popupSeen);
    EXPECT_TRUE(log_.Contains("PRUVO2-4793 AvailableSpaceMb: 11"));
}

TEST_F(StartupChecksTest, AnUnreadableFreeSpaceFailsTheStart) {
    // No reading at all, as opposed to a low one: it has to end in a logged error rather than in
    // the game.
    device_.SetFreeDiskSpaceBytes(std::nullopt);
    Boot();
    RunFrames(200);
    EXPECT_FALSE(GameReady());
    EXPECT_TRUE(log_.Contains("free space", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::startup
