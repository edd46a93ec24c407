#pragma once

#include <memory>

#include "config/ButtonsContainerType.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::window::gamehud {

class SidebarButtonTemplates;

// The four button columns at the sides of the middle HUD window and the templates of the buttons
// placed in them. Parts, by path under its object: "TopLeft", "TopRight", "DownLeft", "DownRight"
// (the columns) and "Templates" (an inactive node with the SidebarButtonTemplates).
class SidebarsView : public platform::engine::Behaviour {
public:
    // The columns and the templates on root, the view on root itself.
    static SidebarsView& Build(platform::engine::GameObject& root);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<SidebarsView>();
    }

    // nullptr when the template node is missing.
    SidebarButtonTemplates* Templates() const;
    // The column node of a column type. Anything but the four columns (or a column missing from
    // the tree) throws std::out_of_range "Invalid container type: {value}".
    platform::engine::GameObject& operator[](config::ButtonsContainerType type) const;

private:
    void Bind() const;

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<SidebarButtonTemplates> templates_;
    mutable std::weak_ptr<platform::engine::GameObject> columns_[4];
};

}  // namespace tobrins::ui::window::gamehud
