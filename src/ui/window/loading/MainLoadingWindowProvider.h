#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/loading/AbstractLoadingWindow.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class Slider;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::loading {

// The main game's loading window. As the first-load window it shows the start-up's progress as a
// bar and "Loading... N%", the device id, the version and, once known, the player id, and offers
// the help about technical issues when the help desk is there; as the reload window it shows only
// the frame.
//
//   <window>                      AbstractLoadingWindow's frame
//     ProgressBarRoot
//       Bar                       Slider 0..1, Image (the track)
//         FillArea/Fill           Image, the slider's fill
//       ProgressText              Text
//     IdLabel, VersionLabel, PlayerUid    Text, UILocale
//     HelpButtonRoot
//       HelpButton                Button
class MainLoadingWindowProvider : public AbstractLoadingWindow {
public:
    static constexpr std::string_view FirstLoadingObjectName = "FirstLoadingWindow";
    // What the progress text shows around the percentage.
    static constexpr std::string_view ProgressFormat = "Loading... {}";

    // The first-load window shows the progress and the labels; a reload window only its frame.
    static MainLoadingWindowProvider& Build(platform::engine::GameObject& root, bool isFirstLoading);

    // The text of the progress for a value in 0..1: whole percent, halves to the even neighbour.
    static std::string ProgressText(float progress);

    // Shows the bar at 0 with the device id and the version; the player id stays hidden until it is
    // known.
    void Initialize(std::string_view applicationVersion);
    // Only a first-load window has a help button.
    void SetHelpButtonActive(bool isActive);
    // The value the bar and its text show.
    void ShowProgress(float progress);
    // The player id's label is shown with the id.
    void ShowPlayerUid(int uid);

    bool IsFirstLoading() const { return isFirstLoading_; }
    platform::ui::Text* ProgressBarText() const { return progressBarText_.Get(); }
    tobrins::common::UILocale* PlayerUID() const { return playerUid_.Get(); }
    tobrins::common::UILocale* IdLabel() const { return idLabel_.Get(); }
    tobrins::common::UILocale* VersionLabel() const { return versionLabel_.Get(); }
    platform::ui::Slider* ProgressBar() const { return progressBarSlider_.Get(); }
    platform::engine::GameObject* HelpButtonRoot() const;
    platform::reactive::Observable<platform::reactive::Unit> HelpButtonClickStream() const;

protected:
    void Awake() override;

private:
    // A reload window shows its frame only.
    void ShowOnlyWhatItsKindShows();

    bool isFirstLoading_ = true;
    platform::ui::ComponentRef<platform::ui::Text> progressBarText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> idLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> versionLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> playerUid_;
    platform::ui::ComponentRef<platform::ui::Slider> progressBarSlider_;
    platform::ui::ComponentRef<platform::ui::Button> helpButton_;
    platform::engine::GameObject* progressBarRoot_ = nullptr;
    platform::engine::GameObject* helpButtonRoot_ = nullptr;
};

}  // namespace tobrins::ui::window::loading
