/*
 * Fires the HUD's click subjects and checks which window, popup or service each one reaches. The
 * fixture registers recording controllers and services that append a line to one shared log, and
 * GameHudInteractions, wired to them through MakeServices, turns a click on hud_ into one of those
 * calls. Calls() returns the log and empties it, so an expectation covers what happened since the
 * previous read. Where a window must really be open, Open() shows it through windows_ directly and
 * leaves the log untouched. The last tests cover locked buttons, click proxies and the piggy
 * bank's delayed popup.
 */
#include "ui/window/gamehud/GameHudInteractions.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OfferwallFacade.h"
#include "adventure/AdventureService.h"
#include "common/UILocale.h"
#include "config/GiftConfig.h"
#include "events/EventsService.h"
#include "meta/MetaModeConfigs.h"
#include "meta/cones/ConesUiService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "promotions/IActivePromotions.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionMultiContentController.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/balloons/AdvancedBalloon.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/balloons/BalloonViewTemplates.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/ads/IAdsDoubledIncomePopupController.h"
#include "ui/popup/dailytasks/DailyTasksPopupController.h"
#include "ui/popup/events/IExitEventPopupController.h"
#include "ui/popup/gifts/GiftPopupController.h"
#include "ui/popup/jettonsshop/JettonsShopPopupController.h"
#include "ui/popup/mail/MailPopupController.h"
#include "ui/popup/piggybank/PiggyBankPopupController.h"
#include "ui/popup/promotions/ChainPromotionPopupController.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupController.h"
#include "ui/popup/promotions/MultiContentPromotionPopupController.h"
#include "ui/popup/promotions/RubyPromotionPopupController.h"
#include "ui/popup/settings/ISettingsPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/cards/CardWindowController.h"
#include "ui/window/cards/CardWindowProvider.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/events/IEventPresentationWindowController.h"
#include "ui/window/events/IEventRatingWindowController.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/HudButtonClickProxy.h"
#include "ui/window/gamehud/HudButtonLockedClickProxy.h"
#include "ui/window/gamehud/PiggyBankHudViewProxy.h"
#include "ui/window/magiclevel/MagicLevelWindowController.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "ui/window/minigames/IMiniGameWindowController.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"
#include "ui/window/wheel/WheelWindowController.h"

