/*
 * Lays out the bottom panel along the lower screen edge and gives typed access to its parts by
 * path. Building creates two containers in the same spot, the ordinary button row and the go-back
 * panel, and one call later swaps them. Filling the buttons with data is left to whoever takes
 * them from the accessors. The jettons counter is the one part with state kept here: a receipt
 * writes its text and fires a trigger on an animator that this window owns.
 */
#include "ui/window/gamehud/BottomHudComponentWindow.h"

#include <string>

#include "common/BigIntExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"
#include "ui/window/gamehud/BackToGameFieldButton.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/gamehud/EventHudButton.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {
namespace {

namespace animation = platform::engine::animation;

constexpr std::string_view BottomHudJettonsIdleState = "Idle";
constexpr std::string_view BottomHudJettonsShowState = "GetJettons";
constexpr float BottomHudJettonsShowSeconds = 1.0f;

// The button row stands on the bottom edge of the screen (its safe area), whatever the screen's
// height; what shows over the row stands a row higher.
constexpr float BottomHudRowY = 120.0f;
constexpr float BottomHudOverRowY = 240.0f;

// For parts whose builder is given no position. A path that finds nothing is ignored, so after a
// rename the part stays at its default place with no error.
void BottomHudPlace(platform::engine::GameObject& root, const char* path, platform::ui::Vector2 position) {
    if (auto* child = root.FindChild(path)) {
        platform::ui::RectTransform::Of(*child).SetAnchoredPosition(position);
    }
}

// Anchored at the middle of the bottom edge, so the position counts from it.
platform::engine::GameObject& OnBottomEdge(platform::engine::GameObject& node) {
    platform::ui::RectTransform::Of(node).SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    return node;
}

}  // namespace

// Defined here, where Animator is a complete type: the header only forward-declares it, and
// destroying the unique_ptr member needs the full type.
BottomHudComponentWindow::BottomHudComponentWindow() = default;
BottomHudComponentWindow::~BottomHudComponentWindow() = default;

// The names given here and the slash paths in the accessors below are one contract: a part renamed
// or moved to another parent must change in both. The component itself is added last, after the
// parts it looks for.
void BottomHudComponentWindow::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    platform::engine::GameObject& backPanel =
        OnBottomEdge(hudparts::Node(root, "BackButtonPanel", {720.0f, 160.0f}, {0.0f, BottomHudRowY}));
    hudparts::ButtonRoot(backPanel, "GoBack", {200.0f, 120.0f});
    // The panel has the same size and position as the ordinary row, so it starts hidden, as after
    // SetIsGoBackButtonVisible(false).
    backPanel.SetActive(false);

    platform::engine::GameObject& row =
        OnBottomEdge(hudparts::Node(root, "StandardButtons", {720.0f, 160.0f}, {0.0f, BottomHudRowY}));
    BottomHudButton::Build(row, "Shop");
    BottomHudButton::Build(row, "Cards");
    BuyWorkerHudButton::Build(row, "Buy");
    // Neither Buy nor BackToGame is given a place below, so both keep the middle of the row;
    // BackToGame is built inactive and does not cover Buy at the start.
    BackToGameFieldButton::Build(row, "BackToGame");
    BottomHudButton::Build(row, "MagicLevel");
    EventHudButton::Build(row, "Event");
    // The buy button in the middle is wider than the others: the row keeps a small gap between
    // every two buttons.
    BottomHudPlace(row, "Shop", {-320.0f, 0.0f});
    // Measured from centres, with tabs 140 wide and the buy button 200: Shop ends at -320 + 70 =
    // -250, Cards spans -245 to -105 and Buy begins at -100, so each gap is 5. Changing a button's
    // width means moving its neighbours.
    BottomHudPlace(row, "Cards", {-175.0f, 0.0f});
    BottomHudPlace(row, "MagicLevel", {175.0f, 0.0f});
    BottomHudPlace(row, "Event", {320.0f, 0.0f});

    OnBottomEdge(hudparts::ButtonRoot(root, "ExitEvent", {120.0f, 80.0f})).SetActive(false);
    BottomHudPlace(root, "ExitEvent", {-300.0f, BottomHudOverRowY});
    OnBottomEdge(hudparts::Node(root, "Hearts", {100.0f, 100.0f}, {0.0f, BottomHudOverRowY}))
        .AddComponent<platform::world::ParticleSystem>();
    platform::engine::GameObject& jettons =
        OnBottomEdge(hudparts::Node(root, "EventJetons", {200.0f, 48.0f}, {290.0f, BottomHudOverRowY}));
    auto& jettonsText = jettons.AddComponent<platform::ui::Text>();
    jettonsText.SetRaycastTarget(false);
    jettonsText.SetFontSize(36.0f);
    root.AddComponent<BottomHudComponentWindow>();
}

