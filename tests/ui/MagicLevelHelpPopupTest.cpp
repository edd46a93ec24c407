/*
 * Opens the magic level help popup through its controller, with the test running the frames, and
 * looks at which of its three pages is active and whether that page animates. Open finds the popup
 * in the popup controller afresh, and PagesShown goes through it, so it needs a popup on show.
 * Tests close a popup and let its animation finish before they open the next.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/MagicLevelWindowHelp.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/magiclevel/MagicLevelHelpController.h"
#include "ui/popup/magiclevel/MagicLevelHelpProvider.h"

namespace tobrins::ui::popup::magiclevel {
namespace {

using Type = MagicLevelHelpProvider::HelpWindowType;

class MagicLevelHelpPopupTest : public testsupport::UiFrameworkTest {
protected:
    MagicLevelHelpPopupTest() {
        startup::PopupViewTemplates::Register(templates_);
        Table<MagicLevelHelpProvider>();
    }
    // Popups are disposed while the members and the base fixture they were built from still exist.
    ~MagicLevelHelpPopupTest() override { popups_.Dispose(); }

    MagicLevelHelpProvider* Open() {
        MagicLevelHelpProvider* popup = nullptr;
        // A popup that is still playing its way out counts as not open.
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    std::vector<bool> PagesShown() {
        std::vector<bool> shown;
        for (Type type :
             {Type::MagicLevelWindowHelp, Type::LegendaryItemWindowHelp, Type::RareItemWindowHelp}) {
            // Open gives null with no popup on show, so this has to be called after the popup is
            // open; the order of the flags is that of the list above.
            shown.push_back(Open()->Page(type)->Owner().ActiveSelf());
        }
        return shown;
    }
    static float LastPictureScale(common::MagicLevelWindowHelp& page) {
        return page.Owner().FindChild("Picture4")->GetTransform().localScale.x;
    }

    PopupControllerFactory factory_;
    // Is given factory_, which must therefore stay declared above it: members are built in order
    // of declaration.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

// Each info button's type shows its own page only, animating; any other value shows none.
TEST_F(MagicLevelHelpPopupTest, EachTypeShowsItsOwnPage) {
    struct Case {
        Type type;
        std::vector<bool> shown;
    };
    for (const Case& test : {Case{Type::MagicLevelWindowHelp, {true, false, false}},
                             Case{Type::LegendaryItemWindowHelp, {false, true, false}},
                             Case{Type::RareItemWindowHelp, {false, false, true}},
                             Case{static_cast<Type>(3), {false, false, false}}}) {
        SCOPED_TRACE(static_cast<int>(test.type));
        MagicLevelHelpController(popups_).Show(test.type).GetResult();
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(PagesShown(), test.shown);
        // The value 3 names no page, so Page may give null here and the animation check is
        // skipped.
        if (common::MagicLevelWindowHelp* page = Open()->Page(test.type)) {
            EXPECT_TRUE(page->IsAnimating());
        }
        popups_.CloseAllPopups();
        FinishAnimations();
        EXPECT_EQ(Open(), nullptr);
    }
}

// Closing in the middle of the reveal and opening again starts the chosen page from the
// beginning, with every page hidden first.
TEST_F(MagicLevelHelpPopupTest, ReopeningRestartsTheAnimation) {
    MagicLevelHelpController(popups_).Show(Type::RareItemWindowHelp).GetResult();
    RunFrames(10);
    ASSERT_TRUE(Open()->Page(Type::RareItemWindowHelp)->IsAnimating());
    popups_.CloseAllPopups();
    FinishAnimations();

    MagicLevelHelpController(popups_).Show(Type::LegendaryItemWindowHelp).GetResult();
    common::MagicLevelWindowHelp* page = Open()->Page(Type::LegendaryItemWindowHelp);
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(page->IsAnimating());
    // The last picture is at scale 0 when a page starts and reaches 1 by the end of the reveal, so
    // it tells a fresh start from a finished one.
    EXPECT_FLOAT_EQ(LastPictureScale(*page), 0.0f);
    RunFrames(300);
    EXPECT_FALSE(page->IsAnimating());
    EXPECT_FLOAT_EQ(LastPictureScale(*page), 1.0f);
}

}  // namespace
}  // namespace tobrins::ui::popup::magiclevel