namespace tobrins::ui::window::gamehud {
namespace {

using platform::engine::GameObject;

// Every window, popup and service call the clicks led to, in order, with their arguments.
struct RoutingLog {
    std::vector<std::string> calls;
};

// Any source other than the two named ones is written as Unknown, so that word in an expected line
// covers all the rest.
std::string RoutingArgument(WindowSource source) {
    return source == WindowSource::HudBottom ? "HudBottom"
           : source == WindowSource::HudTop  ? "HudTop"
                                             : "Unknown";
}
// The overloads have to match the argument types exactly. Without the GameObject overload below,
// for instance, a pointer would convert to bool and be logged as true or false.
std::string RoutingArgument(bool value) {
    return value ? "true" : "false";
}
std::string RoutingArgument(int value) {
    return std::to_string(value);
}
std::string RoutingArgument(const std::string& value) {
    return value;
}
std::string RoutingArgument(GameObject* view) {
    return view != nullptr ? "view" : "none";
}
// The value is not looked at: the word Hud in a gift line shows that a source was passed, not
// which one.
std::string RoutingArgument(popup::gifts::OpeningSourceType) {
    return "Hud";
}

// Records a call to Show in place of opening anything. Args must repeat the parameter types of the
// interface's Show exactly, references included, or the override does not compile; the gift popup
// is therefore registered with const std::string& and not std::string.
template <typename Interface, typename... Args>
class RoutingController final : public Interface {
public:
    RoutingController(RoutingLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    platform::task::Task<> Show(Args... args) override {
        // The fold appends the arguments from left to right, a space before each. With the name
        // "presentation" and the arguments true, 0 and HudBottom the line becomes "presentation
        // true 0 HudBottom"; without arguments it is the bare name.
        std::string call = name_;
        ((call += " " + RoutingArgument(args)), ...);
        log_.calls.push_back(call);
        return platform::task::Task<>::FromResult();
    }

private:
    RoutingLog& log_;
    std::string name_;
};

// Written out because the shop's interface has ScrollToType to implement besides Show, which the
// template above does not cover.
class RoutingShop final : public shop::ShopWindowController {
public:
    explicit RoutingShop(RoutingLog& log) : log_(log) {}
    platform::task::Task<> Show(WindowSource source, GameObject* callingView) override {
        log_.calls.push_back("shop " + RoutingArgument(source) + " " + RoutingArgument(callingView));
        return platform::task::Task<>::FromResult();
    }
    void ScrollToType(tobrins::shop::ShopCategoryType) override {}

private:
    RoutingLog& log_;
};

class RoutingCones final : public tobrins::meta::cones::ConesUiService {
public:
    explicit RoutingCones(RoutingLog& log) : log_(log) {}
    platform::task::Task<> ShowRewardsPopup() override {
        log_.calls.push_back("cones");
        return platform::task::Task<>::FromResult();
    }

private:
    RoutingLog& log_;
};

class RoutingOfferwall final : public tobrins::ads::OfferwallFacade {
public:
    explicit RoutingOfferwall(RoutingLog& log) : log_(log) {}
    void Show() override { log_.calls.push_back("offerwall"); }

private:
    RoutingLog& log_;
};

class RoutingAdventure final : public tobrins::adventure::AdventureService {
public:
    explicit RoutingAdventure(RoutingLog& log) : log_(log) {}
    void RunAdventureMode() override { log_.calls.push_back("adventure"); }

private:
    RoutingLog& log_;
};

// Knows two ids. "megaGift" is also a key of the gift configuration, which lets a test see which
// kind is asked first.
class RoutingMegaPromotions final : public tobrins::promotions::MegaPromotionsController {
public:
    bool IsActiveMegaPromotion(const std::string& id) const override {
        return id == "mega" || id == "megaGift";
    }
};
class RoutingMegaPromotionsView final : public tobrins::promotions::MegaPromotionsViewService {
public:
    explicit RoutingMegaPromotionsView(RoutingLog& log) : log_(log) {}
    void ShowMegaPromotionPopup(const std::string& id,
                                tobrins::promotions::MegaPromotionOpenSource) override {
        log_.calls.push_back("mega " + id);
    }

private:
    RoutingLog& log_;
};
// Recognises "standard" alone and reports no banner offers, so the other ids fall through to the
// next kind.
class RoutingPromotions final : public tobrins::promotions::IActivePromotions {
public:
    tobrins::platform::reactive::Observable<tobrins::platform::reactive::Unit> DataChanged() const override {
        return {};
    }
    bool TryGetActiveTemporaryNoAdsForBannersView(std::string&) const override { return false; }
    bool TryGetActivePermanentNoAdsForBannersView(std::string&) const override { return false; }
    bool IsActiveSpecialOrStandardPromotion(const std::string& id) const override { return id == "standard"; }
};
class RoutingPromotionsView final : public tobrins::promotions::IPromotionsViewService {
public:
    explicit RoutingPromotionsView(RoutingLog& log) : log_(log) {}
    // The caller's name goes into the log because the route passes a fixed one; the last argument
    // is left out.
    void ShowPromotionPopup(const std::string& id, std::string_view caller, std::string_view) override {
        log_.calls.push_back("promotion " + id + " " + std::string(caller));
    }

private:
    RoutingLog& log_;
};
class RoutingMultiContent final : public tobrins::promotions::PromotionMultiContentController {
public:
    std::string PromotionId() const override { return "multi"; }
    bool IsPromotionActive() const override { return active; }
    // Cleared by a test to end the offer while its id stays the same.
    bool active = true;
};

// The events service takes no subclass; one without a calendar stays in the main game.
using RoutingEvents = tobrins::events::EventsService;

class RoutingPiggyBank final : public tobrins::meta::piggybank::PiggyBankService {
public:
    using PiggyBankService::NotifyFilledSendMessage;
};

// The HUD's interface with interactions wired to recording controllers of every window and popup,
// and the windows a click may find open.
class GameHudInteractionsTest : public testsupport::UiFrameworkTest {
protected:
    GameHudInteractionsTest() {
        // The {0} slot of the second text takes the unlock level: level 10 gives "Available at
        // level 10", which the locked button's test expects.
        InitTable("key;en\nSimpleText;{0}\nGameHudWindow_AvailableAfterLevelingUp;Available at level {0}\n",
                  "en");
        // These five views can really be opened by a test, which is how the check for an already
        // open window is exercised.
        OpenableWindow<shop::ShopWindowProvider>("ShopWindow");
        OpenableWindow<cards::CardWindowProvider>("CardWindow");
        OpenableWindow<magiclevel::MagicLevelWindowProvider>("MagicLevelWindow");
        OpenableWindow<window::events::EventRatingWindowProvider>("EventRatingWindow");
        OpenableWindow<window::events::EventPresentationWindow>("EventPresentationWindow");
        windowFactory_.Register<shop::ShopWindowController>(
            [this] { return std::make_shared<RoutingShop>(log_); });
        // The name given here is the first word of the logged line, so the expected strings in the
        // tests depend on it.
        Window<cards::CardWindowController, WindowSource>("cards");
        Window<magiclevel::MagicLevelWindowController>("magic");
        Window<wheel::WheelWindowController, WindowSource>("wheel");
        Window<minigames::IMiniGameWindowController>("minigames");
        Window<window::events::IEventRatingWindowController, bool>("rating");
        Window<window::events::IEventPresentationWindowController, bool, int, WindowSource>("presentation");
        Popup<popup::mail::MailPopupController>("mail");
        Popup<popup::settings::ISettingsPopupController>("settings");
        Popup<popup::promotions::ChainPromotionPopupController>("chain");
        Popup<popup::promotions::DelayedRewardsPromotionPopupController>("delayed");
        Popup<popup::promotions::RubyPromotionPopupController>("ruby");
        Popup<popup::promotions::MultiContentPromotionPopupController>("multi");
        Popup<popup::dailytasks::DailyTasksPopupController>("dailytasks");
        Popup<popup::piggybank::PiggyBankPopupController>("piggybank");
        Popup<popup::jettonsshop::JettonsShopPopupController>("jettons");
        Popup<popup::events::IExitEventPopupController>("exitevent");
        Popup<popup::ads::IAdsDoubledIncomePopupController>("doubleincome");
        Popup<popup::gifts::GiftPopupController, const std::string&, popup::gifts::OpeningSourceType>("gift");
        // An id is recognised by its key, so default-constructed configs are enough.
        configs_.GiftConfig.insert_or_assign("gift7", tobrins::config::GiftConfig{});
        configs_.GiftConfig.insert_or_assign("megaGift", tobrins::config::GiftConfig{});
        windows_.Initialize();
        // The interactions subscribe to the subjects of hud_ here; a click fired earlier would be
        // lost.
        interactions_.Initialize();
    }
    ~GameHudInteractionsTest() override {
        // The listeners go first, so that no click can reach the popups or windows once those are
        // disposed.
        interactions_.Dispose();
        popups_.Dispose();
        windows_.Dispose();
    }

