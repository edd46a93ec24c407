#include "ui/window/gamehud/SurpriseNotificator.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::window::gamehud {

void SurpriseNotificator::Activate() {
    Owner().SetActive(true);
}

void SurpriseNotificator::Deactivate() {
    Owner().SetActive(false);
}

bool SurpriseNotificator::IsActive() const {
    return Owner().ActiveSelf();
}

}  // namespace tobrins::ui::window::gamehud
