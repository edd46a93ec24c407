/*
 * Decides what the HUD's buttons and indicators show and pushes the result to their views.
 * Initialize keeps the windows and sidebars, then ties the Update methods to the streams that can
 * change their results. A trigger makes a method read its sources afresh and hand over a complete
 * new state, so no partial changes are carried between calls. Clicks go the other way: the state
 * holds an observer that feeds a subject of GameHudInterface. The Update methods use the window
 * stack, unlocks and HUD unchecked, relying on the test in Initialize.
 */
#include "ui/window/gamehud/GameHudMethods.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "common/ExceptionExtensions.h"
#include "common/UILocale.h"
#include "events/EventState.h"
#include "events/EventsService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Merge.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "ui/common/UIUnlockService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BackToGameFieldButton.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/gamehud/ConesAvailabilityElement.h"
#include "ui/window/gamehud/ConesProgressbar.h"
#include "ui/window/gamehud/DelayedRewardsHudButton.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/gamehud/EventHudButton.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/HudButtonClickProxy.h"
#include "ui/window/gamehud/HudButtonLockedClickProxy.h"
#include "ui/window/gamehud/HudObserver.h"
#include "ui/window/gamehud/JettonsHudButton.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/OfferwallIconHudView.h"
#include "ui/window/gamehud/PiggyBankHudView.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "ui/window/gamehud/SidebarButtonSimple.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/TobrinsSidebars.h"
#include "ui/window/gamehud/WheelHudButton.h"

