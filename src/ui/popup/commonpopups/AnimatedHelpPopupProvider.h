#pragma once

#include <span>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::common {
class GenericHelpWindow;
}

namespace tobrins::ui::popup::commonpopups {

// The base of the short help popups that tell how a feature works as three pictures popping in one
// after another with arrows between (a GenericHelpWindow reveal). A view names its texts and its
// pictures; the tree is the same for all:
//
//   Content
//     CloseButton, Header, Description
//     Help          Picture1, Arrow1, Picture2, Arrow2, Picture3
class AnimatedHelpPopupProvider : public BasePopupProvider {
public:
    // One picture of the help row: its part's name, its place across the row and its sprite.
    struct Part {
        const char* name;
        float x;
        const char* sprite;
    };

    // Starts the help window's animation.
    void Show();
    common::GenericHelpWindow* HelpWindow() const { return helpWindow_.Get(); }

protected:
    // The frame, the header and description texts and the help row under root; the view adds
    // itself to root after.
    static void BuildHelp(platform::engine::GameObject& root, const char* titleToken,
                          const char* descriptionToken, std::span<const Part> parts);
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<common::GenericHelpWindow> helpWindow_;
};

}  // namespace tobrins::ui::popup::commonpopups