    template <typename View>
    void OpenableWindow(const std::string& key) {
        // Two entries are needed to open a view: the template under its key, and the table row
        // that leads from the view's type to that key. The template adds just the bare view
        // component to the root.
        templates_.Register(key, [](GameObject& root) { root.AddComponent<View>(); });
        table_[std::string(View::ViewType)] = key;
    }
    template <typename Interface, typename... Args>
    void Window(const std::string& name) {
        // The name is captured by copy because the factory runs long after this call has returned.
        // A new controller is made for each request, but all of them write to the same log.
        windowFactory_.Register<Interface>(
            [this, name] { return std::make_shared<RoutingController<Interface, Args...>>(log_, name); });
    }
    template <typename Interface, typename... Args>
    void Popup(const std::string& name) {
        popupFactory_.Register<Interface>(
            [this, name] { return std::make_shared<RoutingController<Interface, Args...>>(log_, name); });
    }
    template <typename View>
    View* Open() {
        // Goes to windows_ directly and not through a click, so no controller runs. The animations
        // are finished before the result is read, since the task may not be complete until then.
        auto opened = windows_.ShowWindowOfType<View>(WindowSource::Unknown);
        FinishAnimations();
        return opened.GetResult();
    }
    // The exchange leaves an empty log behind, so a test that skips a read would find the earlier
    // calls in its next one.
    std::vector<std::string> Calls() { return std::exchange(log_.calls, {}); }

