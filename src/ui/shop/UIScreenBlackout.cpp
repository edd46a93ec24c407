/*
 * Passes each blackout call of the purchases straight on to the interface's service, keeping no
 * state or count of its own.
 */
#include "ui/shop/UIScreenBlackout.h"

#include "ui/root/UIBlackoutService.h"

namespace tobrins::ui::shop {

void UIScreenBlackout::Register() {
    blackout_.Register();
}
void UIScreenBlackout::Unregister() {
    blackout_.Unregister();
}
void UIScreenBlackout::ShowWaitingImage() {
    blackout_.ShowWaitingImage();
}
void UIScreenBlackout::HideWaitingImage() {
    blackout_.HideWaitingImage();
}

}  // namespace tobrins::ui::shop
