#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace tobrins::platform::ui {
namespace {

using testing::ExpectRectNear;

class LayoutTest : public testing::UiTest {
protected:
    // Lower-left corners of the children in canvas units.
    static std::vector<Vector2> Corners(const engine::GameObject& parent) {
        std::vector<Vector2> corners;
        for (const engine::GameObject* child : parent.Children()) {
            corners.push_back(RectTransform::Of(*const_cast<engine::GameObject*>(child)).CanvasRect().Min());
        }
        return corners;
    }

    static void ExpectCorners(const engine::GameObject& parent, const std::vector<Vector2>& expected) {
        const auto actual = Corners(parent);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            testing::ExpectVectorNear(actual[i], expected[i]);
        }
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPaddingSpacingAndAlignment) {
    struct Case {
        TextAnchor alignment;
        std::vector<Vector2> corners;
    };
    // A 400 x 100 row, padding left/right 10 and top/bottom 5, spacing 5, children 50 x 30.
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, {{10, 65}, {65, 65}, {120, 65}}},
        {TextAnchor::MiddleCenter, {{120, 35}, {175, 35}, {230, 35}}},
        {TextAnchor::LowerRight, {{230, 5}, {285, 5}, {340, 5}}},
    };
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& row = MakeRect(canvas, "Row", At(0, 0, 400, 100));
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 10, 5, 5});
    group.SetSpacing(5);
    for (int i = 0; i < 3; ++i) {
        MakeRect(row, "Child" + std::to_string(i), At(0, 0, 50, 30));
    }
    for (const auto& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.alignment));
        group.SetChildAlignment(item.alignment);
        LayoutRebuilder::ForceRebuild(RectTransform::Of(row));
        ExpectCorners(row, item.corners);
    }
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(RectTransform::Of(row), 0), 180.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(RectTransform::Of(row), 1), 40.0f);
}

TEST_F(LayoutTest, ControlledSizesShareSpaceByFlexibilityAndShrinkTowardsMinimum) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& column = MakeRect(canvas, "Column", At(0, 0, 200, 300));
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(true);
    const float preferred[] = {50, 100, 0};
    for (int i = 0; i < 3; ++i) {
        auto& element = MakeRect(column, "Child" + std::to_string(i)).AddComponent<LayoutElement>();
        element.SetPreferredHeight(preferred[i]);
        if (i == 2) {
            element.SetFlexibleHeight(1);
        }
    }
    LayoutRebuilder::ForceRebuild(RectTransform::Of(column));
    // The flexible child takes what is left: 300 - 150 - 2 x 10.
    ExpectRectNear(RectTransform::Of(*column.Children()[0]).CanvasRect(), {0, 250, 200, 50});
    ExpectRectNear(RectTransform::Of(*column.Children()[1]).CanvasRect(), {0, 140, 200, 100});
    ExpectRectNear(RectTransform::Of(*column.Children()[2]).CanvasRect(), {0, 0, 200, 130});

    // Less room than preferred: sizes go two thirds of the way from minimum (0) to preferred,
    // as (120 - 20 of spacing) / 150 of preferred sizes.
    RectTransform::Of(column).SetSizeDelta({200, 120});
    LayoutRebuilder::ForceRebuild(RectTransform::Of(column));
    ExpectRectNear(RectTransform::Of(*column.Children()[0]).CanvasRect(),
                   {0, 120 - 100.0f / 3, 200, 100.0f / 3});
    ExpectRectNear(RectTransform::Of(*column.Children()[1]).CanvasRect(), {0, 10, 200, 200.0f / 3});
}

