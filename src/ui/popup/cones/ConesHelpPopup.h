#pragma once

#include <string>
#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::common {
class ConesHelpWindowTween;
}

namespace tobrins::ui::popup::cones {

// Explains the cones: a diagram that builds up step by step, and one number in its text.
//
//   Content
//     CloseButton, Header
//     Description      the number as its parameter
//     Diagram          Object1..Object5, Arrow1, Arrow2, ArrowReverted1, ArrowReverted2
class ConesHelpPopup : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ConesHelpPopup";
    static constexpr std::string_view TemplateKey = "ConesHelp";
    static void Build(platform::engine::GameObject& root);

    // Whether the diagram plays its premium steps.
    void Initialize(bool withPremium);
    // The number into the text, then the diagram's animation.
    void Show(const std::string& number);
    common::ConesHelpWindowTween* Diagram() const { return diagram_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<common::ConesHelpWindowTween> diagram_;
};

}  // namespace tobrins::ui::popup::cones
