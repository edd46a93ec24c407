#pragma once

#include "meta/gift/OpeningSourceType.h"

namespace tobrins::ui::popup::gifts {

// Where a gift's popup was opened from (the gift feature's own list).
using OpeningSourceType = meta::gift::OpeningSourceType;

}  // namespace tobrins::ui::popup::gifts