namespace tobrins::ui::window::gamehud {

namespace {

using platform::reactive::Unit;

// A plain click into one of the HUD's subjects; two receivers of one subject are the same click.
class GameHudMethodsClick final : public IHudObserver<Unit> {
public:
    // Keeps the address of the subject, not a copy, so the HUD that owns it must outlive the view
    // data holding this receiver.
    explicit GameHudMethodsClick(platform::reactive::Subject<Unit>& subject) : proxy_{&subject, Unit{}} {}
    void OnNext(const Unit&) override { proxy_.OnNext(); }
    // Every update creates a new receiver, so comparing addresses would call two identical clicks
    // different. Comparing the proxies lets unchanged view data compare as equal. The dynamic_cast
    // yields null for another kind of observer, which then counts as unequal.
    bool Equals(const IHudObserver<Unit>& other) const override {
        const auto* click = dynamic_cast<const GameHudMethodsClick*>(&other);
        return click != nullptr && click->proxy_ == proxy_;
    }

private:
    HudButtonClickProxy<Unit> proxy_;
};

// A click on an offer's button, naming the offer.
class GameHudMethodsPromotionClick final : public IHudObserver<Unit> {
public:
    GameHudMethodsPromotionClick(platform::reactive::Subject<std::string>& subject, std::string id)
        : proxy_{&subject, std::move(id)} {}
    // The argument is ignored: what gets sent is the id fixed at construction.
    void OnNext(const Unit&) override { proxy_.OnNext(); }
    // Both the subject and the offer id must match, so the buttons of two different offers are
    // never taken for the same click.
    bool Equals(const IHudObserver<Unit>& other) const override {
        const auto* click = dynamic_cast<const GameHudMethodsPromotionClick*>(&other);
        return click != nullptr && click->proxy_ == proxy_;
    }

private:
    HudButtonClickProxy<std::string> proxy_;
};

// A click on a locked button: the level that unlocks it, and where its balloon points.
class GameHudMethodsLockedClick final : public IHudObserver<platform::engine::GameObject*> {
public:
    using LockedClick = IGameHudInterface::LockedClick;
    GameHudMethodsLockedClick(platform::reactive::Subject<LockedClick>& subject, int unlockLevel)
        : proxy_{&subject, unlockLevel} {}
    // The button passes its own node and the receiver turns it into a transform. A null node
    // becomes a null anchor, which GameHudInteractions::OnLockButtonClicked answers by showing no
    // balloon.
    void OnNext(platform::engine::GameObject* const& node) override {
        proxy_.OnNext(node != nullptr ? &node->GetTransform() : nullptr);
    }
    // The unlock level is part of the comparison, so a changed level makes the new receiver differ
    // from the old one.
    bool Equals(const IHudObserver<platform::engine::GameObject*>& other) const override {
        const auto* click = dynamic_cast<const GameHudMethodsLockedClick*>(&other);
        return click != nullptr && click->proxy_ == proxy_;
    }

private:
    HudButtonLockedClickProxy<int, platform::engine::Transform*> proxy_;
};

UnitObserver GameHudMethodsClickOf(platform::reactive::Subject<Unit>& subject) {
    return UnitObserver(std::make_shared<GameHudMethodsClick>(subject));
}

}  // namespace

// The jettons proxy is created once and lent out as a raw pointer by UpdateJettonsShopButton and
// UpdateMiniGameButton, so it exists before the first update runs.
GameHudMethods::GameHudMethods(Sources sources)
    : sources_(std::move(sources)), jettonsProxy_(std::make_unique<JettonsHudButtonProxy>()) {}

// Defined here, where the included headers supply the full JettonsHudButtonProxy type that
// unique_ptr needs in order to delete it.
GameHudMethods::~GameHudMethods() = default;

// Runs the method once at once so the view is right before any trigger fires, then hands it on to
// be run at each trigger. With an empty list of streams this amounts to a single run.
void GameHudMethods::Subscribe(std::function<void()> method,
                               platform::reactive::CompositeDisposable& disposable,
                               const std::vector<UnitStream>& observables) {
    if (method) {
        method();
    }
    SubscribeWithoutInvoke(std::move(method), disposable, observables);
}

// Ties the method to the triggers without a first run, for callers whose view is already up to
// date.
void GameHudMethods::SubscribeWithoutInvoke(std::function<void()> method,
                                            platform::reactive::CompositeDisposable& disposable,
                                            const std::vector<UnitStream>& observables) {
    // An empty function would throw when called at the first trigger, so it is never subscribed.
    if (!method) {
        return;
    }
    // All triggers are merged into one subscription. Each firing runs the method separately, so
    // two triggers in a row run it twice; a method passed here has to give the same view when
    // repeated.
    disposable.Add(
        platform::reactive::Merge(observables)
            .Subscribe([method = std::move(method)](const platform::reactive::Unit&) { method(); }));
}

// The end time is part of the key, so the same offer running again with another end counts as a
// new button. An id of sale with an end time that prints as 100 gives sale_100.
std::string GameHudMethods::OfferKey(const HudOffer& offer) {
    return fmt::format("{0}_{1}", offer.id, offer.endTime);
}

// Pairs each offer with its key, keeps the input order and drops repeats. Offers with the keys
// a_1, b_2 and a_1 come out as two pairs, a_1 and b_2, and the first a_1 is the one kept.
std::vector<std::pair<std::string, GameHudMethods::HudOffer>> GameHudMethods::KeyedOffers(
    const std::vector<HudOffer>& offers) {
    std::vector<std::pair<std::string, HudOffer>> keyed;
    std::set<std::string> keys;
    for (const HudOffer& offer : offers) {
        std::string key = OfferKey(offer);
        // insert reports false in second when the key was already there. The repeat is logged and
        // skipped, as a later map entry would otherwise replace the earlier offer without a trace.
        if (!keys.insert(key).second) {
            platform::log::Logger::Error(
                "Hud Promotion Buttons> Two offers share the key \"{}\"; it is shown once", key);
            continue;
        }
        // The set holds its own copy of the key, so moving this one into the result does not
        // disturb the duplicate check.
        keyed.emplace_back(std::move(key), offer);
    }
    return keyed;
}

// Must run before any Update method, since those use the pointers stored here. The windows may be
// null, and their buttons are then skipped, but the sidebars are required. The subscriptions
// capture this and reach the windows and sidebars through raw pointers, so the disposable must be
// cleared before any of them is destroyed.
void GameHudMethods::Initialize(MiddleHudComponentWindow* middle, BottomHudComponentWindow* bottom,
                                TobrinsSidebars& sidebars,
                                platform::reactive::CompositeDisposable& disposable) {
    middle_ = middle;
    bottom_ = bottom;
    sidebars_ = &sidebars;
    // Read once and kept: the choice between main mode and event mode stays the same for every
    // later update of this object.
    isMainMode_ = ::tobrins::events::EventsService::IsMainMode();
    // The one check of these three pointers. Returning before the first Subscribe means that no
    // Update method is run or subscribed, which is why they can dereference the pointers freely.
    if (sources_.windows == nullptr || sources_.unlocks == nullptr || sources_.hud == nullptr) {
        platform::log::Logger::Error(
            "Hud> The HUD's logic lacks the window stack, the unlocks or the HUD; "
            "its buttons keep their look");
        return;
    }
    WindowController& windows = *sources_.windows;
    common::UIUnlockService& unlocks = *sources_.unlocks;
    const UnitStream windowOpened = windows.WindowsOpenStream().AsUnitObservable();
    const UnitStream beforeWindowCloses = windows.BeforeWindowsCloseStream().AsUnitObservable();
    const UnitStream closableOpened = windows.ClosableWindowOpenStream().AsUnitObservable();
    const UnitStream& levelLoaded = sources_.levelLoaded;
    const UnitStream& second = sources_.secondPassed;
    // Drops the first value of a property, which is its present one on subscribing. Subscribe has
    // already run the method for that value, so passing it on would only repeat the work.
    const auto changes = [](const auto& property) { return property.Skip(1).AsUnitObservable(); };

    Subscribe([this] { UpdateHud(); }, disposable, {levelLoaded});
    Subscribe([this] { UpdateBackToGameButton(); }, disposable,
              {levelLoaded, beforeWindowCloses, closableOpened});
    // The wheel button takes only the closing of its own window as a trigger, found by the
    // provider's type name; other windows closing do not touch its label.
    Subscribe([this] { UpdateWheelButton(); }, disposable,
              {changes(unlocks.Wheel()), levelLoaded, sources_.wheelSlotsUpdated,
               windows.BeforeWindowsCloseStream()
                   .Where([](const std::string& type) { return type == "WheelWindowProvider"; })
                   .AsUnitObservable()});
    Subscribe([this] { UpdateMagicLevelButton(); }, disposable,
              {sources_.magicLevelLockChanged, windowOpened, beforeWindowCloses,
               MarkerChanges(&MarkersNotificationsService::MagicLevel)});
    Subscribe([this] { UpdateMail(); }, disposable,
              {levelLoaded, sources_.mailChanged, MarkerChanges(&MarkersNotificationsService::Mail)});
    std::vector<UnitStream> promotionTriggers = sources_.offersChanged;
    Subscribe([this] { UpdatePromotionButtons(); }, disposable, promotionTriggers);
    // The cones data is also read again on the second stream, besides its own change streams, so
    // values that move with time keep up.
    std::vector<UnitStream> conesTriggers{second};
    conesTriggers.insert(conesTriggers.end(), sources_.conesChanged.begin(), sources_.conesChanged.end());
    Subscribe([this] { UpdateConesHud(); }, disposable, conesTriggers);
    std::vector<UnitStream> chainTriggers = sources_.chainPromotionChanged;
    chainTriggers.push_back(MarkerChanges(&MarkersNotificationsService::Chain));
    Subscribe([this] { UpdateChainPromotion(); }, disposable, chainTriggers);
    std::vector<UnitStream> delayedTriggers = sources_.delayedAndRubyChanged;
    delayedTriggers.push_back(MarkerChanges(&MarkersNotificationsService::DelayedRewards));
    Subscribe([this] { UpdateDelayedRewards(); }, disposable, delayedTriggers);
    // The worker button depends on which windows are open as well as on the worker data, so both
    // kinds of trigger are joined. Without the window triggers it would not appear or vanish when
    // a closable window opens or closes.
    std::vector<UnitStream> workerTriggers{beforeWindowCloses, closableOpened, levelLoaded,
                                           sources_.workerEntitiesChanged};
    workerTriggers.insert(workerTriggers.end(), sources_.workersChanged.begin(),
                          sources_.workersChanged.end());
    Subscribe([this] { UpdateBuyWorkerButton(); }, disposable, workerTriggers);
    Subscribe([this] { UpdateShop(); }, disposable,
              {windowOpened, beforeWindowCloses, changes(unlocks.Shop()),
               MarkerChanges(&MarkersNotificationsService::Shop)});
    Subscribe([this] { UpdateCards(); }, disposable,
              {windowOpened, beforeWindowCloses, changes(unlocks.Cards()),
               MarkerChanges(&MarkersNotificationsService::Cards)});
    Subscribe([this] { UpdatePiggyBank(); }, disposable, {sources_.piggyBankStateChanged});
    // The second stream is needed because the button's clickability depends on the time left in
    // the event, which runs down without any other signal. The jettons shop below needs it for the
    // same reason.
    Subscribe([this] { UpdateMiniGameButton(); }, disposable,
              {changes(unlocks.MiniGame()), second, MarkerChanges(&MarkersNotificationsService::MiniGame)});
    Subscribe([this] { UpdateJettonsShopButton(); }, disposable,
              {sources_.jettonsShopUnlockChanged, second,
               MarkerChanges(&MarkersNotificationsService::JettonsShopViewData)});
    Subscribe(
        [this] { UpdateDoubleIncome(); }, disposable,
        {changes(unlocks.AdsBoost()), second, MarkerChanges(&MarkersNotificationsService::DoubleIncome)});
    Subscribe(
        [this] { UpdateDailyTasks(); }, disposable,
        {sources_.dailyTasksUnlocked, levelLoaded, MarkerChanges(&MarkersNotificationsService::DailyTasks)});
    // Starts from the same change streams as the delayed rewards, then adds its own marker; the
    // copy keeps the two lists independent.
    std::vector<UnitStream> rubyTriggers = sources_.delayedAndRubyChanged;
    rubyTriggers.push_back(MarkerChanges(&MarkersNotificationsService::RubyPromotion));
    Subscribe([this] { UpdateRubyPromotion(); }, disposable, rubyTriggers);
    // The offerwall, event and adventure entries are set only in the main mode. In an event their
    // Update methods never run from here, so this class leaves those buttons as they are.
    if (isMainMode_) {
        // No triggers are passed, so this runs exactly once.
        Subscribe([this] { OnOfferwallButton(); }, disposable, {});
        // Stays a default stream when there is no events service; UpdateEvent also returns early
        // in that case.
        UnitStream eventState;
        if (sources_.events != nullptr) {
            eventState = sources_.events->EventStateUpdatedStream().AsUnitObservable();
        }
        Subscribe([this] { UpdateEvent(); }, disposable,
                  {changes(unlocks.Event()), windowOpened, beforeWindowCloses, eventState,
                   MarkerChanges(&MarkersNotificationsService::Event)});
        Subscribe([this] { UpdateAdventure(); }, disposable,
                  {levelLoaded, MarkerChanges(&MarkersNotificationsService::Adventure)});
    }
    // Comes last and only once: these buttons have no view data to carry a click receiver, so
    // their clicks are bound directly.
    BindPlainClicks(disposable);
}

void GameHudMethods::BindPlainClicks(platform::reactive::CompositeDisposable& disposable) {
    GameHudInterface& hud = *sources_.hud;
    // Links a button to a subject and skips a button the window does not have. The subject is
    // captured by reference, so the HUD must outlive the disposable.
    const auto feed = [&disposable](platform::ui::Button* button,
                                    platform::reactive::Subject<Unit>& subject) {
        if (button != nullptr) {
            disposable.Add(button->OnClick().Subscribe([&subject](const Unit&) { subject.OnNext(Unit{}); }));
        }
    };
    if (bottom_ != nullptr) {
        // The bottom window's go-back button is bound in the main mode and its exit button in an
        // event, never both.
        if (isMainMode_) {
            feed(bottom_->GoBack(), hud.GoBackClickedSubject());
        } else {
            feed(bottom_->ExitEvent(), hud.ExitEventClickedSubject());
        }
    }
    if (middle_ != nullptr) {
        feed(middle_->Settings(), hud.SettingsClickedSubject());
        // The cones bar is not a plain button: it has its own stream for opening the rewards,
        // which is forwarded as a cones click.
        if (ConesProgressbar* cones = middle_->ConesProgressbar()) {
            disposable.Add(cones->OpenRewardsProgressStream().Subscribe(
                [&hud](const Unit&) { hud.ConesClickedSubject().OnNext(Unit{}); }));
        }
    }
}

// Levels are counted from 0 in the source and from 1 on screen, so a stored 4 is shown as 5.
// Without a level source the HUD shows 1.
std::int32_t GameHudMethods::ShownLevel() const {
    return (sources_.level ? sources_.level() : 0) + 1;
}

bool GameHudMethods::IsOpenAndActive(std::string_view windowType) const {
    return sources_.windows->IsWindowOpenAndActive(windowType);
}

bool GameHudMethods::IsUnlocked(config::UIButtons button) const {
    return sources_.unlocks->IsButtonUnlocked(button);
}

bool GameHudMethods::IsVisible(config::UIButtons button) const {
    return sources_.unlocks->IsButtonVisible(button);
}

// Takes a pointer to a member function of the markers service, so one helper reads any marker.
// Without the service there is no marker, and the callers that have a substitute must test for the
// service themselves.
std::optional<field::view::Marker::ViewData> GameHudMethods::MarkerOf(MarkerOfService marker) const {
    if (sources_.markers == nullptr) {
        return std::nullopt;
    }
    return (sources_.markers->*marker)().Value();
}

// The counterpart of MarkerOf for triggers. It skips the present value, which the first run in
// Subscribe has already read, and gives a default stream without the service so that callers can
// list it unconditionally.
GameHudMethods::UnitStream GameHudMethods::MarkerChanges(MarkerOfService marker) const {
    if (sources_.markers == nullptr) {
        return {};
    }
    return (sources_.markers->*marker)().Skip(1).AsUnitObservable();
}

std::int32_t GameHudMethods::UnlockLevel(config::UIButtons button) const {
    return sources_.unlocks->GetButtonUnlockLevel(button);
}

// Writes the level into both level texts of the middle window, either of which may be absent. Only
// the parameters are set; the text's key is left alone.
void GameHudMethods::UpdateHud() {
    if (middle_ == nullptr) {
        return;
    }
    const tobrins::common::LocaleArguments level{ShownLevel()};
    for (tobrins::common::UILocale* text : {middle_->CurrentLevel(), middle_->AlternativeCurrentLevel()}) {
        if (text != nullptr) {
            text->SetParams(level);
        }
    }
}

void GameHudMethods::UpdateBackToGameButton() {
    BackToGameFieldButton* button = bottom_ != nullptr ? bottom_->BackToGame() : nullptr;
    if (button == nullptr) {
        return;
    }
    BackToGameFieldButton::ViewData data;
    // The exact opposite of the test in UpdateBuyWorkerButton, so the two buttons take turns: this
    // one shows as soon as something other than the non-closable windows is open and active. Both
    // methods listen to the same window triggers, which keeps them in step.
    data.IsVisible = !sources_.windows->IsOnlyNotClosableWindowsOpenAndActive();
    data.Clicked = GameHudMethodsClickOf(sources_.hud->BackToGameClickedSubject());
    data.Label.IsVisible = true;
    // The key depends on the mode, but both texts receive the shown level as their parameter.
    data.Label.LabelToken = isMainMode_ ? "HudLevel" : "BottomPanel_Close_EventGoToLevel";
    data.Label.LabelParams = tobrins::common::LocaleArguments{ShownLevel()};
    button->SetValue(data);
}

void GameHudMethods::UpdateMagicLevelButton() {
    BottomHudButton* button = bottom_ != nullptr ? bottom_->MagicLevel() : nullptr;
    if (button == nullptr) {
        return;
    }
    BottomHudButton::ViewData data;
    // Without a lock source the button counts as locked. The other bottom buttons read their state
    // from the unlock service; this one has its own callbacks for the lock and the level.
    data.IsUnlocked = sources_.isMagicLevelLocked ? !sources_.isMagicLevelLocked() : false;
    data.IsSelected = IsOpenAndActive("MagicLevelWindowProvider");
    data.Marker = MarkerOf(&MarkersNotificationsService::MagicLevel);
    data.Clicked = GameHudMethodsClickOf(sources_.hud->MagicLevelClickedSubject());
    // Lets the button point the shared crystals target at itself, so crystals flying to the HUD
    // can find it.
    data.Emitter = sources_.hud->CrystalsEmitterTargetSubject();
    // Falls back to level 1. The level travels in the locked click and ends up in the balloon's
    // text.
    const int unlockLevel = sources_.magicLevelUnlockLevel ? sources_.magicLevelUnlockLevel() : 1;
    data.LockClicked = NodeObserver(
        std::make_shared<GameHudMethodsLockedClick>(sources_.hud->LockedClickedSubject(), unlockLevel));
    button->SetValue(data);
}

void GameHudMethods::UpdateShop() {
    BottomHudButton* button = bottom_ != nullptr ? bottom_->Shop() : nullptr;
    if (button == nullptr) {
        return;
    }
    BottomHudButton::ViewData data;
    data.IsUnlocked = sources_.unlocks->Shop().Value();
    // The button is highlighted while its window is open and active; the name must match the
    // provider's type name exactly, since it is compared as text.
    data.IsSelected = IsOpenAndActive("ShopWindowProvider");
    data.Marker = MarkerOf(&MarkersNotificationsService::Shop);
    data.Clicked = GameHudMethodsClickOf(sources_.hud->ShopClickedSubject());
    // Both receivers are supplied whatever the lock state is, and the view decides from IsUnlocked
    // which one applies.
    data.LockClicked = NodeObserver(std::make_shared<GameHudMethodsLockedClick>(
        sources_.hud->LockedClickedSubject(), UnlockLevel(config::UIButtons::Shop)));
    button->SetValue(data);
}

void GameHudMethods::UpdateCards() {
    BottomHudButton* button = bottom_ != nullptr ? bottom_->Cards() : nullptr;
    if (button == nullptr) {
        return;
    }
    BottomHudButton::ViewData data;
    // Locked state and unlock level come from the same service, under its Cards property and its
    // Cards button id.
    data.IsUnlocked = sources_.unlocks->Cards().Value();
    data.IsSelected = IsOpenAndActive("CardWindowProvider");
    data.Marker = MarkerOf(&MarkersNotificationsService::Cards);
    data.Clicked = GameHudMethodsClickOf(sources_.hud->CardsClickedSubject());
    data.LockClicked = NodeObserver(std::make_shared<GameHudMethodsLockedClick>(
        sources_.hud->LockedClickedSubject(), UnlockLevel(config::UIButtons::Cards)));
    button->SetValue(data);
}

// Maps the event's state to a label, an icon and the lock state. Nothing happens without the
// bottom window's event button or without the events service, so the button then keeps its look.
void GameHudMethods::UpdateEvent() {
    EventHudButton* button = bottom_ != nullptr ? bottom_->Event() : nullptr;
    if (button == nullptr || sources_.events == nullptr) {
        return;
    }
    using ::tobrins::events::EventState;
    const EventState state = sources_.events->EventStateUpdatedStream().Value();
    EventHudButton::ViewData data;
    data.Label.IsVisible = true;
    // There is no default branch: a state not listed here would leave the label visible with its
    // initial key, so a new state needs its own case.
    switch (state) {
        case EventState::EventActiveButPlayerLevelIsLow:
            data.Label.LabelToken = "BottomPanel_EventButton_LowLevelText";
            // The level a player needs is passed as the label's parameter, or 0 when no source
            // gives it.
            data.Label.LabelParams = tobrins::common::LocaleArguments{
                sources_.eventAvailabilityLevel ? sources_.eventAvailabilityLevel() : 0};
            break;
        case EventState::ComingSoon:
            data.Label.LabelToken = "BottomPanel_EventButton_SoonText";
            break;
        case EventState::ReadyToPlay:
            // The number of visits picks the wording: 0 visits gives the start text, 1 or more the
            // ordinary event text. A missing source counts as 0.
            data.Label.LabelToken = (sources_.eventVisits ? sources_.eventVisits() : 0) != 0
                                        ? "BottomPanelButton_EventText"
                                        : "BottomPanel_EventButton_StartText";
            break;
        case EventState::ClaimRewards:
            data.Label.LabelToken = "BottomPanel_EventButton_ClaimText";
            break;
        case EventState::NoAvailableEvents:
            data.Label.LabelToken = "BottomPanel_EventButton_NoEventText";
            break;
    }
    // Only an event that can be played or claimed shows its own icon. The other states, and a
    // missing icon source, use the shared icon.
    const bool ownIcon = state == EventState::ReadyToPlay || state == EventState::ClaimRewards;
    data.IconSpriteName = ownIcon && sources_.eventIconKey ? sources_.eventIconKey()
                                                           : std::string("event_button_resource_icon");
    data.IsUnlocked = sources_.unlocks->Event().Value();
    // Either window marks the button as selected, because a click can open either of them
    // depending on the event's state.
    data.IsSelected =
        IsOpenAndActive("EventRatingWindowProvider") || IsOpenAndActive("EventPresentationWindow");
    data.Clicked = GameHudMethodsClickOf(sources_.hud->EventClickedSubject());
    data.LockClicked = NodeObserver(std::make_shared<GameHudMethodsLockedClick>(
        sources_.hud->LockedClickedSubject(), UnlockLevel(config::UIButtons::Event)));
    data.Emitter = sources_.hud->EventEmitterTargetSubject();
    data.Marker = MarkerOf(&MarkersNotificationsService::Event);
    button->SetValue(data);
}

void GameHudMethods::UpdateBuyWorkerButton() {
    BuyWorkerHudButton* button = bottom_ != nullptr ? bottom_->Buy() : nullptr;
    // Without a worker source there is nothing to show, so the button keeps its previous state and
    // is not hidden.
    if (button == nullptr || !sources_.workers) {
        return;
    }
    // The facts are taken as one snapshot, so level, price and counts shown together come from the
    // same call.
    const WorkerFacts workers = sources_.workers();
    BuyWorkerHudButton::BuyWorkerButtonData data;
    data.WorkerLevel = workers.level;
    data.WorkerLevelProgress = workers.levelProgress;
    data.BuyWorkerPrice = workers.price;
    data.CanBuyWorker = workers.canBuy;
    data.CurrentWorkersCount = workers.count;
    data.MaxWorkerCount = workers.maxCount;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->BuyWorkerClickedSubject());
    // Shows only while nothing but non-closable windows is open and active, the times when the
    // back-to-game button is hidden.
    data.IsVisible = sources_.windows->IsOnlyNotClosableWindowsOpenAndActive();
    button->SetViewData(data);
}

