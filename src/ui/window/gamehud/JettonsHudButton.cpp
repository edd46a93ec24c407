/*
 * Shows the jettons side button from its record and plays a short display of an amount over it.
 * SetValue hands the button to the record's proxy, through which a caller can start the animation
 * without knowing which button is up. Playing fills and shows the text and sets a trigger on the
 * animator; Update watches that animator and hides the text once it is back at rest.
 */
#include "ui/window/gamehud/JettonsHudButton.h"

#include <string>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "field/view/MarkersContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {
namespace {

constexpr std::string_view JettonsHudButtonIdleState = "Idle";
constexpr std::string_view JettonsHudButtonShowState = "GetJetton";

}  // namespace

// Defined here, where Animator is a complete type: the header only declares it, and destroying the
// unique_ptr member needs the full type.
JettonsHudButton::JettonsHudButton() = default;
JettonsHudButton::~JettonsHudButton() = default;

// A copy starts without an animation of its own.
JettonsHudButton::JettonsHudButton(const JettonsHudButton& other)
    : HudButtonBase(other), IHudButton<JettonsHudButtonViewData>(other) {}

void JettonsHudButtonProxy::PlayGetJettonsAnimation(const platform::numeric::BigInteger& amount) {
    if (auto* button = value_.Get()) {
        button->PlayGetJettonsAnimation(amount);
    }
}

JettonsHudButton& JettonsHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    field::view::MarkersContainer::Build(root, "Markers");
    platform::engine::GameObject& amount = root.CreateChild("GetJettons");
    auto& rect = platform::ui::RectTransform::Of(amount);
    rect.SetSizeDelta({220.0f, 60.0f});
    rect.SetAnchoredPosition({0.0f, 90.0f});
    auto& label = amount.AddComponent<platform::ui::Text>();
    label.SetRaycastTarget(false);
    label.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& text = amount.AddComponent<tobrins::common::UILocale>();
    text.SetNewToken(GetJettonsToken);
    // Starts hidden; PlayGetJettonsAnimation shows it and Update hides it again.
    amount.SetActive(false);
    return root.AddComponent<JettonsHudButton>();
}

std::unique_ptr<platform::engine::Behaviour> JettonsHudButton::Clone() const {
    return std::unique_ptr<JettonsHudButton>(new JettonsHudButton(*this));
}

field::view::MarkersContainer* JettonsHudButton::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void JettonsHudButton::SetValue(const ViewData& value) {
    // The record may arrive before Awake, so the parts and the click subscription are made now if
    // they are not there yet.
    EnsureCreated();
    SetClicked(value.Clicked);
    SetIsInteractable(value.IsInteractable);
    SetAutoTestData(value.AutoTestData);
    if (auto* markers = Markers()) {
        markers->SetValue(value.Marker);
    }
    // Handed over last, when the button already carries the record's values.
    if (value.Proxy != nullptr) {
        value.Proxy->SetValue(this);
    }
}

tobrins::common::UILocale* JettonsHudButton::GetJettonsText() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "GetJettons");
}

platform::engine::animation::AnimatorController JettonsHudButton::GetJettonsAnimatorController() {
    namespace animation = platform::engine::animation;
    // Two states in one layer: the default idle state names no clip, and the show state names the
    // 1.2 second clip added here, so both spellings of the clip's name must match.
    animation::AnimatorController controller;
    controller.name = "JettonsHudButton";
    controller.AddTrigger(std::string(GetJettonTrigger));
    controller.AddClip({"JettonsHudButtonGetJetton", GetJettonsSeconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back({std::string(JettonsHudButtonIdleState), "", 1.0, {}, {}});
    animation::AnimatorState show{
        std::string(JettonsHudButtonShowState), "JettonsHudButtonGetJetton", 1.0, {}, {}};
    // Carries no condition, so the return to rest needs no second trigger.
    show.transitions.push_back({std::string(JettonsHudButtonIdleState), {}, true, 1.0, false});
    layer.states.push_back(std::move(show));
    // The one transition into the show state, taken on the trigger; it belongs to the layer, not
    // to the idle state.
    layer.anyStateTransitions.push_back(
        {std::string(JettonsHudButtonShowState),
         {{animation::ConditionMode::If, std::string(GetJettonTrigger), 0.0f}},
         false,
         1.0,
         false});
    layer.defaultState = std::string(JettonsHudButtonIdleState);
    return controller;
}

void JettonsHudButton::PlayGetJettonsAnimation(const platform::numeric::BigInteger& amount) {
    // A call while an amount is still showing replaces it and does not add to it: 5 followed by 7
    // shows 7, not 12.
    if (auto* text = GetJettonsText()) {
        text->SetParams({tobrins::common::BigIntExtensions::ToReadable(amount)});
        text->Owner().SetActive(true);
    }
    // Made at the first play and kept for later ones; a button that has never played has no
    // animator, and its Update returns at once.
    if (animator_ == nullptr) {
        animator_ = std::make_unique<platform::engine::animation::Animator>(GetJettonsAnimatorController());
    }
    animator_->SetTrigger(GetJettonTrigger);
}

void JettonsHudButton::Update() {
    if (animator_ == nullptr) {
        return;
    }
    // The amount shows from the trigger until the animation is back at rest.
    const bool playing = animator_->IsTriggerSet(GetJettonTrigger) ||
                         animator_->GetCurrentAnimatorStateInfo(0).IsName(JettonsHudButtonShowState);
    // A trigger that is set but not yet taken counts as playing; going by the state alone, the
    // text would be hidden again while the animator was still idle.
    if (auto* text = GetJettonsText(); text != nullptr && !playing) {
        text->Owner().SetActive(false);
    }
}

}  // namespace tobrins::ui::window::gamehud
