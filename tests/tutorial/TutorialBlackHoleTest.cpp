/*
 * Checks the dark tutorial overlay with its clear holes, from the arithmetic up to the activities
 * that drive it. The first test calls the static functions that turn a box into a hole region and
 * a share of the width into a soft edge. The fixture tests then work on the overlay of the shared
 * view: they set regions and read its material, or sample the vertex alpha of its mesh. The last
 * two link an activity to fake finders and follow it from Link through Initialize to Dispose,
 * after which the overlay must be hidden.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialViewsTestSupport.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/BlackHoleActivity.h"
#include "tutorial/nodes/activities/BlackHoleEntityActivity.h"
#include "tutorial/view/BlackHoleMultiple.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace black_hole_cases {

using platform::engine::GameObject;
using platform::engine::Vector4;
using platform::ui::Rect;

// Pads the number to two digits so that the last group keeps its twelve: 1 ends in 0201 and 12 in
// 0212. Numbers from 0 to 99 fit.
SerializableGuid HoleNodeId(int number) {
    return SerializableGuid::Parse("00000000-0000-0000-0000-0000000002" +
                                   std::string(number < 10 ? "0" : "") + std::to_string(number));
}

TEST(BlackHoleBoundsTest, HolesAreClampedToTheScreenAndRoundedToThousandths) {
    // Bounds are x, y, width and height as fractions of the screen; the expected vector is the
    // centre followed by half the width and half the height.
    struct Case {
        const char* what;
        Rect bounds;
        Vector4 expected;
    };
    // Centre and half size are clamped to 0..1 each on its own; the box is not cut at the screen's
    // edge. Past the top edge, y is 0.9 + 0.2 = 1.1 and becomes 1.0 while the half height stays
    // 0.2. For the wide box, half of 3.0 is 1.5 and becomes 1.0. Upside down, the centre is 0.6 -
    // 0.1 = 0.5 and the half width is the absolute value 0.1.
    const std::vector<Case> cases{
        {"inside", {0.25f, 0.25f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.25f, 0.25f}},
        {"past the top edge", {-0.2f, 0.9f, 0.4f, 0.4f}, {0.0f, 1.0f, 0.2f, 0.2f}},
        {"wider than the screen", {-1.0f, 0.0f, 3.0f, 0.5f}, {0.5f, 0.25f, 1.0f, 0.25f}},
        {"halves go to the even thousandth", {0.0625f, 0.1875f, 0.0f, 0.0f}, {0.062f, 0.188f, 0.0f, 0.0f}},
        {"an upside-down box keeps its size", {0.6f, 0.6f, -0.2f, -0.4f}, {0.5f, 0.4f, 0.1f, 0.2f}},
        {"thousandths", {0.12345f, 0.5f, 0.0f, 0.33333f}, {0.123f, 0.667f, 0.0f, 0.167f}},
    };
    for (const Case& c : cases) {
        const Vector4 region = BlackHoleMultiple::RegionOf(c.bounds);
        EXPECT_FLOAT_EQ(region.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(region.y, c.expected.y) << c.what;
        EXPECT_FLOAT_EQ(region.z, c.expected.z) << c.what;
        EXPECT_FLOAT_EQ(region.w, c.expected.w) << c.what;
    }

    EXPECT_EQ(BlackHoleMultiple::BlurOf(1080.0f, 0.0f), 1.0f) << "an edge of at least a pixel";
    EXPECT_EQ(BlackHoleMultiple::BlurOf(1080.0f, 0.05f), 54.0f);
    // 0.0625 is a sixteenth and exact in binary, so 200 and 232 give true halves, and the test
    // sees the tie rule rather than a float error.
    EXPECT_EQ(BlackHoleMultiple::BlurOf(200.0f, 0.0625f), 12.0f) << "12.5 to the even 12";
    EXPECT_EQ(BlackHoleMultiple::BlurOf(232.0f, 0.0625f), 14.0f) << "14.5 to the even 14";
}

class BlackHoleTest : public TutorialViewsTest {
protected:
    BlackHoleMultiple& Overlay() { return *view_->BlackHoleMultiple(); }

    // The overlay's vertex alpha nearest a screen point.
    float AlphaAt(platform::ui::Vector2 screen) {
        // Takes the alpha of one vertex and does not interpolate, so a test should ask about
        // points where the mesh has a vertex.
        const platform::ui::Mesh& mesh = Overlay().GetMesh();
        const platform::ui::ScreenMapping toScreen = Overlay().GetRectTransform().LocalToScreen();
        // A negative best means that no vertex has been seen yet; a mesh without vertices gives
        // the alpha -1, which no expectation here accepts.
        float best = -1.0f;
        float alpha = -1.0f;
        for (const platform::ui::MeshVertex& vertex : mesh.vertices) {
            const platform::ui::Vector2 at = toScreen.Apply({vertex.position.x, vertex.position.y});
            // The squared distance orders the vertices just as the distance would, without a root.
            // On a tie the earlier vertex wins.
            const float distance = (at - screen).x * (at - screen).x + (at - screen).y * (at - screen).y;
            if (best < 0.0f || distance < best) {
                best = distance;
                alpha = vertex.color.a;
            }
        }
        return alpha;
    }
};

TEST_F(BlackHoleTest, TheOverlayIsHiddenAndRefusesAHoleItHasNoNameFor) {
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_EQ(Overlay().Material().regions, 1u);
    // The count is clamped to 1..5 and not refused: 9 becomes 5 and 0 becomes 1.
    Overlay().SetRegionsCount(9);
    EXPECT_EQ(Overlay().Material().regions, 5u);
    Overlay().SetRegionsCount(0);
    EXPECT_EQ(Overlay().Material().regions, 1u);
    // Unlike the count, a bad index throws. These two lie just outside 0..4, the indices of five
    // regions.
    for (const int index : {-1, 5}) {
        try {
            // The failure on the next line is reached only if nothing was thrown. The call is
            // caught by hand because the message is checked too.
            Overlay().SetRegionInScreenSpace(index, {});
            ADD_FAILURE() << index << " was taken";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Unexpected black hole index provided " + std::to_string(index));
        }
    }
}

// The screen is dark but inside the hole; the edge fades over its width in pixels.
TEST_F(BlackHoleTest, TheMeshIsClearInTheHoleAndDarkBeyondItsSoftEdge) {
    Overlay().SetRegionsCount(2);
    Overlay().SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    Overlay().SetPercentage(0.05f);
    // The box is given in fractions of the screen, not in pixels: it spans 0.25 to 0.75 both ways.
    Overlay().SetRegionInScreenSpace(0, {0.25f, 0.25f, 0.5f, 0.5f});
    Overlay().SetRegionInScreenSpace(1, {});
    const Rect screen = Overlay().GetRectTransform().ScreenRect();
    // With no width the sample points below would fall together and prove nothing, so the test
    // stops here.
    ASSERT_GT(screen.width, 0.0f);
    const float edge = Overlay().Material().blurSizeInPixels;
    EXPECT_EQ(edge, BlackHoleMultiple::BlurOf(screen.width, 0.05f));

    const platform::ui::Vector2 centre = screen.Center();
    EXPECT_FLOAT_EQ(AlphaAt(centre), 0.0f);
    // The corner opposite the closed hole, far from both holes, shows the full alpha of the
    // colour.
    EXPECT_FLOAT_EQ(AlphaAt({screen.XMax(), screen.YMax()}), 0.8f);
    // 0.25 + 0.5 = 0.75 of the width. The soft edge lies outside the hole: alpha is still 0 on
    // this line and reaches 0.8 one edge width further right.
    const float holeRight = screen.x + screen.width * 0.75f;
    EXPECT_FLOAT_EQ(AlphaAt({holeRight, centre.y}), 0.0f) << "the hole's own edge";
    EXPECT_FLOAT_EQ(AlphaAt({holeRight + edge, centre.y}), 0.8f) << "past the soft edge";
    // The closed second hole darkens nothing: at the screen's corner only its edge fades.
    EXPECT_FLOAT_EQ(AlphaAt({screen.x, screen.y}), 0.0f);
    EXPECT_FLOAT_EQ(AlphaAt({screen.x + edge, screen.y}), 0.8f);
}

// Two holes around the found UI objects, following them; a missing second finder still makes two
// holes, the second closed at the corner. The end hides the overlay.
TEST_F(BlackHoleTest, TheUiHoleFollowsItsObjectAndTheEndHidesTheOverlay) {
    GameObject& target = view_->ItemsRoot()->CreateChild("Target");
    auto& rect = platform::ui::RectTransform::Of(target);
    rect.SetSizeDelta({200.0f, 100.0f});

    auto record = std::make_shared<BlackHoleActivityData>();
    record->Guid = HoleNodeId(1);
    record->Finder = HoleNodeId(2);
    record->Color = {0.0f, 0.0f, 0.0f, 0.6f};
    // No share of the width still leaves an edge of one pixel, which the blur size below confirms.
    record->Percentage = 0.0f;
    BlackHoleActivity activity(record, *view_);
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    auto finder = std::make_unique<FakeFinder<GameObject*>>(HoleNodeId(2));
    // Set before the finder is moved into the list, since the local pointer is null afterwards.
    finder->value = &target;
    nodes.push_back(std::move(finder));
    activity.Link(TutorialNodesContainer(nodes));

    activity.Initialize();
    EXPECT_TRUE(Overlay().IsShown());
    EXPECT_EQ(Overlay().Material().regions, 2u);
    EXPECT_EQ(Overlay().Material().blurSizeInPixels, 1.0f);
    EXPECT_FLOAT_EQ(Overlay().Material().color.a, 0.6f);
    const Rect screen = Overlay().GetRectTransform().ScreenRect();
    const Vector4 first = Overlay().Material().rects[0];
    EXPECT_EQ(first, BlackHoleMultiple::RegionOf(Overlay().ScreenToViewport(rect.ScreenRect())));
    EXPECT_NEAR(first.x, 0.5f, 0.001f);
    // The region holds half sizes, so a target 200 wide gives 100 over the screen's width. The
    // tolerance covers the rounding to thousandths.
    EXPECT_NEAR(first.z, 100.0f / screen.width, 0.001f);
    EXPECT_EQ(Overlay().Material().rects[1], (Vector4{0.0f, 0.0f, 0.0f, 0.0f}));

    // A shift of a quarter of the screen takes the centre from 0.5 to 0.75 once Tick has run.
    rect.SetAnchoredPosition({screen.width * 0.25f, 0.0f});
    activity.Tick();
    EXPECT_NEAR(Overlay().Material().rects[0].x, 0.75f, 0.001f);

    activity.Dispose();
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_EQ(Overlay().Material().regions, 2u) << "the overlay keeps its material";
}

TEST_F(BlackHoleTest, TheFieldsHolesAreCountedWhenLinked) {
    auto record = std::make_shared<BlackHoleEntityActivityData>();
    record->Guid = HoleNodeId(3);
    // Only the second finder is named. It must count as one hole and not leave a closed one for
    // the finder that is not set.
    record->Finder2 = HoleNodeId(4);
    record->Color = {0.1f, 0.0f, 0.0f, 0.5f};
    record->Shape = TutorialEntityShape::Portal;
    // The third argument is null and the finder gets no value: the test looks at the count, the
    // colour and the visibility, not at where the hole lies.
    BlackHoleEntityActivity activity(record, *view_, nullptr);
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    nodes.push_back(std::make_unique<FakeFinder<platform::engine::Vector3>>(HoleNodeId(4)));
    activity.Link(TutorialNodesContainer(nodes));
    EXPECT_EQ(activity.FinderCount(), 1u);
    EXPECT_EQ(Overlay().Material().regions, 1u);
    EXPECT_FLOAT_EQ(Overlay().Material().color.r, 0.1f);
    EXPECT_FALSE(Overlay().IsShown()) << "configured, not shown";

    activity.Initialize();
    EXPECT_TRUE(Overlay().IsShown());
    activity.Dispose();
    EXPECT_FALSE(Overlay().IsShown());

    const BlackHoleEntityActivity::Outline& barrel =
        BlackHoleEntityActivity::OutlineOf(TutorialEntityShape::Barrel);
    EXPECT_EQ(barrel[0].z, 1.25f);
    EXPECT_EQ(barrel[2].x, -0.5f);
    // The value 9 is cast straight to the enum and gives the same first z as the barrel's outline.
    EXPECT_EQ(BlackHoleEntityActivity::OutlineOf(static_cast<TutorialEntityShape>(9))[0].z, 1.25f);
}

}  // namespace black_hole_cases
}  // namespace tobrins::tutorial::testing
