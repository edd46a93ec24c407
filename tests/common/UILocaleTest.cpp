/*
 * Tests a view component that looks up a token in the string table, fills in parameters and writes
 * the result to the Text on the same object. A real scene and main loop run in the fixture,
 * because a view starts with the first frame after its creation and from then on listens for
 * language changes. Setters and language switches redraw at once, so many tests check the text
 * without running another frame. The Locale instance is shared by all views; tests replace its
 * table, clear it or switch its language.
 */
#include "common/UILocale.h"

#include <memory>

#include <gtest/gtest.h>

#include "LocaleTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Text.h"

namespace tobrins::common {
namespace {

using platform::engine::GameObject;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::ui::Text;

// The first column is the key, followed by one column per language. The count macro names a
// parameter and then the word forms: two for English, three for Russian.
constexpr std::string_view kTable =
    "key;en;ru;ar\n"
    "Hello;Hello;Привет;\u0645\u0631\u062D\u0628\u0627\n"
    "Apples;\"%%count,0,apple,apples%%: {0}\";\"%%count,0,яблоко,яблока,яблок%%: {0}\";\n"
    "Left;Left:{0};Осталось:{0};\n"
    "Raw;\"{0} %%emoji,x%%now\";{0} сейчас;\n"
    "Colored;<b>Hi</b>;<b>Привет</b>;<b>\u0645\u0631\u062D\u0628\u0627</b> 5\n"
    "SimpleHours;h;ч;\n"
    "SimpleMinutes;m;м;\n";

// The shaped form of the Arabic greeting, in visual order.
const std::string kGreetingShaped = "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";

class UILocaleTest : public testsupport::LocaleTest {
protected:
    UILocaleTest() {
        // The clock and scheduler are installed as the current ones before a test creates any
        // object, and stay so until the scenes are gone.
        platform::time::FrameClock::SetCurrent(&clock);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler);
        InitTable(kTable, "en");
    }
    ~UILocaleTest() override {
        // The order matters: the objects are shut down while the clock and scheduler are still
        // current, then the loop goes before the scenes it was built on, and the two global
        // pointers are cleared last.
        scenes->Shutdown();
        loop.reset();
        scenes.reset();
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
    }

    // A label with the view on it; the view starts at the next frame.
    UILocale& MakeLabel(std::string token, bool withText = true) {
        GameObject& object = scenes->PersistentScene().CreateGameObject("Label");
        if (withText) {
            object.AddComponent<Text>();
        }
        auto& view = object.AddComponent<UILocale>();
        // Setting the token after adding the component is early enough, since the view first reads
        // it when it starts.
        view.Token = std::move(token);
        return view;
    }
    // Requires a Text on the object, so it is not for labels made with withText set to false.
    static std::string Shown(const UILocale& view) { return view.Owner().GetComponent<Text>()->GetText(); }
    void RunFrame() { loop->RunFrame(); }

    platform::time::FrameClock clock;
    platform::task::MainLoopScheduler scheduler;
    // Must stay above loop, whose initializer dereferences it.
    std::unique_ptr<platform::engine::SceneManager> scenes =
        std::make_unique<platform::engine::SceneManager>();
    std::unique_ptr<platform::engine::MainLoop> loop = std::make_unique<platform::engine::MainLoop>(
        *scenes, std::make_unique<platform::engine::SimulatedFramePacer>());
};

TEST_F(UILocaleTest, ShowsTheTokensTextOnTheFirstFrame) {
    struct Case {
        std::string token;
        std::string shown;
    };
    // An unknown token is shown as it is, and an empty one gives a fixed message. Macros stay raw
    // in this mode, as the Raw case shows.
    const std::vector<Case> cases = {
        {"Hello", "Hello"},         {"NotInTable", "NotInTable"},
        {"", "Key is undefined"},   {"Left", "Left:"},  // no parameters yet: no raw placeholder either
        {"Raw", " %%emoji,x%%now"},
    };
    std::vector<UILocale*> views;
    for (const Case& c : cases) {
        views.push_back(&MakeLabel(c.token));
    }
    RunFrame();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Shown(*views[i]), cases[i].shown) << cases[i].token;
        EXPECT_EQ(views[i]->LocalizedValue(), cases[i].shown);
    }
}

