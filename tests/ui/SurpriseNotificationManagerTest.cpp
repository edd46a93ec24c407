#include <cstdint>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "field/Field.h"
#include "field/LevelData.h"
#include "field/Portal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "ui/WidgetsFixture.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SurpriseNotificationManager.h"
#include "ui/window/gamehud/SurpriseNotificator.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::ui::window::gamehud {
namespace {

// The level record in memory, counting its save requests.
class LevelRecord final : public userdata::IUserDataProxy<field::LevelData> {
public:
    field::LevelData& ReadWrite() override { return *data_; }
    void SetReadWrite(field::LevelData record) override {
        data_ = std::make_shared<field::LevelData>(std::move(record));
        view_ = std::make_unique<field::LevelData::ReadOnly>(data_);
    }
    const field::LevelData::ReadOnly& ReadOnly() const override { return *view_; }
    void RequestSave() override { ++saves; }
    void ForceSave() override { ++saves; }
    void ForceIsDirty() override {}

    field::LevelState& State() { return *data_->LevelState; }
    int saves = 0;

private:
    std::shared_ptr<field::LevelData> data_ = std::make_shared<field::LevelData>();
    std::unique_ptr<field::LevelData::ReadOnly> view_ = std::make_unique<field::LevelData::ReadOnly>(data_);
};

// The hint over a real middle HUD and field, with the screen heights of the portal and of the HUD's
// level label set by each test.
class SurpriseNotificationManagerTest : public testsupport::WidgetsTest {
protected:
    SurpriseNotificationManagerTest() {
        MiddleHudComponentWindow::Build(canvas_->CreateChild("Middle"));
        hud = canvas_->FindChild("Middle")->GetComponent<MiddleHudComponentWindow>();
        field.AddToField(portal);
    }
    ~SurpriseNotificationManagerTest() override {
        if (manager) {
            manager->Dispose();
        }
    }

    void Start(bool surpriseLevel) {
        record.State().WasSurpriseActivedOnLevelStart = surpriseLevel;
        SurpriseNotificationManager::Services services;
        services.LevelStart = levelStart;
        services.WindowOpened = windowOpened;
        services.OpenMiddleHud = [this] { return hudOpen ? hud : nullptr; };
        services.CameraOffsetChanged = &offsetChanged;
        services.WorldToScreen = [this](const platform::engine::Vector3&) {
            return platform::ui::Vector2{540.0f, portalY};
        };
        services.LevelLabelOnScreen = [this](const MiddleHudComponentWindow&) {
            return std::optional<platform::ui::Vector2>(platform::ui::Vector2{200.0f, labelY});
        };
        services.ShowPortalShine = [this](const field::Portal&) { ++shines; };
        if (framesByHand) {
            services.NextFrame = [this] {
                frame = platform::task::TaskCompletionSource<>();
                return frame.Task();
            };
        }
        manager = std::make_unique<SurpriseNotificationManager>(record, field, services);
        manager->Initialize();
        levelStart.OnNext(0);
    }

    bool ArrowShown() const { return hud->SurpriseNotificator()->IsActive(); }
    void NextFrame() {
        platform::task::TaskCompletionSource<> current = frame;
        current.TrySetResult();
    }
    void Scroll() { offsetChanged.Invoke(0.5f); }

