#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::diskspace {

// Tells the player that the device has almost no free storage; closed with its OK button, which
// can be pressed any number of times.
class DiskSpacePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ObjectName = "DiskSpacePopup";
    static DiskSpacePopupProvider& Build(platform::engine::GameObject& root);

    // Interactive again and on screen.
    void Show();
    void Hide();
};

}  // namespace tobrins::ui::popup::diskspace
