#pragma once

#include <string>
#include <vector>

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::common {

// The content pack's look for the images a view template leaves without a picture: the frame
// that says what the part is. A button's background looks pressable (a close or "+" button shows
// its sign), a bar shows its track and its fill, a panel frames what it holds. Pictures a view
// sets itself are kept; a view that sets one later replaces the frame. A text left at the
// default size fits its box, and one left at the default alignment is centred in it.
struct ViewSkin {
    // Every image of the tree without a sprite gets its part's frame from the loaded mode's
    // sprites (ImageExtensions::CurrentSprites).
    static void Apply(platform::engine::GameObject& root);

    // The sprite names the frames are drawn with, for the check that the pack has them all.
    static std::vector<std::string> SpriteNames();
};

}  // namespace tobrins::ui::common
