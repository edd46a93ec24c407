/*
 * Checks tooltips from the text lookup up to the balloon that opens on a click. The fixture loads
 * a generated string table and puts a balloon manager on its own canvas; the tests then either
 * call TooltipService directly or go through the TooltipTransform and TooltipTextSprite
 * components. What was shown is read from the manager's open balloons, and refused requests are
 * recognised by their log entries. The list of named resources feeds both the table and the tests,
 * and whatever is absent from it is expected to be refused.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/balloons/AdvancedBalloon.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/balloons/BalloonViewTemplates.h"
#include "ui/tooltip/TooltipService.h"
#include "ui/tooltip/TooltipTextSprite.h"
#include "ui/tooltip/TooltipTransform.h"

namespace tobrins::ui::tooltip {
namespace {

using balloons::AdvancedBalloon;
using balloons::BalloonDirection;
using balloons::BalloonManager;
using config::UniversalRewardType;
using platform::engine::GameObject;
using platform::log::LogLevel;

struct NamedResource {
    UniversalRewardType reward;
    const char* name;
};

// Every resource that has tooltips, with the name its string-table keys use.
const std::vector<NamedResource> kNamedResources = {
    {UniversalRewardType::Gem, "gem"},
    {UniversalRewardType::Elixir, "elixir"},
    {UniversalRewardType::Jetton, "jetton"},
    {UniversalRewardType::Coin, "coin"},
    {UniversalRewardType::TimePotion, "time_potion"},
    {UniversalRewardType::RandomCard, "random_card"},
    {UniversalRewardType::SpecificCard, "card"},
    {UniversalRewardType::MysteryPage, "mystery_page"},
    {UniversalRewardType::Crystal, "crystal"},
    {UniversalRewardType::RandomScroll, "random_scroll"},
    {UniversalRewardType::Scroll, "scroll"},
    {UniversalRewardType::Crown, "crown"},
    {UniversalRewardType::MagicPoint, "magic_point"},
    {UniversalRewardType::Compass, "compass"},
};

// A table with a text for every tooltip key: "<name> <kind> text".
std::string TooltipTable() {
    // SimpleText consists of its argument alone, so it adds nothing to the text put into it. The
    // wizard card tip has a single row that names no resource.
    std::string csv = "key;en\nSimpleText;{0}\nAdvancedBalloon_WizardCardTip;Wizard cards come from chests\n";
    for (const NamedResource& resource : kNamedResources) {
        // Fourteen resources with three kinds make 42 rows; the gem's first is
        // "tooltip_gem_name;gem name text". As every text repeats its own resource and kind, a
        // lookup with a wrong key shows up as a wrong text.
        for (const char* kind : {"name", "usage", "source"}) {
            csv += std::string("tooltip_") + resource.name + "_" + kind + ";" + resource.name + " " + kind +
                   " text\n";
        }
    }
    return csv;
}

class TooltipsTest : public testsupport::UiFrameworkTest {
protected:
    TooltipsTest() {
        // The size fixes the centre of the screen at (300, 500), the point the click test presses.
        device.SetScreenSize({600, 1000});
        InitTable(TooltipTable(), "en");
        GameObject& canvasObject = scenes_->PersistentScene().CreateGameObject("BalloonCanvas");
        auto& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
        canvas.SetSortingOrder(100);
        canvasObject.AddComponent<platform::ui::GraphicRaycaster>();
        // The tests reach this manager through BalloonManager::Instance(), so it has to exist
        // before a tooltip is shown.
        canvasObject.AddComponent<BalloonManager>(
            &canvas,
            balloons::BalloonProvider{platform::engine::ViewTemplate(
                "AdvancedBalloon", &balloons::BalloonViewTemplates::BuildAdvancedBalloon)},
            nullptr);
    }

    // The text of the one open balloon, or none.
    std::optional<std::string> OpenBalloonText() {
        const auto open = BalloonManager::Instance()->OpenedBalloons();
        // No balloon and several balloons both give no text, so comparing the result with a string
        // also proves that exactly one is open.
        if (open.size() != 1U) {
            return std::nullopt;
        }
        RunFrames(1);
        // The cast is to a reference: a balloon of another type throws std::bad_cast instead of
        // passing unnoticed.
        return dynamic_cast<AdvancedBalloon&>(*open.front()).Text()->LocalizedValue();
    }
    std::size_t OpenBalloonCount() const { return BalloonManager::Instance()->OpenedBalloons().size(); }

    // Gives the icon a canvas and raycaster of its own, apart from the balloons', and an image of
    // 100 by 100 units as something a click can hit.
    GameObject& NewIcon(const char* name) {
        GameObject& canvasObject = scenes_->PersistentScene().CreateGameObject(std::string(name) + "Canvas");
        canvasObject.AddComponent<platform::ui::Canvas>();
        canvasObject.AddComponent<platform::ui::GraphicRaycaster>();
        GameObject& icon = canvasObject.CreateChild(name);
        platform::ui::RectTransform::Of(icon).SetSizeDelta({100.0f, 100.0f});
        icon.AddComponent<platform::ui::Image>();
        return icon;
    }
};

TEST_F(TooltipsTest, EachResourceWithTooltipsShowsTheTextsOfItsOwnKeys) {
    for (const NamedResource& resource : kNamedResources) {
        SCOPED_TRACE(resource.name);
        // The result is an optional, so this comparison also fails when the resource has no name.
        EXPECT_EQ(TooltipService::ToResourceName(resource.reward), resource.name);
        EXPECT_EQ(TooltipService::GetTooltipText(resource.reward, TooltipType::Name),
                  std::string(resource.name) + " name text");
        EXPECT_EQ(TooltipService::GetTooltipText(resource.reward, TooltipType::Usage),
                  std::string(resource.name) + " usage text");
        EXPECT_EQ(TooltipService::GetTooltipText(resource.reward, TooltipType::Source),
                  std::string(resource.name) + " source text");

        // The prefix goes in front of the looked-up text and is not part of the key: the gem shows
        // "> gem usage text".
        TooltipService::ShowTooltip({300, 500, 0}, resource.reward, TooltipType::Usage, BalloonDirection::Up,
                                    "> ");
        EXPECT_EQ(OpenBalloonText(), "> " + std::string(resource.name) + " usage text");
        // Closed before the next round, because the text helper accepts just one open balloon.
        BalloonManager::Instance()->CloseAll();
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
}

TEST_F(TooltipsTest, AResourceWithoutTooltipsIsLoggedAndShowsNoBalloon) {
    // The walk relies on None having the highest value of the enumeration; a reward type placed
    // after it would not be visited.
    for (int value = 0; value <= static_cast<int>(UniversalRewardType::None); ++value) {
        const auto reward = static_cast<UniversalRewardType>(value);
        const bool named =
            std::any_of(kNamedResources.begin(), kNamedResources.end(),
                        [reward](const NamedResource& resource) { return resource.reward == reward; });
        if (named) {
            continue;
        }
        SCOPED_TRACE(value);
        // Cleared in every round, so after the loop the log holds the messages of the last unnamed
        // type alone. That is None, which the check below the loop expects.
        log_.Clear();
        EXPECT_EQ(TooltipService::ToResourceName(reward), std::nullopt);
        TooltipService::ShowTooltip({300, 500, 0}, reward, TooltipType::Name, BalloonDirection::Up, "");
        EXPECT_EQ(OpenBalloonCount(), 0U);
        // A refused lookup still returns a text, this fixed one, so a caller cannot recognise the
        // failure by an empty string.
        EXPECT_EQ(TooltipService::GetTooltipText(reward, TooltipType::Source), "Key is undefined");
    }
    EXPECT_TRUE(log_.Contains("Tooltip error. Unexpected reward type provided \"None\"", LogLevel::Error));
    log_.Clear();
    // Called for its log entry alone. Chest is looked up again because the loop has cleared what
    // it logged the first time.
    TooltipService::ToResourceName(UniversalRewardType::Chest);
    EXPECT_TRUE(log_.Contains("Tooltip error. Unexpected reward type provided \"Chest\"", LogLevel::Error));
}

TEST_F(TooltipsTest, AnUnexpectedTooltipKindIsLoggedAndShowsNoBalloon) {
    // One kind has a name and the other is a bare number outside the named ones. The log shows the
    // first by its name and the second as "9".
    for (const auto kind : {TooltipType::Undefined, static_cast<TooltipType>(9)}) {
        log_.Clear();
        EXPECT_EQ(TooltipService::GetTooltipText(UniversalRewardType::Gem, kind), "Key is undefined");
        // The gem is a valid resource, so the kind alone must keep the balloon from opening.
        TooltipService::ShowTooltip({300, 500, 0}, UniversalRewardType::Gem, kind, BalloonDirection::Up, "");
        EXPECT_EQ(OpenBalloonCount(), 0U);
    }
    EXPECT_TRUE(log_.Contains("Tooltip error. Unexpected tooltip type provided \"9\"", LogLevel::Error));
    // The log still holds the round for 9, the last of the loop, so Undefined is asked for once
    // more on a cleared log.
    log_.Clear();
    TooltipService::GetTooltipText(UniversalRewardType::Gem, TooltipType::Undefined);
    EXPECT_TRUE(
        log_.Contains("Tooltip error. Unexpected tooltip type provided \"Undefined\"", LogLevel::Error));
}

TEST_F(TooltipsTest, TheWizardCardSourceIgnoresTheResource) {
    // Chest and None have no resource name and would be logged as errors for the other kinds. Here
    // they must give the same text as the gem and log nothing.
    for (const auto reward :
         {UniversalRewardType::Gem, UniversalRewardType::Chest, UniversalRewardType::None}) {
        EXPECT_EQ(TooltipService::GetTooltipText(reward, TooltipType::SourceWizardCard),
                  "Wizard cards come from chests");
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
}

TEST_F(TooltipsTest, ACodeSetResourceOverridesTheTemplatesAndADisabledTooltipIgnoresClicks) {
    GameObject& icon = NewIcon("GemIcon");
    platform::ui::RectTransform::Of(icon).SetAnchoredPosition({0.0f, 0.0f});
    auto& tooltip = icon.AddComponent<TooltipTransform>();
    tooltip.SetSettings({UniversalRewardType::Gem, TooltipType::Name, BalloonDirection::Up, true});
    tooltip.Prefix = "* ";
    EXPECT_EQ(tooltip.Resource(), UniversalRewardType::Gem);
    // Resource and kind are replaced one by one after the settings were applied. The click below
    // shows both new values together with the prefix set earlier, so neither setter may reset the
    // rest.
    tooltip.SetResource(UniversalRewardType::Coin);
    tooltip.SetType(TooltipType::Source);
    EXPECT_EQ(tooltip.Resource(), UniversalRewardType::Coin);

    // A click on the icon, through the event system: the canvas centres the icon on the screen.
    auto& events = platform::ui::EventSystem::Current();
    // Press and release at the same point make the click. The icon is centred on (300, 500) and
    // reaches 50 units to each side, so the point lies well inside it.
    events.PointerDown({300, 500});
    events.PointerUp({300, 500});
    EXPECT_EQ(OpenBalloonText(), "* coin source text");
    const auto open = BalloonManager::Instance()->OpenedBalloons();
    // The balloon is placed at the icon's centre, given in screen coordinates.
    EXPECT_EQ(open.front()->BalloonRect()->AnchoredPosition(), (platform::ui::Vector2{300.0f, 500.0f}));
    BalloonManager::Instance()->CloseAll();

    // The same click is repeated at the same place, so the switch is the one thing that can
    // account for the missing balloon.
    tooltip.SetIsTooltipEnabled(false);
    events.PointerDown({300, 500});
    events.PointerUp({300, 500});
    EXPECT_EQ(OpenBalloonCount(), 0U);
}

TEST_F(TooltipsTest, ATextTooltipPointsAtTheEdgeOfTheTextsFirstIconThatItsDirectionGives) {
    GameObject& label = NewIcon("Price");
    auto& rect = platform::ui::RectTransform::Of(label);
    rect.SetSizeDelta({400.0f, 40.0f});
    // With this pivot the label's position is its top left corner. The offsets in the table are
    // counted from there, x to the right and y negative downwards.
    rect.SetPivot({0.0f, 1.0f});
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetFontSize(20.0f);
    // Two letters and a blank (10 units each), then the icon: 20 units square, 2 below the top.
    text.SetText("x2 <sprite name=gem> and <sprite name=coin>");
    auto& tooltip = label.AddComponent<TooltipTextSprite>();
    tooltip.SetSettings({UniversalRewardType::Gem, TooltipType::Name, BalloonDirection::Up, true});
    tooltip.SetTarget(&text);

    const platform::engine::Vector3 origin = label.GetTransform().Position();
    struct Case {
        BalloonDirection direction;
        float x;
        float y;
    };
    // The icon starts after 3 * 10 = 30 units and is 20 wide, so it spans x from 30 to 50 and y
    // from -2 to -22, with its centre at (40, -12). Right gives the middle of the right edge, (50,
    // -12), Up the middle of the top edge, (40, -2), and Middle the centre itself.
    const std::vector<Case> cases = {
        {BalloonDirection::Right, 50.0f, -12.0f},  {BalloonDirection::Left, 30.0f, -12.0f},
        {BalloonDirection::Up, 40.0f, -2.0f},      {BalloonDirection::Down, 40.0f, -22.0f},
        {BalloonDirection::Middle, 40.0f, -12.0f},
    };
    for (const Case& c : cases) {
        tooltip.SetDirection(c.direction);
        const auto position = tooltip.TooltipPosition();
        // Must hold before the optional is dereferenced in the next two lines.
        ASSERT_TRUE(position.has_value());
        EXPECT_FLOAT_EQ(position->x, origin.x + c.x);
        EXPECT_FLOAT_EQ(position->y, origin.y + c.y);
    }

    platform::ui::PointerEventData click;
    // The handler is called directly, without a raycast. The balloon's text follows the resource
    // in the settings.
    tooltip.OnPointerClick(click);
    EXPECT_EQ(OpenBalloonText(), "gem name text");
    BalloonManager::Instance()->CloseAll();

    // Other markup does not count as an icon. Without one there is no point to aim at, so the
    // position is empty and the click opens nothing.
    text.SetText("No icon <b>here</b>");
    EXPECT_EQ(tooltip.TooltipPosition(), std::nullopt);
    tooltip.OnPointerClick(click);
    EXPECT_EQ(OpenBalloonCount(), 0U);
}

}  // namespace
}  // namespace tobrins::ui::tooltip