// Without a line to show, the cones bar and its indicator stay hidden.
void GameHudMethods::UpdateConesHud() {
    if (middle_ == nullptr) {
        return;
    }
    const std::optional<meta::cones::ConesProgressbarViewData> data =
        sources_.cones ? sources_.cones() : std::nullopt;
    // The availability element and the bar are optional separately, so either is updated when the
    // other is missing.
    if (ConesAvailabilityElement* availability = middle_->ConesAvailability()) {
        availability->SetDisplayCones(data.has_value());
    }
    if (ConesProgressbar* bar = middle_->ConesProgressbar()) {
        // The bar's object is switched before its content is set, and its content is left alone
        // while hidden.
        bar->Owner().SetActive(data.has_value());
        if (data) {
            bar->UpdateState(*data);
        }
    }
}

// An empty optional passed to the sidebars stands for no button, the convention of the other Set
// calls for single buttons too. Mail needs three things to show: a mail source with data, at least
// one letter, and a button that the unlock service calls visible.
void GameHudMethods::UpdateMail() {
    const std::optional<MailFacts> mail = sources_.mail ? sources_.mail() : std::nullopt;
    if (!mail.has_value() || mail->letters <= 0 || !IsVisible(config::UIButtons::Mail)) {
        sidebars_->SetMail(std::nullopt);
        return;
    }
    SidebarButtonSimpleViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->MailClickedSubject());
    data.AutoTestData = config::UIButtons::Mail;
    // With the markers service present its answer is final, even if that is no marker. The unread
    // flag of the mail data is used only without the service: unread letters then give a red
    // exclamation mark, and otherwise there is none.
    if (sources_.markers != nullptr) {
        data.Marker = MarkerOf(&MarkersNotificationsService::Mail);
    } else if (mail->hasNotRead) {
        data.Marker = field::view::Marker::ViewData(true, field::view::MarkerColor::Red,
                                                    field::view::MarkerIcon::Exclamation);
    }
    sidebars_->SetMail(data);
}