TEST_F(UILocaleTest, ForcePreprocessingExpandsMacrosWithoutFormatting) {
    UILocale& view = MakeLabel("Raw");
    view.ForcePreprocessing = true;
    RunFrame();
    // The placeholder and the emoji macro both leave nothing, so the space between them and the
    // word remain.
    EXPECT_EQ(Shown(view), " now");
}

TEST_F(UILocaleTest, LanguageSwitchRedrawsWithTheSameParameters) {
    UILocale& view = MakeLabel("Apples");
    view.SetParams({5});
    EXPECT_EQ(Shown(view), "apples: 5");  // drawn at once, before the first frame
    RunFrame();
    EXPECT_EQ(Shown(view), "apples: 5");

    Locale::Instance()->SetLocale("ru", true);
    EXPECT_EQ(Shown(view), "яблок: 5");
    view.SetParams({21});
    // Russian forms follow the last digits: 5 takes the third form, while 21 takes the first, like
    // 1.
    EXPECT_EQ(Shown(view), "яблоко: 21");
}

TEST_F(UILocaleTest, ViewsFollowANewTableAfterInit) {
    UILocale& view = MakeLabel("Hello");
    RunFrame();
    Locale::Init(LocaleCsvParser::ParseLocaleData("key;en;ru\nHello;Hi there;Здравствуйте\n"));
    // The view follows the new table without being recreated and without another frame.
    EXPECT_EQ(Shown(view), "Hi there");
    Locale::Instance()->SetLocale("ru", false);
    EXPECT_EQ(Shown(view), "Здравствуйте");
}

// The loading window's texts start before the string table is loaded: they show nothing (never
// their keys), and their texts once the table arrives.
TEST_F(UILocaleTest, ViewsStartedBeforeAnyTableShowTheirTextsOnceItArrives) {
    // The fixture has already installed a table, so it must go first to get the state before
    // loading.
    Locale::ClearInstance();
    UILocale& plain = MakeLabel("Hello");
    UILocale& withParameters = MakeLabel("Left");
    // With no table there is nothing to draw yet, but the 7 is kept and appears when the table
    // arrives.
    withParameters.SetParams({7});
    RunFrame();
    EXPECT_EQ(Shown(plain), "");
    EXPECT_EQ(Shown(withParameters), "");

    Locale::Init(LocaleCsvParser::ParseLocaleData(
        "key;en;ru\nHello;Hi there;Здравствуйте\nLeft;Left {0};Осталось {0}\n"));
    EXPECT_EQ(Shown(plain), "Hi there");
    EXPECT_EQ(Shown(withParameters), "Left 7");
    Locale::Instance()->SetLocale("ru", false);
    EXPECT_EQ(Shown(withParameters), "Осталось 7");

    scenes->Destroy(plain.Owner());
    scenes->Destroy(withParameters.Owner());
    RunFrame();
    // Views that started without a table must also detach when destroyed, so no listener is left.
    EXPECT_EQ(Locale::Instance()->OnChangeLocale.Count(), 0U);
}

TEST_F(UILocaleTest, ArabicIsShapedAndFlaggedUntilALatinText) {
    UILocale& plain = MakeLabel("Hello");
    UILocale& marked = MakeLabel("Colored");
    RunFrame();
    EXPECT_FALSE(plain.IsRightToLeft());

    Locale::Instance()->SetLocale("ar", true);
    EXPECT_EQ(Shown(plain), kGreetingShaped);
    EXPECT_TRUE(plain.IsRightToLeft());
    // In visual order the trailing 5 moves to the front, while the tags still open before and
    // close after the word they mark.
    EXPECT_EQ(Shown(marked), "5 <b>" + kGreetingShaped + "</b>");

    Locale::Instance()->SetLocale("en", true);
    EXPECT_EQ(Shown(plain), "Hello");
    EXPECT_FALSE(plain.IsRightToLeft());
}

