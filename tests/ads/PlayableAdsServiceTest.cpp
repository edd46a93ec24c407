/*
 * Tests the playable ad page that is shown over the game in a web view, with fakes for the view,
 * its factory, the game's inputs and the reward giver. The service asks the factory for a view,
 * loads a packaged page whose address carries the level and two amounts, and stretches it to full
 * screen when it is to be seen. The page answers through addresses of a message scheme, which the
 * fake view parses and passes to the service's handler. Between levels the order counts:
 * completing a level prepares a hidden page, and the next level start shows it and pays the reward
 * once.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/IPlayableAdsInputs.h"
#include "ads/PlayableAdsService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/sdk/DesktopWebView.h"
#include "platform/sdk/IWebView.h"

namespace tobrins::ads {
namespace {

using platform::sdk::IWebView;
using platform::sdk::WebViewFrame;
using platform::sdk::WebViewMessage;

// Keeps the handlers that the service installs and the frame it sets, so a test can act as the
// page and see whether the view is hidden or full screen.
class PlayableTestWebView final : public IWebView {
public:
    bool IsAvailable() const override { return true; }
    std::string AssetAddress(std::string_view file) const override { return "asset://app/" + std::string(file); }
    void SetFrame(const WebViewFrame& value) override { frame = value; }
    void SetMessageHandler(MessageHandler handler) override { onMessage = std::move(handler); }
    void SetPageFinishedHandler(PageFinishedHandler handler) override { onFinished = std::move(handler); }
    void SetNavigationFilter(NavigationFilter value) override { filter = std::move(value); }
    void Load(const std::string& url) override {
        // The filter applies to the service's own first load as well as to later navigation, so
        // loaded holds just the addresses that passed it. With no filter set, every address
        // passes.
        if (!filter || filter(url)) {
            loaded.push_back(url);
        }
    }
    void Show(bool, platform::sdk::WebViewEdge, float) override { ++shows; }

    // What the page does when its script sends an address of the message scheme.
    void Send(const std::string& url) {
        // An address that does not parse as a message is dropped without reaching the service.
        if (auto message = WebViewMessage::Parse(MessageScheme, url); message && onMessage) {
            onMessage(*this, *message);
        }
    }

    WebViewFrame frame;
    MessageHandler onMessage;
    PageFinishedHandler onFinished;
    NavigationFilter filter;
    std::vector<std::string> loaded;
    int shows = 0;
};

class PlayableTestViews final : public platform::sdk::IWebViewFactory {
public:
    std::unique_ptr<IWebView> Create() override {
        auto view = std::make_unique<PlayableTestWebView>();
        // The caller receives ownership; the pointer kept here is valid only as long as the
        // service keeps that view.
        views.push_back(view.get());
        return view;
    }
    std::vector<PlayableTestWebView*> views;
};

// Serves as both the service's inputs and its reward giver. The giver is handed over separately
// with SetLateDependencies(), so a test can leave it out.
class PlayableTestInputs final : public IPlayableAdsInputs, public IPlayableRewardGiver {
public:
    std::string InstallCampaign() const override { return campaign; }
    bool IsFirstEnter() const override { return firstEnter; }
    void SavePlayableAdsBetweenLevels() override { savedBetweenLevels = true; }
    bool IsMainMode() const override { return mainMode; }
    platform::numeric::BigInteger CurrentElixir() const override { return elixir; }
    void SendAnalytics(const std::string& name, const std::string& source) override {
        events.push_back(name + ":" + source);
    }
    WebViewFrame FullScreen() const override { return {0, 0, 720, 1280}; }

    void GiveElixir(const userdata::ResourceGiverData& data) override {
        // Recorded as kind, amount and source, for example "elixir 200 playable", so one
        // comparison covers all three and also shows a double payment.
        paid.push_back("elixir " + data.Amount.ToString() + " " + data.Source);
    }
    void GiveHard(const userdata::ResourceGiverData& data) override {
        paid.push_back("gems " + data.Amount.ToString() + " " + data.Source);
    }

    std::string campaign;
    bool firstEnter = false;
    bool mainMode = true;
    // Turns up as startDust=1234 in the address of a page between levels, whereas the level zero
    // page starts from 25 whatever this holds.
    platform::numeric::BigInteger elixir{1234};
    bool savedBetweenLevels = false;
    std::vector<std::string> events;
    std::vector<std::string> paid;
};

class PlayableAdsServiceTest : public ::testing::Test {
protected:
    // The latest view. It needs a view to have been created, since back() on an empty vector is
    // undefined, and must not be used for a page that has already closed.
    PlayableTestWebView& View() { return *views_.views.back(); }

    platform::log::ScopedLogCapture log_;
    PlayableTestInputs inputs_;
    PlayableTestViews views_;
    // Holds on to the fakes above, so it is declared after them and destroyed first.
    PlayableAdsService service_{inputs_, views_};
};

TEST_F(PlayableAdsServiceTest, AFirstEntryFromATargetCampaignShowsTheLevelZeroPageAndPaysNothing) {
    const struct {
        const char* campaign;
        bool target;
    } cases[] = {
        {"", false}, {"Summer_Broad", false}, {"fb_TrainTest_02", true}, {"TrainPlayable_Main", true},
        {"traintest", false},
    };
    // The match works on part of the name and respects case: "fb_TrainTest_02" counts although the
    // name starts differently, and "traintest" does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.campaign);
        EXPECT_EQ(service_.IsTargetCampaign(c.campaign), c.target);
    }

    // A first entry alone is not enough; with a campaign that is no target, no view is made and
    // nothing is saved.
    inputs_.campaign = "Summer_Broad";
    inputs_.firstEnter = true;
    service_.CheckForTargetCampaign();
    EXPECT_TRUE(views_.views.empty());
    EXPECT_FALSE(inputs_.savedBetweenLevels);

    inputs_.campaign = "fb_TrainTest_02";
    // With a giver in place, the empty paid list at the end shows that this page pays nothing by
    // design and not for want of a giver.
    service_.SetLateDependencies(&inputs_);
    service_.CheckForTargetCampaign();
    EXPECT_TRUE(inputs_.savedBetweenLevels);
    ASSERT_EQ(views_.views.size(), 1u);
    EXPECT_EQ(View().loaded,
              std::vector<std::string>{"asset://app/fbPlayable.html?level=0&startDust=25&additionalDust=50"});
    EXPECT_EQ(View().frame, (WebViewFrame{0, 0, 720, 1280}));
    EXPECT_EQ(inputs_.events, std::vector<std::string>{"playable_start:train_level_0"});

    // The path is right but the argument is missing, so the page has to stay open.
    View().Send("tobrins://playableorder?other=1");
    EXPECT_TRUE(service_.IsPlayableRunning()) << "an ending message must carry nextLevel";
    // The argument needs no value; its presence is what ends the page.
    View().Send("tobrins://playableorder?nextLevel");
    EXPECT_FALSE(service_.IsPlayableRunning());
    EXPECT_EQ(inputs_.events.back(), "playable_end:train");
    EXPECT_TRUE(inputs_.paid.empty());
}

// Completing level n sets the player's level to n + 1, and that number decides: 3 leads to the
// page for level 4, while 4 leads to level 5, which has none. During a live event no page appears
// even at a low level, though the level number still moves on.
TEST_F(PlayableAdsServiceTest, BetweenLevelsThePageLoadsHiddenAndTheNextLevelStartPaysOnce) {
    const struct {
        const char* name;
        int completed;
        bool mainMode;
        bool shown;
    } cases[] = {
        {"after level 3 of the main game", 3, true, true},
        {"after level 4 the levels are past", 4, true, false},
        {"during a live event", 1, false, false},
    };
    service_.SetLateDependencies(&inputs_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        views_.views.clear();
        inputs_.paid.clear();
        inputs_.mainMode = c.mainMode;
        service_.OnLevelCompleted(c.completed);
        EXPECT_EQ(service_.CurrentPlayerLevel(), c.completed + 1);
        if (c.shown) {
            ASSERT_EQ(views_.views.size(), 1u);
            // An empty frame keeps the page out of sight while it loads, and nothing is paid until
            // it is shown.
            EXPECT_EQ(View().frame, WebViewFrame{}) << "prepared hidden";
            EXPECT_TRUE(inputs_.paid.empty());
        }
        service_.OnLevelStartStream(c.completed + 1);
        // The repeated start must neither pay a second time nor open another view.
        service_.OnLevelStartStream(c.completed + 1);
        if (!c.shown) {
            EXPECT_TRUE(views_.views.empty());
            EXPECT_TRUE(inputs_.paid.empty());
            // No view exists in these rows, so View() below must not be reached.
            continue;
        }
        ASSERT_EQ(views_.views.size(), 1u);
        EXPECT_EQ(View().loaded,
                  std::vector<std::string>{"asset://app/fbPlayable.html?level=4&startDust=1234&additionalDust=200"});
        EXPECT_EQ(View().frame, (WebViewFrame{0, 0, 720, 1280})) << "full screen once the level starts";
        EXPECT_EQ(inputs_.paid, std::vector<std::string>{"elixir 200 playable"});

        // The page is still open, so a second completion is logged and makes no new view.
        service_.OnLevelCompleted(c.completed);
        EXPECT_TRUE(log_.Contains("Web view is already shown"));
        EXPECT_EQ(views_.views.size(), 1u) << "pages never stack";
        // Closes the page, so that the next row does not begin with one already running.
        View().Send("tobrins://playableorder?nextLevel=1");
    }
}

// The giver is never set here. The page must still come up in full screen; only the payment is
// left out.
TEST_F(PlayableAdsServiceTest, WithoutTheScenesRewardGiverNothingIsPaid) {
    service_.OnLevelCompleted(0);
    service_.OnLevelStartStream(1);
    EXPECT_TRUE(inputs_.paid.empty());
    ASSERT_EQ(views_.views.size(), 1u);
    EXPECT_EQ(View().frame, (WebViewFrame{0, 0, 720, 1280}));
}

// The address has to match exactly: the packaged file, then level, startDust and additionalDust in
// that order, each made of plain digits. A sign, an exponent, an empty value, a fragment, an extra
// argument or a swapped order is refused. 9223372036854775807, the largest signed 64-bit number,
// is still accepted, and 99999999999999999999, which does not fit, is not.
TEST_F(PlayableAdsServiceTest, TheViewGoesOnlyToThePackagedPageWithItsThreeNumbers) {
    // Nothing is loaded into this view; it is there because the check takes a view along with the
    // address.
    PlayableTestWebView view;
    const std::string page = "asset://app/fbPlayable.html";
    const struct {
        std::string url;
        bool allowed;
    } cases[] = {
        {page + "?level=0&startDust=25&additionalDust=50", true},
        {page + "?level=4&startDust=9223372036854775807&additionalDust=200", true},
        {page + "?level=4&startDust=1&additionalDust=200&x=1", false},
        {page + "?level=4&additionalDust=200&startDust=1", false},
        {page + "?level=-1&startDust=1&additionalDust=200", false},
        {page + "?level=4&startDust=1e3&additionalDust=200", false},
        {page + "?level=4&startDust=&additionalDust=200", false},
        {page + "?level=4&startDust=99999999999999999999&additionalDust=200", false},
        {page + "?level=4&startDust=1&additionalDust=200#x", false},
        {"asset://app/other.html?level=4&startDust=1&additionalDust=200", false},
        {"https://example.org/fbPlayable.html?level=4&startDust=1&additionalDust=200", false},
        {"asset://app/fbPlayable.html/../x?level=4&startDust=1&additionalDust=200", false},
        {page, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(PlayableAdsService::IsPlayableAddress(view, c.url), c.allowed);
    }

    // Once open, a link or script that leads anywhere else is refused with a log line.
    service_.OnLevelCompleted(0);
    ASSERT_EQ(views_.views.size(), 1u);
    View().Load("https://example.org/");
    // The file and the three names are right here, but the numbers are not those the page was
    // opened with, and it is refused as well.
    View().Load(page + "?level=1&startDust=1&additionalDust=9999");
    // The one entry is the service's own first load.
    EXPECT_EQ(View().loaded.size(), 1u);
    EXPECT_TRUE(log_.Contains("Refused the page's navigation to https://example.org/"));
}

// An argument without a value is still present as a key, and %20 is decoded to a space. Another
// scheme, or a single slash after the colon, gives no message at all.
TEST(PlayableWebViewTest, MessagesAreReadFromTheSchemeOnlyAndTheDesktopHasNoView) {
    const auto message = WebViewMessage::Parse("tobrins", "tobrins://playableorder?nextLevel&a=b%20c");
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Path, "playableorder");
    EXPECT_TRUE(message->Args.contains("nextLevel"));
    EXPECT_EQ(message->Args.at("a"), "b c");
    EXPECT_FALSE(WebViewMessage::Parse("tobrins", "https://playableorder?nextLevel").has_value());
    EXPECT_FALSE(WebViewMessage::Parse("tobrins", "tobrins:/playableorder").has_value());

    platform::log::ScopedLogCapture log;
    platform::sdk::DesktopWebView desktop;
    EXPECT_FALSE(desktop.IsAvailable());
    // Loading on the desktop must do no more than log, so a caller that skips IsAvailable() does
    // not fail.
    desktop.Load("app-asset:///fbPlayable.html?level=0&startDust=25&additionalDust=50");
    EXPECT_TRUE(log.Contains("not available"));
}

}  // namespace
}  // namespace tobrins::ads