    MiddleHudComponentWindow* hud = nullptr;
    field::Field field;
    std::shared_ptr<field::Portal> portal = std::make_shared<field::Portal>();
    LevelRecord record;
    platform::reactive::Subject<std::int32_t> levelStart;
    platform::reactive::Subject<WindowController::SourceAndWindow> windowOpened;
    platform::reactive::Event<float> offsetChanged;
    bool hudOpen = true;
    float portalY = 1500.0f;
    float labelY = 1600.0f;
    int shines = 0;
    // The manager waits for frames the test gives by hand, as the game's does for real ones.
    bool framesByHand = false;
    platform::task::TaskCompletionSource<> frame;
    std::unique_ptr<SurpriseNotificationManager> manager;
};

TEST_F(SurpriseNotificationManagerTest, ThePortalIsInViewTwoHundredPixelsBelowTheLevelLabel) {
    Start(true);
    const struct {
        const char* name;
        float portal;
        float label;
        bool hudIsOpen;
        bool onField;
        bool inView;
    } cases[] = {
        {"exactly 200 below", 300.0f, 500.0f, true, true, true},
        {"far below", -900.0f, 500.0f, true, true, true},
        {"199.9 below", 300.1f, 500.0f, true, true, false},
        {"above the label", 900.0f, 500.0f, true, true, false},
        {"the HUD closed", 300.0f, 500.0f, false, true, false},
        {"no portal", 300.0f, 500.0f, true, false, false},
    };
    for (const auto& row : cases) {
        portalY = row.portal;
        labelY = row.label;
        hudOpen = row.hudIsOpen;
        if (!row.onField) {
            field.RemoveFromField(portal, 0);
        }
        EXPECT_EQ(manager->CalculatingPortalFullyVisible(), row.inView) << row.name;
        if (!row.onField) {
            field.AddToField(portal);
        }
    }
}

// At a level's start the camera is framed and the HUD laid out over the next frames: the portal is
// looked at once both stand still, and the framing's own scrolling meanwhile ends no hint.
TEST_F(SurpriseNotificationManagerTest, TheStartIsLookedAtOnceTheScreenHasSettled) {
    framesByHand = true;
    portalY = 1300.0f;  // in view while the HUD is still being laid out
    Start(true);
    EXPECT_FALSE(ArrowShown());
    labelY = 1450.0f;  // the label moves into place: the portal is no longer 200 pixels below it
    Scroll();
    NextFrame();
    Scroll();
    EXPECT_FALSE(ArrowShown()) << "still settling";
    EXPECT_EQ(shines, 0) << "the framing's scrolling ended the hint";
    NextFrame();  // nothing moved since the last frame
    EXPECT_TRUE(ArrowShown());
    EXPECT_FALSE(record.State().IsPortalWasFullyVisibleOnLevelStart);
    EXPECT_FALSE(record.State().IsSurpriseNotificationShowed);

    // The player's scrolling is heard again once settled.
    portalY = 1000.0f;
    Scroll();
    EXPECT_EQ(shines, 1);
    EXPECT_FALSE(ArrowShown());
}

// A screen that never holds still is looked at after the longest wait all the same.
TEST_F(SurpriseNotificationManagerTest, AScreenThatKeepsMovingIsLookedAtAfterTheLongestWait) {
    framesByHand = true;
    portalY = 1500.0f;
    Start(true);
    for (int frames = 0; frames < SurpriseNotificationManager::MaxSettleFrames; ++frames) {
        EXPECT_FALSE(ArrowShown()) << frames;
        portalY += 1.0f;
        NextFrame();
    }
    EXPECT_TRUE(ArrowShown());
}

TEST_F(SurpriseNotificationManagerTest, TheArrowShowsUntilTheCameraBringsThePortalIntoView) {
    Start(true);
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(manager->CanShowNotification());

    // Scrolling that leaves the portal out of view, or scrolling with the HUD closed, changes nothing.
    Scroll();
    hudOpen = false;
    labelY = portalY + 250.0f;
    Scroll();
    EXPECT_EQ(shines, 0);
    EXPECT_FALSE(record.State().IsSurpriseNotificationShowed);

    hudOpen = true;
    Scroll();
    EXPECT_EQ(shines, 1);
    EXPECT_TRUE(record.State().IsSurpriseNotificationShowed);
    EXPECT_FALSE(ArrowShown());
    Scroll();
    EXPECT_EQ(shines, 1);

    // After a restart the hint is over for this level.
    manager->Dispose();
    labelY = portalY - 500.0f;
    Start(true);
    EXPECT_FALSE(ArrowShown());
    Scroll();
    EXPECT_EQ(shines, 1);
}

TEST_F(SurpriseNotificationManagerTest, NoHintOnALevelWithoutSurpriseOrWhosePortalIsInViewAtItsStart) {
    Start(false);
    EXPECT_FALSE(ArrowShown());
    labelY = portalY + 300.0f;
    Scroll();
    EXPECT_EQ(shines, 0);
    manager->Dispose();

    // In view at the start: neither arrow nor shine, until the HUD opens with the portal out of view.
    Start(true);
    EXPECT_TRUE(record.State().IsPortalWasFullyVisibleOnLevelStart);
    EXPECT_FALSE(ArrowShown());
    Scroll();
    EXPECT_EQ(shines, 0);
    labelY = portalY;
    windowOpened.OnNext({WindowSource::Unknown, hud});
    EXPECT_FALSE(record.State().IsPortalWasFullyVisibleOnLevelStart);
    EXPECT_TRUE(ArrowShown());
}

TEST_F(SurpriseNotificationManagerTest, TheArrowBobsInOneSequenceAtATime) {
    SurpriseNotificator& notificator = *hud->SurpriseNotificator();
    notificator.Activate();
    const platform::engine::tween::Sequence first = notificator.Bob();
    notificator.Activate();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(notificator.Bob().IsActive());
    platform::engine::Transform& arrow =
        notificator.Owner().FindChild(SurpriseNotificator::ArrowPath)->GetTransform();
    EXPECT_FLOAT_EQ(arrow.localPosition.y, SurpriseNotificator::RestY);
    RunFrames(5);
    EXPECT_LT(arrow.localPosition.y, SurpriseNotificator::RestY);
    notificator.Deactivate();
    EXPECT_FALSE(notificator.IsActive());
    EXPECT_FALSE(notificator.Bob().IsValid());
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
