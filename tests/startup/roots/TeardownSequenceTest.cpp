#include "startup/roots/TeardownSequence.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;

class FakeService {
public:
    FakeService(std::vector<std::string>& journal, std::string name, bool throws = false)
        : journal_(journal), name_(std::move(name)), throws_(throws) {}

    void Dispose() {
        journal_.push_back(name_);
        if (throws_) {
            throw std::runtime_error(name_ + " is broken");
        }
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
    bool throws_;
};

// The services go in the order given; a broken one is logged and the rest still go; one that was
// never built (a start that failed early) is passed over.
TEST(TeardownSequenceTest, DisposesInOrderPastABrokenServiceAndOverMissingOnes) {
    platform::log::ScopedLogCapture log;
    std::vector<std::string> journal;
    FakeService hud(journal, "hud");
    FakeService cones(journal, "cones", true);
    std::unique_ptr<FakeService> eventOnly;
    FakeService mining(journal, "mining");
    bool profileManagerReleased = false;

    TeardownSequence teardown("GameContext");
    teardown.Dispose("Hud", &hud)
        .Dispose("Cones", &cones)
        .Dispose("EventMaxWorkerLevel", eventOnly.get())
        .Add("ServerProfileManager", [&] { profileManagerReleased = true; })
        .Dispose("Mining", &mining);

    EXPECT_EQ(teardown.Run(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"hud", "cones", "mining"}));
    EXPECT_TRUE(profileManagerReleased);
    EXPECT_TRUE(log.Contains("GameContext> Dispose of Cones failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("cones is broken", LogLevel::Error));

    // Each disposal runs once.
    EXPECT_EQ(teardown.Run(), 0u);
    EXPECT_EQ(journal.size(), 3u);
}

}  // namespace
}  // namespace tobrins::startup
