/*
 * Checks the geometry made for UI images: sliced and simple images as quads, filled ones as a flat
 * list of triangles. Simple and sliced results are compared rectangle by rectangle. Fills are
 * judged by what they cover, through bounding box, area and centre of mass, so the tests do not
 * depend on how a radial fill is split into triangles. Coordinates have y upwards, in the
 * rectangles as well as in the sprites.
 */
#include "platform/backend/ImageGeometry.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::platform::backend {
namespace {

using ui::FillMethod;
using ui::Rect;

// Adds up half the cross product of two sides for every three vertices. The absolute value makes
// the winding irrelevant; overlapping triangles would count twice, so an area that comes out right
// also speaks against overlaps.
float Area(const std::vector<TexturedVertex>& triangles) {
    float area = 0.0f;
    // Written as an addition because the size is unsigned: subtracting 2 from an empty list's size
    // would wrap around.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const ui::Vector2 a = triangles[i].position;
        const ui::Vector2 b = triangles[i + 1].position;
        const ui::Vector2 c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The centre of mass of the filled region.
ui::Vector2 Centroid(const std::vector<TexturedVertex>& triangles) {
    float total = 0.0f;
    ui::Vector2 sum;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Copies out a single triangle so that Area can weigh it.
        const std::vector<TexturedVertex> one(triangles.begin() + static_cast<std::ptrdiff_t>(i),
                                              triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
        const float area = Area(one);
        const ui::Vector2 centre{(one[0].position.x + one[1].position.x + one[2].position.x) / 3.0f,
                                 (one[0].position.y + one[1].position.y + one[2].position.y) / 3.0f};
        // Weighted by area, so that the result does not depend on how finely a region is cut into
        // triangles.
        sum = sum + centre * area;
        total += area;
    }
    // A fill without area gives back the undivided sum instead of dividing by zero.
    return total > 0.0f ? sum * (1.0f / total) : sum;
}

TEST(ImageGeometryTest, SlicedCornersKeepTheirSizeAndTheCentreStretches) {
    // The border reads left, bottom, right, top. Of 30 by 30 pixels that leaves a centre of 14 by
    // 18, since 30 - 10 - 6 = 14 and 30 - 8 - 4 = 18.
    assets::Sprite sprite{"panel", 30.0f, 30.0f, assets::SpriteBorder{10.0f, 8.0f, 6.0f, 4.0f}};
    const auto quads = ImageGeometry::Sliced(Rect{100.0f, 200.0f, 100.0f, 50.0f}, sprite, 2.0f, true);
    // Quads run from left to right and from the bottom row up, so index 0 is the lower-left
    // corner, 4 the centre and 8 the upper-right corner. On screen the centre is 100 - 20 - 12 =
    // 68 wide and 50 - 16 - 8 = 26 high.
    ASSERT_EQ(quads.size(), 9u);
    // Lower-left corner: 10 x 8 sprite pixels, twice that on screen.
    EXPECT_EQ(quads[0], (TexturedQuad{Rect{0.0f, 0.0f, 10.0f, 8.0f}, Rect{100.0f, 200.0f, 20.0f, 16.0f}}));
    // Centre: what the borders leave, of the sprite and of the rectangle.
    EXPECT_EQ(quads[4], (TexturedQuad{Rect{10.0f, 8.0f, 14.0f, 18.0f}, Rect{120.0f, 216.0f, 68.0f, 26.0f}}));
    // Upper-right corner.
    EXPECT_EQ(quads[8], (TexturedQuad{Rect{24.0f, 26.0f, 6.0f, 4.0f}, Rect{188.0f, 242.0f, 12.0f, 8.0f}}));

    // Without the centre only the eight quads of the frame remain.
    EXPECT_EQ(ImageGeometry::Sliced(Rect{0.0f, 0.0f, 100.0f, 50.0f}, sprite, 1.0f, false).size(), 8u);
}

TEST(ImageGeometryTest, SlicedBordersShrinkToFitASmallRectangle) {
    assets::Sprite sprite{"button", 40.0f, 40.0f, assets::SpriteBorder{15.0f, 10.0f, 5.0f, 10.0f}};
    // 20 pixels of border across a rectangle 10 wide: both shrink by half; nothing is left between.
    const auto quads = ImageGeometry::Sliced(Rect{0.0f, 0.0f, 10.0f, 100.0f}, sprite, 1.0f, true);
    // The middle column has no width and its quads are left out, so two columns of three rows
    // remain.
    ASSERT_EQ(quads.size(), 6u);
    // Each axis shrinks on its own: the width goes from 15 to 7.5, while the height keeps its 10
    // because 20 pixels of border fit into 100.
    EXPECT_EQ(quads[0].destination, (Rect{0.0f, 0.0f, 7.5f, 10.0f}));
    EXPECT_EQ(quads[1].destination, (Rect{7.5f, 0.0f, 2.5f, 10.0f}));
    // Only the destination shrinks. The source still takes the whole corner, which is therefore
    // drawn squeezed and not cut off.
    EXPECT_EQ(quads[0].source, (Rect{0.0f, 0.0f, 15.0f, 10.0f}));
}

TEST(ImageGeometryTest, SimpleKeepsTheAspectWhenAsked) {
    const Rect area{0.0f, 0.0f, 200.0f, 100.0f};
    EXPECT_EQ(ImageGeometry::Simple(area, {50.0f, 50.0f}, false).destination, area);
    // The height is the tighter limit: 100 / 50 = 2 makes the picture 100 by 100, and the 100 left
    // over in width are split evenly, so it starts at x 50.
    EXPECT_EQ(ImageGeometry::Simple(area, {50.0f, 50.0f}, true).destination,
              (Rect{50.0f, 0.0f, 100.0f, 100.0f}));
}

// Origin 0 is the left or bottom edge, 1 the right or top one. A quarter of the width is 25, so
// from the right the fill starts at 10 + 100 - 25 = 85; a quarter of the height is 10, so from the
// top it starts at 20 + 40 - 10 = 50.
TEST(ImageGeometryTest, LinearFillsCutFromTheirOriginEdge) {
    const Rect area{10.0f, 20.0f, 100.0f, 40.0f};
    struct Case {
        FillMethod method;
        int origin;
        Rect expected;
    };
    const std::vector<Case> cases{
        {FillMethod::Horizontal, 0, Rect{10.0f, 20.0f, 25.0f, 40.0f}},
        {FillMethod::Horizontal, 1, Rect{85.0f, 20.0f, 25.0f, 40.0f}},
        {FillMethod::Vertical, 0, Rect{10.0f, 20.0f, 100.0f, 10.0f}},
        {FillMethod::Vertical, 1, Rect{10.0f, 50.0f, 100.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        const auto triangles = ImageGeometry::Filled(area, c.method, c.origin, true, 0.25f);
        // Two triangles, so the bounding box taken below describes the whole cut rectangle.
        ASSERT_EQ(triangles.size(), 6u);
        // Starts inside out, so the first vertex replaces all four limits.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const TexturedVertex& vertex : triangles) {
            minX = std::min(minX, vertex.position.x);
            minY = std::min(minY, vertex.position.y);
            maxX = std::max(maxX, vertex.position.x);
            maxY = std::max(maxY, vertex.position.y);
            // The picture is cut, not squeezed: each corner shows the picture's matching point.
            EXPECT_NEAR(vertex.uv.x, (vertex.position.x - area.x) / area.width, 1e-5f);
            EXPECT_NEAR(vertex.uv.y, (vertex.position.y - area.y) / area.height, 1e-5f);
        }
        EXPECT_EQ(Rect::MinMax(minX, minY, maxX, maxY), c.expected);
    }
}

TEST(ImageGeometryTest, RadialFillsCoverTheirShareOfTheRectangle) {
    const Rect area{0.0f, 0.0f, 60.0f, 60.0f};
    // Runs every method with all four origins, both directions and five amounts; the trace names
    // the combination that fails.
    for (const FillMethod method : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (const bool clockwise : {true, false}) {
                for (const float amount : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
                    const auto triangles = ImageGeometry::Filled(area, method, origin, clockwise, amount);
                    SCOPED_TRACE(std::to_string(static_cast<int>(method)) + " origin " +
                                 std::to_string(origin) + (clockwise ? " cw " : " ccw ") +
                                 std::to_string(amount));
                    // The fill follows the angle, not the area: the shares agree where the sweep
                    // ends on a line of symmetry of the square.
                    const bool symmetric =
                        amount == 1.0f ||
                        (method == FillMethod::Radial360 && amount != 0.1f && amount != 0.8f) ||
                        (method != FillMethod::Radial360 && amount == 0.5f);
                    // A quarter of Radial360 ends on such a line and covers 900 of 3600. A quarter
                    // of Radial90 sweeps 22.5 degrees and covers about 746, so its area is not
                    // compared.
                    if (symmetric) {
                        EXPECT_NEAR(Area(triangles), amount * area.width * area.height, 0.5f);
                    }
                    // Holds for every amount, including those whose area is not compared: a sweep
                    // may not reach outside the rectangle. The small margin allows for rounding.
                    for (const TexturedVertex& vertex : triangles) {
                        EXPECT_GE(vertex.position.x, -1e-3f);
                        EXPECT_LE(vertex.position.x, 60.0f + 1e-3f);
                        EXPECT_GE(vertex.position.y, -1e-3f);
                        EXPECT_LE(vertex.position.y, 60.0f + 1e-3f);
                    }
                }
            }
        }
    }
    // An amount of zero gives no triangles at all, not flat ones without area.
    EXPECT_TRUE(ImageGeometry::Filled(area, FillMethod::Radial360, 0, true, 0.0f).empty());
}

// Locates each fill by its centre of mass. The lower-left quarter has it at (25, 25), which reads
// as -1, -1; the left half has it at (25, 50), which reads as -1, 0.
TEST(ImageGeometryTest, RadialFillsStartAtTheirOriginAndTurnTheirWay) {
    const Rect area{0.0f, 0.0f, 100.0f, 100.0f};
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // Which side of the centre the filled part lies on.
        int sideX;
        int sideY;
    };
    const std::vector<Case> cases{
        // From the bottom, clockwise, a quarter: the lower-left quarter.
        {FillMethod::Radial360, 0, true, 0.25f, -1, -1},
        {FillMethod::Radial360, 0, false, 0.25f, 1, -1},
        // From the top, clockwise: the upper-right quarter.
        {FillMethod::Radial360, 2, true, 0.25f, 1, 1},
        // About the bottom edge's centre, clockwise, half: the left half.
        {FillMethod::Radial180, 0, true, 0.5f, -1, 0},
        {FillMethod::Radial180, 0, false, 0.5f, 1, 0},
        // About the lower-left corner, clockwise from the left edge, half: above the diagonal.
        {FillMethod::Radial90, 0, true, 0.5f, -1, 1},
        {FillMethod::Radial90, 0, false, 0.5f, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin));
        const ui::Vector2 centroid =
            Centroid(ImageGeometry::Filled(area, c.method, c.origin, c.clockwise, c.amount));
        // One unit around the centre at 50 counts as the middle, so rounding does not push a
        // balanced fill to one side.
        const auto side = [](float value) { return value > 50.5f ? 1 : value < 49.5f ? -1 : 0; };
        EXPECT_EQ(side(centroid.x), c.sideX);
        // For Radial90 the vertical side means above or below the diagonal. The half above it has
        // its centre of mass near (33, 67), so y is greater than x and the side is 1.
        if (c.method != FillMethod::Radial90) {
            EXPECT_EQ(side(centroid.y), c.sideY);
        } else {
            // The half of a corner's sweep is cut by the diagonal.
            EXPECT_EQ(centroid.y > centroid.x ? 1 : -1, c.sideY);
        }
    }
}

}  // namespace
}  // namespace tobrins::platform::backend
