#pragma once

#include <array>
#include <string>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::commonpopups {
class InfoPopupAnimation;
}

namespace tobrins::ui::popup::promotions {

// The base of the illustrated help popups of the offers and events: a header, a text, and under
// them four pictures with three arrows that appear one after another when the popup shows.
//
//   Content
//     CloseButton   the frame's
//     Header, Text
//     InfoRoot      Picture1, Arrow1, Picture2, ArrowReversed, Picture3, Arrow2, Picture4
class InfoAnimationPopupProvider : public BasePopupProvider {
public:
    // What one help popup shows: its texts and the sprite names of its four pictures.
    struct Look {
        const char* Header;
        const char* Text;
        std::array<const char*, 4> Pictures;
    };

    static void BuildInfo(platform::engine::GameObject& root, const Look& look);
    // Plays the reveal from its start.
    void StartAnimation();
    commonpopups::InfoPopupAnimation* InfoRoot() const { return infoRoot_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<commonpopups::InfoPopupAnimation> infoRoot_;
};

}  // namespace tobrins::ui::popup::promotions