    // The values are matched to the fields of Services by position, so a change in the order there
    // has to be repeated here. The adventure service is a pointer because a mode may have none;
    // the level count is a callback, so it reflects levelsCount_ at the time of the click.
    GameHudInteractions::Services MakeServices(tobrins::adventure::AdventureService* adventure) {
        return {windows_,
                popups_,
                megaPromotions_,
                megaPromotionsView_,
                promotions_,
                promotionsView_,
                multiContent_,
                configs_,
                offerwall_,
                [this] { log_.calls.push_back("buyworker"); },
                [this] { return levelsCount_; },
                adventure,
                events_,
                hud_,
                cones_,
                piggyBank_};
    }

    // Declared first because the recording services below are constructed with a reference to it.
    RoutingLog log_;
    WindowControllerFactory windowFactory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    RoutingMegaPromotions megaPromotions_;
    RoutingMegaPromotionsView megaPromotionsView_{log_};
    RoutingPromotions promotions_;
    RoutingPromotionsView promotionsView_{log_};
    RoutingMultiContent multiContent_;
    tobrins::meta::MetaModeConfigs configs_;
    RoutingOfferwall offerwall_{log_};
    RoutingAdventure adventure_{log_};
    RoutingEvents events_;
    GameHudInterface hud_;
    RoutingCones cones_{log_};
    RoutingPiggyBank piggyBank_;
    std::int32_t levelsCount_ = 10;
    // Has to stay last: MakeServices refers to the members above, which must exist when it runs.
    // Being last, it is also destroyed before them.
    GameHudInteractions interactions_{MakeServices(&adventure_)};
};

// Each plain click opens its window or popup, or calls its service, with the arguments its route
// gives.
TEST_F(GameHudInteractionsTest, EachClickOpensWhatItStandsFor) {
    using Subject = GameHudInterface::ClickSubject& (GameHudInterface::*)();
    struct Case {
        Subject click;
        std::string call;
    };
    // The arguments are part of the route: the shop gets no calling view, the wheel is opened with
    // an unknown source, and the event button finds the events service in its initial state and so
    // leads to the presentation.
    const std::vector<Case> cases = {
        {&GameHudInterface::ShopClickedSubject, "shop HudBottom none"},
        {&GameHudInterface::CardsClickedSubject, "cards HudBottom"},
        {&GameHudInterface::BuyWorkerClickedSubject, "buyworker"},
        {&GameHudInterface::MailClickedSubject, "mail"},
        {&GameHudInterface::SettingsClickedSubject, "settings"},
        {&GameHudInterface::MagicLevelClickedSubject, "magic"},
        {&GameHudInterface::WheelClickedSubject, "wheel Unknown"},
        {&GameHudInterface::MiniGameClickedSubject, "minigames"},
        {&GameHudInterface::ChainPromotionClickedSubject, "chain"},
        {&GameHudInterface::DelayedRewardsClickedSubject, "delayed"},
        {&GameHudInterface::DailyTasksClickedSubject, "dailytasks"},
        {&GameHudInterface::RubyPromotionClickedSubject, "ruby"},
        {&GameHudInterface::PiggyBankClickedSubject, "piggybank"},
        {&GameHudInterface::ConesClickedSubject, "cones"},
        {&GameHudInterface::JettonsShopClickedSubject, "jettons"},
        {&GameHudInterface::ExitEventClickedSubject, "exitevent"},
        {&GameHudInterface::OfferwallClickedSubject, "offerwall"},
        {&GameHudInterface::AdventureClickedSubject, "adventure"},
        {&GameHudInterface::DoubleIncomeClickedSubject, "doubleincome"},
        {&GameHudInterface::EventClickedSubject, "presentation true 0 HudBottom"},
    };
    for (const Case& c : cases) {
        (hud_.*c.click)().OnNext();
        // Comparing with a list of exactly one line also rules out a second window or service
        // reacting to the same click.
        EXPECT_EQ(Calls(), std::vector<std::string>{c.call}) << c.call;
    }
    hud_.GoBackClickedSubject().OnNext();
    EXPECT_TRUE(Calls().empty()) << "the go-back button belongs to the window stack";
}

// The shop, cards, magic-level and event windows are not opened over themselves; the wheel and
// the mini-games are started on every click.
TEST_F(GameHudInteractionsTest, AWindowAlreadyOpenIsNotOpenedAgain) {
    struct Case {
        std::function<void()> open;
        GameHudInterface::ClickSubject& click;
    };
    const std::vector<Case> cases = {
        {[this] { Open<shop::ShopWindowProvider>(); }, hud_.ShopClickedSubject()},
        {[this] { Open<cards::CardWindowProvider>(); }, hud_.CardsClickedSubject()},
        {[this] { Open<magiclevel::MagicLevelWindowProvider>(); }, hud_.MagicLevelClickedSubject()},
        {[this] { Open<window::events::EventPresentationWindow>(); }, hud_.EventClickedSubject()},
    };
    for (const Case& c : cases) {
        // Opening the window this way logs nothing, so a line in the log after the click could
        // come only from the click.
        c.open();
        c.click.OnNext();
        EXPECT_TRUE(Calls().empty());
        // The window has to be closed before the next case, which would otherwise start with two
        // windows in the stack.
        hud_.BackToGameClickedSubject().OnNext();
        FinishAnimations();
        EXPECT_TRUE(windows_.IsOnlyNotClosableWindowsOpened()) << "back to the game closes the window";
    }
    // Two clicks on each give two lines each, in the order of the clicks; a guard like the one
    // above would drop the second of a pair only if its window counted as open.
    hud_.WheelClickedSubject().OnNext();
    hud_.WheelClickedSubject().OnNext();
    hud_.MiniGameClickedSubject().OnNext();
    hud_.MiniGameClickedSubject().OnNext();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"wheel Unknown", "wheel Unknown", "minigames", "minigames"}));
}

