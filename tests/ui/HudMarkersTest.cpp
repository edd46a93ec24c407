/*
 * Checks the small HUD badge and the container that moves one badge between several marker
 * positions. A record reaches a marker through SetValue, either directly or by way of the
 * container, which passes it to its active marker and hides the other listed ones. SetMode chooses
 * the active marker by horizontal position and carries the current record over to it. The tests
 * therefore look at both visibility and the stored record, since a hidden marker still takes in
 * its contents.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "field/view/MarkersContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/WidgetsFixture.h"

namespace tobrins::ui {
namespace {

using field::view::Marker;
using field::view::MarkerColor;
using field::view::MarkerIcon;
using field::view::MarkersContainer;
using field::view::MarkersContainerMode;
using platform::engine::GameObject;

// Provides markers with a small, known set of sprites and containers with chosen positions, so
// that expected sprite keys and marker names can be worked out from the helpers alone.
class HudMarkersTest : public testsupport::WidgetsTest {
protected:
    HudMarkersTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "Count;{0} new\n"
            "Ready;Ready\n",
            "en");
    }

    // A marker whose template knows the exclamation icon and the green and red backgrounds only.
    Marker& MakeMarker(const char* name = "Marker") {
        Marker& marker = Marker::Build(*canvas_, name);
        marker.SetIcons({{MarkerIcon::Exclamation, Sprite("icon.exclamation")}});
        marker.SetBackgrounds(
            {{MarkerColor::Green, Sprite("bg.green")}, {MarkerColor::Red, Sprite("bg.red")}});
        return marker;
    }

    static platform::assets::Sprite Sprite(const char* key) {
        platform::assets::Sprite sprite;
        sprite.key = key;
        return sprite;
    }

    // Three markers at the given x positions.
    MarkersContainer& MakeContainer(float first, float second, float third) {
        // The markers are named M0, M1 and M2 in order of creation, and Markers() lists them in
        // that order. Tests can thus identify a marker by name or by index, whatever its x
        // position.
        GameObject& root = canvas_->CreateChild("Container");
        const float positions[] = {first, second, third};
        int index = 0;
        for (const float x : positions) {
            Marker& marker = Marker::Build(root, ("M" + std::to_string(index++)).c_str());
            platform::ui::RectTransform::Of(marker.Owner()).SetAnchoredPosition({x, 0.0f});
        }
        return root.AddComponent<MarkersContainer>();
    }

    // A missing marker becomes a printable name, so a failed comparison reports it instead of
    // dereferencing a null pointer.
    static std::string Name(const Marker* marker) {
        return marker != nullptr ? marker->Owner().Name() : "<none>";
    }
};

TEST_F(HudMarkersTest, AMarkerShowsItsRecordAndIsReadyBeforeItIsVisible) {
    Marker& marker = MakeMarker();
    const GameObject& root = marker.Owner();

    // Hidden, but icon, text and background are set so that only the flag is needed later.
    marker.SetValue(Marker::ViewData(false, MarkerColor::Red, MarkerIcon::Exclamation, "Count",
                                     tobrins::common::LocaleArguments{3}));
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(SpriteAt(root, "Icon"), "icon.exclamation");
    EXPECT_TRUE(Active(root, "Icon"));
    EXPECT_EQ(SpriteAt(root, "Background"), "bg.red");
    EXPECT_TRUE(Active(root, "Label"));
    EXPECT_EQ(Shown(root, "Label"), "3 new");

    // Repeats the previous record with only the visibility flag changed, which is enough to bring
    // the prepared marker into view.
    marker.SetValue(Marker::ViewData(true, MarkerColor::Red, MarkerIcon::Exclamation, "Count",
                                     tobrins::common::LocaleArguments{3}));
    EXPECT_TRUE(root.ActiveSelf());

    // An icon and a colour without pictures: no icon, a background without a sprite that still shows.
    marker.SetValue(Marker::ViewData(true, MarkerColor::Blue, MarkerIcon::Check));
    EXPECT_FALSE(Active(root, "Icon"));
    EXPECT_EQ(SpriteAt(root, "Icon"), "");
    EXPECT_TRUE(Active(root, "Background"));
    EXPECT_EQ(SpriteAt(root, "Background"), "");
    // No token: the text hides.
    EXPECT_FALSE(Active(root, "Label"));

    // No record at all: hidden, the rest left as it was.
    marker.SetValue(std::nullopt);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(SpriteAt(root, "Background"), "");
}

TEST_F(HudMarkersTest, ParametersWithoutATokenApplyToTheTextsPreviousKey) {
    Marker& marker = MakeMarker();
    marker.SetValue(Marker::ViewData(true, MarkerColor::Green, MarkerIcon::None, "Count",
                                     tobrins::common::LocaleArguments{1}));
    // The label hides, but the 7 is still handed to the text, which remembers "Count" as its key.
    // When "Count" returns without parameters, the text uses the remembered 7 rather than the
    // original 1.
    marker.SetValue(Marker::ViewData(true, MarkerColor::Green, MarkerIcon::None, "",
                                     tobrins::common::LocaleArguments{7}));
    EXPECT_FALSE(Active(marker.Owner(), "Label"));
    marker.SetValue(Marker::ViewData(true, MarkerColor::Green, MarkerIcon::None, "Count"));
    EXPECT_EQ(Shown(marker.Owner(), "Label"), "7 new");
}

TEST_F(HudMarkersTest, RecordsCompareByEveryField) {
    const Marker::ViewData base(true, MarkerColor::Green, MarkerIcon::Check, "Count",
                                tobrins::common::LocaleArguments{1});
    EXPECT_EQ(base, Marker::ViewData(true, MarkerColor::Green, MarkerIcon::Check, "Count",
                                     tobrins::common::LocaleArguments{1}));
    // Each entry departs from base in a single field, so an equality that ignored that field would
    // fail on its entry. The parameters appear twice: once with another value and once absent.
    const Marker::ViewData different[] = {
        {false, MarkerColor::Green, MarkerIcon::Check, "Count", tobrins::common::LocaleArguments{1}},
        {true, MarkerColor::Red, MarkerIcon::Check, "Count", tobrins::common::LocaleArguments{1}},
        {true, MarkerColor::Green, MarkerIcon::Loading, "Count", tobrins::common::LocaleArguments{1}},
        {true, MarkerColor::Green, MarkerIcon::Check, "Ready", tobrins::common::LocaleArguments{1}},
        {true, MarkerColor::Green, MarkerIcon::Check, "Count", tobrins::common::LocaleArguments{2}},
        {true, MarkerColor::Green, MarkerIcon::Check, "Count", std::nullopt},
    };
    for (const auto& other : different) {
        EXPECT_NE(base, other);
    }
}

TEST_F(HudMarkersTest, TheContainerShowsItsRecordOnTheActiveMarkerOnly) {
    MarkersContainer& container = MakeContainer(-40.0f, 40.0f, 0.0f);
    const auto markers = container.Markers();
    const Marker::ViewData badge(true, MarkerColor::Green, MarkerIcon::Exclamation);

    // No mode has been set yet, and M0 is active; in this layout it is both the first marker and
    // the leftmost.
    container.SetValue(badge);
    EXPECT_EQ(Name(container.ActiveMarker()), "M0");
    EXPECT_TRUE(markers[0]->Owner().ActiveSelf());
    EXPECT_FALSE(markers[1]->Owner().ActiveSelf());
    EXPECT_FALSE(markers[2]->Owner().ActiveSelf());

    // The mode moves the current badge to the other side at once, and later records follow it.
    container.SetMode(MarkersContainerMode::RightMarker);
    EXPECT_EQ(Name(container.ActiveMarker()), "M1");
    EXPECT_FALSE(markers[0]->Owner().ActiveSelf());
    EXPECT_TRUE(markers[1]->Owner().ActiveSelf());
    // The record goes to M1 alone. M1 stores the red colour although the record hides it, while M0
    // still holds green from the earlier badge.
    container.SetValue(Marker::ViewData(false, MarkerColor::Red, MarkerIcon::Exclamation));
    EXPECT_FALSE(markers[1]->Owner().ActiveSelf());
    EXPECT_EQ(markers[1]->Value().Color, MarkerColor::Red);
    EXPECT_EQ(markers[0]->Value().Color, MarkerColor::Green);

    container.SetMode(MarkersContainerMode::LeftMarker);
    EXPECT_EQ(Name(container.ActiveMarker()), "M0");
}

TEST_F(HudMarkersTest, TheModePicksTheOutermostMarkerAndTheFirstOfEquals) {
    struct Case {
        float x0, x1, x2;
        MarkersContainerMode mode;
        const char* expected;
    };
    // Ties go to the marker listed first, for the maximum as well as the minimum. With 0, 30, 30
    // the rightmost value is shared by M1 and M2 and M1 wins; with 30, -5, -5 the same happens on
    // the left. Three equal positions give M0 in either mode.
    const Case cases[] = {
        {-40.0f, 40.0f, 0.0f, MarkersContainerMode::RightMarker, "M1"},
        {-40.0f, 40.0f, 0.0f, MarkersContainerMode::LeftMarker, "M0"},
        {10.0f, 10.0f, 10.0f, MarkersContainerMode::RightMarker, "M0"},
        {10.0f, 10.0f, 10.0f, MarkersContainerMode::LeftMarker, "M0"},
        {0.0f, 30.0f, 30.0f, MarkersContainerMode::RightMarker, "M1"},
        {30.0f, -5.0f, -5.0f, MarkersContainerMode::LeftMarker, "M1"},
    };
    for (const Case& c : cases) {
        MarkersContainer& container = MakeContainer(c.x0, c.x1, c.x2);
        container.SetMode(c.mode);
        EXPECT_EQ(Name(container.ActiveMarker()), c.expected) << c.x0 << " " << c.x1 << " " << c.x2;
        platform::engine::Destroy(container.Owner());
    }
}

TEST_F(HudMarkersTest, AnInvalidModeIsRefusedAndKeepsTheActiveMarker) {
    MarkersContainer& container = MakeContainer(-40.0f, 40.0f, 0.0f);
    // M1 is made active first because it differs from the initial M0, so a refused call that reset
    // the choice would be noticed.
    container.SetMode(MarkersContainerMode::RightMarker);
    for (const int value : {0, 3, -1}) {
        // Caught by hand rather than with EXPECT_THROW because the message has to contain the
        // refused number. The failure line is reached only if SetMode returns normally.
        try {
            container.SetMode(static_cast<MarkersContainerMode>(value));
            ADD_FAILURE() << "mode " << value << " was taken";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(
                std::string(error.what()).find("Invalid MarkersContainerMode: " + std::to_string(value)),
                std::string::npos);
        }
        EXPECT_EQ(Name(container.ActiveMarker()), "M1");
    }
}

TEST_F(HudMarkersTest, AnActiveMarkerOutsideTheListHidesEveryListedMarker) {
    MarkersContainer& container = MakeContainer(-40.0f, 40.0f, 0.0f);
    // Makes M0 visible beforehand, so that there is something to hide when the active marker moves
    // outside the list.
    container.SetValue(Marker::ViewData(true, MarkerColor::Green, MarkerIcon::Exclamation));
    Marker& stranger = MakeMarker("Stranger");
    container.SetActiveMarker(&stranger);
    for (const Marker* marker : container.Markers()) {
        EXPECT_FALSE(marker->Owner().ActiveSelf()) << marker->Owner().Name();
    }
}

TEST_F(HudMarkersTest, AContainerWithoutMarkersFails) {
    auto& empty = canvas_->CreateChild("Empty").AddComponent<MarkersContainer>();
    EXPECT_THROW(empty.SetValue(Marker::ViewData(true, MarkerColor::Green)), std::logic_error);
    // The mode itself is a valid one, so the exception comes from the empty list. That matters
    // because std::out_of_range, thrown for invalid modes, derives from std::logic_error and would
    // satisfy this check as well.
    EXPECT_THROW(empty.SetMode(MarkersContainerMode::LeftMarker), std::logic_error);
}

TEST_F(HudMarkersTest, TheDefaultContainerHasAMarkerOnEachEdge) {
    MarkersContainer& container = MarkersContainer::Build(*canvas_, "Markers");
    container.SetValue(Marker::ViewData(true, MarkerColor::Orange, MarkerIcon::Loading));
    container.SetMode(MarkersContainerMode::RightMarker);
    EXPECT_EQ(Name(container.ActiveMarker()), "RightMarker");
    container.SetMode(MarkersContainerMode::LeftMarker);
    EXPECT_EQ(Name(container.ActiveMarker()), "LeftMarker");
    // The record was set before both mode changes, so the orange background on the left marker
    // shows that it followed them. The sprite key comes from the default build, as this test
    // assigns no sprites.
    EXPECT_EQ(SpriteAt(container.ActiveMarker()->Owner(), "Background"), "marker_background_orange");
}

}  // namespace
}  // namespace tobrins::ui
