#include <gtest/gtest.h>

#include "MiniGameViewsFixture.h"

namespace tobrins::ui::window::minigames {
namespace {}  // namespace
}  // namespace tobrins::ui::window::minigames
