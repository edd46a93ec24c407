/*
 * Keeps named actions in a map and tracks whether the console is open, calling the opened and
 * closed callbacks only when that state really changes. Disabling the console also closes it,
 * while registered actions stay and can still be run by name.
 */
#include "ui/debug/DebugConsoleContainer.h"

#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::ui::debug {

void DebugConsoleContainer::Show() {
    if (!isEnabled_ || isShown_) {
        return;
    }
    // The flag changes before the callback, so a callback that calls Show again returns at the
    // guard.
    isShown_ = true;
    platform::log::Logger::Log("DebugConsole> Opened; {} actions registered", actions_.size());
    if (consoleOpened_) {
        consoleOpened_();
    }
}

void DebugConsoleContainer::Hide() {
    if (!isShown_) {
        return;
    }
    isShown_ = false;
    if (consoleClosed_) {
        consoleClosed_();
    }
}

void DebugConsoleContainer::Clear() {
    platform::log::Logger::Log("DebugConsole> Cleared");
}

void DebugConsoleContainer::SetConsoleEnabled(bool enabled) {
    // Set before Hide, so a closed callback that tries to reopen the console is refused.
    isEnabled_ = enabled;
    if (!enabled) {
        Hide();
    }
}

void DebugConsoleContainer::RegisterAction(const std::string& name, Action action) {
    RegisterAction(name, nullptr, std::move(action));
}

void DebugConsoleContainer::RegisterAction(const std::string& name, const void* target, Action action) {
    actions_[name] = Entry{std::move(action), target};
}

void DebugConsoleContainer::UnregisterAction(const std::string& name) {
    actions_.erase(name);
}

void DebugConsoleContainer::UnregisterAllActions(const void* target) {
    for (auto entry = actions_.begin(); entry != actions_.end();) {
        // Erasing hands back the next entry, which keeps the loop valid. A null target matches the
        // actions registered without an owner.
        entry = entry->second.target == target ? actions_.erase(entry) : std::next(entry);
    }
}

bool DebugConsoleContainer::Run(const std::string& name) const {
    const auto found = actions_.find(name);
    // An empty std::function would throw when called, so it counts as no action.
    if (found == actions_.end() || !found->second.action) {
        return false;
    }
    found->second.action();
    return true;
}

}  // namespace tobrins::ui::debug
