/*
 * Checks how ApplicationEventsService passes notifications from an ApplicationLifecycle on to its
 * subscribers. The fixture raises notifications on its own lifecycle object and collects the
 * callbacks as text in one list, so a single comparison covers order, arguments and missing or
 * doubled calls. Forwarding starts with Initialize and stops with Dispose, while subscribers may
 * be added before or after either.
 */
#include "startup/ApplicationEventsService.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "startup/ApplicationLifecycle.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

class ApplicationEventsServiceTest : public ::testing::Test {
protected:
    // Subscribes two recorders to every event, so order and arguments show in one list.
    void SubscribeAll() {
        // Each callback captures its own copy of the name, as the loop variable is gone by the
        // time an event is raised.
        for (const std::string name : {"a", "b"}) {
            service.ApplicationPause().Add([this, name](bool value) { Record(name + ":pause:", value); });
            service.ApplicationFocus().Add([this, name](bool value) { Record(name + ":focus:", value); });
            service.DebugDraw().Add([this, name] { calls.push_back(name + ":draw"); });
            service.ApplicationQuit().Add([this, name] { calls.push_back(name + ":quit"); });
        }
    }

    // Pause and focus get opposite values, so a mix-up of the two events would show in the
    // recorded text.
    void RaiseAll() {
        lifecycle.OnApplicationPause(true);
        lifecycle.OnApplicationFocus(false);
        lifecycle.OnDebugDraw();
        lifecycle.OnApplicationQuit();
    }

    void Record(const std::string& prefix, bool value) {
        calls.push_back(prefix + (value ? "true" : "false"));
    }

    // Declared before the service, which is constructed from it and is destroyed first.
    ApplicationLifecycle lifecycle;
    ApplicationEventsService service{lifecycle};
    std::vector<std::string> calls;
};

// Five notifications for two subscribers give ten entries. For each one "a" comes before "b", the
// order in which they subscribed, and the second pause shows that false is passed on as well.
TEST_F(ApplicationEventsServiceTest, PassesEveryNotificationToEverySubscriberInOrder) {
    SubscribeAll();
    service.Initialize();
    RaiseAll();
    lifecycle.OnApplicationPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:pause:true", "b:pause:true", "a:focus:false",
                                               "b:focus:false", "a:draw", "b:draw", "a:quit", "b:quit",
                                               "a:pause:false", "b:pause:false"}));
}

TEST_F(ApplicationEventsServiceTest, NothingIsPassedBeforeInitializeOrAfterDispose) {
    SubscribeAll();
    service.Dispose();  // before Initialize: harmless
    RaiseAll();
    EXPECT_TRUE(calls.empty());

    service.Initialize();
    service.Initialize();  // a second call must not double every notification
    lifecycle.OnApplicationQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:quit", "b:quit"}));

    calls.clear();
    // One Dispose is enough even after two calls of Initialize, and the subscribers left in place
    // hear nothing more.
    service.Dispose();
    RaiseAll();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ApplicationEventsServiceTest, SubscribersComeAndGoWhileTheServiceListens) {
    service.Initialize();
    lifecycle.OnApplicationFocus(true);  // no subscriber: nothing happens

    const auto token = service.ApplicationFocus().Add([this](bool value) { Record("late:", value); });
    // Only one token was given out, so this one can't belong to a subscriber. The false result and
    // the delivery that follows show that the real subscription was left alone.
    EXPECT_FALSE(service.ApplicationFocus().Remove(token + 100));  // not present: nothing changes
    lifecycle.OnApplicationFocus(true);
    EXPECT_TRUE(service.ApplicationFocus().Remove(token));
    lifecycle.OnApplicationFocus(false);
    // Three focus changes were raised, but only the middle one fell between Add and Remove.
    EXPECT_EQ(calls, (std::vector<std::string>{"late:true"}));
}

// The throwing subscriber is added first, so the second is reached only if the exception is caught
// per subscriber. The log check makes sure the error isn't swallowed silently.
TEST_F(ApplicationEventsServiceTest, AFailingSubscriberDoesNotKeepTheNextFromSavingOnFocusLoss) {
    const ScopedLogCapture capture;
    service.ApplicationFocus().Add([](bool) { throw std::runtime_error("broken subscriber"); });
    service.ApplicationFocus().Add([this](bool value) { Record("save:", value); });
    service.Initialize();
    lifecycle.OnApplicationFocus(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"save:false"}));
    EXPECT_TRUE(capture.Contains("broken subscriber", LogLevel::Exception));
}

// A service built without a lifecycle listens to ApplicationLifecycle::Current(). That object is
// shared by the process, so Dispose must detach from it: two quits are raised and only the one
// before Dispose is counted.
TEST(ApplicationLifecycleTest, TheProcessLifecycleIsTheServicesDefault) {
    ApplicationEventsService service;
    int quits = 0;
    service.ApplicationQuit().Add([&quits] { ++quits; });
    service.Initialize();
    ApplicationLifecycle::Current().OnApplicationQuit();
    service.Dispose();
    ApplicationLifecycle::Current().OnApplicationQuit();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace tobrins::startup
