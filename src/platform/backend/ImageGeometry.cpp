/*
 * Works out where the parts of an image go on screen and which part of the sprite they show,
 * without drawing anything. Simple and Sliced give pairs of rectangles, with the source in sprite
 * pixels. Filled gives triangles whose texture coordinates run from 0 to 1 over the full
 * destination, so a partial fill uncovers the sprite in place instead of squeezing it. The radial
 * fills differ in pivot, start angle and sweep, and AddSweep does the rest. Here y grows upwards.
 */
#include "platform/backend/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tobrins::platform::backend {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

ui::Vector2 UvOf(const ui::Rect& rect, ui::Vector2 point) {
    const float u = rect.width > 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height > 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {u, v};
}

void AddQuad(std::vector<TexturedVertex>& out, const ui::Rect& whole, const ui::Rect& part) {
    const std::array<ui::Vector2, 4> corners{
        ui::Vector2{part.XMin(), part.YMin()}, ui::Vector2{part.XMax(), part.YMin()},
        ui::Vector2{part.XMax(), part.YMax()}, ui::Vector2{part.XMin(), part.YMax()}};
    for (const int index : {0, 1, 2, 0, 2, 3}) {
        out.push_back({corners[index], UvOf(whole, corners[index])});
    }
}

// Where the ray from inside the rectangle at the angle leaves it.
ui::Vector2 Exit(const ui::Rect& rect, ui::Vector2 from, float degrees) {
    const float dx = std::cos(degrees * kDegrees);
    const float dy = std::sin(degrees * kDegrees);
    // The nearest edge in the ray's direction wins. From (0, 0) in a 100x50 rectangle at 45
    // degrees, x allows t = 141.4 and y allows 70.7, so the ray leaves at (50, 50).
    float t = std::numeric_limits<float>::infinity();
    // The cosine of 90 degrees comes out in float as a tiny negative number, not 0. For a start
    // point on the left edge that would give t = 0 and collapse the ray onto its start, so
    // components this small are ignored.
    constexpr float kTiny = 1e-6f;
    if (dx > kTiny) {
        t = std::min(t, (rect.XMax() - from.x) / dx);
    } else if (dx < -kTiny) {
        t = std::min(t, (rect.XMin() - from.x) / dx);
    }
    if (dy > kTiny) {
        t = std::min(t, (rect.YMax() - from.y) / dy);
    } else if (dy < -kTiny) {
        t = std::min(t, (rect.YMin() - from.y) / dy);
    }
    if (!std::isfinite(t)) {
        t = 0.0f;
    }
    return {from.x + dx * t, from.y + dy * t};
}

// A fan around the pivot from the start angle over the signed sweep, through every corner on
// the way so the outline follows the rectangle's edges.
void AddSweep(std::vector<TexturedVertex>& out, const ui::Rect& rect, ui::Vector2 pivot, float start,
              float sweep) {
    std::vector<float> angles{start};
    const std::array<ui::Vector2, 4> corners{rect.Min(), ui::Vector2{rect.XMax(), rect.YMin()}, rect.Max(),
                                             ui::Vector2{rect.XMin(), rect.YMax()}};
    std::vector<float> between;
    for (const ui::Vector2& corner : corners) {
        const float dx = corner.x - pivot.x;
        const float dy = corner.y - pivot.y;
        if (std::abs(dx) < 1e-4f && std::abs(dy) < 1e-4f) {
            continue;
        }
        const float angle = std::atan2(dy, dx) / kDegrees;
        // How far along the sweep the corner lies, in the sweep's direction.
        float along = sweep >= 0.0f ? angle - start : start - angle;
        // The first remainder can be negative, so 360 is added and the remainder taken again,
        // which gives 0 up to 360. For a corner at -135 and a counter-clockwise start at 90, -225
        // becomes 135.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        // Corners at either end of the sweep are left out: the start and end angles already cover
        // them, and a repeat would add a triangle with no area.
        if (along > 1e-3f && along < std::abs(sweep) - 1e-3f) {
            between.push_back(along);
        }
    }
    // The corners were visited in a fixed order; the fan needs them in sweep order or its
    // triangles would overlap.
    std::sort(between.begin(), between.end());
    for (const float along : between) {
        angles.push_back(sweep >= 0.0f ? start + along : start - along);
    }
    angles.push_back(start + sweep);
    // For a square with the pivot at its lower-left corner, a sweep from 0 over 67.5 degrees takes
    // in the corner at 45, so the angles 0, 45 and 67.5 give two triangles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const ui::Vector2 a = Exit(rect, pivot, angles[i]);
        const ui::Vector2 b = Exit(rect, pivot, angles[i + 1]);
        out.push_back({pivot, UvOf(rect, pivot)});
        out.push_back({a, UvOf(rect, a)});
        out.push_back({b, UvOf(rect, b)});
    }
}

}  // namespace

TexturedQuad ImageGeometry::Simple(const ui::Rect& destination, ui::Vector2 spriteSize, bool preserveAspect) {
    TexturedQuad quad{ui::Rect{0.0f, 0.0f, spriteSize.x, spriteSize.y}, destination};
    if (preserveAspect && spriteSize.x > 0.0f && spriteSize.y > 0.0f && destination.width > 0.0f &&
        destination.height > 0.0f) {
        // The smaller factor makes both sides fit. A 100x50 sprite in a 200x200 destination gets
        // min(2, 4) = 2, so it is 200x100 with 50 left free above and below.
        const float scale = std::min(destination.width / spriteSize.x, destination.height / spriteSize.y);
        const float width = spriteSize.x * scale;
        const float height = spriteSize.y * scale;
        quad.destination = ui::Rect{destination.x + (destination.width - width) * 0.5f,
                                    destination.y + (destination.height - height) * 0.5f, width, height};
    }
    return quad;
}

