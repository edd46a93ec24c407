#pragma once

#include "platform/engine/animation/ObservableStateMachineBehaviour.h"

namespace tobrins::ui::window::gamehud {

// Sits on the piggy-bank button's bubble show state, so the button learns when the show is over.
class PiggyBankBubbleShowAnimationEndTrigger final : public platform::engine::animation::ObservableStateMachineBehaviour {};

}  // namespace tobrins::ui::window::gamehud
