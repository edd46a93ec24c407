/*
 * Feeds the sequence loader from a test content pack and checks which sequences it keeps and what
 * it logs. Each test adds its entries, calls the pack's Loader, opens a log capture and only then
 * runs the loader's task frame by frame to its end. The capture has to be open before Initialize,
 * because the lines it is asked for are written while loading.
 */
#include "tutorial/runtime/TutorialLoader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialServiceTestSupport.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::tutorial {
namespace {

using namespace test_support;

class TutorialLoaderTest : public platform::task::FrameLoopFixture {
protected:
    // Runs frames until the task has completed; it must not fail.
    void Complete(platform::task::Task<> task) {
        // Gives up after 20 frames, so a task that never completes fails the assertion instead of
        // hanging the run.
        for (int frame = 0; frame < 20 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Status(), platform::task::TaskStatus::Succeeded);
    }

    static std::vector<std::string> Names(const ITutorialLoader& loader) {
        std::vector<std::string> names;
        for (const auto& sequence : loader.Sequences()) {
            names.push_back(sequence->Name);
        }
        return names;
    }

    // A begin and an end node are all the sequence has. The priority is the one part that varies,
    // so a test can recognise a sequence by it.
    static std::string Document(int priority) {
        return "{\"ObjectData\": [" + Begin(1, 2) + ", " + End(2) +
               "], \"Properties\": {\"Priority\": " + std::to_string(priority) + "}}";
    }

    platform::assets::test_support::TestContentPack pack_;
    // Declared after the pack and therefore destroyed before it.
    TutorialLoader loader_{FixtureRecordTypes()};
};

// A file that cannot be read is left out with a line naming it; the others load in catalogue order.
TEST_F(TutorialLoaderTest, LoadsEveryReadableSequenceLabelledTutorialInCatalogueOrder) {
    // Broken stops in the middle of its array and Unknown is well-formed but names no known type.
    // Second is added before First, so a list sorted by name would fail the test.
    pack_.Add("Second", "TextAsset", Document(1), {"tutorial"}, "tutorial/Second.json")
        .Add("Broken", "TextAsset", "{\"ObjectData\": [", {"tutorial"}, "tutorial/Broken.json")
        .Add("Unknown", "TextAsset", "{\"ObjectData\": [{\"$type\": \"NoSuchData\"}]}", {"tutorial"},
             "tutorial/Unknown.json")
        .Add("First", "TextAsset", Document(9), {"tutorial"}, "tutorial/First.json")
        .Add("Elsewhere", "TextAsset", Document(0), {"configs"}, "configs/Elsewhere.json");
    // Adds a catalogue entry alone, with no text behind the file it names.
    pack_.AddEntry(platform::json::Parse(
        R"({"key": "Missing", "type": "TextAsset", "file": "tutorial/Missing.json", "labels": ["tutorial"]})"));
    pack_.Loader();
    platform::log::ScopedLogCapture log;

    Complete(loader_.Initialize(nullptr));
    EXPECT_EQ(Names(loader_), (std::vector<std::string>{"Second", "First"}));
    // The skipped files leave no gap: First is the fifth entry with its priority of 9, yet sits at
    // index 1.
    EXPECT_EQ(loader_.Sequences()[1]->Properties.Priority, 9);
    for (const char* left : {"\"Broken\"", "\"Unknown\"", "\"Missing\""}) {
        EXPECT_TRUE(log.Contains(std::string("Tutorial sequence ") + left, platform::log::LogLevel::Error))
            << left;
    }

    // A whole-game reload reads them again instead of adding to them.
    Complete(loader_.Reload());
    // A reload that added to the list would give four names here.
    EXPECT_EQ(Names(loader_), (std::vector<std::string>{"Second", "First"}));
    loader_.Dispose();
    EXPECT_TRUE(loader_.Sequences().empty());
}

// A bad value inside a good record keeps its default, and the warning says which file it is in.
TEST_F(TutorialLoaderTest, ABadValueInARecordIsAWarningNamingTheFile) {
    pack_.Add("Odd", "TextAsset",
              "{\"ObjectData\": [" + Begin(1, 2) + ", {\"$type\": \"TutorialStepData\", \"Guid\": " + Id(2) +
                  ", \"IsVisible\": \"yes\"}]}",
              {"tutorial"}, "tutorial/Odd.json");
    pack_.Loader();
    platform::log::ScopedLogCapture log;
    Complete(loader_.Initialize(nullptr));
    // The step has text where a truth value belongs, yet the whole sequence is still listed.
    EXPECT_EQ(Names(loader_), std::vector<std::string>{"Odd"});
    EXPECT_TRUE(log.Contains("tutorial/Odd.json", platform::log::LogLevel::Warning));
}

TEST_F(TutorialLoaderTest, APackWithoutSequencesGivesNone) {
    pack_.Add("Elsewhere", "TextAsset", Document(0), {"configs"});
    pack_.Loader();
    platform::log::ScopedLogCapture log;
    Complete(loader_.Initialize(nullptr));
    EXPECT_TRUE(loader_.Sequences().empty());
    // Finding no sequences is an ordinary result and must not raise a warning.
    EXPECT_FALSE(log.Contains("Tutorial", platform::log::LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::tutorial
