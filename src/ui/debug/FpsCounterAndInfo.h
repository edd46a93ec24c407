#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::debug {

class DebugConsoleContainer;

// A small text overlay for testers: the frame rate, the build's code version, the balance
// versions and two warnings, a button that opens the debug console and one that unfolds a button
// per language of the string tables. Only a development build or a run with the overlay switch
// has it.
//
//   FpsCounterAndInfo        Canvas, this component
//     Label                  Text
//     CheatsButton           Button
//     LocaleButton           Button
//     LanguageRoot           one template button ("Language"), hidden
class FpsCounterAndInfo : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ObjectName = "FpsCounterAndInfo";
    static constexpr int FramesPerAverage = 11;
    static constexpr double LabelSeconds = 0.25;

    static FpsCounterAndInfo& Build(platform::engine::GameObject& root, DebugConsoleContainer* console);

    // The label's text for the values now set.
    std::string LabelText() const;
    // Unix seconds already shifted to the local clock as "dd.MM.y HH:mm:ss", the year without its
    // century and without a leading zero.
    static std::string FormatGameTime(std::int64_t localUnixSeconds);

    void ToggleLanguageButtons();
    // Ends both loops.
    void Dispose();

    bool IsFastForwardCheatActive = false;
    bool InternetOk = true;
    std::string MainBalance;
    std::string EventBalance;
    std::string CodeVersion;
    std::string Info;
    // The game clock on the local clock; shown when set.
    std::string GameTime;

    float CurrentFps() const { return currentFps_; }
    float AverageFps() const { return averageFps_; }
    platform::ui::Text* Label() const { return label_.Get(); }
    platform::engine::GameObject* LanguageRoot() const { return languageRoot_; }
    platform::ui::Button* CheatsButton() const { return cheatsButton_.Get(); }
    platform::ui::Button* LocaleButton() const { return localeButton_.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    DebugConsoleContainer* console_ = nullptr;
    platform::ui::ComponentRef<platform::ui::Text> label_;
    platform::ui::ComponentRef<platform::ui::Button> cheatsButton_;
    platform::ui::ComponentRef<platform::ui::Button> localeButton_;
    platform::engine::GameObject* languageRoot_ = nullptr;
    bool disposed_ = false;
    int frames_ = 0;
    float sum_ = 0.0f;
    float currentFps_ = 0.0f;
    float averageFps_ = 0.0f;
    double sinceLabel_ = 0.0;
};

}  // namespace tobrins::ui::debug
