/*
 * Checks the mesh, the preferred size and the hit test of a bordered image that is drawn only up
 * to its fill amount. The bar stands outside any canvas with its corner at the origin, so vertex
 * positions can be compared with plain pixel numbers. A full bar is a grid of three columns and
 * three rows with four vertices for each cell. The fill drops cells that lie wholly beyond the cut
 * and shortens those it crosses, together with their texture coordinates.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/ShineAsUv.h"
#include "ui/common/SlicedFilledImage.h"

namespace tobrins::ui::common {
namespace {

using Direction = SlicedFilledImage::FillDirection;
using platform::log::LogLevel;

// 60 by 30 pixels with 20-pixel borders left and right and 10-pixel ones below and above.
platform::assets::Sprite BarSprite() {
    platform::assets::Sprite sprite;
    sprite.key = "ui.bar.fill";
    sprite.width = 60.0f;
    sprite.height = 30.0f;
    sprite.border = {20.0f, 10.0f, 20.0f, 10.0f};
    sprite.pixelsPerUnit = 100.0f;
    return sprite;
}

// Starts inside out, with the minimum above the maximum, so the first vertex sets all four values.
// For an empty mesh it stays that way.
struct MeshExtent {
    float xMin = std::numeric_limits<float>::max();
    float xMax = std::numeric_limits<float>::lowest();
    float yMin = std::numeric_limits<float>::max();
    float yMax = std::numeric_limits<float>::lowest();
};

MeshExtent MeshExtentOf(const SlicedFilledImage::Mesh& mesh) {
    MeshExtent extent;
    for (const auto& vertex : mesh.vertices) {
        extent.xMin = std::min(extent.xMin, vertex.position.x);
        extent.xMax = std::max(extent.xMax, vertex.position.x);
        extent.yMin = std::min(extent.yMin, vertex.position.y);
        extent.yMax = std::max(extent.yMax, vertex.position.y);
    }
    return extent;
}

// Whether some quad of the mesh covers the point strictly inside it.
bool MeshCovers(const SlicedFilledImage::Mesh& mesh, float x, float y) {
    // Every four vertices are one quad, with the lower-left corner first and the upper-right one
    // third. The comparisons are strict, so a point on the edge between two cells belongs to
    // neither.
    for (std::size_t quad = 0; quad + 3 < mesh.vertices.size(); quad += 4) {
        const auto& lowerLeft = mesh.vertices[quad].position;
        const auto& upperRight = mesh.vertices[quad + 2].position;
        if (x > lowerLeft.x && x < upperRight.x && y > lowerLeft.y && y < upperRight.y) {
            return true;
        }
    }
    return false;
}

class SlicedFilledImageTest : public testsupport::UiFrameworkTest {
protected:
    // A 200 by 50 bar with its lower-left corner at the origin, outside any canvas.
    SlicedFilledImage& NewBar(float width = 200.0f) {
        auto& object = scenes_->PersistentScene().CreateGameObject("Bar");
        auto& rect = platform::ui::RectTransform::Of(object);
        // With the pivot in the corner the rectangle runs from 0 to the width and from 0 to 50. A
        // centred pivot would shift every expected position.
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({width, 50.0f});
        auto& image = object.AddComponent<SlicedFilledImage>();
        image.SetSprite(BarSprite());
        return image;
    }
};

TEST_F(SlicedFilledImageTest, TheFillAmountIsKeptWithinZeroAndOne) {
    SlicedFilledImage& bar = NewBar();
    // Not-a-number needs its own case because comparisons with it are false, so it can slip
    // through an ordinary clamp. The value 0.0005 must be stored as given, although it is too
    // small to be drawn.
    const std::vector<std::pair<float, float>> cases = {
        {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {0.0005f, 0.0005f}, {std::nanf(""), 0.0f}};
    for (const auto& [given, stored] : cases) {
        bar.SetFillAmount(given);
        EXPECT_EQ(bar.FillAmount(), stored) << given;
    }
}

TEST_F(SlicedFilledImageTest, AFillBelowOneThousandthDrawsNothing) {
    SlicedFilledImage& bar = NewBar();
    for (const float fill : {0.0f, 0.0005f}) {
        bar.SetFillAmount(fill);
        EXPECT_TRUE(bar.GetMesh().vertices.empty()) << fill;
    }
    // This is a strip of 0.4 pixels on a bar of 200, thin but above the limit.
    bar.SetFillAmount(0.002f);
    EXPECT_FALSE(bar.GetMesh().vertices.empty());
}

TEST_F(SlicedFilledImageTest, HalfFilledToTheRightDrawsTheLeftBorderWholeAndTheCentrePartly) {
    SlicedFilledImage& bar = NewBar();
    bar.SetFillAmount(0.5f);
    const SlicedFilledImage::Mesh& mesh = bar.GetMesh();
    // The left column and the centre column, three rows each; the right column is not drawn.
    ASSERT_EQ(mesh.vertices.size(), 6U * 4U);
    ASSERT_EQ(mesh.indices.size(), 6U * 6U);
    // Each quad is two triangles, 0-1-2 and 2-3-0, and the next quad goes on with the same pattern
    // from 4.
    EXPECT_EQ(std::vector<int>(mesh.indices.begin(), mesh.indices.begin() + 12),
              (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    // The left column, bottom row: corner unscaled, texture from the sprite's corner.
    EXPECT_EQ(mesh.vertices[0].position.x, 0.0f);
    EXPECT_EQ(mesh.vertices[2].position.x, 20.0f);
    EXPECT_EQ(mesh.vertices[2].position.y, 10.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 20.0f / 60.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 10.0f / 30.0f);
    // The centre column is cut at half the bar, and its texture with it.
    const auto& centreTopRight = mesh.vertices[3 * 4 + 2];
    // Cells come column by column, so quad 3 is the bottom cell of the centre column, and its
    // vertex 2 is the upper-right corner.
    EXPECT_FLOAT_EQ(centreTopRight.position.x, 100.0f);
    // On the bar the centre runs from 20 to 180, in the sprite from 20 to 40. The cut at 100 is
    // halfway, which gives 30 of 60 texture pixels.
    EXPECT_FLOAT_EQ(centreTopRight.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(MeshExtentOf(mesh).xMax, 100.0f);
}

// A shine beside the bar gives its first quad (the lower-left corner cell here) a second coordinate
// over the unit square, from its bottom-left corner clockwise; the picture's own coordinates stay.
// Switched off, it leaves the mesh alone.
TEST_F(SlicedFilledImageTest, AShineBesideTheImageSpansItsFirstQuadWithItsSecondCoordinate) {
    SlicedFilledImage& bar = NewBar();
    auto& shine = bar.Owner().AddComponent<ShineAsUv>();
    bar.SetFillAmount(1.0f);
    const SlicedFilledImage::Mesh& mesh = bar.GetMesh();
    ASSERT_GE(mesh.vertices.size(), 8U);
    const std::vector<std::pair<float, float>> corners = {
        {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(mesh.vertices[i].uv1.x, corners[i].first) << i;
        EXPECT_EQ(mesh.vertices[i].uv1.y, corners[i].second) << i;
    }
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 20.0f / 60.0f);
    // Vertex 6 is the upper-right corner of the second quad. It would read one and one if that
    // quad were given the shine too.
    EXPECT_EQ(mesh.vertices[6].uv1.x, 0.0f) << "only the first four are given the shine";
    EXPECT_EQ(mesh.vertices[6].uv1.y, 0.0f);

    shine.SetEnabled(false);
    // The fill changes as well, so the mesh read next belongs to a new amount and not to the
    // earlier one.
    bar.SetFillAmount(0.9f);
    EXPECT_EQ(bar.GetMesh().vertices[2].uv1.x, 0.0f);
}

TEST_F(SlicedFilledImageTest, EachDirectionFillsFromItsOwnSide) {
    struct Case {
        Direction direction;
        float fill;
        std::size_t quads;
        MeshExtent extent;
    };
    // The number of quads depends on which columns or rows the cut reaches. At 0.05 to the right
    // it falls at 10, inside the 20-pixel border, leaving 3 shortened cells. At 0.95 to the left
    // the bar begins at 10 and still touches all 9. At 0.9 upwards it ends at 45, past the 40
    // where the top border starts.
    const std::vector<Case> cases = {
        {Direction::Right, 0.5f, 6, {0, 100, 0, 50}},  {Direction::Left, 0.5f, 6, {100, 200, 0, 50}},
        {Direction::Up, 0.5f, 6, {0, 200, 0, 25}},     {Direction::Down, 0.5f, 6, {0, 200, 25, 50}},
        {Direction::Right, 1.0f, 9, {0, 200, 0, 50}},  {Direction::Right, 0.05f, 3, {0, 10, 0, 50}},
        {Direction::Left, 0.95f, 9, {10, 200, 0, 50}}, {Direction::Up, 0.9f, 9, {0, 200, 0, 45}},
    };
    SlicedFilledImage& bar = NewBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        SCOPED_TRACE(c.fill);
        bar.SetFillDirection(c.direction);
        bar.SetFillAmount(c.fill);
        const SlicedFilledImage::Mesh& mesh = bar.GetMesh();
        EXPECT_EQ(mesh.vertices.size(), c.quads * 4U);
        const MeshExtent extent = MeshExtentOf(mesh);
        EXPECT_FLOAT_EQ(extent.xMin, c.extent.xMin);
        EXPECT_FLOAT_EQ(extent.xMax, c.extent.xMax);
        EXPECT_FLOAT_EQ(extent.yMin, c.extent.yMin);
        EXPECT_FLOAT_EQ(extent.yMax, c.extent.yMax);
    }
}

TEST_F(SlicedFilledImageTest, WithoutTheCentreTheMiddleCellIsNeverDrawn) {
    SlicedFilledImage& bar = NewBar();
    bar.SetFillCenter(false);
    for (const Direction direction : {Direction::Right, Direction::Up}) {
        bar.SetFillDirection(direction);
        for (const float fill : {0.3f, 0.5f, 1.0f}) {
            bar.SetFillAmount(fill);
            const SlicedFilledImage::Mesh& mesh = bar.GetMesh();
            // The point is the centre of the middle cell, which spans 20 to 180 by 10 to 40. At
            // full fill only the left-out cell can leave it uncovered. The point checked next lies
            // in the lower-left corner, which both directions fill first.
            EXPECT_FALSE(MeshCovers(mesh, 100.0f, 25.0f)) << fill;
            // The border cells are still there.
            EXPECT_TRUE(MeshCovers(mesh, 10.0f, 5.0f)) << fill;
        }
    }
    bar.SetFillCenter(true);
    EXPECT_TRUE(MeshCovers(bar.GetMesh(), 100.0f, 25.0f));
}

TEST_F(SlicedFilledImageTest, ARectangleNarrowerThanBothBordersShrinksThemToMeet) {
    // The borders need 20 + 20 = 40 but only 30 are there, so both shrink by 30 / 40 to 15 and
    // meet in the middle.
    SlicedFilledImage& bar = NewBar(30.0f);
    const SlicedFilledImage::Mesh& mesh = bar.GetMesh();
    std::vector<float> xs;
    for (const auto& vertex : mesh.vertices) {
        xs.push_back(vertex.position.x);
    }
    // unique removes only neighbouring duplicates, so the values have to be sorted first.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 15.0f, 30.0f}));
}

TEST_F(SlicedFilledImageTest, ThePixelsPerUnitFollowTheSpriteAndTheMultiplier) {
    SlicedFilledImage& bar = NewBar();
    // The sprite's 100 pixels per unit come out as 1 here. The preferred size is then just the
    // borders, 20 + 20 wide and 10 + 10 high.
    EXPECT_EQ(bar.PixelsPerUnit(), 1.0f);
    EXPECT_EQ(bar.PreferredWidth(), 40.0f);
    EXPECT_EQ(bar.PreferredHeight(), 20.0f);
    struct Case {
        float multiplier;
        float stored;
    };
    // Zero and negative values are raised to 0.01, which keeps a division by the result possible.
    // The last case leaves the multiplier at 2 for the checks that follow.
    for (const Case c : {Case{0.0f, 0.01f}, Case{-3.0f, 0.01f}, Case{2.0f, 2.0f}}) {
        bar.SetPixelsPerUnitMultiplier(c.multiplier);
        EXPECT_EQ(bar.PixelsPerUnitMultiplier(), c.stored);
    }
    // Denser pixels make the borders narrower.
    EXPECT_EQ(bar.PixelsPerUnit(), 2.0f);
    EXPECT_EQ(bar.PreferredWidth(), 20.0f);
    bar.SetFillAmount(0.999f);
    bar.SetFillAmount(1.0f);
    EXPECT_EQ(bar.GetMesh().vertices[2].position.x, 10.0f);

    bar.SetSprite(std::nullopt);
    // The multiplier still counts without a sprite, but there are no borders left to ask for any
    // width.
    EXPECT_EQ(bar.PixelsPerUnit(), 2.0f);
    EXPECT_EQ(bar.PreferredWidth(), 0.0f);
    // Without a picture the plain rectangle is drawn, whatever the fill.
    bar.SetFillAmount(0.0f);
    EXPECT_EQ(bar.GetMesh().vertices.size(), 4U);
    EXPECT_EQ(MeshExtentOf(bar.GetMesh()).xMax, 200.0f);
}

TEST_F(SlicedFilledImageTest, PointsOnTheUnfilledSideTakeNoHits) {
    SlicedFilledImage& bar = NewBar();
    bar.SetFillAmount(0.5f);
    // With the threshold still at its initial value the unfilled half takes hits as well. The fill
    // matters only once a threshold is set.
    EXPECT_TRUE(bar.IsRaycastLocationValid({150.0f, 25.0f}));
    // A threshold above 1 refuses even a point on the filled side.
    bar.AlphaHitTestMinimumThreshold = 1.5f;
    EXPECT_FALSE(bar.IsRaycastLocationValid({50.0f, 25.0f}));

    bar.AlphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(bar.IsRaycastLocationValid({150.0f, 25.0f}));
    // The point at 150 lies beyond the cut at 100 and is refused by its position alone. The pixels
    // are not asked for, so no error is logged yet.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
    // The filled side counts as hit; the pixels themselves cannot be read here, which is said.
    EXPECT_TRUE(bar.IsRaycastLocationValid({50.0f, 25.0f}));
    EXPECT_TRUE(
        log_.Contains("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                      "cannot be read. ",
                      LogLevel::Error));
    bar.SetFillDirection(Direction::Left);
    // Filled to the left, the bar covers 100 to 200, so the two points swap their answers.
    EXPECT_FALSE(bar.IsRaycastLocationValid({50.0f, 25.0f}));
    EXPECT_TRUE(bar.IsRaycastLocationValid({150.0f, 25.0f}));
}

}  // namespace
}  // namespace tobrins::ui::common
