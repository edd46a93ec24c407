/*
 * Answers yes to the rating prompt on the desktop and checks which address reaches the system's
 * opener and whether the review is reported complete. The real web page opener runs in between, so
 * its address checks are covered too; only the last step, the system's opener, is replaced by a
 * recorder.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/IInternetReachability.h"
#include "meta/rateus/DesktopRateUs.h"
#include "platform/device/SystemBrowser.h"
#include "platform/reactive/Unit.h"
#include "platform/sdk/DesktopWebPageOpener.h"

namespace tobrins::meta::rateus {
namespace {

class DesktopRateUsTestConnection final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

// A yes on the desktop, through the desktop's own web page opener with the system's opener
// replaced: what reaches the system's opener, and whether the review counts as run.
struct DesktopYesCase {
    const char* name;
    bool online;
    std::string storePage;
    std::vector<std::string> opened;
    bool complete;
};

// The two results go together: a page that is refused, missing or offline opens nothing and raises
// no Complete, so a failed attempt is not counted as a rating.
TEST(DesktopRateUsTest, AYesOpensOnlyAnHttpsStorePageAndOnlyAnOpenedPageCountsAsARating) {
    const std::string page = "https://store.example/app/tobrins";
    const std::vector<DesktopYesCase> cases{
        {"https store page", true, page, {page}, true},
        {"no store page set", true, "", {}, false},
        {"offline", false, page, {}, false},
        {"plain http", true, "http://store.example/app/tobrins", {}, false},
        {"a local file", true, "file:///etc/passwd", {}, false},
        {"a blank would split the argument", true, "https://store.example/app --new-window", {}, false},
        {"a line break", true, "https://store.example/app\nforged", {}, false},
    };
    for (const DesktopYesCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> opened;
        platform::device::SystemBrowser::SetOpenerForTests(
            [&opened](const std::string& url) { opened.push_back(url); });
        platform::sdk::DesktopWebPageOpener webPages;
        DesktopRateUsTestConnection connection;
        connection.reachable = test.online;
        DesktopRateUs store([&test] { return test.storePage; }, webPages, connection);
        int completes = 0;
        // Subscribed before Initialize, so a Complete raised too early would be counted and caught
        // below.
        store.Complete().Subscribe([&completes](const platform::reactive::Unit&) { ++completes; });
        store.Initialize();
        EXPECT_EQ(completes, 0) << "getting ready runs no review";
        store.ShowRateUs();
        EXPECT_EQ(opened, test.opened);
        EXPECT_EQ(completes, test.complete ? 1 : 0);
        // The replaced opener is static and refers to this row's opened list, so it is removed
        // before the list goes out of scope.
        platform::device::SystemBrowser::SetOpenerForTests({});
    }
}

}  // namespace
}  // namespace tobrins::meta::rateus