// The features below have no service in the game yet: their buttons must not exist.

void GameHudMethods::UpdateChainPromotion() {
    // Holds one entry or none. An empty set is still passed on below, since that is what removes
    // the button of a chain that has ended.
    SidebarInput<SidebarButtonViewData> buttons;
    const auto chain = sources_.chainPromotion ? sources_.chainPromotion() : std::nullopt;
    if (chain.has_value()) {
        SidebarButtonViewData data;
        data.Clicked = GameHudMethodsClickOf(sources_.hud->ChainPromotionClickedSubject());
        data.IconSpriteName = chain->IconName;
        data.EndTime = chain->EndTime;
        data.AutoTestData = config::UIButtons::Chain;
        data.Marker = MarkerOf(&MarkersNotificationsService::Chain);
        // Keyed by the promotion's id, so a different chain becomes a different button and does
        // not reuse the old one.
        buttons.insert_or_assign(chain->PromotionId, std::move(data));
    }
    sidebars_->SetChainPromotions(buttons);
}

void GameHudMethods::UpdateDelayedRewards() {
    // The source is asked once and the answer kept, so the checks and the fields below see the
    // same offer.
    const auto offer = sources_.delayedRewards ? sources_.delayedRewards() : std::nullopt;
    if (!offer.has_value() || !IsVisible(config::UIButtons::DelayedRewardsPromotion)) {
        sidebars_->SetDelayedRewards(std::nullopt);
        return;
    }
    DelayedRewardsHudButtonViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->DelayedRewardsClickedSubject());
    data.IconSpriteName = offer->IconName;
    // The end shows only before the purchase: a bought offer runs until its packs are claimed.
    data.IsTimeVisible = !offer->IsPurchased;
    data.EndTime = offer->EndTime;
    data.AutoTestData = config::UIButtons::DelayedRewardsPromotion;
    // The markers service decides when there is one; otherwise the marker is worked out from the
    // offer's own viewed and claimable flags.
    data.Marker = sources_.markers != nullptr
                      ? MarkerOf(&MarkersNotificationsService::DelayedRewards)
                      : SeenAndClaimableMarker(offer->HasBeenViewed, offer->HasClaimable);
    sidebars_->SetDelayedRewards(data);
}

