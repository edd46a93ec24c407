#pragma once

#include "field/IShaftUiView.h"

namespace tobrins::field::view {

// One run of a shaft's bonus-income block: the labels count from the start values to the end
// values; OnComplete (may be empty) gets the end elixirs when the run ends without being cut off.
// The block plays exactly what the shaft overlay is handed, so both share the one record.
using BonusIncomeUiProviderData = IShaftUiView::BonusIncomePlay;

}  // namespace tobrins::field::view
