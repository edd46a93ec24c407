#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::platform::ui {
class Button;
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::platform::testing {

// A small view for exercising the driver, built the way game views are: a template registered by
// key whose build makes the tree, and a behaviour that binds to its parts by path.
//
//   SampleView            Canvas, GraphicRaycaster, SampleView
//     Title               Text "Sample"
//     Icon                Image with the sprite "sample-icon", fading in when the view opens
//     OkButton            Image, Button
//       Label             Text "OK"
//
// Each click of OkButton counts, and the title shows the count: "Clicked 1", "Clicked 2", ...
class SampleView : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplateKey = "SampleView";
    static constexpr std::string_view kInitialTitle = "Sample";
    static constexpr std::string_view kIconSprite = "sample-icon";
    static constexpr double kIconFadeSeconds = 0.5;

    static void Register(engine::ViewTemplateRegistry& registry);
    // The template's build: the tree above, on the given root.
    static void Build(engine::GameObject& root);

    int Clicks() const { return clicks_; }

protected:
    void Awake() override;

private:
    void OnOkClicked();

    ui::Text* title_ = nullptr;
    ui::Image* icon_ = nullptr;
    ui::Button* okButton_ = nullptr;
    int clicks_ = 0;
};

}  // namespace tobrins::platform::testing
