/*
 * Runs the delayed-rewards, ruby pass and help popups against real controllers whose records live
 * in memory. A test prepares an offer with Offer or RubyPass, which sets up the config, starts the
 * controller and sends the trigger that activates the promotion; Show or ShowRuby then opens the
 * popup over that controller. Payments, flying icons and intro openings go into counters and lists
 * of the fixture instead of real services, and the clock moves only when a test moves it. Tests
 * that loop over cases empty the record first and close the popup at the end, so that each case
 * starts anew.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/PromotionTriggerType.h"
#include "common/ServerTime.h"
#include "common/SpriteProviderComposite.h"
#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimation.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "promotions/PromotionRubyController.h"
#include "promotions/PromotionSegmentationController.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/promotions/DelayedRewardsPromotionContentPanel.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupProvider.h"
#include "ui/popup/promotions/DelayedRewardsPromotionsViewService.h"
#include "ui/popup/promotions/EventJettonsHelpPopupController.h"
#include "ui/popup/promotions/EventJettonsHelpPopupProvider.h"
#include "ui/popup/promotions/GameDelayedRewardsPromotionPopupController.h"
#include "ui/popup/promotions/GameRubyPromotionPopupController.h"
#include "ui/popup/promotions/RubyPromotionInfoPopupController.h"
#include "ui/popup/promotions/RubyPromotionInfoPopupProvider.h"
#include "ui/popup/promotions/RubyPromotionLevelCountEmptyPanelView.h"
#include "ui/popup/promotions/RubyPromotionLevelCountPanelView.h"
#include "ui/popup/promotions/RubyPromotionLevelPanelView.h"
#include "ui/popup/promotions/RubyPromotionPopupProvider.h"
#include "ui/popup/promotions/RubyPromotionRewardEmptyPanelView.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ui::popup::promotions {
namespace {

using config::UniversalRewardType;
using platform::device::ScreenSize;
using tobrins::promotions::DelayedRewardsPromotionContentItemsConfig;
using tobrins::promotions::PromotionDelayedRewardsController;
using Requirement = tobrins::promotions::DelayedRewardsPromotionContentRequirementType;
using PackState = tobrins::promotions::DelayedRewardsPromotionContentState;

// Starting value of the test clock; a fixed number keeps timers and day counts independent of the
// machine's time.
constexpr std::int64_t kDelayedNow = 1'790'000'000;

// The amount stays text, because the controllers' sources turn it into a number later. An empty id
// leaves RewardQueryId as it was built instead of storing an empty string.
config::ContentConfig DelayedPopupLine(UniversalRewardType type, std::string amount, std::string id = {}) {
    config::ContentConfig line;
    line.RewardType = type;
    line.Amount = std::move(amount);
    if (!id.empty()) {
        line.RewardQueryId = std::move(id);
    }
    return line;
}

// The delayed-rewards popup over a real controller of an in-memory record, with the pack's art
// and string table.
class PromotionKindPopupsTest : public testsupport::UiFrameworkTest {
protected:
    // Clock, device, asset loader and sprite source are process-wide and point into this fixture
    // from here on, so whatever is set here has to be cleared in the destructor as well.
    PromotionKindPopupsTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        strings_ = startup::test_support::StringTable(content);
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The source captures its own share of the sprites, so it does not depend on the fixture's
        // pointer.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        testsupport::RegisterPopupView<DelayedRewardsPromotionPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<commonpopups::ConfirmationPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<RubyPromotionInfoPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<RubyPromotionPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<EventJettonsHelpPopupProvider>(templates_, table_);
        // The tests reach the confirmation only by closing an offer and never build its controller
        // themselves, so the factory under popups_ is told how to make one.
        factory_.Register<commonpopups::ConfirmationPopupController>(
            [this] { return std::make_shared<commonpopups::ConfirmationPopupController>(popups_); });

        auto& row = builder_.Add("newbie", tobrins::promotions::PriceType::Real,
                                 tobrins::common::PromotionTriggerType::Level);
        // The fields are filled in before Apply. The 7200 of the timer leaves room for the 100 by
        // which the view service test moves the clock before it buys.
        row.Type = tobrins::promotions::PromotionType::DelayedRewards;
        row.TimerDuration = 7200;
        row.ShowConfirmationPopup = true;
        builder_.Apply();
    }
    ~PromotionKindPopupsTest() override {
        // The popups go first, while the controllers they were opened over still exist. Left to
        // member order, ruby_ would be destroyed before popups_, since it is declared later.
        popups_.Dispose();
        controller_.reset();
        ruby_.reset();
        // The process-wide sources would otherwise keep pointing at members of a fixture that is
        // gone, and the next test in the process would read them.
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // Builds packs with requirements of 1, 2, 3 and so on and gems of 100, 200, 300. Three packs
    // are the usual offer; PanelsFollowTheNumberOfPacks also asks for two and four.
    static std::vector<DelayedRewardsPromotionContentItemsConfig> Packs(std::size_t count) {
        std::vector<DelayedRewardsPromotionContentItemsConfig> packs;
        for (std::size_t index = 0; index < count; ++index) {
            DelayedRewardsPromotionContentItemsConfig pack;
            pack.RequirementType = Requirement::Days;
            pack.RequirementValue = static_cast<std::int32_t>(index) + 1;
            pack.AndroidId = "com.tobrins.newbie_pack";
            pack.BonusText = "300%";
            pack.Items = {DelayedPopupLine(UniversalRewardType::Gem, std::to_string(100 * (index + 1))),
                          DelayedPopupLine(UniversalRewardType::Elixir, "50")};
            // The second pack goes without a chest, so the popup has a panel with one item fewer.
            // Three packs therefore hold 3 + 2 + 3 = 8 items, the total that the payment checks
            // expect in paid_.
            if (index != 1) {
                pack.Items.push_back(DelayedPopupLine(UniversalRewardType::Chest, "1", "golden_chest"));
            }
            packs.push_back(std::move(pack));
        }
        return packs;
    }

    // An activated offer of the packs.
    PromotionDelayedRewardsController& Offer(std::size_t packs) {
        // Assigning over the old entry lets a looping test change the number of packs from case to
        // case.
        configs_.PromotionDelayedRewardsContentConfig.insert_or_assign("newbie_content", Packs(packs));
        PromotionDelayedRewardsController::Sources sources;
        sources.Triggers = triggers_.AsObservable();
        sources.SecondPassed = seconds_.AsObservable();
        sources.EvaluateAmount = [](const std::string& formula) {
            return platform::numeric::BigInteger::Parse(formula);
        };
        // Counts reward items, not packs or calls. The task returned is already complete, so a
        // claim does not wait for the payment and tests can check it right after the press.
        sources.GiveRewards = [this](std::vector<tobrins::promotions::PromotionContentData> items,
                                     std::string) {
            paid_ += items.size();
            return platform::task::Task<>::FromResult();
        };
        // Replaces the controller of an earlier case. A popup controller built over the old one
        // must be dropped before this, which is why the loops reset popupController_.
        controller_ = std::make_unique<PromotionDelayedRewardsController>(
            [](const std::vector<std::string>&) { return false; }, configs_, data_, segmentation_,
            std::move(sources));
        // Initialize comes before the trigger, because a subject does not repeat past events to a
        // late subscriber. The Level trigger matches the one in the config row, and it is what
        // activates the offer.
        controller_->Initialize();
        triggers_.OnNext(
            tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
        return *controller_;
    }

    GameDelayedRewardsPromotionPopupController::Sources PopupSources() {
        GameDelayedRewardsPromotionPopupController::Sources sources;
        sources.SecondPassed = seconds_.AsObservable();
        // One price for every product id, which the buy button's label is compared with.
        sources.PriceText = [](const std::string&) { return std::string("$4.99"); };
        // Chests get a fixed icon and name; other kinds take theirs from the reward type, with
        // empty text where the type has none.
        sources.Look = [](const tobrins::promotions::PromotionContentData& reward) {
            GameDelayedRewardsPromotionPopupController::RewardLook look;
            look.Icon =
                reward.RewardType == UniversalRewardType::Chest
                    ? "chest.small.Golden"
                    : balance::UniversalRewardTypeExtensions::ToIconName(reward.RewardType).value_or("");
            look.RewardText =
                reward.RewardType == UniversalRewardType::Chest
                    ? "ChestNameGolden"
                    : balance::UniversalRewardTypeExtensions::ToName(reward.RewardType).value_or("");
            return look;
        };
        // The explicit int& is essential: the popup controller counts in the fixture's own
        // variable, so the count survives when one controller is replaced by another. Without it
        // the lambda would return a copy.
        sources.ConfirmationShownCount = [this]() -> int& { return confirmations_; };
        return sources;
    }

    // Offer must have run before, since controller_ is dereferenced here. The task is let go and
    // FinishAnimations carries the opening to its end; the result is null when no popup of this
    // type is open.
    DelayedRewardsPromotionPopupProvider* Show() {
        popupController_ = std::make_shared<GameDelayedRewardsPromotionPopupController>(popups_, *controller_,
                                                                                        PopupSources());
        popupController_->Show().Forget();
        FinishAnimations();
        DelayedRewardsPromotionPopupProvider* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }

    // Paths are relative to Content. A part counts as shown only when its parents are active too,
    // and a path that finds nothing counts as hidden.
    static bool Active(DelayedRewardsPromotionPopupProvider& popup, const std::string& path) {
        platform::engine::GameObject* object = popup.Owner().FindChild("Content/" + path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    void SavePicture(const ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        // Pictures are written on request only, and for one width, because the file name does not
        // carry the screen and other widths would overwrite each other.
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        // An ASSERT in a helper leaves only the helper; the test that called it goes on, marked as
        // failed.
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    std::int64_t now_ = kDelayedNow;
    // Kept in the fixture and reached through ConfirmationShownCount, so it stands for a whole run
    // of the game and not for one popup.
    int confirmations_ = 0;
    std::size_t paid_ = 0;
    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    // Declaration order matters from here on: builder_ and segmentation_ take configs_ by
    // reference, and the controllers below use the records and subjects, so each has to come after
    // what it uses.
    tobrins::promotions::PromotionModeConfigs configs_;
    tobrins::promotions::test_support::ConfigBuilder builder_{configs_};
    userdata::DetachedUserDataProxy<tobrins::promotions::DelayedRewardsPromotionData> data_;
    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionSegmentationData> segmentationData_;
    // Its criteria callback accepts everything, so segmentation never holds back an offer.
    tobrins::promotions::PromotionSegmentationController segmentation_{
        segmentationData_, configs_, [](const tobrins::promotions::CriteriaArray&) { return true; }};
    platform::reactive::Subject<tobrins::promotions::PromotionTriggerPair> triggers_;
    platform::reactive::Subject<platform::reactive::Unit> seconds_;
    std::unique_ptr<PromotionDelayedRewardsController> controller_;
    PopupControllerFactory factory_;
    // Declared after factory_, which it is built on, and before the popup controllers that are
    // built on it.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::shared_ptr<GameDelayedRewardsPromotionPopupController> popupController_;

    // A ruby pass of keys 1 to 5 (a free gem and a premium chest each), started at the level index.
    tobrins::promotions::PromotionRubyController& RubyPass(std::int32_t level) {
        // Set before the controller is built, because the sources read the level through this
        // member whenever they are asked.
        rubyLevel_ = level;
        auto& row = builder_.Add("pass", tobrins::promotions::PriceType::Real,
                                 tobrins::common::PromotionTriggerType::Level);
        row.Type = tobrins::promotions::PromotionType::RubyPromotion;
        builder_.Apply();
        tobrins::promotions::RubyPromotionContentItemConfig item;
        item.AndroidId = "com.tobrins.ruby_pass";
        item.BonusText = "x5";
        // The free gem grows with the key, 10 for key 1 up to 50 for key 5, while the premium side
        // holds one chest at every key.
        for (std::int32_t key = 1; key <= 5; ++key) {
            tobrins::promotions::RubyPromotionLevelRewardConfig free;
            free.Reward = DelayedPopupLine(UniversalRewardType::Gem, std::to_string(10 * key));
            tobrins::promotions::RubyPromotionLevelRewardConfig premium;
            premium.IsPremium = true;
            premium.Reward = DelayedPopupLine(UniversalRewardType::Chest, "1", "golden_chest");
            // The free reward stands first in each list; RubyClaimPlaysThenTicksAndPaysOnce relies
            // on this when it reads front() as the free one.
            item.LevelRewards[key] = {free, premium};
        }
        configs_.RubyPromotionContentConfig.insert_or_assign("pass_content", item);
        tobrins::promotions::PromotionRubyController::Sources sources;
        sources.Triggers = triggers_.AsObservable();
        sources.CurrentLevel = [this] { return rubyLevel_; };
        // Called with one reward at a time, so the counter equals the number of rewards paid, and
        // the finished task lets the claim go on at once.
        sources.GiveReward = [this](config::ContentConfig, bool, std::string) {
            ++rubyPaid_;
            return platform::task::Task<>::FromResult();
        };
        ruby_ = std::make_unique<tobrins::promotions::PromotionRubyController>(
            [](const std::vector<std::string>&) { return false; }, configs_, rubyData_, segmentation_,
            std::move(sources));
        // The same order as in Offer: listen first, then the trigger that starts the pass.
        ruby_->Initialize();
        triggers_.OnNext(
            tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
        return *ruby_;
    }

    GameRubyPromotionPopupController::Sources RubySources() {
        GameRubyPromotionPopupController::Sources sources;
        sources.CurrentLevel = [this] { return rubyLevel_; };
        sources.PriceText = [](const std::string&) { return std::string("$6.99"); };
        sources.Look = [](const config::ContentConfig& reward) {
            GameRubyPromotionPopupController::RewardLook look;
            look.Icon =
                reward.RewardType == UniversalRewardType::Chest
                    ? "chest.small.Golden"
                    : balance::UniversalRewardTypeExtensions::ToIconName(reward.RewardType).value_or("");
            // The amount is shown as given, so 10 becomes x10; a reward without one shows a bare
            // x.
            look.Amount = "x" + reward.Amount.value_or("");
            return look;
        };
        sources.Amount = [](const config::ContentConfig& reward) {
            // A reward without an amount counts as 0. std::stod throws on text that does not start
            // with a number, so the configs of these tests use plain numbers.
            return std::stod(reward.Amount.value_or("0"));
        };
        sources.Evaluate = [](const std::string& formula) { return std::stod(formula); };
        // The return type is spelled out so that the caller gets the fixture's config itself; a
        // plain lambda would return a temporary copy.
        sources.RewardValues = [this]() -> const tobrins::promotions::RubyPromotionRewardValuesConfig& {
            return rubyValues_;
        };
        // Counts the requests for the intro instead of opening it, which keeps the info popup from
        // covering the pass under test.
        sources.ShowInfoPopup = [this] { ++infoShown_; };
        // Keeps the kind and drops the position, since the tests ask only which rewards fly.
        sources.FlyIcons = [this](UniversalRewardType kind, platform::engine::Vector3) {
            flown_.push_back(kind);
        };
        // The tooltip test drives this pointer by hand; other tests leave it untouched.
        sources.Pointer = &pointer_;
        return sources;
    }

    // Needs a RubyPass before it. Each call builds a new popup controller over the same pass, so
    // whatever is remembered between two openings must come from the record.
    RubyPromotionPopupProvider* ShowRuby() {
        rubyPopup_ = std::make_shared<GameRubyPromotionPopupController>(popups_, *ruby_, RubySources());
        rubyPopup_->Show().Forget();
        FinishAnimations();
        RubyPromotionPopupProvider* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }

    std::int32_t rubyLevel_ = 0;
    int rubyPaid_ = 0;
    std::vector<UniversalRewardType> flown_;
    platform::input::PointerDevice pointer_;
    int infoShown_ = 0;
    tobrins::promotions::RubyPromotionRewardValuesConfig rubyValues_;
    userdata::DetachedUserDataProxy<tobrins::promotions::RubyPromotionData> rubyData_;
    std::unique_ptr<tobrins::promotions::PromotionRubyController> ruby_;
    std::shared_ptr<GameRubyPromotionPopupController> rubyPopup_;
};

// Two passes over all layout screens, because the purchase swaps parts of the popup: buy button
// and timer go, the purchased text, ticks and claim buttons come.
TEST_F(PromotionKindPopupsTest, ThePopupFitsTheScreensBeforeAndAfterThePurchase) {
    for (const bool bought : {false, true}) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            SCOPED_TRACE(startup::test_support::ScreenName(screen) + (bought ? " bought" : " offered"));
            device_.SetScreenSize(screen);
            // An empty record makes the offer activate anew; otherwise the state of the previous
            // screen would carry over.
            data_.SetReadWrite({});
            PromotionDelayedRewardsController& offer = Offer(3);
            if (bought) {
                ASSERT_TRUE(offer.HandlePurchase("newbie", "newbie_content"));
                // The purchase claims the first pack; unlocking the second by hand puts a claimed,
                // a claimable and a still locked panel into the same layout.
                data_.ReadWrite().CurrentContentData[1].ContentState = PackState::Unlocked;
            }
            DelayedRewardsPromotionPopupProvider* popup = Show();
            ASSERT_NE(popup, nullptr);
            // The skin is applied before the dump, and the frames let the layout and running
            // animations settle, so the dump describes what a player would see at rest.
            ui::common::ViewSkin::Apply(popup->Owner());
            RunFrames(40);
            const platform::json::Value dump =
                startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
            startup::test_support::ExpectInside(dump, screen);
            startup::test_support::ExpectEveryImageHasASprite(dump);
            // strings_ comes from the same content folder as the table the popup was translated
            // with, so the dump's texts can be held against it.
            startup::test_support::ExpectEveryTextResolved(dump, strings_);
            SavePicture(screen, bought ? "delayed-rewards-bought" : "delayed-rewards-offered");
            popups_.CloseAllPopups();
            FinishAnimations();
            // This controller was built over *controller_, which the next Offer replaces, so it
            // has to go first.
            popupController_.reset();
        }
    }
}

// More or fewer packs than panels: the first panels show what there is, the rest are hidden.
TEST_F(PromotionKindPopupsTest, PanelsFollowTheNumberOfPacks) {
    struct Case {
        std::size_t packs;
        std::vector<bool> shown;
        bool mismatchLogged;
    };
    // The popup has three panels. Two packs leave the third hidden and log the mismatch; with
    // four, the last pack has no panel, and no error is expected.
    const std::vector<Case> cases = {
        {2, {true, true, false}, true},
        {3, {true, true, true}, false},
        {4, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.packs) + " packs");
        // Emptied for every case, or the error of the case with two packs would still be found in
        // the later ones.
        log_.Clear();
        data_.SetReadWrite({});
        Offer(c.packs);
        DelayedRewardsPromotionPopupProvider* popup = Show();
        ASSERT_NE(popup, nullptr);
        for (std::size_t index = 0; index < c.shown.size(); ++index) {
            EXPECT_EQ(Active(*popup, "Pack" + std::to_string(index)), c.shown[index]) << "panel " << index;
        }
        EXPECT_EQ(log_.Contains("Mismatch between RewardPanels data and contentPanels count",
                                platform::log::LogLevel::Error),
                  c.mismatchLogged);
        // The middle pack holds two rewards: its third item is hidden.
        EXPECT_FALSE(Active(*popup, "Pack1/Rewards/Reward2"));
        // The counterpart: the first pack does hold a third item, so the same path is active
        // there.
        EXPECT_TRUE(Active(*popup, "Pack0/Rewards/Reward2"));
        popups_.CloseAllPopups();
        FinishAnimations();
        popupController_.reset();
    }
}

// Follows one open popup through its whole life: offered, bought, claimed panel by panel and
// closed by the last claim.
TEST_F(PromotionKindPopupsTest, APurchaseWhileOpenClaimsTheFirstPanelAndHidesTheBuyButtonAndTimer) {
    PromotionDelayedRewardsController& offer = Offer(3);
    DelayedRewardsPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(*popup, "BuyButton"));
    EXPECT_TRUE(Active(*popup, "Timer"));
    EXPECT_FALSE(Active(*popup, "PurchasedText"));
    EXPECT_FALSE(Active(*popup, "Pack0/Tick"));
    const auto* price =
        popup->Owner().FindChild("Content/BuyButton/Label")->GetComponent<tobrins::common::UILocale>();
    EXPECT_EQ(price->LocalizedValue(), "$4.99");

    // Nothing refreshes the popup by hand after this call, so the checks below show that it
    // follows the controller on its own.
    ASSERT_TRUE(offer.HandlePurchase("newbie", "newbie_content"));
    EXPECT_FALSE(Active(*popup, "BuyButton"));
    EXPECT_FALSE(Active(*popup, "Timer"));
    EXPECT_TRUE(Active(*popup, "PurchasedText"));
    EXPECT_TRUE(Active(*popup, "Pack0/Tick"));
    EXPECT_TRUE(Active(*popup, "Pack0/ClaimedText"));
    // The second pack is still locked at this point and offers no button.
    EXPECT_FALSE(Active(*popup, "Pack1/ClaimButton"));

    // The next day's pack unlocks and is claimed from its panel; the last claim closes the popup.
    data_.ReadWrite().CurrentContentData[1].ContentState = PackState::Unlocked;
    data_.ReadWrite().CurrentContentData[2].ContentState = PackState::Unlocked;
    // The two states were written straight into the record, past the controller, so the popup has
    // to be told to read them again.
    popupController_->UpdatePopup();
    ASSERT_TRUE(Active(*popup, "Pack1/ClaimButton"));
    ASSERT_TRUE(
        popup->Panel(1)->Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->Press());
    // The press reaches the record at once; no frames are run in between.
    EXPECT_EQ(data_.ReadOnly().CurrentContentData[1].ContentState, PackState::Claimed);
    EXPECT_TRUE(Active(*popup, "Pack1/Tick"));
    // The last pack is claimed through the panel's background, which must work as a press target
    // like the button on the panel before.
    ASSERT_TRUE(
        popup->Panel(2)->Owner().FindChild("Background")->GetComponent<platform::ui::Button>()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<DelayedRewardsPromotionPopupProvider>());
    // With every pack claimed the promotion itself ends, not only its popup.
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    // 3 items at the purchase, 2 from the second panel and 3 from the third.
    EXPECT_EQ(paid_, 8U);
}

TEST_F(PromotionKindPopupsTest, ClosingAnUnboughtOfferAsksOncePerRun) {
    Offer(3);
    DelayedRewardsPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    // The config row asks for a confirmation and the counter is 0, so this close leads to the
    // question and raises the counter to 1.
    popup->CloseWithConfirmation().Forget();
    FinishAnimations();
    commonpopups::ConfirmationPopupProvider* ask = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(ask));
    EXPECT_EQ(confirmations_, 1);
    // Declined: the offer stays.
    ask->Close();
    FinishAnimations();
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<DelayedRewardsPromotionPopupProvider>());

    // The counter is at 1 now, so the second close goes through without a question, and the last
    // check sees it still at 1.
    popup->CloseWithConfirmation().Forget();
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<DelayedRewardsPromotionPopupProvider>());
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<commonpopups::ConfirmationPopupProvider>());
    EXPECT_EQ(confirmations_, 1);
}

TEST_F(PromotionKindPopupsTest, ClosingTheWoundUpPromotionPaysEverythingLeft) {
    PromotionDelayedRewardsController& offer = Offer(3);
    ASSERT_TRUE(offer.HandlePurchase("newbie", "newbie_content"));
    // Set while the second and third packs are still locked, so what the close pays does not
    // depend on their days having come.
    data_.ReadWrite().ForcedShown = true;
    DelayedRewardsPromotionPopupProvider* popup = Show();
    ASSERT_NE(popup, nullptr);
    // No answer to a question is given here, yet the promotion ends: the close pays what is left
    // on its own.
    popup->CloseWithConfirmation().Forget();
    FinishAnimations();
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    EXPECT_EQ(paid_, 8U) << "the first pack at the purchase, the other two at the close";
}

// When the popup opens by itself, and what opening it marks seen.
TEST_F(PromotionKindPopupsTest, TheViewServiceOpensThePopupAtActivationAfterASkippedAdAndForUnseenPacks) {
    // The controller is built by hand instead of through Offer, because Offer activates at once
    // and the view service has to be listening before that.
    platform::reactive::Subject<platform::reactive::Unit> adSkipped;
    bool onlyHud = false;
    int opened = 0;
    configs_.PromotionDelayedRewardsContentConfig.insert_or_assign("newbie_content", Packs(3));
    PromotionDelayedRewardsController::Sources sources;
    // Only the sources that drive the state are given; this test counts openings, not payments.
    sources.Triggers = triggers_.AsObservable();
    sources.SecondPassed = seconds_.AsObservable();
    controller_ = std::make_unique<PromotionDelayedRewardsController>(
        [](const std::vector<std::string>&) { return false; }, configs_, data_, segmentation_,
        std::move(sources));
    DelayedRewardsPromotionsViewService::Sources view;
    view.AdSkipped = adSkipped.AsObservable();
    // The age that an unbought offer must reach before a skipped ad may open it; the clock steps
    // of 99 and 1 below are chosen around it.
    view.AutoTriggerDelaySeconds = [] { return std::int64_t{100}; };
    // Captured by reference, so the test can close and clear the other windows by flipping one
    // flag.
    view.IsOnlyNotClosableWindowsOpened = [&onlyHud] { return onlyHud; };
    view.NextFrame = [] { return platform::task::NextFrame(); };
    // Counted before the popup opens, so the count can be checked without waiting for animations.
    // The popup is opened by its type alone, without its controller, which is enough for what
    // opening marks as seen.
    view.ShowPopup = [&opened, this] {
        ++opened;
        popups_.ShowPopupOfType<DelayedRewardsPromotionPopupProvider>().Forget();
    };
    DelayedRewardsPromotionsViewService service(*controller_, popups_, std::move(view));
    int viewed = 0;
    service.PromotionViewed().Subscribe([&viewed] { ++viewed; });
    // The service starts before the controller, so that it cannot miss the activation.
    service.Initialize();
    controller_->Initialize();

    triggers_.OnNext(tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
    EXPECT_EQ(opened, 1) << "at activation";
    FinishAnimations();
    // Showing the popup is enough to mark the offer viewed in the record; no press is needed.
    EXPECT_TRUE(data_.ReadOnly().HasBeenViewed);
    EXPECT_EQ(viewed, 1);
    popups_.CloseAllPopups();
    FinishAnimations();
    EXPECT_EQ(viewed, 1) << "only the first show or hide";

    // A skipped ad reopens an unbought offer once it is old enough.
    now_ += 99;
    adSkipped.OnNext();
    EXPECT_EQ(opened, 1);
    // 99 was too early; one more makes 100, and the offer opens at exactly the delay, so the limit
    // is inclusive.
    now_ += 1;
    adSkipped.OnNext();
    EXPECT_EQ(opened, 2);
    popups_.CloseAllPopups();
    FinishAnimations();

    // Bought; a pack unlocked overnight opens the popup once only the HUD is left, and once seen
    // it does not open again for it.
    ASSERT_TRUE(controller_->HandlePurchase("newbie", "newbie_content"));
    // One day after the purchase the pack at index 1 is due, whose requirement is 2; the pack with
    // requirement 1 was handed out at the purchase.
    now_ += 86400;
    onlyHud = false;
    controller_->TryUpdatePromotion(Requirement::Days);
    // The opening is put off, not dropped: it waits frame by frame while another window is open
    // and goes through once the flag below turns true.
    RunFrames(3);
    EXPECT_EQ(opened, 2) << "a window is open";
    onlyHud = true;
    RunFrames(3);
    EXPECT_EQ(opened, 3);
    // Opening the popup marks the unlocked pack itself as seen, apart from the offer's own flag,
    // which was set long before.
    EXPECT_TRUE(data_.ReadOnly().CurrentContentData[1].HasBeenViewed);
    popups_.CloseAllPopups();
    FinishAnimations();
    adSkipped.OnNext();
    RunFrames(3);
    EXPECT_EQ(opened, 3) << "a bought offer is not reopened by an ad, and the seen pack not again";
    // Ends the subscriptions while everything they capture still exists; viewed is declared after
    // the service and so would be destroyed before it.
    service.Dispose();
}

TEST_F(PromotionKindPopupsTest, TheRubyPassPopupFitsTheScreensAndShowsItsIntroOnce) {
    for (const bool bought : {false, true}) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            SCOPED_TRACE(startup::test_support::ScreenName(screen) + (bought ? " bought" : " offered"));
            device_.SetScreenSize(screen);
            // Also clears the InfoShown flag, which is why the intro is expected again on every
            // screen.
            rubyData_.SetReadWrite({});
            // Level index 2 reaches keys 1 and 2 of 5, so open and dark rows are laid out
            // together.
            tobrins::promotions::PromotionRubyController& pass = RubyPass(2);
            if (bought) {
                ASSERT_TRUE(pass.HandlePurchase("pass", "pass_content"));
                // Claims the free reward of key 1, so a ticked side is part of the checked layout.
                pass.TryClaimContent(1, false).Forget();
            }
            // The counter belongs to the fixture and still holds the request of the previous
            // screen.
            infoShown_ = 0;
            RubyPromotionPopupProvider* popup = ShowRuby();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->RowCount(), 5U);
            EXPECT_EQ(infoShown_, 1) << "the first opening of a new pass";
            EXPECT_TRUE(rubyData_.ReadOnly().InfoShown);
            EXPECT_TRUE(rubyData_.ReadOnly().HasBeenViewed);
            ui::common::ViewSkin::Apply(popup->Owner());
            RunFrames(40);
            const platform::json::Value dump =
                startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
            startup::test_support::ExpectInside(dump, screen);
            startup::test_support::ExpectEveryImageHasASprite(dump);
            startup::test_support::ExpectEveryTextResolved(dump, strings_);
            SavePicture(screen, bought ? "ruby-pass-bought" : "ruby-pass-offered");
            popups_.CloseAllPopups();
            FinishAnimations();
            // A new popup controller over the same record: the intro stays away because of the
            // stored flag, not because a controller remembers it.
            ShowRuby();
            EXPECT_EQ(infoShown_, 1) << "not again";
            popups_.CloseAllPopups();
            FinishAnimations();
            // Dropped before the next RubyPass replaces the pass it was built over.
            rubyPopup_.reset();
        }
    }
}

// Level index 2: keys up to 2 are reached. What a press on each side of a row does.
TEST_F(PromotionKindPopupsTest, RubyClaimPressesClaimOrSayWhyNot) {
    struct Case {
        std::int32_t key;
        bool premium;
        bool bought;
        const char* tooltip;  // nullptr: claimed
    };
    // With level index 2, key 4 is out of reach and key 2 is not. Key 4 premium without a purchase
    // lacks both things and gets the combined text; once bought, only the level is missing and the
    // text changes to that of the free side.
    const std::vector<Case> cases = {
        {1, false, false, nullptr},
        {4, false, false, GameRubyPromotionPopupController::LockedByLevelTooltipToken},
        {4, true, false, GameRubyPromotionPopupController::LockedByLevelAndBuyPremiumTooltipToken},
        {2, true, false, GameRubyPromotionPopupController::BuyPremiumTooltipToken},
        {2, true, true, nullptr},
        {4, true, true, GameRubyPromotionPopupController::LockedByLevelTooltipToken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + (c.premium ? " premium" : " free") +
                     (c.bought ? " bought" : ""));
        rubyData_.SetReadWrite({});
        tobrins::promotions::PromotionRubyController& pass = RubyPass(2);
        if (c.bought) {
            ASSERT_TRUE(pass.HandlePurchase("pass", "pass_content"));
        }
        // Zeroed after the setup, so that only the press below is counted.
        rubyPaid_ = 0;
        RubyPromotionPopupProvider* popup = ShowRuby();
        ASSERT_NE(popup, nullptr);
        platform::engine::GameObject* claim = popup->Row(c.key)->Owner().FindChild(
            std::string(c.premium ? "Premium" : "Free") + "/ClaimButton");
        ASSERT_NE(claim, nullptr);
        // The press must be accepted in every case, the locked ones included: the button stays
        // pressable so that it can explain why nothing is claimed.
        ASSERT_TRUE(claim->GetComponent<platform::ui::Button>()->Press());
        platform::engine::GameObject* tooltip = popup->Owner().FindChild("Content/Tooltip");
        if (c.tooltip == nullptr) {
            EXPECT_EQ(rubyPaid_, 1);
            EXPECT_FALSE(tooltip->ActiveSelf());
            // The tick waits for the claim animation, so the test lets enough frames pass before
            // it looks.
            RunFrames(160);
            EXPECT_TRUE(popup->Row(c.key)
                            ->Owner()
                            .FindChild(std::string(c.premium ? "Premium" : "Free") + "/Tick")
                            ->ActiveSelf());
        } else {
            EXPECT_EQ(rubyPaid_, 0);
            EXPECT_TRUE(tooltip->ActiveSelf());
            // Compares the token and not the translated text, so the check does not depend on the
            // wording in the string table.
            EXPECT_EQ(tooltip->FindChild("Text")->GetComponent<tobrins::common::UILocale>()->Token,
                      c.tooltip);
        }
        popups_.CloseAllPopups();
        FinishAnimations();
        rubyPopup_.reset();
    }
}

// Keys 1 to 5 at a table of level indexes: the level column fills down to the reached keys, its end
// cap once every key is reached, the border after the last row stays dark while one is ahead, and
// the level column stands where the reward column is scrolled.
TEST_F(PromotionKindPopupsTest, RubyColumnsFollowTheReachedLevels) {
    struct Case {
        std::int32_t level;
        bool claimAll;
        std::size_t scrollTarget;
    };
    // Index 0 reaches nothing, 2 reaches keys 1 and 2, and 5 reaches all. The scroll target is a
    // row index counted from 0: row 0 holds the first claimable reward or is simply the start, and
    // with everything claimed the target is 4, the last of five rows.
    const std::vector<Case> cases{{0, false, 0}, {2, false, 0}, {5, false, 0}, {5, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.level) + (c.claimAll ? " all claimed" : ""));
        rubyData_.SetReadWrite({});
        tobrins::promotions::PromotionRubyController& pass = RubyPass(c.level);
        if (c.claimAll) {
            ASSERT_TRUE(pass.HandlePurchase("pass", "pass_content"));
            for (std::int32_t key = 1; key <= 5; ++key) {
                // The flag picks the side, so each key is claimed once as free and once as
                // premium; the purchase above has to come first for the premium claims.
                pass.TryClaimContent(key, false).Forget();
                pass.TryClaimContent(key, true).Forget();
            }
        }
        RubyPromotionPopupProvider* popup = ShowRuby();
        ASSERT_NE(popup, nullptr);
        for (std::int32_t key = 1; key <= 5; ++key) {
            SCOPED_TRACE("key " + std::to_string(key));
            const bool reached = key <= c.level;
            RubyPromotionLevelCountPanelView* level = popup->LevelRow(key);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(
                level->Owner().FindChild("Text")->GetComponent<tobrins::common::UILocale>()->LocalizedValue(),
                std::to_string(key));
            EXPECT_EQ(level->Owner().FindChild("CentralCircle")->ActiveSelf(), reached);
            EXPECT_EQ(level->Owner().FindChild("VerticalBar")->ActiveSelf(), reached);
            EXPECT_EQ(popup->Row(key)->Owner().FindChild("DarkOverlay")->ActiveSelf(), !reached);
            // The separator belongs to the first key not reached: key 1 at index 0 and key 3 at
            // index 2. At index 5 it would be key 6, so no row has it.
            EXPECT_EQ(popup->Row(key)->Owner().FindChild("Separator")->ActiveSelf(), key == c.level + 1);
            // Level and reward rows sit in separate columns, so equal heights are what keeps a
            // number beside its reward.
            EXPECT_EQ(platform::ui::RectTransform::Of(level->Owner()).AnchoredPosition().y,
                      platform::ui::RectTransform::Of(popup->Row(key)->Owner()).AnchoredPosition().y);
        }
        ASSERT_NE(popup->EndCap(), nullptr);
        ASSERT_NE(popup->Border(), nullptr);
        // End cap and border are opposites: at index 5 the cap is filled and the overlay gone,
        // below that it is the other way round.
        EXPECT_EQ(popup->EndCap()->Owner().FindChild("VerticalBar")->ActiveSelf(), c.level >= 5);
        EXPECT_EQ(popup->Border()->Owner().FindChild("Overlay")->ActiveSelf(), c.level < 5);
        EXPECT_EQ(popup->ScrollTarget(), c.scrollTarget);
        platform::engine::GameObject* rows = popup->Owner().FindChild("Content/Scroll/Viewport/Rows");
        platform::engine::GameObject* levels = popup->Owner().FindChild("Content/Scroll/Viewport/Levels");
        // The columns as a whole must agree too, since a scroll moves the rows and the levels have
        // to follow; the case with target 4 is the one aimed at the far end.
        EXPECT_EQ(platform::ui::RectTransform::Of(*levels).AnchoredPosition().y,
                  platform::ui::RectTransform::Of(*rows).AnchoredPosition().y);
        popups_.CloseAllPopups();
        FinishAnimations();
        rubyPopup_.reset();
    }
}

// A claimed gem flies from its side at once and the side plays its claim; the tick comes when the
// claim has played, a second press meanwhile pays nothing, a chest flies nothing, and a popup
// closed while a claim plays leaves nothing behind.
TEST_F(PromotionKindPopupsTest, RubyClaimPlaysThenTicksAndPaysOnce) {
    tobrins::promotions::PromotionRubyController& pass = RubyPass(2);
    // Bought before the popup opens, so both sides of the reached rows can be claimed.
    ASSERT_TRUE(pass.HandlePurchase("pass", "pass_content"));
    RubyPromotionPopupProvider* popup = ShowRuby();
    ASSERT_NE(popup, nullptr);
    RubyPromotionLevelPanelView* row = popup->Row(1);
    platform::engine::GameObject* claim = row->Owner().FindChild("Free/ClaimButton");
    platform::engine::GameObject* tick = row->Owner().FindChild("Free/Tick");
    EXPECT_TRUE(row->IsReadyToGet(false));
    ASSERT_TRUE(claim->GetComponent<platform::ui::Button>()->Press());
    // Payment and flight are checked before a single frame runs: both belong to the press, not to
    // the end of the animation.
    EXPECT_EQ(rubyPaid_, 1);
    EXPECT_EQ(flown_, std::vector<UniversalRewardType>{UniversalRewardType::Gem});
    // The side stops counting as claimable right away, while its button is still visible, which is
    // what the second press below tries.
    EXPECT_FALSE(row->IsReadyToGet(false));
    EXPECT_FALSE(row->Owner().FindChild("Free/Outline")->ActiveSelf());
    EXPECT_EQ(row->Owner().FindChild("Free")->GetComponent<platform::ui::UiAnimation>()->CurrentClip(),
              RubyPromotionLevelPanelView::GetParameter);
    EXPECT_FALSE(tick->ActiveSelf()) << "the claim plays first";
    RunFrames(20);
    EXPECT_FALSE(tick->ActiveSelf());
    // Whether this press is accepted is left open; what counts is that the payment stays at 1.
    claim->GetComponent<platform::ui::Button>()->Press();
    EXPECT_EQ(rubyPaid_, 1) << "a claimed reward is not paid again";
    // 20 + 140 = 160 frames since the claim, the same span that the press test waits for its tick.
    RunFrames(140);
    EXPECT_TRUE(tick->ActiveSelf());
    EXPECT_FALSE(claim->ActiveInHierarchy());
    EXPECT_FALSE(claim->GetComponent<platform::ui::Button>()->IsInteractable());

    // The premium side of the same row is claimed on its own; the finished free side does not
    // block it.
    ASSERT_TRUE(row->Owner().FindChild("Premium/ClaimButton")->GetComponent<platform::ui::Button>()->Press());
    EXPECT_EQ(rubyPaid_, 2);
    EXPECT_EQ(flown_.size(), 1U) << "a chest shows its own popup, no flying icons";

    ASSERT_TRUE(
        popup->Row(2)->Owner().FindChild("Free/ClaimButton")->GetComponent<platform::ui::Button>()->Press());
    EXPECT_EQ(rubyPaid_, 3);
    // Closed straight after the claim on row 2, so its animation has had no frames to finish in.
    popups_.CloseAllPopups();
    FinishAnimations();
    // Runs past the time at which the tick would have come, so anything still waiting on the
    // closed popup would fire now.
    RunFrames(160);
    // The claim is stored even though its animation was cut short. front() is the free reward, the
    // first of the pair set up for each key.
    EXPECT_EQ(rubyData_.ReadOnly().LevelRewards.at(2).front().State,
              tobrins::promotions::RubyPromotionRewardState::Claimed);
}

// The tooltip stays while the primary pointer presses inside it and goes on a press outside; other
// buttons do not close it, and a later tooltip replaces the earlier watch.
TEST_F(PromotionKindPopupsTest, RubyTooltipClosesOnAPressOutsideIt) {
    RubyPass(2);
    RubyPromotionPopupProvider* popup = ShowRuby();
    ASSERT_NE(popup, nullptr);
    const auto press = [](std::int32_t key, bool premium, RubyPromotionPopupProvider& open) {
        open.Row(key)
            ->Owner()
            .FindChild(std::string(premium ? "Premium" : "Free") + "/ClaimButton")
            ->GetComponent<platform::ui::Button>()
            ->Press();
    };
    platform::engine::GameObject* tooltip = popup->Owner().FindChild("Content/Tooltip");
    // The area is read anew at each call, because the tooltip may stand elsewhere the next time it
    // is shown.
    const auto centre = [tooltip] {
        const platform::ui::Rect area = platform::ui::RectTransform::Of(*tooltip).ScreenRect();
        return platform::ui::Vector2{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    };
    const auto outside = [tooltip] {
        const platform::ui::Rect area = platform::ui::RectTransform::Of(*tooltip).ScreenRect();
        // 20 units past the right edge and 20 below the lower y bound, so the point lies outside
        // on both axes.
        return platform::ui::Vector2{area.x + area.width + 20.0f, area.y - 20.0f};
    };
    // The press is the part under test; the release makes the next Down a new press.
    const auto tap = [this](platform::ui::Vector2 at, platform::ui::PointerButton button) {
        pointer_.Down(at, 0, button);
        pointer_.Up(at);
    };

    press(4, false, *popup);
    ASSERT_TRUE(popup->IsTooltipShown());
    tap(centre(), platform::ui::PointerButton::Left);
    EXPECT_TRUE(popup->IsTooltipShown()) << "a press inside keeps it";
    tap(outside(), platform::ui::PointerButton::Right);
    EXPECT_TRUE(popup->IsTooltipShown()) << "only the primary button closes it";
    tap(outside(), platform::ui::PointerButton::Left);
    EXPECT_FALSE(popup->IsTooltipShown());

    press(4, false, *popup);
    // The second tooltip opens with no tap in between, so the watch of the first is still running
    // when it is replaced.
    press(2, true, *popup);
    ASSERT_TRUE(popup->IsTooltipShown());
    EXPECT_EQ(tooltip->FindChild("Text")->GetComponent<tobrins::common::UILocale>()->Token,
              GameRubyPromotionPopupController::BuyPremiumTooltipToken);
    // A watch left over from the first tooltip could still close this one; a press inside must
    // not.
    tap(centre(), platform::ui::PointerButton::Left);
    EXPECT_TRUE(popup->IsTooltipShown());
    tap(outside(), platform::ui::PointerButton::Left);
    EXPECT_FALSE(popup->IsTooltipShown());

    press(5, false, *popup);
    ASSERT_TRUE(popup->IsTooltipShown());
    // Taken while the tooltip exists, because the helper reads its rectangle.
    const platform::ui::Vector2 away = outside();
    popups_.CloseAllPopups();
    FinishAnimations();
    // Nothing is asserted after this: the tap only has to pass without reaching into the closed
    // popup.
    tap(away, platform::ui::PointerButton::Left);
}

TEST_F(PromotionKindPopupsTest, RubyPurchaseWhileOpenUnlocksThePremiumSidesAndTheScrollFindsTheClaimable) {
    tobrins::promotions::PromotionRubyController& pass = RubyPass(2);
    RubyPromotionPopupProvider* popup = ShowRuby();
    ASSERT_NE(popup, nullptr);
    // Scroll targets count rows from 0 while Row takes keys from 1, so target 0 is the row of key
    // 1.
    EXPECT_EQ(popup->ScrollTarget(), 0U) << "the first claimable free reward";
    EXPECT_TRUE(popup->Row(3)->Owner().FindChild("Separator")->ActiveSelf()) << "the first key not reached";
    EXPECT_FALSE(popup->Row(2)->Owner().FindChild("DarkOverlay")->ActiveSelf());
    EXPECT_TRUE(popup->Row(4)->Owner().FindChild("DarkOverlay")->ActiveSelf());
    EXPECT_TRUE(popup->Row(2)->Owner().FindChild("Premium/Lock")->ActiveSelf());
    EXPECT_FALSE(popup->Row(2)->Owner().FindChild("Premium/Outline")->ActiveSelf());
    // Bought with the popup open; the checks that follow run without a refresh by hand.
    ASSERT_TRUE(pass.HandlePurchase("pass", "pass_content"));
    EXPECT_FALSE(popup->Owner().FindChild("Content/BuyButton")->ActiveSelf());
    EXPECT_TRUE(popup->Owner().FindChild("Content/PremiumPurchased")->ActiveSelf());
    EXPECT_TRUE(popup->Row(2)->Owner().FindChild("Premium/Outline")->ActiveSelf());
    // Ready needs both the purchase and the level: key 2 has them, key 4 has only the purchase.
    EXPECT_TRUE(popup->Row(2)->IsReadyToGet(true));
    EXPECT_FALSE(popup->Row(4)->IsReadyToGet(true)) << "not reached yet";
    EXPECT_TRUE(popup->Row(4)->Owner().FindChild("Premium/Lock")->ActiveSelf()) << "the lock opens first";
    EXPECT_EQ(popup->Row(4)
                  ->Owner()
                  .FindChild("Premium/Lock")
                  ->GetComponent<platform::ui::UiAnimation>()
                  ->CurrentClip(),
              RubyPromotionLevelPanelView::UnlockParameter);
    RunFrames(60);
    // All five locks are gone, also on the keys not reached. The lock stands for the purchase
    // alone; the level is shown by the dark overlay.
    for (std::int32_t key = 1; key <= 5; ++key) {
        EXPECT_FALSE(popup->Row(key)->Owner().FindChild("Premium/Lock")->ActiveSelf()) << key;
    }
    popups_.CloseAllPopups();
    FinishAnimations();

    // Free rewards of the reached keys claimed: the first claimable premium one.
    pass.TryClaimContent(1, false).Forget();
    pass.TryClaimContent(2, false).Forget();
    popup = ShowRuby();
    // Key 1 again, now for its premium chest: the free rewards of keys 1 and 2 are taken and key 3
    // is not reached.
    EXPECT_EQ(popup->ScrollTarget(), 0U);
    popups_.CloseAllPopups();
    FinishAnimations();
}

TEST_F(PromotionKindPopupsTest, RubyPremiumValueAddsWeightsTimesAmountsRoundedUp) {
    tobrins::promotions::RubyPromotionRewardValueConfig chest;
    chest.Reward.RewardType = UniversalRewardType::Chest;
    chest.Reward.RewardQueryId = "golden_chest";
    // Kept as text like a formula; the Evaluate source turns it into a number.
    chest.Value = "24.04";
    // Only golden chests have a value here, so a premium reward of another kind finds none.
    rubyValues_.RewardValues = {chest};
    tobrins::promotions::RubyPromotionLevelRewards rewards;
    for (std::int32_t key = 1; key <= 5; ++key) {
        // The first field marks the premium side. Every reward is still locked by level, so the
        // sum covers the whole pass and not only what can be claimed already.
        rewards[key] = {{true, DelayedPopupLine(UniversalRewardType::Chest, "1", "golden_chest"),
                         tobrins::promotions::RubyPromotionRewardState::LevelLocked},
                        {false, DelayedPopupLine(UniversalRewardType::Gem, "1000"),
                         tobrins::promotions::RubyPromotionRewardState::LevelLocked}};
    }
    // 5 x 24.04 = 120.2; the free gems do not count.
    EXPECT_EQ(GameRubyPromotionPopupController::GetPremiumRewardsValue(rewards, RubySources()), "121");
    // A kind without a value config counts 0, logged.
    rewards[6] = {{true, DelayedPopupLine(UniversalRewardType::Elixir, "50"),
                   tobrins::promotions::RubyPromotionRewardState::LevelLocked}};
    // 120.2 + 0 is still rounded up to 121, so the missing value neither stops the sum nor changes
    // it.
    EXPECT_EQ(GameRubyPromotionPopupController::GetPremiumRewardsValue(rewards, RubySources()), "121");
    EXPECT_TRUE(log_.Contains("No reward value config for rewardType", platform::log::LogLevel::Error));
}

// The two help popups open through their controllers, reveal their pictures and fit every screen.
TEST_F(PromotionKindPopupsTest, TheHelpPopupsFitTheScreens) {
    // The last argument serves only to name the provider type; the pointer is null and is never
    // read. The opener is passed as a callable, so that the popup opens once for each screen,
    // after the screen size is set.
    const auto check = [this](const char* name, auto open, auto* kind) {
        using Provider = std::remove_pointer_t<decltype(kind)>;
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            SCOPED_TRACE(std::string(name) + " at " + startup::test_support::ScreenName(screen));
            device_.SetScreenSize(screen);
            open().Forget();
            FinishAnimations();
            Provider* popup = nullptr;
            ASSERT_TRUE(popups_.TryGetPopupOfType(popup));
            // The root of the pictures must be set before the layout is examined.
            ASSERT_NE(popup->InfoRoot(), nullptr);
            ui::common::ViewSkin::Apply(popup->Owner());
            RunFrames(40);
            const platform::json::Value dump =
                startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
            startup::test_support::ExpectInside(dump, screen);
            startup::test_support::ExpectEveryImageHasASprite(dump);
            startup::test_support::ExpectEveryTextResolved(dump, strings_);
            SavePicture(screen, name);
            // Closed for every screen, so the next round finds its own popup and not one laid out
            // for the previous size.
            popups_.CloseAllPopups();
            FinishAnimations();
        }
    };
    // One controller serves all screens, so opening it again after a close is exercised as well.
    RubyPromotionInfoPopupController ruby(popups_);
    check(
        "ruby-info", [&ruby] { return ruby.Show(); }, static_cast<RubyPromotionInfoPopupProvider*>(nullptr));
    EventJettonsHelpPopupController jettons(popups_);
    check(
        "jettons-help", [&jettons] { return jettons.Show(); },
        static_cast<EventJettonsHelpPopupProvider*>(nullptr));
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