void GameHudMethods::UpdateJettonsShopButton() {
    // A missing source counts as locked, so the button is absent unless something says that the
    // shop is unlocked.
    if (!sources_.isJettonsShopUnlocked || !sources_.isJettonsShopUnlocked()) {
        sidebars_->SetJettonsShop(std::nullopt);
        return;
    }
    JettonsHudButtonViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->JettonsShopClickedSubject());
    data.AutoTestData = config::UIButtons::JettonsShop;
    data.Marker = MarkerOf(&MarkersNotificationsService::JettonsShopViewData);
    // In a live event the shop closes with the event: no click in its last seconds.
    data.IsInteractable = isMainMode_ || (sources_.secondsToEventEnd && sources_.secondsToEventEnd() > 5);
    // A raw pointer to the proxy owned by this object, so the view must not use it after this
    // object is destroyed.
    data.Proxy = jettonsProxy_.get();
    sidebars_->SetJettonsShop(data);
}

void GameHudMethods::UpdateDailyTasks() {
    // Both the feature's own unlock and the unlock service's visibility must agree; either one
    // alone hides the button.
    if (!sources_.isDailyTasksUnlocked || !sources_.isDailyTasksUnlocked() ||
        !IsVisible(config::UIButtons::DailyTasks)) {
        sidebars_->SetDailyTasks(std::nullopt);
        return;
    }
    SidebarButtonSimpleViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->DailyTasksClickedSubject());
    data.AutoTestData = config::UIButtons::DailyTasks;
    data.Marker = MarkerOf(&MarkersNotificationsService::DailyTasks);
    sidebars_->SetDailyTasks(data);
}

