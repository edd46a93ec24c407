#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace tobrins::tutorial {

// The game's window and popup views by the full name of their class ("tobrins::ui::window::shop::
// ShopWindowProvider"), as the window and popup checkers name them. The roots that know every
// view fill it; a window is known by the view type the window stack opens it as, a popup by its
// view's class.
class TutorialViewKinds {
public:
    template <typename View>
    void AddWindow() {
        windows_[FullNameOf(typeid(View))] = std::string(View::ViewType);
    }
    template <typename View>
    void AddPopup() {
        popups_.insert_or_assign(FullNameOf(typeid(View)), std::type_index(typeid(View)));
    }

    // The view type of the window class of that name; none for any other name.
    std::optional<std::string> FindWindow(std::string_view fullName) const;
    // The popup view class of that name; none for any other name.
    std::optional<std::type_index> FindPopup(std::string_view fullName) const;

    static std::string FullNameOf(const std::type_info& type);

private:
    std::unordered_map<std::string, std::string> windows_;
    std::unordered_map<std::string, std::type_index> popups_;
};

}  // namespace tobrins::tutorial
