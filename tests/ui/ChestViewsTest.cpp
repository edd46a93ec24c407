/*
 * Checks how a chest's contents are drawn, from a single row up to the whole chest view. ChestRow
 * makes the row data, which goes either straight to a row view or, inside ChestUiView::ViewData,
 * to a view from MakeChest. Labels, sprites, colours and visibility are then read back from child
 * objects found by name. RowsOf runs a frame before it collects rows, so rows destroyed by a newer
 * value are not counted. Several tests set one view repeatedly, which also proves that nothing of
 * the previous value lingers.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ChestVisualType.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/MetaViewsFixture.h"
#include "ui/balloons/InfoButtonBalloon.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/tooltip/TooltipTransform.h"
#include "ui/window/chest/ChestContentProvider.h"
#include "ui/window/chest/ChestGuaranteedContentProvider.h"
#include "ui/window/chest/ChestRandomContentProvider.h"
#include "ui/window/chest/ChestUiView.h"

namespace tobrins::ui::window::chest {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using Row = ChestContentProvider::ViewData;

// The defaults describe a row without a bonus: an empty bonus text and a fraction of zero. The
// default icon is one of the two keys that sprites_ knows. The bonus text and the fraction are
// independent here, so a caller wanting a consistent row passes both.
Row ChestRow(UniversalRewardType type, std::string base, std::string bonus = {}, float magicBonus = 0.0f,
             std::string icon = "icon") {
    Row row;
    // Copied before the next line moves base away; in the other order the total would be taken
    // from a moved-from string.
    row.TotalValue = base;
    row.BaseValue = std::move(base);
    row.BonusValue = std::move(bonus);
    row.MagicLevelBonus = magicBonus;
    row.RewardType = type;
    row.IconName = std::move(icon);
    return row;
}

class ChestViewsTest : public testsupport::MetaViewsTest {
protected:
    // Each call puts a new view under place_, so a test may hold several chests and should search
    // from the returned view, not from place_. The key and the panel go together: the two layouts
    // have different names.
    ChestUiView& MakeChest(bool withPanel) {
        ChestUiViewTemplate settings;
        settings.Key = withPanel ? "ChestWithPanel" : "ChestWithoutPanel";
        settings.IsGuaranteedPanelAvailable = withPanel;
        settings.RegularColor = "#102030FF";
        settings.ScrollsColor = "#FF8000FF";
        auto* view = ChestUiView::MakeTemplate(settings, sprites_).InstantiateAs<ChestUiView>(*place_);
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a reference does not allow.
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // The rows a line holds once the frame's destroyed objects are gone.
    std::vector<ChestContentProvider*> RowsOf(ChestUiView& view, std::string_view line) {
        RunFrames(1);
        std::vector<ChestContentProvider*> rows;
        for (GameObject* child : view.Owner().FindChild(line)->Children()) {
            // The lookup by the base type finds random and guaranteed rows alike, while children
            // without such a component are skipped. The children are walked in order, so the
            // result can be compared with the expected labels one by one.
            if (auto* row = child->GetComponent<ChestContentProvider>();
                row != nullptr && !child->IsDestroyed()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    static std::string LabelOf(ChestContentProvider* row) { return TextOf(row->Owner(), "Label"); }

    std::shared_ptr<testsupport::MetaViewsTestSprites> sprites_ =
        std::make_shared<testsupport::MetaViewsTestSprites>(
            std::set<std::string, std::less<>>{"icon", "elixir"});
};

// Elixir writes its bonus as the magic level's per cent, anything else the bonus amount in
// parentheses; a row without a bonus shows its amount alone, without the marker or the tooltip's
// bonus line.
TEST_F(ChestViewsTest, ARowShowsItsAmountWithTheBonusOfItsKind) {
    struct Case {
        const char* name;
        Row row;
        const char* label;
        bool marker;
        const char* prefix;
    };
    // The fraction becomes a whole per cent: 0.1 gives "10%", set right after "100-200", and the
    // bonus amount "20" does not appear in the elixir label. For 0.15, which a float cannot hold
    // exactly, the text must still read 15%. Cards with base "3" and bonus "1" read "3(+1)", with
    // their 25% only in the tooltip's prefix.
    const Case cases[] = {
        {"elixir with a bonus", ChestRow(UniversalRewardType::Elixir, "100-200", "20", 0.1f, "elixir"),
         "100-20010%", true, "Magic bonus 10%<br>"},
        {"elixir at an inexact fraction", ChestRow(UniversalRewardType::Elixir, "100-200", "30", 0.15f),
         "100-20015%", true, "Magic bonus 15%<br>"},
        {"cards with a bonus", ChestRow(UniversalRewardType::RandomCard, "3", "1", 0.25f), "3(+1)", true,
         "Magic bonus 25%<br>"},
        {"scrolls as a range", ChestRow(UniversalRewardType::RandomScroll, "0-8", "2", 0.25f), "0-8(+2)",
         true, "Magic bonus 25%<br>"},
        {"jettons without a bonus", ChestRow(UniversalRewardType::Jetton, "0-50"), "0-50", false, ""},
    };
    // One row takes all the cases in turn. The first four show the marker and fill the prefix, so
    // the last, without a bonus, has to hide the one and clear the other.
    GameObject& object = place_->CreateChild("Row");
    ChestContentProvider::BuildParts(object, "ChestContent_Label", true);
    auto& view = object.AddComponent<ChestContentProvider>(sprites_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetValue(c.row);
        EXPECT_EQ(TextOf(object, "Label"), c.label);
        EXPECT_EQ(Shown(object, "MagicLevelMarker"), c.marker);
        const auto* tooltip = object.FindChild("Icon")->GetComponent<tooltip::TooltipTransform>();
        EXPECT_EQ(tooltip->Resource(), c.row.RewardType);
        EXPECT_EQ(tooltip->Prefix, c.prefix);
        EXPECT_EQ(SpriteOf(object, "Icon"), c.row.IconName + ".png");
    }
}

TEST_F(ChestViewsTest, ARowWithoutAMarkerStillShowsItsBonus) {
    GameObject& object = place_->CreateChild("Row");
    // The last argument decides whether the marker object is built at all. SetValue therefore has
    // to cope with a row that has no such child, and still write "4(+2)".
    ChestContentProvider::BuildParts(object, "ChestContent_Label", false);
    auto& view = object.AddComponent<ChestContentProvider>(sprites_);
    view.SetValue(ChestRow(UniversalRewardType::RandomCard, "4", "2", 0.5f));
    EXPECT_EQ(TextOf(object, "Label"), "4(+2)");
    EXPECT_EQ(object.FindChild("MagicLevelMarker"), nullptr);
}

// Only the scrolls' own reward kind takes the scrolls' background; the random scrolls of a chest
// stand on the regular one like every other row.
TEST_F(ChestViewsTest, RandomRowsTakeTheScrollsColourOnlyForScrolls) {
    // The same two colours that MakeChest gives as hex text: 10, 20 and 30 are 16, 32 and 48 of
    // 255, and 80 is 128.
    const platform::ui::Color regular{16.0f / 255.0f, 32.0f / 255.0f, 48.0f / 255.0f, 1.0f};
    const platform::ui::Color scrolls{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
    auto* row = ChestRandomContentProvider::MakeTemplate("RandomRow", "ChestContent_Label", regular, scrolls,
                                                         sprites_)
                    .InstantiateAs<ChestRandomContentProvider>(*place_);
    ASSERT_NE(row, nullptr);
    const auto* background = row->Owner().FindChild("Background")->GetComponent<platform::ui::Image>();
    struct Case {
        UniversalRewardType type;
        platform::ui::Color colour;
    };
    for (const Case& c :
         {Case{UniversalRewardType::Scroll, scrolls}, Case{UniversalRewardType::RandomScroll, regular},
          Case{UniversalRewardType::Elixir, regular}}) {
        // The type is traced as a number, so that a failure tells which of the cases it belongs
        // to.
        SCOPED_TRACE(static_cast<int>(c.type));
        // The scrolls' colour is set first and the same row is then reused, so the following cases
        // also check that the background returns to the regular colour.
        row->SetValue(ChestRow(c.type, "1"));
        EXPECT_EQ(background->GetColor(), c.colour);
    }
}

// How the rows are laid out: a layout with a guaranteed panel keeps the random rows on one line
// and the guaranteed ones on the panel; without one, the scrolls join the random rows (the cards
// stay out) and the rows are split over two lines, the first taking half (at least one).
TEST_F(ChestViewsTest, TheChestLaysItsRowsOutByItsLayout) {
    // The values differ from row to row, so a label alone tells which row landed where.
    const std::vector<Row> random = {ChestRow(UniversalRewardType::Elixir, "10-20"),
                                     ChestRow(UniversalRewardType::Jetton, "0-5"),
                                     ChestRow(UniversalRewardType::RandomCard, "3")};
    const std::vector<Row> guaranteed = {ChestRow(UniversalRewardType::RandomScroll, "0-4"),
                                         ChestRow(UniversalRewardType::SpecificCard, "2"),
                                         ChestRow(UniversalRewardType::SpecificCard, "1")};
    struct Case {
        const char* name;
        bool withPanel;
        std::vector<Row> random;
        std::vector<Row> guaranteed;
        std::vector<std::string> row1;
        std::vector<std::string> row2;
        bool row2Shown;
        bool panelShown;
    };
    // Traced: with a panel and guaranteed rows, all three random rows stay on the first line. With
    // a panel but nothing guaranteed, the split applies as well: half of three is one, leaving two
    // for the second line. Without a panel, the scroll "0-4" joins the three random rows, and four
    // split into two and two. A single row would give the first line none, so it is raised to one.
    // The second line is shown in each split, even when it is empty.
    const Case cases[] = {
        {"panel with guaranteed rows", true, random, guaranteed, {"10-20", "0-5", "3"}, {}, false, true},
        {"panel without guaranteed rows", true, random, {}, {"10-20"}, {"0-5", "3"}, true, false},
        {"no panel", false, random, guaranteed, {"10-20", "0-5"}, {"3", "0-4"}, true, false},
        {"no panel, one row",
         false,
         {ChestRow(UniversalRewardType::RandomCard, "0")},
         {},
         {"0"},
         {},
         true,
         false},
        {"no panel, nothing", false, {}, {}, {}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so no rows of an earlier layout can be found in it.
        ChestUiView& view = MakeChest(c.withPanel);
        ChestUiView::ViewData data;
        data.RandomInfo = c.random;
        data.GuaranteedInfo = c.guaranteed;
        view.SetValue(data);
        std::vector<std::string> row1;
        for (auto* row : RowsOf(view, "Row1")) {
            row1.push_back(LabelOf(row));
        }
        std::vector<std::string> row2;
        for (auto* row : RowsOf(view, "Row2")) {
            row2.push_back(LabelOf(row));
        }
        EXPECT_EQ(row1, c.row1);
        EXPECT_EQ(row2, c.row2);
        EXPECT_EQ(Shown(view.Owner(), "Row2"), c.row2Shown);
        EXPECT_EQ(Shown(view.Owner(), "GuaranteedPanel"), c.panelShown);
        // The guaranteed rows are made whether the panel shows or not.
        std::vector<std::string> panel;
        for (auto* row : RowsOf(view, "GuaranteedPanel/Root")) {
            panel.push_back(LabelOf(row));
            EXPECT_NE(dynamic_cast<ChestGuaranteedContentProvider*>(row), nullptr);
        }
        // In the case without a panel three rows are still expected here, including the scroll
        // that was also added to the second line; only the panel that holds them is hidden.
        // GuaranteedItems must report the same number.
        EXPECT_EQ(panel.size(), c.guaranteed.size());
        EXPECT_EQ(view.GuaranteedItems().size(), c.guaranteed.size());
    }
}

// A second value replaces every row of the first; the chest shows the config's look, and the
// magic level's marker and balloon appear with a bonus only.
TEST_F(ChestViewsTest, SettingTheChestAgainRebuildsItsRowsAndShowsTheMagicBonus) {
    ChestUiView& view = MakeChest(true);
    ChestUiView::ViewData first;
    first.ChestConfig.Type = tobrins::common::ChestVisualType::Golden;
    first.MagicLevelChestBonus = 0.25f;
    first.RandomInfo = {ChestRow(UniversalRewardType::Elixir, "1-2"),
                        ChestRow(UniversalRewardType::RandomCard, "4")};
    first.GuaranteedInfo = {ChestRow(UniversalRewardType::SpecificCard, "2")};
    view.SetValue(first);
    EXPECT_EQ(view.Chest()->ChestVisualType(), tobrins::common::ChestVisualType::Golden);
    EXPECT_TRUE(Shown(view.Owner(), "MagicLevelMarker"));
    EXPECT_TRUE(Shown(view.Owner(), "Balloon"));
    // The fraction 0.25 reaches the balloon as the whole number 25, a parameter for the text
    // behind its token.
    EXPECT_EQ(view.Balloon()->LocaleParams(), (tobrins::common::LocaleArguments{25}));
    EXPECT_EQ(view.Balloon()->InfoToken(), "ChestUiView_MagicLevelBalloon");

    // MagicLevelChestBonus is left at its default, which must count as no bonus: the marker and
    // the balloon shown for the first value have to disappear.
    ChestUiView::ViewData second;
    second.ChestConfig.Type = tobrins::common::ChestVisualType::Wooden;
    second.RandomInfo = {ChestRow(UniversalRewardType::Jetton, "0-9")};
    second.GuaranteedInfo = {ChestRow(UniversalRewardType::SpecificCard, "1"),
                             ChestRow(UniversalRewardType::SpecificCard, "3")};
    view.SetValue(second);
    // The frame run by RowsOf lets the first value's two random rows go, so exactly one is left.
    // It stays on this line because there are guaranteed rows for the panel.
    const auto row1 = RowsOf(view, "Row1");
    // Asserted rather than expected, because front() on an empty vector is undefined.
    ASSERT_EQ(row1.size(), 1u);
    EXPECT_EQ(LabelOf(row1.front()), "0-9");
    EXPECT_EQ(RowsOf(view, "GuaranteedPanel/Root").size(), 2u);
    // The list has to be rebuilt together with the objects: had it only been added to, it would
    // hold three entries, one from the first value and two from the second.
    EXPECT_EQ(view.GuaranteedItems().size(), 2u);
    EXPECT_EQ(view.Chest()->ChestVisualType(), tobrins::common::ChestVisualType::Wooden);
    EXPECT_FALSE(Shown(view.Owner(), "MagicLevelMarker"));
    EXPECT_FALSE(Shown(view.Owner(), "Balloon"));
}

}  // namespace
}  // namespace tobrins::ui::window::chest
