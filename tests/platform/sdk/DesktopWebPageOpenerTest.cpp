/*
 * Checks which addresses the desktop opener passes on to the system browser, with the browser
 * replaced by a function that records them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/SystemBrowser.h"
#include "platform/sdk/DesktopWebPageOpener.h"

namespace tobrins::platform::sdk {
namespace {

class DesktopWebPageOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        device::SystemBrowser::SetOpenerForTests([this](const std::string& url) { opened.push_back(url); });
    }
    // An empty function takes out the recorder, which holds a pointer to this fixture and must not
    // outlive it.
    void TearDown() override { device::SystemBrowser::SetOpenerForTests({}); }

    std::vector<std::string> opened;
};

TEST_F(DesktopWebPageOpenerTest, HandsOnlyAWholeHttpsAddressToTheBrowser) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The last address is built with its length, 22: twenty visible characters, a zero byte and
    // "x". Without the length the text would end at the zero byte and read as a complete https
    // address.
    const std::vector<Case> cases{
        {"https://example.org/privacy", true},
        {"https://example.org/privacy?lang=de&x=1", true},
        {"", false},
        {"https://", false},
        {"http://example.org/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {std::string("https://example.org/\0x", 22), false},
    };
    DesktopWebPageOpener opener;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(opener.OpenWebPage(c.url), c.opens);
        // Compares the whole list, so an accepted address must arrive once and unchanged, and a
        // refused one not at all.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tobrins::platform::sdk
