/*
 * Puts up an opaque cover with a centred label over its parent and later fades it away. Build
 * makes the hierarchy and leaves it inactive; Show activates it at full opacity, and FadeOut only
 * fires a trigger. From then on Update follows the animator's state, turning the fade's progress
 * into the panel's alpha and deactivating the owner once the hidden state is reached.
 */
#include "ui/root/AfterPauseRoot.h"

#include <algorithm>
#include <string>

#include "common/UILocale.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::ui {
namespace {

namespace animation = platform::engine::animation;

// The dark of the interface's panels, drawn plain: the cover must show without any sprite loaded.
constexpr platform::ui::Color CoverColour{40.0f / 255.0f, 36.0f / 255.0f, 44.0f / 255.0f, 1.0f};
constexpr float LabelFontSize = 44.0f;

}  // namespace

// The animator is not copied: a clone has none until its own first Show. The panel pointer still
// names the source's panel until OnCloned remaps it.
AfterPauseRoot::AfterPauseRoot(const AfterPauseRoot& other) : Behaviour(other), panel_(other.panel_) {}

AfterPauseRoot::~AfterPauseRoot() = default;

std::unique_ptr<platform::engine::Behaviour> AfterPauseRoot::Clone() const {
    return std::make_unique<AfterPauseRoot>(*this);
}

void AfterPauseRoot::OnCloned(const platform::engine::CloneMap& map) {
    panel_ = map.Map(panel_);
}

AfterPauseRoot& AfterPauseRoot::Build(platform::engine::GameObject& object) {
    platform::engine::GameObject& panel = object.CreateChild("Panel");
    platform::ui::RectTransform::Of(panel).StretchToParent();
    panel.AddComponent<platform::ui::Image>().SetColor(CoverColour);
    platform::engine::GameObject& label = panel.CreateChild("Label");
    auto& rect = platform::ui::RectTransform::Of(label);
    // Both anchors sit at half height, so the height comes from the size delta alone while the
    // width follows the parent: in a panel 1000 wide the label is 800 by 120.
    rect.SetAnchors({0.1f, 0.5f}, {0.9f, 0.5f});
    rect.SetSizeDelta({0.0f, 120.0f});
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetFontSize(LabelFontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    label.AddComponent<tobrins::common::UILocale>().Token = std::string(TextToken);
    object.SetActive(false);
    auto& root = object.AddComponent<AfterPauseRoot>();
    root.panel_ = &panel;
    return root;
}

animation::AnimatorController AfterPauseRoot::DefaultAnimator() {
    animation::AnimatorController controller;
    controller.name = "AfterPause";
    controller.AddTrigger(std::string(FadeOffTrigger));
    // The clip serves as a timer; FollowAnimation computes the alpha from its normalised time.
    controller.AddClip({"AfterPauseFadeOff", FadeSeconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back({std::string(ShownState), "", 1.0, {}, {}});
    animation::AnimatorState fade{std::string(FadeOffState), "AfterPauseFadeOff", 1.0, {}, {}};
    // No condition here: the state moves on by itself when the clip has played through once.
    fade.transitions.push_back({std::string(HiddenState), {}, true, 1.0, false});
    layer.states.push_back(std::move(fade));
    layer.states.push_back({std::string(HiddenState), "", 1.0, {}, {}});
    layer.anyStateTransitions.push_back({std::string(FadeOffState),
                                         {{animation::ConditionMode::If, std::string(FadeOffTrigger), 0.0f}},
                                         false,
                                         1.0,
                                         false});
    layer.defaultState = std::string(ShownState);
    return controller;
}

void AfterPauseRoot::Show() {
    if (animator_ == nullptr) {
        animator_ = std::make_unique<animation::Animator>(DefaultAnimator());
        // The cover goes up as the game stops; its fade must not wait for a time scale.
        animator_->SetUpdateMode(animation::AnimatorUpdateMode::UnscaledTime);
    }
    Owner().SetActive(false);
    Owner().SetActive(true);
    // Back to the default shown state, so a Show in the middle of a fade starts over.
    animator_->Rebind();
    if (platform::ui::Image* panel = Panel()) {
        // FollowAnimation leaves the alpha alone in the shown state, so what an earlier fade left
        // must be undone here.
        panel->SetAlpha(1.0f);
    }
}

void AfterPauseRoot::FadeOut() {
    // Without an earlier Show there is no animator, and a cover already down has nothing to fade;
    // both calls do nothing.
    if (animator_ != nullptr && IsShown()) {
        animator_->SetTrigger(FadeOffTrigger);
    }
}

bool AfterPauseRoot::IsShown() const {
    return Owner().ActiveSelf();
}

platform::ui::Image* AfterPauseRoot::Panel() const {
    return panel_ != nullptr ? panel_->GetComponent<platform::ui::Image>() : nullptr;
}

void AfterPauseRoot::Update() {
    FollowAnimation();
}

void AfterPauseRoot::FollowAnimation() {
    if (animator_ == nullptr || animator_->LayerCount() == 0) {
        return;
    }
    const animation::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(HiddenState)) {
        Owner().SetActive(false);
        return;
    }
    if (platform::ui::Image* panel = Panel(); panel != nullptr && state.IsName(FadeOffState)) {
        // A quarter of the way through, the alpha is 0.75; the clamp keeps a time past the end,
        // such as 1.2, at 0.
        panel->SetAlpha(1.0f - std::clamp(static_cast<float>(state.normalizedTime), 0.0f, 1.0f));
    }
}

void AfterPauseRoot::OnDestroy() {
    animator_.reset();
}

}  // namespace tobrins::ui
