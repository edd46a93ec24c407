#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "startup/roots/project/ContentModule.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialLoader.h"
#include "tutorial/runtime/TutorialSequence.h"

namespace tobrins::startup {
namespace {

namespace json = platform::json;

class TutorialRootTest : public test_support::RootsFixture {
protected:
    // The default pack with one sequence labelled "tutorial": two reported steps that pass at once,
    // the first registering the checkpoint "first" of the group "intro".
    void UsePackWithASequence() {
        std::filesystem::copy(Content(), contentCopy_.Path(), std::filesystem::copy_options::recursive);
        const std::string sequence = R"({"ObjectData": [
            {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
             "StepOut": "00000000-0000-0000-0000-000000000002"},
            {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000002", "Step": "1",
             "Description": "welcome", "IsVisible": true,
             "NextStep": "00000000-0000-0000-0000-000000000004",
             "CheckPointOut": "00000000-0000-0000-0000-000000000003"},
            {"$type": "TutorialCheckPointData", "Guid": "00000000-0000-0000-0000-000000000003",
             "Group": "intro", "CheckPointMarker": "first", "StepOut": "00000000-0000-0000-0000-000000000004"},
            {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000004", "Step": "2",
             "Description": "done", "NextStep": "00000000-0000-0000-0000-000000000005"},
            {"$type": "TutorialEndData", "Guid": "00000000-0000-0000-0000-000000000005"}],
            "Properties": {"Priority": 1, "IsHint": false}})";
        std::filesystem::create_directories(contentCopy_.Path() / "tutorial");
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
            contentCopy_.Path() / "tutorial" / "Tutorial 1 Intro.json", sequence));
        const std::filesystem::path catalogue = contentCopy_.Path() / "catalogue.json";
        json::Value pack = json::Parse(platform::device::FileSystem::ReadAllText(catalogue).value_or("{}"));
        pack["assets"].Push(json::Parse(R"({"key": "Tutorial 1 Intro", "type": "TextAsset",
            "file": "tutorial/Tutorial 1 Intro.json", "labels": ["tutorial"]})"));
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(catalogue, json::Dump(pack)));
        UseContent(contentCopy_.Path());
    }

    tutorial::TutorialService& Tutorial() const { return Game()->Field().TutorialService(); }

    platform::device::test_support::TemporaryDirectory contentCopy_;
};

// Without any sequence the gate still opens once the HUD and the level are ready: the field's
// timers that wait for it run as before.
TEST_F(TutorialRootTest, TheGameStartsWithoutATutorialWhenNoAssetIsLabelledSo) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_TRUE(root_->Content().TutorialLoader().Sequences().empty());
    EXPECT_TRUE(Tutorial().Sequences().empty());
    EXPECT_TRUE(RunUntil([this] { return Tutorial().IsEnabled(); }));
    EXPECT_FALSE(Tutorial().IsActive());
    EXPECT_FALSE(log_.Contains("Tutorial error", platform::log::LogLevel::Warning));
}

TEST_F(TutorialRootTest, APacksSequenceRunsOnceTheGateOpensAndItsCheckpointReachesTheDisk) {
    UsePackWithASequence();
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_EQ(Tutorial().Sequences().size(), 1U);
    EXPECT_EQ(Tutorial().Sequences().front()->Name(), "Tutorial 1 Intro");
    ASSERT_TRUE(RunUntil([this] { return Tutorial().IsEnabled(); }));
    EXPECT_EQ(Tutorial().GetTutorialGroupCurrentStepCount("Tutorial 1 Intro"), 2);
    EXPECT_FALSE(Tutorial().Sequences().front()->IsRunning()) << "it has reached its end";
    // The checkpoint's activation saves the player's data.
    EXPECT_TRUE(RunUntil([this] {
        const json::Value saved = ReadJson("Main/tutorial.json");
        const json::Value* checkpoints = saved.IsObject() ? saved.Find("checkpoints") : nullptr;
        return checkpoints != nullptr && checkpoints->Find("intro") != nullptr;
    }));
}

}  // namespace
}  // namespace tobrins::startup
