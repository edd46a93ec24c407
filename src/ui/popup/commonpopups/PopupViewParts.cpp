/*
 * Creates the texts, buttons and pictures that popup templates are made of, and finds a text again
 * by its path. Each builder makes a named child, places its rectangle and adds the components. The
 * child names matter later, since views look their parts up by them.
 */
#include "ui/popup/commonpopups/PopupViewParts.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::ui::popup::commonpopups::parts {

tobrins::common::UILocale& Text(platform::engine::GameObject& parent, const char* name, float y, float height,
                                std::string token) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    // The anchors span 5% to 95% of the parent's width at its vertical middle, so a parent 800
    // wide gives a text 720 wide. The zero width delta below adds nothing to that, and y counts
    // from the middle.
    rect.SetAnchors({0.05f, 0.5f}, {0.95f, 0.5f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, y});
    // A label never takes a press from the button it lies over.
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = std::move(token);
    return locale;
}

platform::ui::Button& LabelledButton(platform::engine::GameObject& parent, const char* name, float x, float y,
                                     std::string token) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetSizeDelta({180.0f, 72.0f});
    rect.SetAnchoredPosition({x, y});
    auto& background = child.AddComponent<platform::ui::Image>();
    auto& button = child.AddComponent<platform::ui::Button>();
    // The background is the graphic the button works on, so it has to exist before this call.
    button.SetTargetGraphic(&background);
    // The label is centred in the button and, at 90% of 180, is 162 wide.
    Text(child, "Label", 0.0f, 60.0f, std::move(token));
    return button;
}

platform::ui::Image& Picture(platform::engine::GameObject& parent, const char* name, float x, float y,
                             float width, float height) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({x, y});
    auto& image = child.AddComponent<platform::ui::Image>();
    // Presses pass through to whatever lies behind the picture.
    image.SetRaycastTarget(false);
    return image;
}

tobrins::common::UILocale* LocaleAt(platform::engine::GameObject& object, std::string_view path,
                                    std::string_view view) {
    platform::engine::GameObject* child = object.FindChild(path);
    auto* locale = child != nullptr ? child->GetComponent<tobrins::common::UILocale>() : nullptr;
    // A missing object and an object without the component end here alike, with one log line;
    // callers must accept null.
    if (locale == nullptr) {
        platform::log::Logger::Error("Popups> {} has no text at \"{}\"", view, path);
    }
    return locale;
}

}  // namespace tobrins::ui::popup::commonpopups::parts