TEST_F(UILocaleTest, TimeSetters) {
    UILocale& view = MakeLabel("Left");
    RunFrame();
    struct Case {
        void (*set)(UILocale&);
        std::string shown;
    };
    // Non-negative times are split into units, while a negative one is shown as a plain number.
    // 3909 s is 1 h 5 min 9 s. 90000 s is 25 h, of which SetTimeParams shows 01:00:00, without the
    // full day.
    const std::vector<Case> cases = {
        {[](UILocale& v) { v.SetAliquotTimeWithWords(3661, 2); }, "Left: 1h 01m"},
        {[](UILocale& v) { v.SetAliquotTimeWithWords(-5, 2); }, "Left:-5"},
        {[](UILocale& v) { v.SetAliquotTime(3909, 3); }, "Left:1:05:09"},
        {[](UILocale& v) { v.SetAliquotTime(-7, 3); }, "Left:-7"},
        {[](UILocale& v) { v.SetTimeParams(90000); }, "Left:01:00:00"},
        {[](UILocale& v) { v.SetTimeParams(-3); }, "Left:-3"},
    };
    for (const Case& c : cases) {
        c.set(view);
        EXPECT_EQ(Shown(view), c.shown);
    }
    // A negative time goes through the view's own format type.
    view.SetFormatType(ParamsFormatType::MoneyWithDelimiter);
    view.SetAliquotTimeWithWords(-1234, 2);
    EXPECT_EQ(Shown(view), "Left:-1 234");
}

TEST_F(UILocaleTest, FormatTypeAppliesToParameters) {
    UILocale& view = MakeLabel("Left");
    view.SetFormatType(ParamsFormatType::MoneyShort);
    view.SetParams({1500});
    EXPECT_EQ(Shown(view), "Left:1.5K");
}

TEST_F(UILocaleTest, NewTokenIsReadAtOnce) {
    UILocale& view = MakeLabel("Hello");
    RunFrame();
    // Hello has no placeholder, so the 3 is not visible yet; it is kept and used when the token
    // changes.
    view.SetParams({3});
    view.SetNewToken("Apples");
    EXPECT_EQ(view.TokenValue(), "Apples");
    EXPECT_EQ(Shown(view), "apples: 3");
}

TEST_F(UILocaleTest, ObjectWithoutTextLogsAndGoesOn) {
    UILocale& view = MakeLabel("Hello", false);
    // Capturing starts before the frame because the view looks for its Text as it starts, which is
    // when the error is logged.
    ScopedLogCapture log;
    RunFrame();
    EXPECT_TRUE(log.Contains("Cannot find Text component on object Label", LogLevel::Error));
    EXPECT_EQ(view.LocalizedValue(), "");
    view.SetColor(platform::ui::Color::Black());  // nothing to colour, nothing breaks
}

TEST_F(UILocaleTest, SetColorColoursTheText) {
    UILocale& view = MakeLabel("Hello");
    // No frame has run yet, so colouring must work on a view that has not started.
    view.SetColor(platform::ui::Color::Black());
    EXPECT_EQ(view.Owner().GetComponent<Text>()->GetColor(), platform::ui::Color::Black());
}

TEST_F(UILocaleTest, DestroyedViewsStopListening) {
    UILocale& view = MakeLabel("Hello");
    RunFrame();
    ASSERT_EQ(Locale::Instance()->OnChangeLocale.Count(), 1U);
    scenes->Destroy(view.Owner());
    // The listener count is read after a frame has run, so that the destruction has taken effect.
    RunFrame();
    EXPECT_EQ(Locale::Instance()->OnChangeLocale.Count(), 0U);
    Locale::Instance()->SetLocale("ru", true);  // would reach freed memory if still listening
}

TEST_F(UILocaleTest, CopiesKeepTheTemplateSettings) {
    UILocale& original = MakeLabel("Left");
    original.ForcePreprocessing = true;
    original.SetFormatType(ParamsFormatType::MoneyShort);
    GameObject* copy = platform::engine::Instantiate(original.Owner(), scenes->PersistentScene());
    ASSERT_NE(copy, nullptr);
    auto* view = copy->GetComponent<UILocale>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Token, "Left");
    EXPECT_TRUE(view->ForcePreprocessing);
    EXPECT_EQ(view->FormatType(), ParamsFormatType::MoneyShort);
    // The copy has its own Text and draws at once; 2.0K shows that the copied format type is used,
    // not just stored.
    view->SetParams({2000});
    EXPECT_EQ(Shown(*view), "Left:2.0K");
}

}  // namespace
}  // namespace tobrins::common
