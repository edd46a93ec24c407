#pragma once

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::common {

// Makes scroll a vertical scroll view over a column: "Viewport" (masked, filling the scroll view)
// with "Content", a column of the given width hanging from the top, its children stacked with the
// given spacing and its height following them. Returns the column.
platform::engine::GameObject& BuildScrolledColumn(platform::engine::GameObject& scroll, float width,
                                                  float spacing);

}  // namespace tobrins::ui::common
