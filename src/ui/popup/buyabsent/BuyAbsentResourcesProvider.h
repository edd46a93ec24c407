#pragma once

#include <string>
#include <string_view>

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}
namespace tobrins::ui::common {
class ActionButtonProvider;
}

namespace tobrins::ui::popup::buyabsent {

// The offer of what an upgrade lacks for gems, and in its not-enough-gems state the offer of gems.
//
//   Content
//     CloseButton       the frame's: answers false and closes the popup
//     Header
//     AbsentItems       the missing amounts in words
//     Resources         the two amounts with their icons: Card, Elixirs (each Icon and Text)
//     Price             the gem price
//     NotEnoughRubies   the not-enough-gems state: Gems (Icon and Text)
//     ActionButton      ActionButtonProvider
class BuyAbsentResourcesProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "BuyAbsentResourcesProvider";
    static constexpr std::string_view TemplateKey = "BuyAbsentResourcesPopup";
    static void Build(platform::engine::GameObject& root);

    BuyAbsentResourcesProvider& SetHeader(std::string token);
    BuyAbsentResourcesProvider& SetButtonToken(std::string token);
    BuyAbsentResourcesProvider& SetAbsentResources(std::string text);
    BuyAbsentResourcesProvider& SetPrice(std::string text);
    // An empty text hides the line.
    BuyAbsentResourcesProvider& SetAbsentCardValue(std::string text, const std::string& icon);
    BuyAbsentResourcesProvider& SetAbsentElixirsValue(std::string text, const std::string& icon);
    // Shows the missing gems in place of the missing resources.
    BuyAbsentResourcesProvider& SetNotEnoughRubiesStateActive(bool active, std::string text);

    // The first click: true for the action button, false for the header's close button (which
    // also closes the popup). False at once when the popup has neither.
    platform::task::Task<bool> WaitForClick();

    tobrins::common::UILocale* Header() const { return header_.Get(); }
    common::ActionButtonProvider* ActionButton() const { return actionButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    void Bind();
    void SetText(std::string_view path, std::string text);
    void SetLine(std::string_view path, std::string text, const std::string& icon);
    void SetActive(std::string_view path, bool active);

    bool bound_ = false;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    platform::ui::ComponentRef<common::ActionButtonProvider> actionButton_;
};

}  // namespace tobrins::ui::popup::buyabsent
