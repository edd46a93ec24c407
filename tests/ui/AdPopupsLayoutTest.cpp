/*
 * Opens ad popups from their registered templates, fills them with chosen states and measures what
 * would be drawn at each screen size in kLayoutScreens. A test hands a list of state functions to
 * Check, which shows the popup, applies one state, lets frames pass and gives the result to
 * ExpectLaidOut. No controller takes part, so the states call the views directly. The screen size
 * travels through the current DeviceInfo and is set before a popup opens.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "AdPopupsFixture.h"
#include "PopupLayoutSupport.h"
#include "field/AnySprites.h"
#include "field/Coin.h"
#include "platform/backend/UiDump.h"
#include "platform/device/DeviceInfo.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
#include "ui/popup/offlineincome/EventOfflineIncomePopupProvider.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"
#include "ui/popup/watchad/VipBannerBlock.h"
#include "ui/popup/watchad/WatchAdRewardProvider.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"

namespace tobrins::ui::popup {
namespace {

using platform::backend::UiElement;
using platform::device::ScreenSize;

// The ad popups with every part a show can reveal, at the screen sizes players have: every element
// lies inside the screen, and no two of a popup's own parts (its texts, buttons, signs and banner)
// cover each other.
class AdPopupsLayoutTest : public testsupport::AdPopupsTest {
protected:
    AdPopupsLayoutTest() {
        // The project's own localisation table supplies the texts, so their real lengths take part
        // in the overlap checks and a key left unresolved can be noticed in ExpectLaidOut.
        std::ifstream file(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "locale" /
                           "Localisation.csv");
        std::stringstream table;
        table << file.rdbuf();
        InitTable(table.str(), "en");
        // DeviceInfo gets the address of a member, so the destructor has to take it back before
        // device_ is gone.
        platform::device::DeviceInfo::SetCurrent(&device_);
        Register<watchad::WatchAdRewardProvider>();
        Register<ads::AdsDoubledIncomePopupProvider>();
        // Both offline income templates are registered under their keys alone. They answer to one
        // view type, and the test picks between them by writing that type's entry in table_.
        templates_.Register(std::string(offlineincome::MainOfflineIncomePopupProvider::TemplateKey),
                            &offlineincome::MainOfflineIncomePopupProvider::Build);
        templates_.Register(std::string(offlineincome::EventOfflineIncomePopupProvider::TemplateKey),
                            &offlineincome::EventOfflineIncomePopupProvider::Build);
    }
    ~AdPopupsLayoutTest() override {
        // A destructor body runs before the members are destroyed, so the popups are disposed
        // while device_ and sprites_ still exist and the device is still the current one.
        popups.Dispose();
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    template <typename View>
    void Register() {
        // Passes the template registry together with table_, the map from a view type to the
        // template key that opens for it.
        testsupport::RegisterPopupView<View>(templates_, table_);
    }

    // Shows the popup in each state the view can take, lays it out and checks it.
    template <typename View>
    using State = std::function<void(View&)>;

    // View is the type asked of the popup service and Shown the type the states work on. They
    // differ when an abstract view type opens as a concrete template. The popup is opened and
    // closed once for each pair of screen and state, so six states mean six openings per screen.
    template <typename View, typename Shown = View>
    void Check(const char* name, const std::vector<State<Shown>>& states) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            for (std::size_t index = 0; index < states.size(); ++index) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ", state " + std::to_string(index));
                // Set before the show, so the popup is laid out for the same screen that
                // ExpectLaidOut measures against.
                device_.SetScreenSize(screen);
                auto open = popups.ShowPopupOfType<View>();
                FinishAnimations();
                // The cast gives null when nothing is open or when the template made another type.
                // ASSERT_NE then leaves Check alone: the remaining screens and states are skipped,
                // but the calling test goes on.
                auto* view = dynamic_cast<Shown*>(popups.FirstOpenOfViewType(View::ViewType));
                ASSERT_NE(view, nullptr);
                states[index](*view);
                // The root's finishing step of every template's instance.
                ui::common::ViewSkin::Apply(view->Owner());
                // The state has just changed texts and active parts; the frames let the layout
                // take them in before the rectangles are read.
                RunFrames(2);
                ExpectLaidOut(screen, view->ContentRoot()->Name());
                // The check walks the whole persistent scene, so this popup has to be gone before
                // the next one opens. Otherwise its parts would be measured too, and the lookup by
                // view type could find the old view.
                popups.CloseAllPopups();
                FinishAnimations();
            }
        }
    }

    // The banner as an offer of a month fills it.
    static void ShowVipBanner(platform::engine::GameObject* content) {
        // Works on the content root of an open view. The function returns void because ASSERT_NE
        // needs that; on a null banner it returns early and the caller continues.
        auto* banner = watchad::VipBannerBlock::Find(*content);
        ASSERT_NE(banner, nullptr);
        tobrins::promotions::PromotionViewData month;
        month.ContentId = "month";
        // The daily reward carries amount 0 because its contents sit in the nested DailyRewards
        // list, filled just below.
        tobrins::promotions::PromotionRewardViewData daily{
            config::UniversalRewardType::DailyRewards, 0, {}, {}, {}, {}};
        daily.DailyRewards = std::vector<tobrins::promotions::PromotionRewardViewData>{
            {config::UniversalRewardType::Elixir, 100, {}, {}, {}, {}},
            {config::UniversalRewardType::Gem, 10, {}, {}, {}, {}}};
        // 30 * 86400 is 2592000, thirty days in seconds.
        month.Rewards = {{config::UniversalRewardType::TemporaryNoAds, 30 * 86400, {}, {}, {}, {}}, daily};
        tobrins::promotions::PromotionMultyContentViewData offer;
        offer.PromotionId = "vip";
        offer.contentListsCollection = {month};
        // Activated by hand, since no controller runs here to decide whether the banner is due.
        banner->Owner().SetActive(true);
        banner->SetState(false);
        banner->Fill(offer);
    }

    // Checks visible elements one by one, collects the direct parts of the content on the way,
    // then compares these in pairs. contentName is the content root's object name, by which the
    // parts are recognised in the element paths.
    void ExpectLaidOut(const ScreenSize& screen, const std::string& contentName) {
        const std::vector<UiElement> elements =
            platform::backend::CollectUiElements({&scenes_->PersistentScene()});
        ASSERT_FALSE(elements.empty());
        std::vector<const UiElement*> parts;
        int texts = 0;
        int images = 0;
        for (const UiElement& element : elements) {
            // Nearly transparent or collapsed elements are skipped altogether: they count neither
            // as texts or images nor as parts that could cover something.
            if (element.alpha <= 0.01f || element.rect.width <= 0.5f || element.rect.height <= 0.5f) {
                continue;
            }
            texts += element.kind == platform::backend::DrawKind::Text && !element.text.empty() ? 1 : 0;
            images += element.kind == platform::backend::DrawKind::Image ? 1 : 0;
            if (element.kind == platform::backend::DrawKind::Image) {
                EXPECT_TRUE(element.sprite.has_value()) << element.path << " is drawn without a sprite";
            }
            if (element.kind == platform::backend::DrawKind::Text) {
                // The first alternative finds a placeholder that was not filled, as in "Left:
                // {0}"; the second finds two words joined by an underscore, the shape of a
                // localisation key. A text such as "3h 00m" matches neither.
                EXPECT_FALSE(std::regex_search(element.text, std::regex("\\{[0-9]+\\}|[A-Za-z]+_[A-Za-z]+")))
                    << element.path << " shows \"" << element.text << "\"";
            }
            // Half a pixel of tolerance for rounding: on a screen 1080 wide a right edge at 1080.4
            // passes and one at 1080.6 fails.
            const float slack = 0.5f;
            EXPECT_TRUE(element.rect.x >= -slack && element.rect.y >= -slack &&
                        element.rect.XMax() <= static_cast<float>(screen.width) + slack &&
                        element.rect.YMax() <= static_cast<float>(screen.height) + slack)
                << element.path << " leaves the screen";
            // A direct part of the content: ".../Content/<part>".
            const std::size_t at = element.path.rfind("/" + contentName + "/");
            // The 2 stands for the slashes around the name. ".../Content/Title" gives "Title",
            // while ".../Content/Title/Label" gives "Title/Label", whose slash marks it as nested.
            const std::string part =
                at == std::string::npos ? std::string() : element.path.substr(at + contentName.size() + 2);
            // Backdrops: the decorations behind the reward, the bar under its text and sign.
            const bool backdrop = part == "WithNoAds" || part == "WithoutNoAds" || part == "ProgressBar" ||
                                  part == "ProgressBarTrack";
            // Nested elements are left out because a label rightly lies on its own button.
            // Backdrops are left out because other parts are meant to lie on them.
            if (at != std::string::npos && part.find('/') == std::string::npos && !backdrop) {
                parts.push_back(&element);
            }
        }
        // Keeps the geometry checks from passing on a nearly empty popup: at least four texts and
        // two images have to be visible.
        EXPECT_GT(texts, 3);
        EXPECT_GT(images, 1);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Starting at i + 1 compares a pair once and no part with itself.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const platform::ui::Rect& a = parts[i]->rect;
                const platform::ui::Rect& b = parts[j]->rect;
                // Two rectangles overlap when their spans do on both axes, and one pixel is
                // forgiven. With shared rows, a part ending at x = 100 and another starting at 99
                // pass; starting at 98 fails.
                const bool overlap = a.x < b.XMax() - 1.0f && b.x < a.XMax() - 1.0f &&
                                     a.y < b.YMax() - 1.0f && b.y < a.YMax() - 1.0f;
                EXPECT_FALSE(overlap) << parts[i]->path << " covers " << parts[j]->path;
            }
        }
    }

    platform::device::DeviceInfo device_;
    std::shared_ptr<field::testing::AnySprites> sprites_ = std::make_shared<field::testing::AnySprites>(0.0f);
};

TEST_F(AdPopupsLayoutTest, TheWatchAdPopupFits) {
    using View = watchad::WatchAdRewardProvider;
    auto coins = std::make_shared<field::Coin>();
    coins->SetValue(platform::numeric::BigInteger(1234567));
    // The view gets a raw pointer to the coins. The captured shared_ptr is copied into the state
    // functions, which keeps the coins alive until Check has closed the last popup.
    auto fill = [this, coins](View& view) {
        watchad::WatchAdRewardContainerParams params;
        params.PortraitSprites = sprites_;
        view.Initialize(coins.get(), *sprites_, config::UniversalRewardType::Coin, params);
    };
    // The banner is filled in the first state alone; the other two measure the popup without that
    // step.
    Check<View>("watch ad", {[fill](View& view) {
                                 fill(view);
                                 view.RefreshButtonStates(false, true, false);
                                 ShowVipBanner(view.ContentRoot());
                             },
                             [fill](View& view) {
                                 fill(view);
                                 view.RefreshButtonStates(true, true, true);
                             },
                             [fill](View& view) {
                                 fill(view);
                                 view.RefreshButtonStates(false, false, false);
                             }});
}

TEST_F(AdPopupsLayoutTest, TheDoubledIncomePopupFits) {
    using View = ads::AdsDoubledIncomePopupProvider;
    auto state = [](bool isFree, bool canWatch, bool noAds, bool temporary, bool loaded) {
        // The flags are captured by value, because the returned function runs inside Check, long
        // after the parameters of state have gone.
        return [=](View& view) {
            View::ViewState shown;
            shown.IsFree = isFree;
            shown.CanWatch = canWatch;
            shown.IsNoAdsActive = noAds;
            shown.IsTemporaryNoAdsActive = temporary;
            shown.AdLoaded = loaded;
            shown.RemainingTime = std::chrono::hours(5);
            shown.NextWatchHoursPerAd = std::chrono::hours(3);
            view.UpdateView(shown);
            ShowVipBanner(view.ContentRoot());
        };
    };
    // The position in this list is the state number in a failure trace: 0 ad ready, 1 ad not
    // loaded, 2 free boost, 3 watching not possible, 4 no-ads active, 5 temporary no-ads.
    Check<View>("doubled income",
                {state(false, true, false, false, true), state(false, true, false, false, false),
                 state(true, true, false, false, true), state(false, false, false, false, true),
                 state(false, false, true, false, true), state(false, false, true, true, true)});
}

TEST_F(AdPopupsLayoutTest, TheOfflineIncomePopupsFit) {
    using offlineincome::AbstractOfflineIncomePopupProvider;
    using offlineincome::MainOfflineIncomePopupProvider;
    // Has to be written before Check, which asks for the abstract view type and so depends on this
    // entry to get the main template.
    table_[std::string(AbstractOfflineIncomePopupProvider::ViewType)] =
        std::string(MainOfflineIncomePopupProvider::TemplateKey);
    auto state = [](bool noAds, bool loaded) {
        return [=](MainOfflineIncomePopupProvider& view) {
            view.UpdateView(platform::numeric::BigInteger(123456789), 3 * 3600 + 60);
            view.UpdateViewState(noAds, loaded);
            ShowVipBanner(view.ContentRoot());
        };
    };
    // The second template argument is needed because the states take the main provider, while the
    // popup is requested by its abstract type.
    Check<AbstractOfflineIncomePopupProvider, MainOfflineIncomePopupProvider>(
        "main offline income", {state(false, true), state(false, false), state(true, true)});
    // The same view type now leads to the event template. The first Check has closed its popups,
    // so both runs can share one fixture.
    table_[std::string(AbstractOfflineIncomePopupProvider::ViewType)] =
        std::string(offlineincome::EventOfflineIncomePopupProvider::TemplateKey);
    Check<AbstractOfflineIncomePopupProvider>("event offline income",
                                              {[](AbstractOfflineIncomePopupProvider& view) {
                                                  view.UpdateView(platform::numeric::BigInteger(42), 600);
                                              }});
}

}  // namespace
}  // namespace tobrins::ui::popup
