#pragma once

#include <optional>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::commonpopups {

class InfoPopupProvider;

// Shows the info popup; the player closes it.
class InfoPopupController {
public:
    explicit InfoPopupController(PopupController& popups) : popups_(popups) {}

    // Completes once the popup is filled, without waiting for its close.
    platform::task::Task<> Show(std::string descriptionToken, std::string headerToken,
                                std::optional<tobrins::common::LocaleArguments> parameters = std::nullopt);
    // The close stream of the popup Show opened; empty before.
    platform::reactive::Observable<platform::reactive::Unit> CloseStream() const;
    InfoPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<InfoPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::commonpopups
