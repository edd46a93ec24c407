#pragma once

#include "promotions/ActivePromotionData.h"

namespace tobrins::ui::window::gamehud {

// What the HUD shows of one offer button: the offer's id and the end of its timer.
class OfferHudEntityData : public promotions::ActivePromotionData {};

}  // namespace tobrins::ui::window::gamehud
