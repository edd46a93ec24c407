#pragma once

namespace tobrins::analytics {
class HelpDeskService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::feedback {

// The support buttons' choice: the help desk's FAQ when the desk is enabled, else the game's own
// feedback form (opened without waiting for it).
void ShowSupport(analytics::HelpDeskService& helpDesk, PopupController& popups);

}  // namespace tobrins::ui::popup::feedback
