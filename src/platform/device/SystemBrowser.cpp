/*
 * Checks that an address begins with http or https, then hands it to the test callback if one is
 * set, or else to xdg-open in a child process. A refused address returns false before either is
 * reached. True means the opener was started, not that a page appeared.
 */
#include "platform/device/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/log/Logger.h"

extern char** environ;

namespace tobrins::platform::device {

namespace {

SystemBrowser::Opener& TestOpener() {
    static SystemBrowser::Opener opener;
    return opener;
}

bool StartDesktopOpener(const std::string& url) {
    // The argument list must end with a null pointer. The casts are there because posix_spawnp
    // takes non-const char pointers.
    std::array<char*, 3> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        log::Logger::Warning("Device> Could not start the browser for {}: error {}", url, result);
        return false;
    }
    // The opener hands the address on and ends; it is not waited for beyond that.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace

bool SystemBrowser::IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view prefix) { return url.substr(0, prefix.size()) == prefix; };
    return (startsWith("https://") && url.size() > 8) || (startsWith("http://") && url.size() > 7);
}

bool SystemBrowser::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        log::Logger::Warning("Device> Not a web address, not opened: \"{}\"", url);
        return false;
    }
    const std::string address(url);
    log::Logger::Log("Device> Opening {}", address);
    if (TestOpener()) {
        TestOpener()(address);
        return true;
    }
    return StartDesktopOpener(address);
}

void SystemBrowser::SetOpenerForTests(Opener opener) {
    TestOpener() = std::move(opener);
}

}  // namespace tobrins::platform::device