std::vector<TexturedQuad> ImageGeometry::Sliced(const ui::Rect& destination, const assets::Sprite& sprite,
                                                float pixelsPerPixel, bool fillCenter) {
    const assets::SpriteBorder& border = sprite.border;
    // Each axis: the edges in sprite pixels and on screen, the screen edges shrunk to fit.
    const auto axis = [pixelsPerPixel](float low, float high, float size, float screenSize) {
        std::array<float, 4> source{0.0f, low, size - high, size};
        float screenLow = low * pixelsPerPixel;
        float screenHigh = high * pixelsPerPixel;
        // Borders that don't fit share the space in proportion. Two borders of 20 on a screen size
        // of 30 shrink by 0.75 to 15 each, so the screen edges are 0, 15, 15, 30 and the middle is
        // empty. The source edges stay as they were.
        if (screenLow + screenHigh > screenSize && screenLow + screenHigh > 0.0f) {
            const float shrink = screenSize / (screenLow + screenHigh);
            screenLow *= shrink;
            screenHigh *= shrink;
        }
        std::array<float, 4> screen{0.0f, screenLow, screenSize - screenHigh, screenSize};
        return std::pair{source, screen};
    };
    const auto [sourceX, screenX] = axis(border.left, border.right, sprite.width, destination.width);
    const auto [sourceY, screenY] = axis(border.bottom, border.top, sprite.height, destination.height);
    std::vector<TexturedQuad> quads;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) {
                continue;
            }
            const ui::Rect screen =
                ui::Rect::MinMax(destination.x + screenX[column], destination.y + screenY[row],
                                 destination.x + screenX[column + 1], destination.y + screenY[row + 1]);
            const ui::Rect source =
                ui::Rect::MinMax(sourceX[column], sourceY[row], sourceX[column + 1], sourceY[row + 1]);
            // A border of 0 leaves an empty row or column. A sprite with no border at all
            // therefore yields just the centre, or nothing when fillCenter is off.
            if (screen.width <= 0.0f || screen.height <= 0.0f || source.width <= 0.0f ||
                source.height <= 0.0f) {
                continue;
            }
            quads.push_back({source, screen});
        }
    }
    return quads;
}

std::vector<TexturedVertex> ImageGeometry::Filled(const ui::Rect& destination, ui::FillMethod method,
                                                  int origin, bool clockwise, float amount) {
    std::vector<TexturedVertex> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (!(amount > 0.0f)) {
        return out;
    }
    const ui::Rect& r = destination;
    switch (method) {
        case ui::FillMethod::Horizontal: {
            const float width = r.width * amount;
            // Origin 1 fills from the right, and other values fill from the left. With width 200,
            // amount 0.25 and origin 1, the right-hand 50 units are drawn with u from 0.75 to 1.
            AddQuad(out, r,
                    origin == 1 ? ui::Rect{r.XMax() - width, r.y, width, r.height}
                                : ui::Rect{r.x, r.y, width, r.height});
            return out;
        }
        case ui::FillMethod::Vertical: {
            const float height = r.height * amount;
            AddQuad(out, r,
                    origin == 1 ? ui::Rect{r.x, r.YMax() - height, r.width, height}
                                : ui::Rect{r.x, r.y, r.width, height});
            return out;
        }
        case ui::FillMethod::Radial90: {
            // Each corner's quarter, counter-clockwise from its first edge.
            static constexpr std::array<float, 4> kFrom{0.0f, -90.0f, 180.0f, 90.0f};
            // Wraps the origin into 0 to 3, negative values included: -1 gives 3.
            const int corner = ((origin % 4) + 4) % 4;
            const std::array<ui::Vector2, 4> pivots{r.Min(), ui::Vector2{r.XMin(), r.YMax()}, r.Max(),
                                                    ui::Vector2{r.XMax(), r.YMin()}};
            const float sweep = 90.0f * amount;
            const float from = kFrom[corner];
            // Clockwise starts at the quarter's far edge and turns back. At corner 1, the upper
            // left, amount 0.5 runs from 0 to -45 clockwise, but from -90 to -45 otherwise.
            AddSweep(out, r, pivots[corner], clockwise ? from + 90.0f : from, clockwise ? -sweep : sweep);
            return out;
        }
        case ui::FillMethod::Radial180: {
            static constexpr std::array<float, 4> kFrom{0.0f, -90.0f, 180.0f, 90.0f};
            const int edge = ((origin % 4) + 4) % 4;
            const ui::Vector2 c = r.Center();
            // The pivots are the middles of the bottom, left, top and right edges. kFrom follows
            // the same order, so the two have to change together.
            const std::array<ui::Vector2, 4> pivots{ui::Vector2{c.x, r.YMin()}, ui::Vector2{r.XMin(), c.y},
                                                    ui::Vector2{c.x, r.YMax()}, ui::Vector2{r.XMax(), c.y}};
            const float sweep = 180.0f * amount;
            const float from = kFrom[edge];
            AddSweep(out, r, pivots[edge], clockwise ? from + 180.0f : from, clockwise ? -sweep : sweep);
            return out;
        }
        case ui::FillMethod::Radial360: {
            // These origins run bottom, right, top, left, so 1 and 3 are swapped compared with
            // Radial180.
            static constexpr std::array<float, 4> kStart{-90.0f, 0.0f, 90.0f, 180.0f};
            const float sweep = 360.0f * amount;
            AddSweep(out, r, r.Center(), kStart[((origin % 4) + 4) % 4], clockwise ? -sweep : sweep);
            return out;
        }
    }
    return out;
}

}  // namespace tobrins::platform::backend