TEST_F(LayoutTest, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    using Grid = GridLayoutGroup;
    struct Case {
        std::string name;
        Grid::Corner corner;
        Grid::Axis axis;
        Grid::Constraint constraint;
        std::vector<Vector2> corners;
    };
    // A 330 x 400 grid, padding 5, cells 100 x 100 with spacing 10, five children: three columns
    // fit the width. Rows from the top are at y 295 and 185.
    const std::vector<Case> cases = {
        {"rows from the upper left",
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         Grid::Constraint::Flexible,
         {{5, 295}, {115, 295}, {225, 295}, {5, 185}, {115, 185}}},
        {"rows from the lower right",
         Grid::Corner::LowerRight,
         Grid::Axis::Horizontal,
         Grid::Constraint::Flexible,
         {{225, 185}, {115, 185}, {5, 185}, {225, 295}, {115, 295}}},
        {"two columns filled downwards",
         Grid::Corner::UpperLeft,
         Grid::Axis::Vertical,
         Grid::Constraint::FixedColumnCount,
         {{5, 295}, {5, 185}, {5, 75}, {115, 295}, {115, 185}}},
        {"two rows",
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         Grid::Constraint::FixedRowCount,
         {{5, 295}, {115, 295}, {225, 295}, {5, 185}, {115, 185}}},
    };
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& gridObject = MakeRect(canvas, "Grid", At(0, 0, 330, 400));
    auto& grid = gridObject.AddComponent<Grid>();
    grid.SetPadding({5, 5, 5, 5});
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetConstraintCount(2);
    for (int i = 0; i < 5; ++i) {
        MakeRect(gridObject, "Cell" + std::to_string(i), At(0, 0, 10, 10));
    }
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        grid.SetStartCorner(item.corner);
        grid.SetStartAxis(item.axis);
        grid.SetConstraint(item.constraint);
        LayoutRebuilder::ForceRebuild(RectTransform::Of(gridObject));
        ExpectCorners(gridObject, item.corners);
        EXPECT_EQ(RectTransform::Of(*gridObject.Children()[0]).SizeDelta(), (Vector2{100, 100}));
    }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithWhatItsGroupNeeds) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& bar = MakeRect(canvas, "Bar", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 60}});
    auto& group = bar.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({4, 6, 0, 0});
    group.SetSpacing(5);
    group.SetChildControlWidth(true);
    bar.AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);

    MakeRect(bar, "Icon").AddComponent<Image>().SetSprite(assets::Sprite{"coin", 30, 30, {}, 100});
    MakeRect(bar, "Wide")
        .AddComponent<Image>()
        .SetSprite(assets::Sprite{"panel", 200, 40, {25, 0, 25, 0}, 100});
    bar.Children()[1]->GetComponent<Image>()->SetType(ImageType::Sliced);  // prefers its border: 50
    auto& label = MakeRect(bar, "Amount").AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("<color=#ffcc00>1234</color>");  // four visible characters, 10 wide each
    engine::GameObject& ignored = MakeRect(bar, "Badge", At(0, 0, 500, 500));
    ignored.AddComponent<LayoutElement>().SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuild(RectTransform::Of(bar));
    EXPECT_FLOAT_EQ(RectTransform::Of(bar).SizeDelta().x, 4 + 30 + 5 + 50 + 5 + 40 + 6);
    EXPECT_FLOAT_EQ(RectTransform::Of(*bar.Children()[2]).CanvasRect().x, 4 + 30 + 5 + 50 + 5);
    EXPECT_EQ(RectTransform::Of(ignored).SizeDelta(), (Vector2{500, 500}));

    // A hand-set size outranks what the graphic reports.
    bar.Children()[0]->AddComponent<LayoutElement>().SetPreferredWidth(70);
    LayoutRebuilder::ForceRebuild(RectTransform::Of(bar));
    EXPECT_FLOAT_EQ(RectTransform::Of(bar).SizeDelta().x, 4 + 70 + 5 + 50 + 5 + 40 + 6);
}

TEST_F(LayoutTest, NestedGroupsAddUpTheirChildren) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& list = MakeRect(canvas, "List", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildControlHeight(true);
    column.SetChildControlWidth(true);
    column.SetChildForceExpandWidth(true);
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int row = 0; row < 3; ++row) {
        engine::GameObject& line = MakeRect(list, "Row" + std::to_string(row));
        line.AddComponent<HorizontalLayoutGroup>().SetChildControlHeight(true);
        MakeRect(line, "Cell").AddComponent<LayoutElement>().SetPreferredHeight(40.0f + 10.0f * row);
    }
    LayoutRebuilder::ForceRebuild(RectTransform::Of(list));
    EXPECT_FLOAT_EQ(RectTransform::Of(list).LocalRect().height, 40 + 50 + 60 + 2 * 10);
    ExpectRectNear(RectTransform::Of(*list.Children()[2]).CanvasRect(), {0, 2000 - 170, 1000, 60});
}

// Counts layout passes over its object.
class PassCounter : public UiBehaviour, public ILayoutController {
public:
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

TEST_F(LayoutTest, ChangesAreLaidOutOncePerFrameAtTheLateUpdatePhase) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& column = MakeRect(canvas, "Column", At(0, 0, 100, 300));
    column.AddComponent<VerticalLayoutGroup>();
    auto& counter = column.AddComponent<PassCounter>();
    RunFrames(1);
    counter.passes = 0;

    engine::GameObject& first = MakeRect(column, "First", At(0, 0, 100, 40));
    engine::GameObject& second = MakeRect(column, "Second", At(0, 0, 100, 40));
    RectTransform::Of(second).SetSizeDelta({100, 60});
    column.GetComponent<VerticalLayoutGroup>()->SetSpacing(5);
    EXPECT_EQ(counter.passes, 0);
    EXPECT_GT(LayoutRebuilder::PendingCount(), 0u);
    RunFrames(1);
    EXPECT_EQ(counter.passes, 1);
    EXPECT_FLOAT_EQ(RectTransform::Of(first).CanvasRect().y, 260);
    EXPECT_FLOAT_EQ(RectTransform::Of(second).CanvasRect().y, 195);

    RunFrames(2);
    EXPECT_EQ(counter.passes, 1) << "nothing changed, nothing laid out";

    // Switching a child off is noticed by the group itself.
    first.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(counter.passes, 2);
    EXPECT_FLOAT_EQ(RectTransform::Of(second).CanvasRect().y, 240);
}

}  // namespace
}  // namespace tobrins::platform::ui
