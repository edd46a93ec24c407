/*
 * Builds the event presentation window, binds its parts and offers the setters that fill it. Build
 * lays out the tree and adds the component last; Awake then finds the parts by path, so the names
 * in the two must match. The setters change texts, buttons, reward elements and jettons through
 * those references. A started countdown is advanced from Update, and destruction stops it and lets
 * go of the controller.
 */
#include "ui/window/events/EventPresentationWindow.h"

#include <utility>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "config/EnumName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/events/EventPresentationWindowController.h"
#include "ui/window/events/EventRemainingTimeView.h"
#include "ui/window/events/KeyRewardElement.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

namespace presentationwindow {

using platform::engine::GameObject;

// The image is added first because the button takes it as its target graphic.
platform::ui::Button& ImageButton(GameObject& parent, const char* name, platform::ui::Vector2 position,
                                  platform::ui::Vector2 size) {
    GameObject& child = common::parts::Child(parent, name, position, size);
    auto& image = child.AddComponent<platform::ui::Image>();
    auto& button = child.AddComponent<platform::ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace presentationwindow

void EventPresentationWindow::Build(platform::engine::GameObject& root) {
    namespace parts = common::parts;
    using presentationwindow::ImageButton;
    using ratingparts::LocaleText;
    platform::ui::RectTransform::Of(root).StretchToParent();
    platform::engine::GameObject& background = root.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    // The background covers the whole window, so it is kept from catching taps itself.
    background.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    platform::engine::GameObject& header = parts::Child(root, "Header", {0.0f, 560.0f}, {720.0f, 100.0f});
    ImageButton(header, "CloseButton", {300.0f, 0.0f}, {64.0f, 64.0f});
    LocaleText(root, "Description", "SimpleText", {0.0f, 420.0f}, {640.0f, 120.0f});
    EventRemainingTimeView::Build(root, "RemainingTime");
    platform::ui::RectTransform::Of(*root.FindChild("RemainingTime")).SetAnchoredPosition({0.0f, 320.0f});
    LocaleText(root, "StartCountdown", "SimpleText", {0.0f, 270.0f}, {400.0f, 44.0f});

    platform::engine::GameObject& rewards = parts::Child(root, "Rewards", {0.0f, 40.0f}, {680.0f, 360.0f});
    auto& layout = rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(8.0f);
    ImageButton(rewards, "MoreButton", {0.0f, 0.0f}, {120.0f, 110.0f});

    // The counter is a child of its own beside the help button, so SetEventJettons can hide the
    // amount and leave the button in place.
    platform::engine::GameObject& jettons =
        parts::Child(root, "Jettons", {-240.0f, -220.0f}, {200.0f, 80.0f});
    jettons.AddComponent<platform::ui::Image>();
    platform::engine::GameObject& counter = parts::Child(jettons, "Counter", {0.0f, 0.0f}, {120.0f, 60.0f});
    LocaleText(counter, "Text", "EventJettonsFormat", {0.0f, 0.0f}, {120.0f, 60.0f});
    ImageButton(jettons, "HelpButton", {80.0f, 30.0f}, {40.0f, 40.0f});

    ImageButton(root, "PlayButton", {0.0f, -400.0f}, {360.0f, 110.0f});
    LocaleText(*root.FindChild("PlayButton"), "Label", "EventIntroWindow_PlayBtnText", {0.0f, 0.0f},
               {340.0f, 100.0f});
    // Takes the same place and size as "PlayButton", of which it is the counterpart: it has an
    // image but no button component, and ShowPlayButton and ShowInactiveButton switch between the
    // two. Its text is a plain one, because it receives a finished string and not a locale token.
    platform::engine::GameObject& inactive =
        parts::Child(root, "InactiveButton", {0.0f, -400.0f}, {360.0f, 110.0f});
    inactive.AddComponent<platform::ui::Image>();
    parts::Child(inactive, "Text", {0.0f, 0.0f}, {340.0f, 100.0f})
        .AddComponent<platform::ui::Text>()
        .SetRaycastTarget(false);
    inactive.SetActive(false);

    // The hidden original from which UpdateRewards copies its elements; it needs this exact path.
    platform::engine::GameObject& templates = root.CreateChild("Templates");
    KeyRewardElement::Build(templates, "KeyElement");
    templates.SetActive(false);
    root.AddComponent<EventPresentationWindow>();
}

void EventPresentationWindow::Awake() {
    BaseWindow::Awake();
    platform::engine::GameObject& owner = Owner();
    background_ = common::parts::ComponentAt<platform::ui::Image>(owner, "Background");
    description_ = common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Description");
    remainingTime_ = common::parts::ComponentAt<EventRemainingTimeView>(owner, "RemainingTime");
    startCountdown_ = common::parts::ComponentAt<tobrins::common::UILocale>(owner, "StartCountdown");
    playButton_ = common::parts::ComponentAt<platform::ui::Button>(owner, "PlayButton");
    inactiveButton_ = common::parts::ObjectAt(owner, "InactiveButton");
    inactiveText_ = common::parts::ComponentAt<platform::ui::Text>(owner, "InactiveButton/Text");
    jettonsRoot_ = common::parts::ObjectAt(owner, "Jettons");
    jettonsCounter_ = common::parts::ObjectAt(owner, "Jettons/Counter");
    jettonsCounterText_ =
        common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Jettons/Counter/Text");
    jettonsHelpButton_ = common::parts::ComponentAt<platform::ui::Button>(owner, "Jettons/HelpButton");
    moreButton_ = common::parts::ComponentAt<platform::ui::Button>(owner, "Rewards/MoreButton");
    rewards_ = common::parts::ObjectAt(owner, "Rewards");
}

// Ignored once the window is destroyed, as OnDestroy has then already released the controller and
// would not release a late one.
void EventPresentationWindow::SetController(std::shared_ptr<EventPresentationWindowController> controller) {
    if (IsDestroyed()) {
        return;
    }
    controller_ = std::move(controller);
}

// A weak reference can still lock while something else holds the object, even after it was
// destroyed, so both are checked. The result is a plain pointer that does not keep the object
// alive. JettonsRoot and JettonsCounter follow the same rule.
platform::engine::GameObject* EventPresentationWindow::InactiveButton() const {
    const auto held = inactiveButton_.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

platform::engine::GameObject* EventPresentationWindow::JettonsRoot() const {
    const auto held = jettonsRoot_.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

platform::engine::GameObject* EventPresentationWindow::JettonsCounter() const {
    const auto held = jettonsCounter_.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

// Leaves out elements that are gone, so an index here need not match the row passed to
// UpdateRewards.
std::vector<KeyRewardElement*> EventPresentationWindow::Items() const {
    std::vector<KeyRewardElement*> items;
    items.reserve(items_.size());
    for (const auto& item : items_) {
        if (KeyRewardElement* element = item.Get()) {
            items.push_back(element);
        }
    }
    return items;
}

void EventPresentationWindow::SetBackground(std::optional<platform::assets::Sprite> sprite) {
    if (IsDestroyed()) {
        return;
    }
    if (auto* image = background_.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

// The description's token is made from the event type's enum name, so every type shown here needs
// a locale entry under "event_tooltip_" and that name; renaming an enum value changes the token.
void EventPresentationWindow::SetTexts(tobrins::common::EventType eventType) {
    if (IsDestroyed()) {
        return;
    }
    if (auto* view = remainingTime_.Get()) {
        view->SetEventToken(eventType);
    }
    if (auto* description = description_.Get()) {
        description->SetNewToken("event_tooltip_" + config::EnumName::Of(eventType));
    }
}

void EventPresentationWindow::ShowPlayButton() {
    if (IsDestroyed()) {
        return;
    }
    if (auto* play = playButton_.Get()) {
        play->Owner().SetActive(true);
    }
    common::parts::SetActive(inactiveButton_, false);
}

// Hides the play button in the same step, so that the two, which share one place, are not shown
// together.
void EventPresentationWindow::ShowInactiveButton(const std::string& text) {
    if (IsDestroyed()) {
        return;
    }
    if (auto* play = playButton_.Get()) {
        play->Owner().SetActive(false);
    }
    common::parts::SetActive(inactiveButton_, true);
    if (auto* label = inactiveText_.Get()) {
        label->SetText(text);
    }
}

// Only starts the timer; the countdown text is written as Update steps it.
void EventPresentationWindow::RunEventStartTimer(std::int64_t date) {
    if (IsDestroyed()) {
        return;
    }
    startTimer_.Run(date);
}

void EventPresentationWindow::Update() {
    BaseWindow::Update();
    // Checked after the base update, so a window destroyed during it no longer steps the timer.
    if (startTimer_.IsRunning() && !IsDestroyed()) {
        startTimer_.Step(startCountdown_.Get());
    }
}

// Replaces all reward elements. The old ones go first, so if the container or the template is
// missing, the window is left with none and an error is logged.
void EventPresentationWindow::UpdateRewards(
    const std::vector<tobrins::events::EventRewardsForKeyData>& rows) {
    if (IsDestroyed()) {
        return;
    }
    // Destroys the elements one by one and does not empty the container, because "MoreButton" is a
    // child of the same container and has to stay.
    for (const auto& item : items_) {
        if (KeyRewardElement* element = item.Get()) {
            platform::engine::Destroy(element->Owner());
        }
    }
    items_.clear();
    const auto container = rewards_.lock();
    const platform::engine::GameObject* original = Owner().FindChild("Templates/KeyElement");
    if (container == nullptr || container->IsDestroyed() || original == nullptr) {
        platform::log::Logger::Error(
            "EventPresentationWindow> The template has no rewards container or key element");
        return;
    }
    for (const auto& row : rows) {
        platform::engine::GameObject* copy = platform::engine::Instantiate(*original, *container);
        KeyRewardElement* element = copy != nullptr ? copy->GetComponent<KeyRewardElement>() : nullptr;
        // A row without an element is skipped and leaves no empty entry, so there may be fewer
        // items than rows.
        if (element == nullptr) {
            continue;
        }
        copy->SetActive(true);
        element->Initialize(row);
        // The mark is hidden after Initialize, so that whatever Initialize does to it does not
        // have the last word.
        element->HideMark();
        items_.emplace_back(element);
    }
    // The new elements were added after the button. The horizontal layout places children in
    // sibling order, so the button is moved behind them to stay at the end.
    if (auto* more = moreButton_.Get()) {
        more->Owner().SetAsLastSibling();
    }
}

// Combines the texts of the event type with the inactive button and hides what needs a running
// event. ShowPlayButton does not bring back the more button or the remaining time.
void EventPresentationWindow::SetNoAvailableEventsState(tobrins::common::EventType eventType,
                                                        const std::string& text) {
    if (IsDestroyed()) {
        return;
    }
    SetTexts(eventType);
    ShowInactiveButton(text);
    if (auto* more = moreButton_.Get()) {
        more->Owner().SetActive(false);
    }
    if (auto* view = remainingTime_.Get()) {
        view->Owner().SetActive(false);
    }
}

// A locked mechanic hides the whole block. An unlocked one with 0 jettons shows the block with its
// help button but without the counter, and from 1 jetton on the counter appears too. The text is
// set in each case, even while hidden.
void EventPresentationWindow::SetEventJettons(bool isMechanicsLocked,
                                              const platform::numeric::BigInteger& jettons) {
    common::parts::SetActive(jettonsRoot_, !isMechanicsLocked);
    common::parts::SetActive(jettonsCounter_, jettons > platform::numeric::BigInteger(0));
    if (auto* text = jettonsCounterText_.Get()) {
        text->SetParams({tobrins::common::BigIntExtensions::ToReadable(jettons)});
    }
}

// The timer stops before the base class tears down, and the controller is released after it, so it
// is still held while BaseWindow::OnDestroy runs.
void EventPresentationWindow::OnDestroy() {
    startTimer_.Stop();
    BaseWindow::OnDestroy();
    controller_.reset();
}

}  // namespace tobrins::ui::window::events