platform::ui::Button* BottomHudComponentWindow::GoBack() const {
    return hudparts::At<platform::ui::Button>(*this, "BackButtonPanel/GoBack");
}

BottomHudButton* BottomHudComponentWindow::Shop() const {
    return hudparts::At<BottomHudButton>(*this, "StandardButtons/Shop");
}

BottomHudButton* BottomHudComponentWindow::Cards() const {
    return hudparts::At<BottomHudButton>(*this, "StandardButtons/Cards");
}

BuyWorkerHudButton* BottomHudComponentWindow::Buy() const {
    return hudparts::At<BuyWorkerHudButton>(*this, "StandardButtons/Buy");
}

BackToGameFieldButton* BottomHudComponentWindow::BackToGame() const {
    return hudparts::At<BackToGameFieldButton>(*this, "StandardButtons/BackToGame");
}

BottomHudButton* BottomHudComponentWindow::MagicLevel() const {
    return hudparts::At<BottomHudButton>(*this, "StandardButtons/MagicLevel");
}

EventHudButton* BottomHudComponentWindow::Event() const {
    return hudparts::At<EventHudButton>(*this, "StandardButtons/Event");
}

platform::ui::Button* BottomHudComponentWindow::ExitEvent() const {
    return hudparts::At<platform::ui::Button>(*this, "ExitEvent");
}

platform::world::ParticleSystem* BottomHudComponentWindow::Hearts() const {
    return hudparts::At<platform::world::ParticleSystem>(*this, "Hearts");
}

platform::ui::Text* BottomHudComponentWindow::EventJetonsText() const {
    return hudparts::At<platform::ui::Text>(*this, "EventJetons");
}

// The two containers get opposite values, so one call swaps them. The visibility of single buttons
// inside the row is not set here.
void BottomHudComponentWindow::SetIsGoBackButtonVisible(bool isVisible) {
    hudparts::Show(*this, "BackButtonPanel", isVisible);
    hudparts::Show(*this, "StandardButtons", !isVisible);
}

// Describes a two-state machine: the trigger leads from any state to the show state, which plays
// its one-second clip and falls back to idle. The trigger, clip and state names tie the pieces
// together as strings, so each has to match wherever it is repeated.
animation::AnimatorController BottomHudComponentWindow::EventJetonsAnimatorController() {
    animation::AnimatorController controller;
    controller.name = "EventJetons";
    controller.AddTrigger(std::string(GetJettonsTrigger));
    controller.AddClip({"EventJetonsShow", BottomHudJettonsShowSeconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    // Idle names no clip and has no transition of its own; it is left through the any-state
    // transition below.
    layer.states.push_back({std::string(BottomHudJettonsIdleState), "", 1.0, {}, {}});
    animation::AnimatorState show{std::string(BottomHudJettonsShowState), "EventJetonsShow", 1.0, {}, {}};
    // This transition has no conditions: the way back to idle depends on the clip reaching its
    // end, not on another trigger.
    show.transitions.push_back({std::string(BottomHudJettonsIdleState), {}, true, 1.0, false});
    layer.states.push_back(std::move(show));
    layer.anyStateTransitions.push_back(
        {std::string(BottomHudJettonsShowState),
         {{animation::ConditionMode::If, std::string(GetJettonsTrigger), 0.0f}},
         false,
         1.0,
         false});
    layer.defaultState = std::string(BottomHudJettonsIdleState);
    return controller;
}

// The text is replaced, not added to: a receipt that reads as "25" shows "+25" and the jetton
// sprite tag, whatever stood there before. The trigger fires even if the text part is not found.
void BottomHudComponentWindow::OnEventJettonsReceived(const platform::numeric::BigInteger& jettons) {
    if (auto* text = EventJetonsText()) {
        text->SetText("+" + tobrins::common::BigIntExtensions::ToReadable(jettons) +
                      std::string(EventJettonSpriteTag));
    }
    // Created on the first receipt and reused afterwards, so EventJetonsAnimator() returns null
    // until then.
    if (eventJetonsAnimator_ == nullptr) {
        eventJetonsAnimator_ = std::make_unique<animation::Animator>(EventJetonsAnimatorController());
    }
    eventJetonsAnimator_->SetTrigger(GetJettonsTrigger);
}

}  // namespace tobrins::ui::window::gamehud