void GameHudMethods::UpdateRubyPromotion() {
    // A missing pass source and a source without a pass look the same here: both remove the
    // button.
    const auto pass = sources_.rubyPass ? sources_.rubyPass() : std::nullopt;
    if (!pass.has_value() || !IsVisible(config::UIButtons::RubyPromotion)) {
        sidebars_->SetRubyPromotion(std::nullopt);
        return;
    }
    SidebarButtonSimpleViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->RubyPromotionClickedSubject());
    data.AutoTestData = config::UIButtons::RubyPromotion;
    // Same rule as for the delayed rewards: the service's marker first, the pass's own flags only
    // without it.
    data.Marker = sources_.markers != nullptr
                      ? MarkerOf(&MarkersNotificationsService::RubyPromotion)
                      : SeenAndClaimableMarker(pass->HasBeenViewed, pass->HasClaimable);
    sidebars_->SetRubyPromotion(data);
}

// The substitute marker for offers. Not having been viewed outranks having something to claim: an
// unseen offer with a claimable reward is red, a seen one with a claimable reward is green, and a
// seen one with nothing to claim has no marker.
std::optional<field::view::Marker::ViewData> GameHudMethods::SeenAndClaimableMarker(bool hasBeenViewed,
                                                                                    bool hasClaimable) {
    if (!hasBeenViewed) {
        return field::view::Marker::ViewData(true, field::view::MarkerColor::Red,
                                             field::view::MarkerIcon::Exclamation);
    }
    if (hasClaimable) {
        return field::view::Marker::ViewData(true, field::view::MarkerColor::Green,
                                             field::view::MarkerIcon::Exclamation);
    }
    return std::nullopt;
}

