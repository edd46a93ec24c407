#pragma once

#include <functional>
#include <map>
#include <string>

namespace tobrins::ui::debug {

// The on-device console of the testers' builds: a log view with registered actions. This
// platform has no console of its own, so it keeps the actions and says in the log what it was
// asked to do.
class DebugConsoleContainer {
public:
    using Action = std::function<void()>;
    using Callback = std::function<void()>;

    void Show();
    void Hide();
    void Clear();
    void SetConsoleEnabled(bool enabled);

    const Callback& ConsoleOpened() const { return consoleOpened_; }
    void SetConsoleOpened(Callback callback) { consoleOpened_ = std::move(callback); }
    const Callback& ConsoleClosed() const { return consoleClosed_; }
    void SetConsoleClosed(Callback callback) { consoleClosed_ = std::move(callback); }

    // An action of the same name replaces the one before.
    void RegisterAction(const std::string& name, Action action);
    void UnregisterAction(const std::string& name);
    // Every action registered by that owner.
    void UnregisterAllActions(const void* target);
    void RegisterAction(const std::string& name, const void* target, Action action);

    bool IsShown() const { return isShown_; }
    bool IsEnabled() const { return isEnabled_; }
    // Runs the action of that name; false when there is none.
    bool Run(const std::string& name) const;

private:
    struct Entry {
        Action action;
        const void* target = nullptr;
    };

    std::map<std::string, Entry> actions_;
    Callback consoleOpened_;
    Callback consoleClosed_;
    bool isShown_ = false;
    bool isEnabled_ = true;
};

}  // namespace tobrins::ui::debug
