#pragma once

#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::backend {

// A part of the picture and where it lands. The source is in the sprite's pixels, the
// destination in screen pixels, both with the origin at the lower-left corner.
struct TexturedQuad {
    ui::Rect source;
    ui::Rect destination;

    friend bool operator==(const TexturedQuad&, const TexturedQuad&) = default;
};

// A corner of a triangle: its screen point and the matching point of the picture as fractions of
// its size (0, 0 the lower-left corner).
struct TexturedVertex {
    ui::Vector2 position;
    ui::Vector2 uv;
};

// Where the pieces of an image go on the screen, independent of how they are drawn.
class ImageGeometry {
public:
    // The whole picture over the rectangle; with preserveAspect, the largest rectangle of the
    // picture's shape centred inside it.
    static TexturedQuad Simple(const ui::Rect& destination, ui::Vector2 spriteSize, bool preserveAspect);

    // Nine slices: the corners keep their size (the border in sprite pixels, times pixelsPerPixel
    // screen pixels per sprite pixel), edges stretch along one axis and the centre along both.
    // Borders that do not fit the rectangle shrink in proportion. Slices of no size are left out,
    // and so is the centre without fillCenter.
    static std::vector<TexturedQuad> Sliced(const ui::Rect& destination, const assets::Sprite& sprite,
                                            float pixelsPerPixel, bool fillCenter);

    // The part of the rectangle a filled image shows, as triangles (three vertices each):
    // Horizontal and Vertical cut the rectangle from the origin edge; the radial methods sweep
    // around the centre (Radial360, origin bottom 0, right 1, top 2, left 3), the centre of an
    // edge (Radial180, bottom 0, left 1, top 2, right 3) or a corner (Radial90, lower-left 0,
    // upper-left 1, upper-right 2, lower-right 3). Nothing at an amount of zero.
    static std::vector<TexturedVertex> Filled(const ui::Rect& destination, ui::FillMethod method, int origin,
                                              bool clockwise, float amount);
};

}  // namespace tobrins::platform::backend