void GameHudMethods::OnOfferwallButton() {
    // Clears the offerwall entry, so the sidebar shows no button for it.
    sidebars_->SetOfferwall(std::nullopt);
}

void GameHudMethods::UpdateAdventure() {
    // Short-circuiting keeps the empty callback from being called. Clearing the entry also takes
    // away a button shown by an earlier update.
    if (!sources_.isAdventureAvailable || !sources_.isAdventureAvailable() ||
        !IsVisible(config::UIButtons::Adventure)) {
        sidebars_->SetAdventure(std::nullopt);
        return;
    }
    SidebarButtonSimpleViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->AdventureClickedSubject());
    data.AutoTestData = config::UIButtons::Adventure;
    data.Marker = MarkerOf(&MarkersNotificationsService::Adventure);
    sidebars_->SetAdventure(data);
}

void GameHudMethods::UpdateWheelButton() {
    const std::optional<WheelFacts> wheel = sources_.wheel ? sources_.wheel() : std::nullopt;
    // Visible and unlocked are separate: an invisible wheel has no button at all, while a visible
    // but locked one is shown with IsUnlocked set to false.
    if (!wheel.has_value() || !IsVisible(config::UIButtons::Wheel)) {
        sidebars_->SetWheel(std::nullopt);
        return;
    }
    WheelHudButtonViewData data;
    data.IsUnlocked = sources_.unlocks->Wheel().Value();
    data.Clicked = GameHudMethodsClickOf(sources_.hud->WheelClickedSubject());
    data.Label.IsVisible = true;
    // A free spin takes precedence over the count of remaining spins. The two ad counts are passed
    // with either key, in the order current, then maximum.
    data.Label.LabelToken = wheel->hasFree ? "WheelSpinButtonFree" : "WheelSpinButtonRemainingSpins";
    data.Label.LabelParams = tobrins::common::LocaleArguments{wheel->adsCount, wheel->maxAdsCount};
    sidebars_->SetWheel(data);
}

