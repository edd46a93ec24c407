/*
 * Checks how portraits, cards, the card progress bar and card sections turn their data into what
 * is shown. The fixture builds each portrait or card from a template and a set of known sprite
 * names, and helpers make view data that a test then alters in one or two fields. Tests hand the
 * data to SetValue or UpdateVisuals and read the result from child objects by path. Many of them
 * reuse one view for several inputs, so they also check that a new value undoes the look of the
 * last one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CardViewModel.h"
#include "balance/PortraitViewData.h"
#include "field/view/Marker.h"
#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MetaViewsFixture.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/window/cards/CardProgressBar.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardSectionProvider.h"
#include "ui/window/cards/ClipAnimation.h"
#include "ui/window/portrait/PortraitProvider.h"
#include "ui/window/portrait/PortraitProviderViewDataExtensions.h"

namespace tobrins::ui::window {
namespace {

using balance::CardViewModel;
using balance::PortraitViewData;
using cards::CardProvider;
using platform::engine::GameObject;
using platform::numeric::BigInteger;
using portrait::PortraitProvider;
using tobrins::common::RarityType;
using userdata::LockingState;

class PortraitAndCardViewsTest : public testsupport::MetaViewsTest {
protected:
    PortraitAndCardViewsTest() {
        // Icons in this list get a background of their own behind the picture; rune_icon is left
        // out so that both cases can be tested.
        cardSettings_.RunesWithBackgrounds = {"rune_with_frame"};
        // Epic has no stone here on purpose of the frame test: a card of that rarity then finds
        // nothing to put in the stone's place.
        cardSettings_.Stones.insert_or_assign(RarityType::Common, "stone_common");
        cardSettings_.Stones.insert_or_assign(RarityType::Rare, "stone_rare");
        cardSettings_.Stones.insert_or_assign(RarityType::Magical, "stone_magical");
        cardSettings_.GrayedOutColor = "#40404080";
    }

    // EXPECT is used because ASSERT returns without a value, which a function returning a
    // reference cannot do.
    PortraitProvider& MakePortrait() {
        auto* portrait = PortraitProvider::MakeTemplate(portraitSettings_, sprites_)
                             .InstantiateAs<PortraitProvider>(*place_);
        EXPECT_NE(portrait, nullptr);
        return *portrait;
    }
    // Each call makes another card under the same parent and leaves the earlier ones alone, so a
    // card starts with no look carried over.
    CardProvider& MakeCard() {
        auto* card = CardProvider::MakeTemplate(cardSettings_, sprites_).InstantiateAs<CardProvider>(*place_);
        EXPECT_NE(card, nullptr);
        return *card;
    }

    // The base for most cases: found, clickable and below its top level, since IsMaxLevel is not
    // touched. Level 0 is allowed and means found but not yet owned. The name token reads "Miner"
    // on screen.
    static PortraitViewData Found(int level, int current, int target) {
        PortraitViewData data;
        data.State = LockingState::Found;
        data.Level = level;
        data.ResourceCurrent = BigInteger(current);
        data.ResourceTarget = BigInteger(target);
        data.NameToken = "Rune_Miner";
        data.Icon = "rune_icon";
        data.IsClickable = true;
        return data;
    }
    static CardViewModel Card(RarityType rarity, int level, int cards, int cardsTarget, int elixir,
                              int elixirTarget) {
        CardViewModel card;
        // Assigning through the base reference replaces only the portrait part; the fields that
        // belong to the card itself keep their defaults until they are set below.
        static_cast<PortraitViewData&>(card) = Found(level, cards, cardsTarget);
        card.Rarity = rarity;
        card.Id = "card_7";
        card.CardBackground = "card_frame";
        card.NotFoundLocaleKey = "CardProvider_NotFoundText";
        card.ElixirCurrent = BigInteger(elixir);
        card.ElixirTarget = BigInteger(elixirTarget);
        return card;
    }

    // The pictures that can be found. A found one is reported with ".png" added, a missing one by
    // its bare name, which is how the tests tell them apart.
    std::shared_ptr<testsupport::MetaViewsTestSprites> sprites_ =
        std::make_shared<testsupport::MetaViewsTestSprites>(std::set<std::string, std::less<>>{
            "rune_icon", "rune_with_frame", "card_frame", "stone_common", "stone_rare", "stone_magical",
            "ui.portrait.progress", "ui.portrait.progress.complete"});
    portrait::PortraitProviderTemplate portraitSettings_;
    cards::CardProviderTemplate cardSettings_;
};

// Exactly one of the three looks is shown, and only a found card below its top level shows its
// progress; the shadow covers what is not found or has no copy yet.
TEST_F(PortraitAndCardViewsTest, APortraitShowsOneLookPerStateWithItsProgressAndShadow) {
    struct Case {
        const char* name;
        LockingState state;
        int level;
        bool isMaxLevel;
        bool progress;
        bool shadow;
    };
    // The "found without a copy" row is the one where progress and shadow show together: the card
    // is found, so it counts towards a level, but at level 0 it is still covered.
    const Case cases[] = {
        {"locked", LockingState::Locked, 0, false, false, true},
        {"not found", LockingState::NotFound, 0, false, false, true},
        {"found without a copy", LockingState::Found, 0, false, true, true},
        {"found", LockingState::Found, 3, false, true, false},
        {"found at the top level", LockingState::Found, 9, true, false, false},
    };
    // One portrait goes through all the rows, so each value must also switch off what the row
    // before it switched on.
    PortraitProvider& portrait = MakePortrait();
    GameObject& view = portrait.Owner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PortraitViewData data = Found(c.level, 2, 5);
        data.State = c.state;
        data.IsMaxLevel = c.isMaxLevel;
        portrait.SetValue(data);
        EXPECT_EQ(Shown(view, "Root/Locked"), c.state == LockingState::Locked);
        EXPECT_EQ(Shown(view, "Root/NotFound"), c.state == LockingState::NotFound);
        EXPECT_EQ(Shown(view, "Root/Found"), c.state == LockingState::Found);
        EXPECT_EQ(Shown(view, "Root/Progress"), c.progress);
        EXPECT_EQ(Shown(view, "Root/ProgressText"), c.progress);
        EXPECT_EQ(Shown(view, "Root/MaxLabel"), c.isMaxLevel);
        EXPECT_EQ(Shown(view, "Root/Shadow"), c.shadow);
        // The level is written whatever the state, so even a locked portrait holds "Lv. 0".
        EXPECT_EQ(TextOf(view, "Root/Level"), "Lv. " + std::to_string(c.level));
    }
    EXPECT_EQ(TextOf(view, "Root/Name"), "Miner");
    EXPECT_EQ(SpriteOf(view, "Root/Icon"), "rune_icon.png");
}

// The bar fills by the copies held over the copies needed, empty for a target of 0 and never
// past full; a full bar takes the complete look.
TEST_F(PortraitAndCardViewsTest, TheProgressBarFillsTowardsTheNextLevel) {
    struct Case {
        long long current;
        long long target;
        float fill;
        const char* sprite;
        const char* text;
    };
    // 3 of 12 gives 3 / 12 = 0.25. 20 of 12 would be about 1.67 and is held at 1, while the text
    // still reads 20/12. With a target of 0 the bar stays empty, for 5/0 as well as 0/0. 150000 of
    // 600000 is again 0.25; only the text is shortened.
    const Case cases[] = {
        {0, 0, 0.0f, "ui.portrait.progress.png", "0/0"},
        {5, 0, 0.0f, "ui.portrait.progress.png", "5/0"},
        {3, 12, 0.25f, "ui.portrait.progress.png", "3/12"},
        {12, 12, 1.0f, "ui.portrait.progress.complete.png", "12/12"},
        {20, 12, 1.0f, "ui.portrait.progress.complete.png", "20/12"},
        {150000, 600000, 0.25f, "ui.portrait.progress.png", "150K/600K"},
    };
    PortraitProvider& portrait = MakePortrait();
    GameObject& view = portrait.Owner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Found and below the top level, so that the progress is on show; both amounts are
        // replaced right after.
        PortraitViewData data = Found(2, 0, 0);
        data.ResourceCurrent = BigInteger(c.current);
        data.ResourceTarget = BigInteger(c.target);
        portrait.SetValue(data);
        const auto* bar = view.FindChild("Root/Progress")->GetComponent<ui::common::SlicedFilledImage>();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill);
        ASSERT_TRUE(bar->Sprite().has_value());
        EXPECT_EQ(bar->Sprite()->key, c.sprite);
        EXPECT_EQ(TextOf(view, "Root/ProgressText"), c.text);
    }
}

// The locked text counts levels from one and shows on a locked portrait only; a picture the sprites lack is
// shown by name and logged.
TEST_F(PortraitAndCardViewsTest, TheLockedTextReadsTheUnlockLevelFromOne) {
    PortraitProvider& portrait = MakePortrait();
    PortraitViewData data;
    data.State = LockingState::Locked;
    // Held from zero, so 9 is read to the player as level 10.
    data.UnlockLevel = 9;
    data.IsLockedTextVisible = true;
    data.LockedTextToken = "CardLockedText";
    data.Icon = "no_such_picture";
    portrait.SetValue(data);
    EXPECT_TRUE(Shown(portrait.Owner(), "Root/LockedText"));
    EXPECT_EQ(TextOf(portrait.Owner(), "Root/LockedText"), "Opens at level 10");
    // The bare name, without ".png", shows that no sprite was found for it.
    EXPECT_EQ(SpriteOf(portrait.Owner(), "Root/Icon"), "no_such_picture");
    EXPECT_TRUE(log_.Contains("no sprite 'no_such_picture'", platform::log::LogLevel::Warning));

    data.IsLockedTextVisible = false;
    portrait.SetValue(data);
    EXPECT_FALSE(Shown(portrait.Owner(), "Root/LockedText"));

    // Only a locked one names its level: a card found or still to find does not.
    data.IsLockedTextVisible = true;
    for (const LockingState state : {LockingState::NotFound, LockingState::Found}) {
        data.State = state;
        portrait.SetValue(data);
        EXPECT_FALSE(Shown(portrait.Owner(), "Root/LockedText")) << static_cast<int>(state);
    }
}

// An item with enough points below its top level offers its upgrade ("get" before the first
// level); a card never does, whatever it holds. The new badge is red and says so.
TEST_F(PortraitAndCardViewsTest, TheUpgradeButtonAndTheNewBadgeFollowTheData) {
    struct Case {
        const char* name;
        PortraitViewData data;
        bool upgrade;
        const char* label;
    };
    PortraitViewData notEnough = Found(2, 4, 5);
    PortraitViewData atTop = Found(9, 50, 5);
    atTop.IsMaxLevel = true;
    PortraitViewData notFound = Found(0, 5, 5);
    notFound.State = LockingState::NotFound;
    // The label follows the level alone: "Get" at level 0 and "Upgrade" above it. It is set even
    // when the button is hidden, so it is checked in every row.
    const Case cases[] = {
        {"enough", Found(2, 5, 5), true, "Upgrade"},
        {"enough for the first level", Found(0, 1, 1), true, "Get"},
        {"not enough", notEnough, false, "Upgrade"},
        {"at the top level", atTop, false, "Upgrade"},
        {"not found", notFound, false, "Get"},
    };
    PortraitProvider& portrait = MakePortrait();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        portrait.SetValue(c.data);
        EXPECT_EQ(Shown(portrait.Owner(), "Root/UpgradeButton"), c.upgrade);
        EXPECT_EQ(TextOf(portrait.Owner(), "Root/UpgradeButton/Text"), c.label);
    }

    // The same level and amounts as the "enough" row, so the numbers cannot be what hides the
    // button; being a card is.
    CardViewModel card = Card(RarityType::Common, 2, 5, 5, 0, 0);
    EXPECT_TRUE(card.IsUpgradableAndEnoughCards());
    portrait.SetValue(card);
    EXPECT_FALSE(Shown(portrait.Owner(), "Root/UpgradeButton"));

    PortraitViewData fresh = Found(1, 0, 5);
    fresh.IsNewMarkerVisible = true;
    portrait.SetValue(fresh);
    // The badge is read through its own value, so its colour and text token are checked before any
    // translation.
    const auto* marker = portrait.Owner().FindChild("Root/Marker")->GetComponent<field::view::Marker>();
    EXPECT_TRUE(Shown(portrait.Owner(), "Root/Marker"));
    EXPECT_EQ(marker->Value().Color, field::view::MarkerColor::Red);
    EXPECT_EQ(marker->Value().TextToken, "UINewRune_Label");
    fresh.IsNewMarkerVisible = false;
    portrait.SetValue(fresh);
    EXPECT_FALSE(Shown(portrait.Owner(), "Root/Marker"));
}

// Only a clickable portrait takes taps, each raising Click with the portrait; the informing look
// takes none and drops the upgrade button and the shadow.
TEST_F(PortraitAndCardViewsTest, ClicksReachThePortraitOnlyWhileItIsClickable) {
    PortraitProvider& portrait = MakePortrait();
    std::vector<PortraitProvider*> clicked;
    auto watch = portrait.Click().Subscribe([&clicked](PortraitProvider* p) { clicked.push_back(p); });

    // Level 0 with 3 of 3 shows the upgrade button and the shadow at once, so the informing look
    // has both to take away.
    PortraitViewData data = Found(0, 3, 3);
    data.IsClickable = false;
    portrait.SetValue(data);
    EXPECT_FALSE(portrait.ClickButton()->Press());
    data.IsClickable = true;
    portrait.SetValue(data);
    EXPECT_TRUE(portrait.ClickButton()->Press());
    // The portrait was pressed twice, but the press while it was not clickable must not be
    // counted.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked.front(), &portrait);

    EXPECT_TRUE(Shown(portrait.Owner(), "Root/UpgradeButton"));
    EXPECT_TRUE(Shown(portrait.Owner(), "Root/Shadow"));
    portrait.SetAsInfoView();
    EXPECT_FALSE(portrait.ClickButton()->Press());
    EXPECT_FALSE(Shown(portrait.Owner(), "Root/UpgradeButton"));
    EXPECT_FALSE(Shown(portrait.Owner(), "Root/Shadow"));
    EXPECT_EQ(clicked.size(), 1u);

    // Visibility switches the Root child and not the portrait's own object, which stays active.
    portrait.UpdateVisibility(false);
    EXPECT_FALSE(Shown(portrait.Owner(), "Root"));
    portrait.UpdateVisibility(true);
    EXPECT_TRUE(Shown(portrait.Owner(), "Root"));
    EXPECT_FLOAT_EQ(portrait.Height(), 260.0f);
}

TEST_F(PortraitAndCardViewsTest, TheActionButtonSaysWhatThePlayerCanDoNext) {
    struct Case {
        LockingState state;
        bool isMaxLevel;
        bool inAdventure;
        const char* token;
    };
    // The top level counts only for something found: the last row is locked with IsMaxLevel set
    // and is still sent to the store. For anything not found, being in the adventure or not
    // decides between the two destinations.
    const Case cases[] = {
        {LockingState::Found, true, true, "CardUpgradeProvider_MaxLevel"},
        {LockingState::Found, false, true, "CardUpgradeProvider_Upgrade"},
        {LockingState::NotFound, false, true, "CardUpgradeProvider_GoToAdventure"},
        {LockingState::Locked, false, true, "CardUpgradeProvider_GoToAdventure"},
        {LockingState::NotFound, false, false, "CardUpgradeProvider_GoToStore"},
        {LockingState::Locked, true, false, "CardUpgradeProvider_GoToStore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        PortraitViewData data;
        data.State = c.state;
        data.IsMaxLevel = c.isMaxLevel;
        // The token comes from the data alone, so no portrait is built.
        EXPECT_EQ(portrait::PortraitProviderViewDataExtensions::GetActionButtonToken(data, c.inAdventure),
                  c.token);
    }
}

// A card with enough copies shows the arrow instead of the star; with enough elixir too, the arrow
// jumps, and a rare or better card glows. Otherwise the arrow rests where it started.
TEST_F(PortraitAndCardViewsTest, ACardReadyToUpgradeShowsAJumpingArrowAndRareOnesGlow) {
    struct Case {
        const char* name;
        CardViewModel model;
        bool arrow;
        bool jumps;
        bool glow;
    };
    // Copies are weighed first, then elixir. 1 of 5 copies keeps the star even with 100 of 10
    // elixir; 5 of 5 copies with 9 of 10 elixir brings the arrow but leaves it still; 10 of 10
    // makes it jump. The glow also needs the rarity, so the common card goes without.
    const Case cases[] = {
        {"few copies", Card(RarityType::Rare, 2, 1, 5, 100, 10), false, false, false},
        {"copies, too little elixir", Card(RarityType::Rare, 2, 5, 5, 9, 10), true, false, false},
        {"common, all it needs", Card(RarityType::Common, 2, 5, 5, 10, 10), true, true, false},
        {"rare, all it needs", Card(RarityType::Rare, 2, 6, 5, 10, 10), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardProvider& card = MakeCard();
        // With false as the second argument the card also makes itself visible, which the checks
        // below depend on.
        card.UpdateVisuals(c.model, false);
        GameObject& view = card.Owner();
        EXPECT_EQ(Shown(view, "Root/Stars"), !c.arrow);
        EXPECT_EQ(Shown(view, "Root/Arrow"), c.arrow);
        EXPECT_EQ(Shown(view, "Root/Glow"), c.glow);
        auto* jump = view.FindChild("Root/Arrow/Jump")->GetComponent<cards::ClipAnimation>();
        // The three are checked together because a clip left enabled or set to play by itself
        // could start again when the card is next switched on.
        EXPECT_EQ(jump->IsPlaying(), c.jumps);
        EXPECT_EQ(jump->PlayAutomatically(), c.jumps);
        EXPECT_EQ(jump->Enabled(), c.jumps);
        // The level is written on the arrow in every row, also while the arrow is hidden.
        EXPECT_EQ(TextOf(view, "Root/Arrow/Level"), "2");
        EXPECT_EQ(card.Id(), "card_7");
    }
}

// Once ready, the arrow jumps over the frames; when the card stops being ready it is put back.
TEST_F(PortraitAndCardViewsTest, TheArrowComesToRestWhenTheCardIsNoLongerReady) {
    CardProvider& card = MakeCard();
    card.UpdateVisuals(Card(RarityType::Epic, 3, 5, 5, 10, 10), false);
    // Enough frames for the clip to have lifted and enlarged the arrow, so that there is something
    // to put back.
    RunFrames(20);
    auto& jump = card.Owner().FindChild("Root/Arrow/Jump")->GetTransform();
    EXPECT_GT(jump.localPosition.y, 0.0f);
    EXPECT_GT(jump.localScale.x, 1.0f);
    // Only the elixir drops, to 1 of 10. The copies still suffice, so the arrow stays on show and
    // just has to stop.
    card.UpdateVisuals(Card(RarityType::Epic, 3, 5, 5, 1, 10), false);
    RunFrames(5);
    // Compared exactly: the arrow has to be back at its starting place and size, not merely near
    // them.
    EXPECT_EQ(jump.localPosition.y, 0.0f);
    EXPECT_EQ(jump.localScale.x, 1.0f);
    EXPECT_FALSE(Shown(card.Owner(), "Root/Glow"));
}

// The frame, the rarity's stone and the icon's own background come from the template's lists; a
// rarity without a stone keeps the one shown before, and a greyed-out picture stays grey.
TEST_F(PortraitAndCardViewsTest, TheCardFrameFollowsTheTemplatesPicturesAndColours) {
    CardProvider& card = MakeCard();
    GameObject& view = card.Owner();
    CardViewModel rare = Card(RarityType::Rare, 1, 0, 5, 0, 0);
    card.UpdateVisuals(rare, false);
    EXPECT_EQ(SpriteOf(view, "Root/CardBackground"), "card_frame.png");
    EXPECT_EQ(SpriteOf(view, "Root/Stone"), "stone_rare.png");
    EXPECT_FALSE(Shown(view, "Root/CardIconBackground"));

    // No stone is listed for Epic, so the stone of the rare card shown before is expected to
    // remain.
    CardViewModel epic = Card(RarityType::Epic, 1, 0, 5, 0, 0);
    epic.Icon = "rune_with_frame";
    epic.IsCardGrayedOut = true;
    card.UpdateVisuals(epic, false);
    EXPECT_EQ(SpriteOf(view, "Root/Stone"), "stone_rare.png");
    EXPECT_TRUE(Shown(view, "Root/CardIconBackground"));
    EXPECT_TRUE(card.IsWithBackground("rune_with_frame"));
    // The template's #40404080 read in pairs: 0x40 is 64 for red, green and blue, and 0x80 is 128
    // for alpha, each divided by 255.
    const auto grey = platform::ui::Color{64.0f / 255.0f, 64.0f / 255.0f, 64.0f / 255.0f, 128.0f / 255.0f};
    EXPECT_EQ(card.Icon()->GetColor(), grey);

    // The rare card is not greyed out itself, yet the icon on this same view keeps the grey.
    card.UpdateVisuals(rare, false);
    EXPECT_EQ(card.Icon()->GetColor(), grey);
}

// A Magical card before its first level shows neither star nor level, and its shadow only while
// it is not found; a card that hides its shadow anyway never shows one.
TEST_F(PortraitAndCardViewsTest, AMagicalCardAtLevelZeroShowsNeitherStarNorLevel) {
    CardProvider& card = MakeCard();
    GameObject& view = card.Owner();
    // Found at level 0 with 0 of 1 copies. Most rarities would get a shadow for that; the common
    // card at the end shows the difference.
    CardViewModel magical = Card(RarityType::Magical, 0, 0, 1, 0, 0);
    card.UpdateVisuals(magical, false);
    EXPECT_FALSE(Shown(view, "Root/Stars"));
    EXPECT_FALSE(Shown(view, "Root/Arrow"));
    // The arrow around it is hidden already, so the level's own switch is asked, which does not
    // depend on its parents.
    EXPECT_FALSE(view.FindChild("Root/Arrow/Level")->ActiveSelf());
    EXPECT_FALSE(Shown(view, "Root/Shadow"));
    magical.State = LockingState::NotFound;
    card.UpdateVisuals(magical, false);
    EXPECT_TRUE(Shown(view, "Root/Shadow"));
    EXPECT_EQ(TextOf(view, "Root/NotFound/Text"), "Not found");
    magical.HideShadowAnyway = true;
    card.UpdateVisuals(magical, false);
    EXPECT_FALSE(Shown(view, "Root/Shadow"));

    // The same numbers as the magical card, so the star and the shadow that appear now are due to
    // the rarity.
    CardViewModel common = Card(RarityType::Common, 0, 0, 1, 0, 0);
    card.UpdateVisuals(common, false);
    EXPECT_TRUE(Shown(view, "Root/Shadow"));
    EXPECT_TRUE(Shown(view, "Root/Stars"));
}

// A hidden card stays hidden when asked to, and shows itself otherwise; its taps name the card.
TEST_F(PortraitAndCardViewsTest, ACardKnowsItsIdAndItsLooksOfGiftAndInfo) {
    CardProvider& card = MakeCard();
    GameObject& view = card.Owner();
    // Hidden first, so that the two updates below differ only in their second argument: true
    // leaves the card hidden, false shows it.
    card.UpdateVisibility(false);
    card.UpdateVisuals(Card(RarityType::Common, 1, 0, 5, 0, 0), true);
    EXPECT_FALSE(Shown(view, "Root"));
    card.UpdateVisuals(Card(RarityType::Common, 1, 0, 5, 0, 0), false);
    EXPECT_TRUE(Shown(view, "Root"));

    std::vector<std::string> ids;
    int portraitClicks = 0;
    auto watchIds = card.CardClicked().Subscribe([&ids](const std::string& id) { ids.push_back(id); });
    // A card raises both events for one press: its id for those who know cards, and the portrait's
    // own click for those who know only portraits.
    auto watchClicks = card.Click().Subscribe([&portraitClicks](PortraitProvider*) { ++portraitClicks; });
    ASSERT_TRUE(card.ClickButton()->Press());
    EXPECT_EQ(ids, std::vector<std::string>{"card_7"});
    EXPECT_EQ(portraitClicks, 1);

    EXPECT_FALSE(Shown(view, "Root/GivenAmount"));
    // The amount is hidden until one is given. Large numbers are shortened as in the progress
    // text, so 250000 reads x250K.
    card.SetGivenAmount(BigInteger(250000));
    EXPECT_TRUE(Shown(view, "Root/GivenAmount"));
    EXPECT_TRUE(card.GivenAmountEffect()->ActiveSelf());
    EXPECT_EQ(TextOf(view, "Root/GivenAmount/Label"), "x250K");

    // This common card holds 0 of 5 copies and would not glow by itself, so the glow comes from
    // the gift look.
    card.SetAsGiftView();
    EXPECT_TRUE(Shown(view, "Root/Glow"));
    card.SetAsInfoView();
    EXPECT_FALSE(Shown(view, "Root/Glow"));
    // Unlike a plain portrait, a card in its informing look still takes taps.
    EXPECT_TRUE(card.ClickButton()->Press());
}

// The arrow stands at the end of a full bar, the card's picture at the end of any other; the bar's
// clip is the one for the flag last given, played again each time the bar comes back on screen.
TEST_F(PortraitAndCardViewsTest, TheCardsProgressBarShowsTheArrowOnceFullAndReplaysItsClip) {
    GameObject& object = place_->CreateChild("CardProgressBar");
    cards::CardProgressBar& bar = cards::CardProgressBar::Build(object);
    struct Case {
        int current;
        int target;
        bool arrow;
    };
    // 0 of 0 is the edge case: the amount held is not below the target, but with nothing to reach
    // the bar does not count as full and the card's picture stays.
    for (const Case& c : {Case{3, 10, false}, Case{10, 10, true}, Case{12, 10, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.target));
        bar.SetValue(c.current, c.target);
        EXPECT_EQ(object.FindChild("Arrow")->ActiveSelf(), c.arrow);
        EXPECT_EQ(object.FindChild("Card")->ActiveSelf(), !c.arrow);
    }

    bar.PlayAnimation(true);
    EXPECT_EQ(bar.Animation()->CurrentClip(), cards::CardProgressBar::JumpAnim);
    bar.PlayAnimation(false);
    EXPECT_EQ(bar.Animation()->CurrentClip(), cards::CardProgressBar::StopAnim);
    bar.PlayAnimation(true);
    RunFrames(3);
    // Off screen the bar must leave its clip alone, so another clip is started by hand. Without it
    // the jump clip would still be the current one, and its return could not be told from its
    // never having left.
    object.SetActive(false);
    bar.Animation()->Play("SomethingElse");
    RunFrames(3);
    EXPECT_EQ(bar.Animation()->CurrentClip(), "SomethingElse");
    object.SetActive(true);
    // Coming back takes a few frames to be noticed; then the clip for the last flag, true,
    // replaces the one started by hand.
    RunFrames(2);
    EXPECT_EQ(bar.Animation()->CurrentClip(), cards::CardProgressBar::JumpAnim);
    // The last amounts given were 0 of 0, so this answer comes from the flag passed to
    // PlayAnimation and not from the bar's value.
    EXPECT_TRUE(bar.CanBeUpgraded());
}

TEST_F(PortraitAndCardViewsTest, ACardSectionHandsOutItsRectangleAndGridAndHides) {
    GameObject& object = place_->CreateChild("CardSection");
    // Build puts the component on the object it is given, so the section is then looked up there
    // like any other component.
    cards::CardSectionProvider::Build(object);
    auto* section = object.GetComponent<cards::CardSectionProvider>();
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->Root(), nullptr);
    ASSERT_NE(section->Grid(), nullptr);
    EXPECT_EQ(&section->Grid()->Owner(), object.FindChild("Root/Grid"));
    // Returns the section itself, so calls can be chained. It switches the whole object, not just
    // the Root child as a portrait's visibility does.
    EXPECT_EQ(&section->SetActive(false), section);
    EXPECT_FALSE(object.ActiveSelf());
    section->SetActive(true);
    EXPECT_TRUE(object.ActiveSelf());
}

}  // namespace
}  // namespace tobrins::ui::window
