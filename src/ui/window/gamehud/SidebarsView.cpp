#include "ui/window/gamehud/SidebarsView.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/gamehud/SidebarButtonTemplates.h"

namespace tobrins::ui::window::gamehud {

namespace sidebarsview {

constexpr const char* kColumnNames[4] = {"TopLeft", "TopRight", "DownLeft", "DownRight"};

// The four columns stand at the screen's corners and grow toward its middle.
constexpr platform::ui::Vector2 kColumnAnchors[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
// How far an offer button's countdown reaches below the button.
constexpr float kCountdownOverhang = 24.0f;
constexpr float kButtonSpacing = 12.0f + kCountdownOverhang;
// The upper columns start below the resource bar, which stands over the screen's top edge.
constexpr float kBelowResourceBar = 100.0f;

}  // namespace sidebarsview

SidebarsView& SidebarsView::Build(platform::engine::GameObject& root) {
    for (int index = 0; index < 4; ++index) {
        platform::engine::GameObject& column = root.CreateChild(sidebarsview::kColumnNames[index]);
        auto& rect = platform::ui::RectTransform::Of(column);
        rect.SetAnchorMin(sidebarsview::kColumnAnchors[index]);
        rect.SetAnchorMax(sidebarsview::kColumnAnchors[index]);
        rect.SetPivot(sidebarsview::kColumnAnchors[index]);
        rect.SetSizeDelta({160.0f, 640.0f});
        if (index < 2) {
            rect.SetAnchoredPosition({0.0f, -sidebarsview::kBelowResourceBar});
        }
        auto& layout = column.AddComponent<platform::ui::VerticalLayoutGroup>();
        // An offer's countdown hangs below its button: room for it under each button and below
        // the last one of a lower column.
        layout.SetSpacing(sidebarsview::kButtonSpacing);
        if (index >= 2) {
            layout.SetPadding(platform::ui::RectOffset{0.0f, 0.0f, 0.0f, sidebarsview::kCountdownOverhang});
        }
        layout.SetChildAlignment(index < 2 ? platform::ui::TextAnchor::UpperCenter
                                           : platform::ui::TextAnchor::LowerCenter);
    }
    SidebarButtonTemplates::Build(root);
    return root.AddComponent<SidebarsView>();
}

void SidebarsView::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    templates_ = common::parts::ComponentAt<SidebarButtonTemplates>(Owner(), "Templates");
    for (int index = 0; index < 4; ++index) {
        columns_[index] = common::parts::ObjectAt(Owner(), sidebarsview::kColumnNames[index]);
    }
}

SidebarButtonTemplates* SidebarsView::Templates() const {
    Bind();
    return templates_.Get();
}

platform::engine::GameObject& SidebarsView::operator[](config::ButtonsContainerType type) const {
    Bind();
    const auto value = static_cast<std::int32_t>(type);
    if (value >= static_cast<std::int32_t>(config::ButtonsContainerType::TopLeft) &&
        value <= static_cast<std::int32_t>(config::ButtonsContainerType::DownRight)) {
        if (const auto column = columns_[value - 1].lock(); column != nullptr && !column->IsDestroyed()) {
            return *column;
        }
    }
    throw std::out_of_range("Invalid container type: " + std::to_string(value));
}

}  // namespace tobrins::ui::window::gamehud
