#include "ui/popup/minigames/StorageInfoPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/GenericHelpWindow.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::minigames {

namespace {

struct StorageInfoPart {
    const char* name;
    float x;
    const char* sprite;
    bool isArrow = false;
};

// Jettons pay for a crate, the crate opens on a prize, one crate holds the grand prize.
constexpr StorageInfoPart StorageInfoParts[] = {
    {"Picture1", -300.0f, "jettons-icon"},
    {"Arrow1", -150.0f, "ui.icon.surprise.arrow", true},
    {"Picture2", 0.0f, "storage_mini_game.crate.1"},
    {"Arrow2", 150.0f, "ui.icon.surprise.arrow", true},
    {"Picture3", 300.0f, "storage_mini_game.ultimate"},
};

}  // namespace

void StorageInfoPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 300.0f, 80.0f, "StorageInfoPopup_Title");
    commonpopups::parts::Text(content, "Description", -220.0f, 160.0f, "StorageInfoPopup_Description");
    platform::engine::GameObject& help =
        common::parts::Child(content, "Help", {0.0f, 40.0f}, {800.0f, 200.0f});
    for (const StorageInfoPart& part : StorageInfoParts) {
        platform::engine::GameObject& object =
            common::parts::Child(help, part.name, {part.x, 0.0f}, {120.0f, 120.0f});
        if (part.isArrow) {
            // The arrow picture points down; the steps read from left to right.
            object.GetTransform().localRotation = {0.0f, 0.0f, 90.0f};
        }
        auto& image = object.AddComponent<platform::ui::Image>();
        image.SetRaycastTarget(false);
        common::ImageExtensions::SetSpriteByName(image, part.sprite);
    }
    root.AddComponent<StorageInfoPopupProvider>();
}

void StorageInfoPopupProvider::PopupAwake() {
    platform::engine::GameObject* help = Owner().FindChild("Content/Help");
    if (help == nullptr) {
        return;
    }
    // The animation points at the view's own pictures, so it is made with the view.
    auto& window = help->AddComponent<common::GenericHelpWindow>();
    window.StartDelay = 0.2;
    window.AnimationDelay = 0.1;
    window.AnimationTime = 0.3;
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

void StorageInfoPopupProvider::Show() {
    if (common::GenericHelpWindow* window = helpWindow_.Get()) {
        window->StartAnimation();
    }
}

}  // namespace tobrins::ui::popup::minigames
