/*
 * Checks how buttons are spread over the four side columns, saved, and brought back. The setters
 * of TobrinsSidebars take what should be shown now and work through SidebarsController, which
 * picks a column, writes an entry to the misc record and owns the lookup from id to view. That
 * record lives in memory and outlasts Rebuild, which replaces the columns and both objects, so a
 * rebuild stands for a new scene over old saves. A typical test sets the configs, rebuilds, puts
 * fillers into columns and only then calls the setters, because the fill at that moment decides
 * where a new button goes.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameMode.h"
#include "common/GlobalSerializerSettings.h"
#include "config/ButtonsContainerType.h"
#include "config/SidebarButtonConfigs.h"
#include "field/view/Marker.h"
#include "field/view/MarkersContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/WidgetsFixture.h"
#include "ui/window/gamehud/AdventureHudButton.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "ui/window/gamehud/SidebarButtonSimple.h"
#include "ui/window/gamehud/SidebarButtonTemplates.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/SidebarsView.h"
#include "ui/window/gamehud/TobrinsSidebars.h"
#include "ui/window/gamehud/WheelHudButton.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/MiscData.h"

namespace tobrins::ui::window::gamehud {
namespace {

using config::ButtonsContainerType;
using platform::engine::GameObject;
using Column = ButtonsContainerType;

// Holds the record in memory. The proxy is public, so a test can read and replace the data and
// also look at its counts of writes and save requests.
class MemoryMisc final : public userdata::IMiscDataProvider {
public:
    userdata::IUserDataProxy<userdata::MiscData>& MiscData() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::MiscData> proxy;
};

// The order of the columns matters, since the first one listed wins when several are equally full.
// An empty list is allowed here and is how the tests make a config that must be refused.
config::SidebarButtonConfig Config(std::int32_t priority, std::vector<Column> columns) {
    config::SidebarButtonConfig config;
    config.Priority = priority;
    config.Containers = std::move(columns);
    return config;
}

// Passed to a setter this means that the button is wanted. Its absence is expressed by
// std::nullopt, not by empty data.
SidebarButtonSimple::ViewData Simple() {
    return SidebarButtonSimple::ViewData{};
}

SidebarButton::ViewData Promotion(std::string icon) {
    SidebarButton::ViewData data;
    data.IconSpriteName = std::move(icon);
    return data;
}

class SidebarsTest : public testsupport::WidgetsTest {
protected:
    // This first scene is built with default configs. Tests that change the configs rebuild
    // afterwards.
    SidebarsTest() { Rebuild(); }

    // A new scene: new columns and a new controller over the same saved records.
    void Rebuild() {
        // The order follows who refers to whom: TobrinsSidebars was given a reference to the
        // controller, so it goes first, then the controller, and the old columns last. On the
        // first call all three are still null and the steps have no effect.
        sidebars_.reset();
        controller_.reset();
        if (root_ != nullptr) {
            platform::engine::Destroy(*root_);
            // The frame lets the destruction of the old tree finish before new columns of the same
            // name are created.
            RunFrames(1);
        }
        root_ = &canvas_->CreateChild("Sidebars");
        views_ = &SidebarsView::Build(*root_);
        // The controller gets a callback, not a copy of the mode, so it sees the value mode_ has
        // when it asks.
        controller_ = std::make_unique<SidebarsController>(misc_, [this] { return mode_; });
        sidebars_ = std::make_unique<TobrinsSidebars>(views_, *controller_, configs_);
    }

    // Buttons put into a column by hand, to fill it.
    void Fill(Column column, int active, int inactive = 0) {
        // The first buttons stay active and the rest are switched off. All are built straight into
        // the column without the controller, so they take up room there but leave no saved entry
        // and have no id.
        for (int index = 0; index < active + inactive; ++index) {
            auto& button = SidebarButtonSimple::Build((*views_)[column], "Filler");
            button.Owner().SetActive(index < active);
        }
    }

    // Goes by the parent the button really has in the tree, not by its saved entry, so a test can
    // compare the two. None means either that the id has no view or that the view sits outside the
    // four columns.
    Column ColumnOf(const std::string& id) const {
        const auto* view = controller_->ViewOf(id);
        if (view == nullptr) {
            return Column::None;
        }
        for (const Column column : {Column::TopLeft, Column::TopRight, Column::DownLeft, Column::DownRight}) {
            if (view->Owner().Parent() == &(*views_)[column]) {
                return column;
            }
        }
        return Column::None;
    }

    // The ids of the placed buttons in a column, top to bottom.
    std::vector<std::string> Order(Column column) const {
        // Children are taken in tree order and matched by object with the views of the saved
        // entries. Fillers match no entry and are left out.
        std::vector<std::string> ids;
        for (const GameObject* child : (*views_)[column].Children()) {
            for (const auto& entry : Saved()) {
                if (controller_->ViewOf(entry.Id) != nullptr &&
                    &controller_->ViewOf(entry.Id)->Owner() == child) {
                    ids.push_back(entry.Id);
                }
            }
        }
        return ids;
    }

    // Refers to the live list, so each call shows what the setters have written up to then.
    const std::vector<userdata::HudButtonData>& Saved() const { return misc_.proxy.ReadOnly().HudButtons(); }

    // The record, the mode and the configs are declared before the controller and the sidebars,
    // which use them. Members are destroyed in reverse order, so these are still there when the
    // users go.
    MemoryMisc misc_;
    tobrins::common::GameMode mode_ = tobrins::common::GameMode::Main;
    config::SidebarButtonConfigs configs_;
    // Null only until the first Rebuild. This and the columns pointer below do not own anything
    // and change with every rebuild.
    GameObject* root_ = nullptr;
    SidebarsView* views_ = nullptr;
    std::unique_ptr<SidebarsController> controller_;
    std::unique_ptr<TobrinsSidebars> sidebars_;
};

TEST_F(SidebarsTest, ANewButtonGoesToTheLeastFilledAllowedColumn) {
    struct Case {
        const char* name;
        std::vector<Column> allowed;
        int topLeftActive;
        int topLeftInactive;
        int topRightActive;
        Column expected;
    };
    // Only active buttons are counted. With 1 active and 3 inactive on the left against 2 active
    // on the right, the left counts as 1 and wins. The order of the list settles ties alone: with
    // 2 against 1 the right is chosen in either order.
    const std::vector<Case> cases = {
        {"equal counts: the first listed", {Column::TopLeft, Column::TopRight}, 2, 0, 2, Column::TopLeft},
        {"equal counts, other order", {Column::TopRight, Column::TopLeft}, 2, 0, 2, Column::TopRight},
        {"fewer on the right", {Column::TopLeft, Column::TopRight}, 2, 0, 1, Column::TopRight},
        {"fewer on the right, other order", {Column::TopRight, Column::TopLeft}, 2, 0, 1, Column::TopRight},
        {"inactive buttons do not count", {Column::TopLeft, Column::TopRight}, 1, 3, 2, Column::TopLeft},
        {"only one column allowed", {Column::DownRight}, 0, 0, 0, Column::DownRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same id, so the entry of the case before has to go, or there would be
        // an old placement and the list would not hold just one entry.
        misc_.proxy.ReadWrite().HudButtons.clear();
        Rebuild();
        Fill(Column::TopLeft, c.topLeftActive, c.topLeftInactive);
        Fill(Column::TopRight, c.topRightActive);
        // The controller is called without a setter, which tests the choice of column alone. It
        // returns the entry and also appends it to the record.
        const auto entry = controller_->CreateHudButtonData("mail_1", "Mail", Config(3, c.allowed), *views_);
        EXPECT_EQ(entry.Container, c.expected);
        ASSERT_EQ(Saved().size(), 1u);
        EXPECT_EQ(Saved().back(), entry);
        EXPECT_EQ(entry.GameMode, tobrins::common::GameMode::Main);
        EXPECT_EQ(entry.Group, "Mail");
        EXPECT_EQ(entry.Config.Priority, 3);
    }
}

TEST_F(SidebarsTest, ColumnsOutsideTheFourAndEmptyConfigsAreRefused) {
    // The inner catch checks the message and throws again, because EXPECT_THROW can see the type
    // only. The number in the message is the numeric value of None.
    EXPECT_THROW(
        {
            try {
                static_cast<void>((*views_)[Column::None]);
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Invalid container type: 0");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(static_cast<void>((*views_)[static_cast<Column>(9)]), std::out_of_range);
    EXPECT_THROW(controller_->CreateHudButtonData("x", "Promotions", Config(0, {}), *views_),
                 std::invalid_argument);
    // The refusal has to come before anything is written, so no half-made entry may be left.
    EXPECT_TRUE(Saved().empty());

    // Through the setters a bad config costs only its own buttons, with a log line.
    configs_.Promotion = Config(0, {});
    configs_.Mail = Config(0, {Column::TopLeft});
    Rebuild();
    // The same kind of config made the controller throw above. The setter must keep that to
    // itself, so the call for the mail button that follows still works.
    sidebars_->SetPromotions({{"offer_a", Promotion("")}});
    sidebars_->SetMail(Simple());
    EXPECT_EQ(controller_->ViewOf("offer_a"), nullptr);
    EXPECT_TRUE(log_.Contains("\"offer_a\" of Promotions is not placed"));
    EXPECT_EQ(ColumnOf("mail_1"), Column::TopLeft);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Id, "mail_1");
}

TEST_F(SidebarsTest, TwoNewPromotionsOfOneCallCountEachOther) {
    configs_.Promotion = Config(1, {Column::TopLeft, Column::TopRight});
    Rebuild();
    Fill(Column::TopLeft, 1);
    Fill(Column::TopRight, 1);
    // Both columns hold one filler, so offer_a goes left as the first listed. That makes it 2
    // against 1, and offer_b must go right. If both were placed by the counts from before the
    // call, they would end up in the same column.
    sidebars_->SetPromotions({{"offer_a", Promotion("icon_a")}, {"offer_b", Promotion("icon_b")}});
    EXPECT_EQ(ColumnOf("offer_a"), Column::TopLeft);
    EXPECT_EQ(ColumnOf("offer_b"), Column::TopRight);
    EXPECT_EQ(SpriteAt(controller_->ViewOf("offer_b")->Owner(), "Icon"), "icon_b");

    // An offer that ends takes its button and entry away; the other stays where it is.
    auto* kept = controller_->ViewOf("offer_b");
    // The list is the full set of current offers, so an id that is missing from it is removed.
    sidebars_->SetPromotions({{"offer_b", Promotion("icon_b")}});
    RunFrames(1);
    EXPECT_EQ(controller_->ViewOf("offer_a"), nullptr);
    // Comparing pointers shows that the view was kept, not destroyed and built again in the same
    // place.
    EXPECT_EQ(controller_->ViewOf("offer_b"), kept);
    EXPECT_EQ(ColumnOf("offer_b"), Column::TopRight);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Id, "offer_b");

    sidebars_->SetPromotions({});
    EXPECT_TRUE(Saved().empty());
}

TEST_F(SidebarsTest, ARemovedButtonIsPlacedAnewWhenItComesBack) {
    configs_.Mail = Config(0, {Column::TopLeft, Column::TopRight});
    Rebuild();
    sidebars_->SetMail(Simple());
    EXPECT_EQ(ColumnOf("mail_1"), Column::TopLeft);
    auto* first = controller_->ViewOf("mail_1");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner().ActiveSelf());

    // The entry and the lookup go at once. The old object is checked before the next frame runs,
    // while the pointer can still be asked whether it is destroyed.
    sidebars_->SetMail(std::nullopt);
    EXPECT_TRUE(first->Owner().IsDestroyed());
    EXPECT_EQ(controller_->ViewOf("mail_1"), nullptr);
    EXPECT_TRUE(Saved().empty());
    RunFrames(1);

    // The left column held the button before and is now fuller, 2 against 0. Landing on the right
    // shows that no memory of the old place is left.
    Fill(Column::TopLeft, 2);
    sidebars_->SetMail(Simple());
    EXPECT_EQ(ColumnOf("mail_1"), Column::TopRight);
}

TEST_F(SidebarsTest, ACallWithoutNewButtonsOnlyShowsTheRecords) {
    configs_.Mail = Config(0, {Column::TopLeft});
    Rebuild();
    sidebars_->SetMail(Simple());
    auto* view = controller_->ViewOf("mail_1");
    // The count is taken after the first placement, which does write. What follows must add
    // nothing to it.
    const int writes = misc_.proxy.writes;

    auto record = Simple();
    record.IsInteractable = false;
    sidebars_->SetMail(record);
    EXPECT_EQ(controller_->ViewOf("mail_1"), view);
    // Changing how a button looks must not touch the record. Otherwise every refresh of the view
    // data would count as a change to the saved data.
    EXPECT_EQ(misc_.proxy.writes, writes);
    EXPECT_FALSE(view->Owner().GetComponent<platform::ui::Button>()->Interactable());
    // This covers the whole test, so the first placement asks for no save either.
    EXPECT_EQ(misc_.proxy.saveRequests, 0);
}

TEST_F(SidebarsTest, AColumnIsOrderedByTheSavedPriorityThenByAge) {
    configs_.Mail = Config(5, {Column::DownLeft});
    configs_.DailyTasks = Config(1, {Column::DownLeft});
    configs_.RubyPromotion = Config(5, {Column::DownLeft});
    configs_.Adventure = Config(9, {Column::DownLeft});
    Rebuild();
    sidebars_->SetMail(Simple());
    sidebars_->SetRubyPromotion(Simple());
    sidebars_->SetAdventure(Simple());
    sidebars_->SetDailyTasks(Simple());
    // Lower numbers stand higher: 1 for the daily tasks, then the two with 5, then 9. Mail and the
    // ruby promotion tie, and mail was saved first. The adventure was set before the daily tasks
    // and still ends up below them.
    EXPECT_EQ(Order(Column::DownLeft),
              (std::vector<std::string>{"dailyTasks_1", "mail_1", "rubyPromotion", "adventure_1"}));
    EXPECT_NE(dynamic_cast<AdventureHudButton*>(controller_->ViewOf("adventure_1")), nullptr);

    // The priority saved with a button is the one that counts, whatever the config says later.
    configs_.Mail = Config(0, {Column::DownLeft});
    Rebuild();
    // The setters are called the other way round this time. Both saved priorities are 5 and the
    // mail entry is the older one, so the order of the calls must not show.
    sidebars_->SetRubyPromotion(Simple());
    sidebars_->SetMail(Simple());
    EXPECT_EQ(Order(Column::DownLeft), (std::vector<std::string>{"mail_1", "rubyPromotion"}));
}

TEST_F(SidebarsTest, TheBadgeFacesTheMiddleOfTheScreen) {
    struct Case {
        Column column;
        const char* marker;
    };
    for (const Case& c : {Case{Column::TopLeft, "RightMarker"}, Case{Column::TopRight, "LeftMarker"},
                          Case{Column::DownLeft, "RightMarker"}, Case{Column::DownRight, "LeftMarker"}}) {
        SCOPED_TRACE(static_cast<int>(c.column));
        // A saved wheel entry would win over the new config and keep the wheel in the column of
        // the case before.
        misc_.proxy.ReadWrite().HudButtons.clear();
        configs_.Wheel = Config(0, {c.column});
        Rebuild();
        WheelHudButton::ViewData wheel;
        // The wheel's data must carry a marker, since the check below looks at which of the two
        // became active.
        wheel.Marker = field::view::Marker::ViewData{};
        sidebars_->SetWheel(wheel);
        auto* view = controller_->ViewOf("wheel_1");
        ASSERT_NE(view, nullptr);
        auto* markers = view->Owner().GetComponentInChildren<field::view::MarkersContainer>(true);
        ASSERT_NE(markers, nullptr);
        ASSERT_NE(markers->ActiveMarker(), nullptr);
        EXPECT_EQ(markers->ActiveMarker()->Owner().Name(), c.marker);
    }
}

// The placements live in misc.json: after a restart every button comes back to its saved column,
// even where the config or the columns' fill would now choose another.
TEST_F(SidebarsTest, PlacementsSurviveARestart) {
    configs_.Mail = Config(0, {Column::TopLeft, Column::TopRight});
    configs_.Promotion = Config(2, {Column::TopLeft, Column::TopRight});
    Rebuild();
    // With one filler on the left, mail goes right, 0 against 1. Then both sides hold one and the
    // offer takes the left as the first listed. The two buttons thus have different columns to
    // remember.
    Fill(Column::TopLeft, 1);
    sidebars_->SetMail(Simple());
    sidebars_->SetPromotions({{"offer_a", Promotion("")}});
    ASSERT_EQ(ColumnOf("mail_1"), Column::TopRight);
    ASSERT_EQ(ColumnOf("offer_a"), Column::TopLeft);

    const auto& settings = tobrins::common::GlobalSerializerSettings::Default();
    const std::string saved = platform::json::ToJson(misc_.proxy.ReadOnly().Data(), settings);
    // The key is part of the saved format and is therefore checked by name.
    EXPECT_NE(saved.find("\"hudButtons\""), std::string::npos);
    auto loaded = platform::json::FromJson<userdata::MiscData>(saved, settings);
    ASSERT_TRUE(loaded.has_value());
    // Replacing the whole record with the parsed text stands for the restart. Whatever did not
    // make it into the text is gone from here on.
    misc_.proxy.SetReadWrite(std::move(*loaded));

    configs_.Mail = Config(0, {Column::DownLeft});
    Rebuild();
    // The setters are called in the opposite order, and the mail config now allows only a column
    // that mail is not in. Neither may move a button that has an entry.
    sidebars_->SetPromotions({{"offer_a", Promotion("")}});
    sidebars_->SetMail(Simple());
    EXPECT_EQ(ColumnOf("mail_1"), Column::TopRight);
    EXPECT_EQ(ColumnOf("offer_a"), Column::TopLeft);
    EXPECT_EQ(Saved().size(), 2u);
}

// An entry belongs to its mode: an event neither reuses nor strands the main game's entries, and
// showing and hiding a button in turns never piles entries up.
TEST_F(SidebarsTest, SavedEntriesAreKeptApartByMode) {
    configs_.Mail = Config(0, {Column::TopLeft, Column::TopRight});
    Rebuild();
    sidebars_->SetMail(Simple());
    ASSERT_EQ(ColumnOf("mail_1"), Column::TopLeft);

    mode_ = tobrins::common::GameMode::Event;
    Rebuild();
    // The filler makes the right column the emptier one. If the main game's entry were reused, the
    // button would stand on the left.
    Fill(Column::TopLeft, 1);
    for (int round = 0; round < 3; ++round) {
        sidebars_->SetMail(Simple());
        EXPECT_EQ(ColumnOf("mail_1"), Column::TopRight);
        sidebars_->SetMail(std::nullopt);
        RunFrames(1);
    }
    sidebars_->SetMail(Simple());
    // Three rounds of showing and hiding and one more showing leave one entry for each mode, so
    // every hiding has removed the event's entry and none has touched the other.
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[0].GameMode, tobrins::common::GameMode::Main);
    EXPECT_EQ(Saved()[0].Container, Column::TopLeft);
    EXPECT_EQ(Saved()[1].GameMode, tobrins::common::GameMode::Event);

    mode_ = tobrins::common::GameMode::Main;
    Rebuild();
    // Three fillers would send a new button to the right. Staying left shows that the main game's
    // entry is found again after the event.
    Fill(Column::TopLeft, 3);
    sidebars_->SetMail(Simple());
    EXPECT_EQ(ColumnOf("mail_1"), Column::TopLeft);
    // Hiding removes the entry of the current mode only, so the event's one remains.
    sidebars_->SetMail(std::nullopt);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].GameMode, tobrins::common::GameMode::Event);
}

TEST_F(SidebarsTest, ABrokenSavedColumnIsPlacedAnew) {
    userdata::HudButtonData broken;
    broken.Id = "mail_1";
    broken.GameMode = tobrins::common::GameMode::Main;
    broken.Group = "Mail";
    broken.Config = Config(0, {Column::TopLeft});
    // None is no place a button can stand in. The entry is otherwise complete and matches by id,
    // mode and group, so only the column is wrong with it.
    broken.Container = Column::None;
    misc_.proxy.ReadWrite().HudButtons.push_back(broken);
    configs_.Mail = Config(4, {Column::DownRight});
    Rebuild();

    sidebars_->SetMail(Simple());
    EXPECT_TRUE(log_.Contains("is not a column"));
    // The new place comes from the present config, not from the one kept in the broken entry,
    // which allowed the top left. The entry is corrected or replaced, so there is still just one.
    EXPECT_EQ(ColumnOf("mail_1"), Column::DownRight);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Container, Column::DownRight);
}

TEST_F(SidebarsTest, WithoutTheMiddleWindowTheSettersDoNothing) {
    // The null pointer stands for the columns of a window that is not there. The controller is the
    // shared one, so any entry written through it would appear in Saved().
    TobrinsSidebars detached(nullptr, *controller_, configs_);
    detached.SetMail(Simple());
    detached.SetPromotions({{"offer_a", Promotion("")}});
    EXPECT_TRUE(Saved().empty());
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