// The event button opens the rating on its crown section while the rewards wait to be claimed,
// and the presentation in every other state.
TEST_F(GameHudInteractionsTest, TheEventButtonFollowsTheEventState) {
    using tobrins::events::EventState;
    for (const EventState state : {EventState::EventActiveButPlayerLevelIsLow, EventState::ComingSoon,
                                   EventState::ReadyToPlay, EventState::NoAvailableEvents}) {
        // The state changes after the interactions have subscribed, so the right route can be
        // found only by reading it at the click.
        events_.SetEventState(state);
        hud_.EventClickedSubject().OnNext();
        EXPECT_EQ(Calls(), std::vector<std::string>{"presentation true 0 HudBottom"});
    }
    events_.SetEventState(EventState::ClaimRewards);
    hud_.EventClickedSubject().OnNext();
    // The true is the flag that selects the crown section.
    EXPECT_EQ(Calls(), std::vector<std::string>{"rating true"});
    Open<window::events::EventRatingWindowProvider>();
    hud_.EventClickedSubject().OnNext();
    EXPECT_TRUE(Calls().empty()) << "the rating is open already";
}

// An offer's id opens the first popup that knows it: a mega promotion, a shop promotion, a gift,
// the multi-content offer while it runs; an unknown id opens nothing.
TEST_F(GameHudInteractionsTest, AnOfferOpensThePopupOfTheFirstKindThatKnowsIt) {
    struct Case {
        std::string id;
        std::vector<std::string> calls;
    };
    // "megaGift" is known both as a mega promotion and as a gift. Its single mega line shows that
    // mega promotions are asked before gifts and that the search stops at the first match. "gift7"
    // is known to the gift configuration alone and gets as far as the third kind.
    const std::vector<Case> cases = {
        {"megaGift", {"mega megaGift"}},
        {"mega", {"mega mega"}},
        {"standard", {"promotion standard OnPromotionButtonClicked"}},
        {"gift7", {"gift gift7 Hud"}},
        {"multi", {"multi"}},
        {"unknown", {}},
    };
    for (const Case& c : cases) {
        hud_.PromotionClickedSubject().OnNext(c.id);
        EXPECT_EQ(Calls(), c.calls) << c.id;
    }
    // The id is unchanged and only the flag drops, so the offer's state has to be checked at the
    // click along with its id.
    multiContent_.active = false;
    hud_.PromotionClickedSubject().OnNext("multi");
    EXPECT_TRUE(Calls().empty()) << "the multi-content offer has ended";
}

