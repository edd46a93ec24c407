/*
 * Plays short clips on an object and checks what they leave behind: its transform and alpha, the
 * names reported as ended, and the status of tasks that wait for a clip. The fixture puts a canvas
 * group and an animation with three half-second clips on one object and collects each reported end
 * in ended_. Time passes only through RunFrames, so a check with no frame before it shows that the
 * effect came within the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/TaskStatus.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiAnimation.h"

namespace tobrins::platform::ui {
namespace {

class UiAnimationTest : public testing::UiTest {
protected:
    UiAnimationTest() {
        object_ = &MakeRect(MakeCanvas(), "Crate");
        group_ = &object_->AddComponent<CanvasGroup>();
        animation_ = &object_->AddComponent<UiAnimation>();
        animation_->AddClip({"appear", 0.5, UiAnimationMotion::Appear, {}});
        animation_->AddClip({"shake", 0.5, UiAnimationMotion::Shake, {}});
        animation_->AddClip({"burst", 0.5, UiAnimationMotion::Burst, {}});
        subscription_ =
            animation_->Ended().Subscribe([this](const std::string& name) { ended_.push_back(name); });
    }
    // The subscription's callback writes to ended_ through this, so it is cut before the members
    // and the base fixture's scene go away. Instant playback is a static setting and would carry
    // over into later tests if it were left on.
    ~UiAnimationTest() override {
        subscription_.Dispose();
        UiAnimation::SetInstantPlayback(false);
    }

    engine::GameObject* object_ = nullptr;
    CanvasGroup* group_ = nullptr;
    UiAnimation* animation_ = nullptr;
    std::vector<std::string> ended_;
    reactive::Disposable subscription_;
};

// Each motion moves the object while it plays and puts it back as it stood when it ends.
TEST_F(UiAnimationTest, AClipRunsItsLengthAndLeavesTheObjectAsItStood) {
    // Scale 2 and alpha 0.8 are chosen to differ from 1: a clip that ended by writing 1 instead of
    // the values it found would fail here.
    object_->GetTransform().localScale = {2.0f, 2.0f, 1.0f};
    group_->SetAlpha(0.8f);
    for (const char* clip : {"appear", "shake", "burst"}) {
        SCOPED_TRACE(clip);
        ended_.clear();
        ASSERT_TRUE(animation_->Play(clip));
        // Ten frames fall inside the half-second clip, and the thirty that follow go past its end.
        RunFrames(10);
        EXPECT_TRUE(animation_->IsPlaying());
        // Held by reference, so the checks after the clip's end read the live transform and not a
        // copy from the middle of it.
        const auto& transform = object_->GetTransform();
        // A change in one of the three is enough, since the clips need not all act on the same
        // property.
        const bool moved = transform.localScale != engine::Vector3{2.0f, 2.0f, 1.0f} ||
                           transform.localPosition.x != 0.0f || group_->Alpha() != 0.8f;
        EXPECT_TRUE(moved);
        EXPECT_TRUE(ended_.empty());
        RunFrames(30);
        EXPECT_FALSE(animation_->IsPlaying());
        EXPECT_EQ(ended_, std::vector<std::string>{clip});
        EXPECT_EQ(transform.localScale, (engine::Vector3{2.0f, 2.0f, 1.0f}));
        EXPECT_NEAR(transform.localPosition.x, 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(group_->Alpha(), 0.8f);
    }
}

// A layout that places the object while a clip plays (a crate appearing in a grid built the same
// frame) keeps its place when the clip ends.
TEST_F(UiAnimationTest, APositionGivenWhileAClipPlaysStaysAfterIt) {
    for (const char* clip : {"appear", "shake"}) {
        SCOPED_TRACE(clip);
        // The pass before leaves the object at (100, 40), so each clip starts again from zero.
        object_->GetTransform().localPosition = {0.0f, 0.0f, 0.0f};
        animation_->Play(clip);
        RunFrames(3);
        // x is added to, not assigned, because a clip may be displacing it at this moment. If it
        // stood at 3, it becomes 103, and the end of the clip must take off only its own 3 and
        // leave 100.
        object_->GetTransform().localPosition.x += 100.0f;
        object_->GetTransform().localPosition.y = 40.0f;
        RunFrames(40);
        ASSERT_FALSE(animation_->IsPlaying());
        EXPECT_FLOAT_EQ(object_->GetTransform().localPosition.y, 40.0f);
        EXPECT_NEAR(object_->GetTransform().localPosition.x, 100.0f, 0.001f);
    }
}

TEST_F(UiAnimationTest, PlayToEndCompletesWithTheClipAndAtOnceForAnUnknownOneOrInstantPlayback) {
    // The task is not awaited; the frames run below drive it to its end.
    task::Task<> waiting = animation_->PlayToEnd("appear");
    RunFrames(5);
    EXPECT_FALSE(waiting.IsCompleted());
    RunFrames(40);
    EXPECT_EQ(waiting.Status(), task::TaskStatus::Succeeded);

    // An unknown name must not leave the caller waiting: the task has succeeded when the call
    // returns, and the end is still reported under the name asked for.
    task::Task<> unknown = animation_->PlayToEnd("missing");
    EXPECT_EQ(unknown.Status(), task::TaskStatus::Succeeded);
    EXPECT_EQ(ended_.back(), "missing");

    UiAnimation::SetInstantPlayback(true);
    // No frame runs between this call and the checks, so the whole clip, its end report included,
    // has to happen inside the call.
    task::Task<> instant = animation_->PlayToEnd("shake");
    EXPECT_EQ(instant.Status(), task::TaskStatus::Succeeded);
    EXPECT_FALSE(animation_->IsPlaying());
    EXPECT_EQ(ended_.back(), "shake");
}

// A new clip cuts the one playing (its end is reported); a looped clip reports no end until it is
// stopped.
TEST_F(UiAnimationTest, ANewClipCutsThePlayingOneAndALoopEndsOnlyWhenStopped) {
    animation_->Play("appear");
    RunFrames(3);
    // The cut reports "appear" within this call, before another frame. The second argument makes
    // "shake" loop.
    animation_->Play("shake", true);
    EXPECT_EQ(ended_, std::vector<std::string>{"appear"});
    // 120 frames outlast the half-second clip several times over, yet no further end may be
    // reported while it loops.
    RunFrames(120);
    EXPECT_TRUE(animation_->IsPlaying());
    EXPECT_EQ(ended_.size(), 1u);
    // Stopping reports the loop's end and also takes away the displacement the shake had at that
    // moment.
    animation_->Stop();
    EXPECT_FALSE(animation_->IsPlaying());
    EXPECT_EQ(ended_, (std::vector<std::string>{"appear", "shake"}));
    EXPECT_NEAR(object_->GetTransform().localPosition.x, 0.0f, 1e-4f);
}

TEST_F(UiAnimationTest, TheWaitEndsCancelledWhenTheObjectIsDestroyedOrTheTokenCancelled) {
    task::CancellationTokenSource source;
    task::Task<> byToken = animation_->PlayToEnd("appear", source.Token());
    RunFrames(2);
    source.Cancel();
    // A frame is run between the cancel and the reading of the status, so the test does not
    // require the task to end inside Cancel.
    RunFrames(1);
    EXPECT_EQ(byToken.Status(), task::TaskStatus::Canceled);

    task::Task<> byDestroy = animation_->PlayToEnd("burst");
    RunFrames(2);
    // From here on object_, group_ and animation_ must not be used. Only the task is read, and it
    // has to end as cancelled instead of staying pending for good.
    engine::Destroy(*object_);
    RunFrames(2);
    EXPECT_EQ(byDestroy.Status(), task::TaskStatus::Canceled);
}

}  // namespace
}  // namespace tobrins::platform::ui
