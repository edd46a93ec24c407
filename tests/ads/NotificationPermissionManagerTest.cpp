/*
 * Drives the permission manager against scripted inputs and a fake notification provider, and
 * checks what it offers at a level start, at a shaft activation and on the first entry. Popups,
 * the native-window event and the jump to the settings go into one list, so their order is
 * compared as well as their presence. A test builds the objects, sets the provider's state,
 * initializes the manager, triggers the moment and runs frames where the outcome may take some.
 * Tests that build more than once dispose the manager and clear the subscriptions before the next
 * build.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/DeviceNotificationService.h"
#include "ads/INotificationPermissionInputs.h"
#include "ads/NotificationPermissionManager.h"
#include "config/NotificationsConfig.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/TaskCompletionSource.h"
#include "support/FakeNotificationProvider.h"

namespace tobrins::ads {
namespace {

class PermissionTestInputs final : public INotificationPermissionInputs {
public:
    PermissionTestInputs() {
        // Level 3 is named for the level-start offer, level 2 with its third shaft for the shaft
        // offer. Because the levels differ, a test can tell which of the two lists let an offer
        // through.
        config.Levels = {3};
        config.Shafts = {{2, common::ShaftType::Third}};
    }

    bool IsFirstEnter() const override { return firstEnter; }
    bool IsMainMode() const override { return mainMode; }
    std::int32_t LevelNumber() const override { return level; }
    const config::NotificationsConfig& Config() const override { return config; }
    platform::reactive::Observable<common::ShaftType> ShaftActivationChanged() override {
        return shafts.AsObservable();
    }
    bool IsAnyPopupOpen() const override { return popupOpen; }
    platform::task::Task<bool> ShowPermissionPopup() override {
        shown.push_back("permission");
        // The task is already complete when it is returned, so the chain from this popup to the
        // settings can run inside a single call.
        return platform::task::Task<bool>::FromResult(permissionAnswer);
    }
    platform::task::Task<bool> ShowInstructionsPopup() override {
        shown.push_back("instructions");
        return platform::task::Task<bool>::FromResult(instructionsAnswer);
    }
    void GoToNotificationSettings() override { shown.push_back("settings"); }

    bool firstEnter = false;
    bool mainMode = true;
    std::int32_t level = 3;
    bool popupOpen = false;
    bool permissionAnswer = true;
    bool instructionsAnswer = true;
    config::NotificationsConfig config;
    platform::reactive::Subject<common::ShaftType> shafts;
    std::vector<std::string> shown;
};

class NotificationPermissionManagerTest : public platform::task::FrameLoopFixture {
protected:
    // Makes a new device service and manager on each call. The factory has to run before this
    // returns, because the tests write through provider_ right afterwards. Dispose the old manager
    // before calling this again: its device is replaced while it still exists.
    void Build() {
        device_ = std::make_unique<DeviceNotificationService>("channel_Main", [this](const std::string&) {
            auto provider = std::make_unique<test_support::FakeNotificationProvider>();
            // Ownership goes to the device service. The raw pointer is good only as long as that
            // provider lives, and the next build points it at another one.
            provider_ = provider.get();
            return provider;
        });
        manager_ = std::make_unique<NotificationPermissionManager>(inputs_, *device_);
        subscriptions_.Add(manager_->NativeWindowShowed().Subscribe([this](platform::reactive::Unit) {
            // Shares the list with the popups, which lets a row require that the stream fires
            // before the settings open.
            inputs_.shown.push_back("native window");
        }));
    }

    // The manager is given references to the inputs and the device, so both are declared before it
    // and destroyed after it.
    PermissionTestInputs inputs_;
    test_support::FakeNotificationProvider* provider_ = nullptr;
    std::unique_ptr<DeviceNotificationService> device_;
    std::unique_ptr<NotificationPermissionManager> manager_;
    platform::reactive::CompositeDisposable subscriptions_;
};

TEST_F(NotificationPermissionManagerTest, TheLevelStartOfferFollowsThePermissionAndTheAnswers) {
    using Shown = std::vector<std::string>;
    const struct {
        const char* name;
        bool requiresPermission;
        PermissionState state;
        bool mainMode;
        std::int32_t level;
        bool permissionAnswer;
        bool instructionsAnswer;
        Shown expected;
    } cases[] = {
        {"yes, then ok: the settings open after the stream fires", true, PermissionState::Denied, true, 3, true, true,
         {"permission", "instructions", "native window", "settings"}},
        {"yes, then the instructions closed", true, PermissionState::NotRequested, true, 3, true, false,
         {"permission", "instructions"}},
        {"no", true, PermissionState::DontAskAgain, true, 3, false, true, {"permission"}},
        {"already allowed", true, PermissionState::Allowed, true, 3, true, true, {}},
        {"no runtime permission on this system", false, PermissionState::Denied, true, 3, true, true, {}},
        {"a level the config does not name", true, PermissionState::Denied, true, 2, true, true, {}},
        {"an event mode", true, PermissionState::Denied, false, 3, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inputs_.shown.clear();
        inputs_.mainMode = c.mainMode;
        inputs_.level = c.level;
        inputs_.permissionAnswer = c.permissionAnswer;
        inputs_.instructionsAnswer = c.instructionsAnswer;
        Build();
        // Build has just replaced the provider, so its state is set anew for each row, before the
        // manager starts.
        provider_->requiresPermission = c.requiresPermission;
        provider_->state = c.state;
        manager_->Initialize();
        manager_->OnLevelStartShowNotificationPermissionDialogIfRequired();
        RunFrame();
        EXPECT_EQ(inputs_.shown, c.expected);
        // Nothing is remembered: the next moment offers it again.
        if (!c.expected.empty()) {
            inputs_.shown.clear();
            // No frame runs before the next check, so the whole chain has to finish within this
            // call.
            manager_->OnLevelStartShowNotificationPermissionDialogIfRequired();
            EXPECT_EQ(inputs_.shown, c.expected);
        }
        // The rows share inputs_, so the old manager and the subscription to its stream are ended
        // before Build replaces them.
        manager_->Dispose();
        subscriptions_.Clear();
    }
}

TEST_F(NotificationPermissionManagerTest, AConfiguredShaftOffersOnceNoPopupIsOpenOnItsLevelOnly) {
    Build();
    provider_->state = PermissionState::Denied;
    // A refusal ends the offer after its first popup, so one entry in the list stands for one
    // offer.
    inputs_.permissionAnswer = false;
    manager_->Initialize();

    inputs_.level = 3;
    // The level becomes 2 before a frame runs. An offer that read the level only in a later frame
    // would find level 2 with the third shaft, the configured pair, and show a popup. The empty
    // list therefore also pins that the level is judged when the activation arrives.
    inputs_.shafts.OnNext(common::ShaftType::Third);
    inputs_.level = 2;
    inputs_.shafts.OnNext(common::ShaftType::Second);
    RunFrames(3);
    EXPECT_TRUE(inputs_.shown.empty()) << "another level, another shaft";

    inputs_.mainMode = false;  // the shaft offer has no mode test
    inputs_.popupOpen = true;
    // The level is still 2, so this activation matches the configured pair and only the open popup
    // holds the offer back.
    inputs_.shafts.OnNext(common::ShaftType::Third);
    RunFrames(5);
    EXPECT_TRUE(inputs_.shown.empty()) << "waits while a popup is open";
    inputs_.popupOpen = false;
    RunFrames(2);
    EXPECT_EQ(inputs_.shown, std::vector<std::string>{"permission"});

    manager_->Dispose();
    // Level, shaft and closed popup still fit, so only the disposal accounts for the missing
    // second offer.
    inputs_.shafts.OnNext(common::ShaftType::Third);
    RunFrames(2);
    EXPECT_EQ(inputs_.shown.size(), 1u) << "no offers after the scene's end";
}

TEST_F(NotificationPermissionManagerTest, TheFirstEntryAsksThePlatformUnlessAlreadyAllowed) {
    // The request needs a first entry and a permission not yet allowed; the second and third rows
    // each break one of these conditions.
    const struct {
        bool firstEnter;
        PermissionState state;
        int requests;
    } cases[] = {
        {true, PermissionState::NotRequested, 1},
        {true, PermissionState::Allowed, 0},
        {false, PermissionState::NotRequested, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstEnter << " " << PermissionStateName(c.state));
        inputs_.firstEnter = c.firstEnter;
        Build();
        provider_->state = c.state;
        manager_->Initialize();
        RunFrame();
        EXPECT_EQ(provider_->requests, c.requests);
        EXPECT_TRUE(inputs_.shown.empty()) << "the first-entry request shows no popup of the game";
        manager_->Dispose();
        subscriptions_.Clear();
    }
}

}  // namespace
}  // namespace tobrins::ads
