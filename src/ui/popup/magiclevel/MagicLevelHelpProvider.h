#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::common {
class MagicLevelWindowHelp;
}

namespace tobrins::ui::popup::magiclevel {

// The illustrated help of the magic-level window: one page each for the magic level, legendary
// items and rare items, whose pictures and arrows appear one after another.
//
// Its parts, by path under "Content": "MagicLevelPage", "LegendaryItemPage" and "RareItemPage",
// each holding "Picture1" to "Picture4", "Arrow1", "Arrow2" and "ArrowReversed".
class MagicLevelHelpProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "MagicLevelHelpProvider";
    static constexpr std::string_view TemplateKey = "MagicLevelHelpPopup";

    enum class HelpWindowType : std::int32_t {
        MagicLevelWindowHelp = 0,
        LegendaryItemWindowHelp = 1,
        RareItemWindowHelp = 2,
    };

    static void Build(platform::engine::GameObject& root);

    // Shows the page of the type and starts its animation from the beginning; any other value
    // shows none.
    void Show(HelpWindowType type);

    // The page of the type; none for another value.
    common::MagicLevelWindowHelp* Page(HelpWindowType type) const;

protected:
    void PopupAwake() override;

private:
    std::array<platform::ui::ComponentRef<common::MagicLevelWindowHelp>, 3> pages_;
};

}  // namespace tobrins::ui::popup::magiclevel