// Without an adventure in the mode its button does nothing; clicks before the interactions
// subscribe, or after they are disposed, are lost.
TEST_F(GameHudInteractionsTest, ClicksWithoutTheirServiceOrListenerAreLost) {
    // This second listener works on the same hud_. The fixture's own is disposed first, because
    // with both subscribed a mail click would be logged twice.
    GameHudInteractions withoutAdventure{MakeServices(nullptr)};
    interactions_.Dispose();
    hud_.AdventureClickedSubject().OnNext();
    hud_.MailClickedSubject().OnNext();
    EXPECT_TRUE(Calls().empty());
    // The two clicks above are not replayed to a late subscriber: the log is still empty after
    // this call and one more adventure click.
    withoutAdventure.Initialize();
    hud_.AdventureClickedSubject().OnNext();
    EXPECT_TRUE(Calls().empty());
    // The mail click does get through, which shows that the silent adventure button is due to the
    // null service and not to a missing subscription.
    hud_.MailClickedSubject().OnNext();
    EXPECT_EQ(Calls(), std::vector<std::string>{"mail"});
    withoutAdventure.Dispose();
}

// A locked button tells at which level it opens, as long as the mode has that many levels.
TEST_F(GameHudInteractionsTest, ALockedButtonShowsItsUnlockLevelWhenTheModeReachesIt) {
    // The balloon manager is reached through its static Instance(), so its component has to exist
    // before the first locked click that shows a balloon.
    GameObject& canvasObject = scenes_->PersistentScene().CreateGameObject("BalloonCanvas");
    auto& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
    canvasObject.AddComponent<platform::ui::GraphicRaycaster>();
    canvasObject.AddComponent<balloons::BalloonManager>(
        &canvas,
        balloons::BalloonProvider{platform::engine::ViewTemplate(
            "AdvancedBalloon",
            [](GameObject& root) { balloons::BalloonViewTemplates::BuildAdvancedBalloon(root); })},
        nullptr);
    GameObject& button = scenes_->PersistentScene().CreateGameObject("LockedButton");
    // Asks the manager again on each use, so the count is current after every click.
    auto opened = [] { return balloons::BalloonManager::Instance()->OpenedBalloons().size(); };

    // The fixture's mode has 10 levels. Level 11 lies beyond them and shows nothing, while level
    // 10 is still reachable, so the limit itself is included.
    hud_.LockedClickedSubject().OnNext({levelsCount_ + 1, &button.GetTransform()});
    EXPECT_EQ(opened(), 0U) << "the mode never reaches that level";
    hud_.LockedClickedSubject().OnNext({levelsCount_, &button.GetTransform()});
    ASSERT_EQ(opened(), 1U);
    // The manager's list holds balloons by a more general type; the cast confirms the kind and
    // gives access to its text.
    auto* balloon =
        dynamic_cast<balloons::AdvancedBalloon*>(balloons::BalloonManager::Instance()->OpenedBalloons()[0]);
    ASSERT_NE(balloon, nullptr);
    ASSERT_NE(balloon->Text(), nullptr);
    EXPECT_EQ(balloon->Text()->LocalizedValue(), "Available at level 10");
}

