#pragma once

#include "platform/engine/GameObject.h"

namespace tobrins::common {
class UILocale;
}

// The small building steps the popup panels' default templates share.
namespace tobrins::ui::popup::panels::parts {

// A localised text under parent at a place of its rectangle.
tobrins::common::UILocale& LocaleText(platform::engine::GameObject& parent, const char* name, float x,
                                      float y, const char* token = "SimpleText");

}  // namespace tobrins::ui::popup::panels::parts
