/*
 * Builds a help popup from a title, a description and a list of pictures, and later starts the
 * reveal of those pictures. BuildHelp makes one child of Help for each part; PopupAwake then adds
 * a GenericHelpWindow to Help and hands it the parts' rectangles by name. Show starts the
 * animation on that window, so it does nothing before awake or in a tree without Help.
 */
#include "ui/popup/commonpopups/AnimatedHelpPopupProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/GenericHelpWindow.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::commonpopups {

void AnimatedHelpPopupProvider::BuildHelp(platform::engine::GameObject& root, const char* titleToken,
                                          const char* descriptionToken, std::span<const Part> parts) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    tobrins::common::UILocale& header = parts::Text(content, "Header", 300.0f, 80.0f, titleToken);
    // Clear of the close button in the corner; a long title is drawn smaller rather than under it.
    platform::ui::RectTransform::Of(header.Owner()).SetAnchors({0.1f, 0.5f}, {0.9f, 0.5f});
    // The anchors run from 0.1 to 0.9 of the parent's width, and the text size may go from 44 down
    // to 36 to fit.
    if (auto* text = header.Owner().GetComponent<platform::ui::Text>()) {
        text->SetBestFit(platform::ui::Text::SizeRange{36.0f, 44.0f});
    }
    parts::Text(content, "Description", -220.0f, 160.0f, descriptionToken);
    platform::engine::GameObject& help =
        common::parts::Child(content, "Help", {0.0f, 40.0f}, {800.0f, 200.0f});
    for (const Part& part : parts) {
        // Parts differ only in name, x and sprite. PopupAwake finds them by name, so one called
        // anything but Picture1 to Picture3, Arrow1 or Arrow2 is drawn but not handed to the
        // animation.
        platform::engine::GameObject& object =
            common::parts::Child(help, part.name, {part.x, 0.0f}, {120.0f, 120.0f});
        auto& image = object.AddComponent<platform::ui::Image>();
        // The pictures take no pointer hits, so they do not block what lies behind them.
        image.SetRaycastTarget(false);
        common::ImageExtensions::SetSpriteByName(image, part.sprite);
    }
}

void AnimatedHelpPopupProvider::PopupAwake() {
    platform::engine::GameObject* help = Owner().FindChild("Content/Help");
    if (help == nullptr) {
        return;
    }
    // The animation points at the view's own pictures, so it is made with the view.
    auto& window = help->AddComponent<common::GenericHelpWindow>();
    window.StartDelay = 0.2;
    window.AnimationDelay = 0.1;
    window.AnimationTime = 0.3;
    // Gives null for a part the view did not list, and the window's slot for it is then null.
    const auto at = [help](const char* name) {
        platform::engine::GameObject* part = help->FindChild(name);
        return part != nullptr ? &platform::ui::RectTransform::Of(*part) : nullptr;
    };
    window.object1 = at("Picture1");
    window.object2 = at("Picture2");
    window.object3 = at("Picture3");
    window.arrow1 = at("Arrow1");
    window.arrow2 = at("Arrow2");
    helpWindow_.Reset(&window);
}

void AnimatedHelpPopupProvider::Show() {
    if (common::GenericHelpWindow* window = helpWindow_.Get()) {
        window->StartAnimation();
    }
}

}  // namespace tobrins::ui::popup::commonpopups