// The proxies add their payload to a button's click, and two proxies of the same subject and
// payload are equal, so a record rebuilt from the same state is not shown again.
TEST_F(GameHudInteractionsTest, TheClickProxiesAddTheirPayloadAndCompareByValue) {
    const HudButtonClickProxy<std::string> offer{&hud_.PromotionClickedSubject(), "gift7"};
    // The proxies compared are separate objects, so equality has to come from the subject pointer
    // and the payload. The next line changes the payload alone and expects them to differ.
    EXPECT_EQ(offer, (HudButtonClickProxy<std::string>{&hud_.PromotionClickedSubject(), "gift7"}));
    EXPECT_NE(offer, (HudButtonClickProxy<std::string>{&hud_.PromotionClickedSubject(), "mega"}));
    // The button sends an empty click and the proxy replaces it with its id. The result arrives by
    // the ordinary offer route, since the proxy feeds the same subject that interactions_ listens
    // to.
    offer.AsObserver().onNext(platform::reactive::Unit{});
    EXPECT_EQ(Calls(), std::vector<std::string>{"gift gift7 Hud"});

    GameObject& anchor = scenes_->PersistentScene().CreateGameObject("Anchor");
    // The level is fixed when the proxy is built, while the transform is supplied at the click;
    // the subject receives both as a pair, level first.
    const HudButtonLockedClickProxy<int, platform::engine::Transform*> locked{&hud_.LockedClickedSubject(),
                                                                              4};
    EXPECT_EQ(locked, (HudButtonLockedClickProxy<int, platform::engine::Transform*>{
                          &hud_.LockedClickedSubject(), 4}));
    std::vector<IGameHudInterface::LockedClick> seen;
    auto listening = hud_.LockedClicked().Subscribe(
        [&seen](const IGameHudInterface::LockedClick& click) { seen.push_back(click); });
    locked.OnNext(&anchor.GetTransform());
    // The listener writes to a local vector by reference, so it is unsubscribed before that vector
    // goes away.
    listening.Dispose();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].first, 4);
    EXPECT_EQ(seen[0].second, &anchor.GetTransform());
}

// A full piggy bank opens its popup once, when the next gem flying to it lands.
TEST_F(GameHudInteractionsTest, AFullPiggyBankOpensItsPopupWhenTheNextGemLands) {
    PiggyBankHudViewProxy& proxy = hud_.PiggyBankHudViewProxy();
    // Walks through the states in order: a landing with no message pending does nothing, the
    // message arms the popup, the next landing opens it and uses the message up, and a further
    // landing does nothing again.
    proxy.OnLastGemFlyEndDo();
    EXPECT_TRUE(Calls().empty()) << "a landing before the bank is full opens nothing";
    // Sends the message through the service, so the test also covers the link from the service to
    // the proxy that interactions_ sets up.
    piggyBank_.NotifyFilledSendMessage();
    EXPECT_TRUE(Calls().empty()) << "the popup waits for the flight";
    proxy.OnLastGemFlyEndDo();
    EXPECT_EQ(Calls(), std::vector<std::string>{"piggybank"});
    proxy.OnLastGemFlyEndDo();
    EXPECT_TRUE(Calls().empty()) << "once per message";
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