void GameHudMethods::UpdatePromotionButtons() {
    // An exception from a source is logged and goes no further, so it cannot break the trigger
    // that caused the update. If it comes before SetPromotions, the sidebar keeps the buttons it
    // had.
    try {
        SidebarInput<SidebarButtonViewData> buttons;
        const std::vector<HudOffer> offers = sources_.offers ? sources_.offers() : std::vector<HudOffer>{};
        // Badges are looked up by the offer's id, not by its key with the end time, so one badge
        // serves every run of the same offer. An offer without a badge has no marker.
        const std::map<std::string, field::view::Marker::ViewData> badges =
            sources_.offerBadges ? sources_.offerBadges()
                                 : std::map<std::string, field::view::Marker::ViewData>{};
        for (auto& [key, offer] : KeyedOffers(offers)) {
            SidebarButtonViewData data;
            if (const auto badge = badges.find(offer.id); badge != badges.end()) {
                data.Marker = badge->second;
            }
            // The click carries the plain id, because
            // GameHudInteractions::OnPromotionButtonClicked looks the promotion up by id and would
            // not recognise the combined key.
            data.Clicked = UnitObserver(std::make_shared<GameHudMethodsPromotionClick>(
                sources_.hud->PromotionClickedSubject(), offer.id));
            data.IconSpriteName = offer.iconName;
            data.EndTime = offer.endTime;
            // KeyedOffers has already removed repeated keys, so this never overwrites an entry of
            // the same pass.
            buttons.insert_or_assign(key, std::move(data));
        }
        // The full set is passed each time, so an offer missing from it loses its button without a
        // separate removal.
        sidebars_->SetPromotions(buttons);
    } catch (...) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                                  "Hud Promotion Buttons");
    }
}

void GameHudMethods::UpdatePiggyBank() {
    if (!IsVisible(config::UIButtons::Piggybank)) {
        sidebars_->SetPiggyBank(std::nullopt);
        return;
    }
    PiggyBankHudViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->PiggyBankClickedSubject());
    // The emitter and the proxy are lent as raw pointers and stay owned by the HUD, which must
    // live longer than this view data.
    data.Emitter = sources_.hud->PiggyBankEmitterTargetSubject().get();
    data.Proxy = &sources_.hud->PiggyBankHudViewProxy();
    // Without a state source the bank is shown as locked, not hidden: only the visibility test
    // above removes the button.
    data.State =
        sources_.piggyBankState ? sources_.piggyBankState() : meta::piggybank::PiggyBankState::Locked;
    sidebars_->SetPiggyBank(data);
}

void GameHudMethods::UpdateMiniGameButton() {
    if (!sources_.isMiniGameAvailable || !sources_.isMiniGameAvailable() ||
        !IsVisible(config::UIButtons::MiniGameRight)) {
        sidebars_->SetMiniGame(std::nullopt);
        return;
    }
    // The mini-game shares the view data type and the proxy object of the jettons shop button, so
    // a change to either affects both buttons.
    JettonsHudButtonViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->MiniGameClickedSubject());
    data.AutoTestData = config::UIButtons::MiniGameRight;
    data.Marker = MarkerOf(&MarkersNotificationsService::MiniGame);
    // In a live event the mini-game closes with the event: no click in its last seconds.
    data.IsInteractable = isMainMode_ || (sources_.secondsToEventEnd && sources_.secondsToEventEnd() > 5);
    data.Proxy = jettonsProxy_.get();
    sidebars_->SetMiniGame(data);
}

void GameHudMethods::UpdateDoubleIncome() {
    // Tested before the facts are read, so the callback below is known to be set.
    if (!sources_.doubleIncome || !IsVisible(config::UIButtons::AdsBoost)) {
        sidebars_->SetDoubleIncome(std::nullopt);
        return;
    }
    // The active flag and the progress come from one call, so the button cannot show the progress
    // of another moment.
    const DoubleIncomeFacts facts = sources_.doubleIncome();
    DoubleIncomeHudButtonViewData data;
    data.Clicked = GameHudMethodsClickOf(sources_.hud->DoubleIncomeClickedSubject());
    data.HasPermanentNoAds = facts.hasPermanentNoAds;
    data.DoubleIncomeActive = facts.isActive;
    data.Progress = facts.progress;
    data.Marker = MarkerOf(&MarkersNotificationsService::DoubleIncome);
    sidebars_->SetDoubleIncome(data);
}

}  // namespace tobrins::ui::window::gamehud
