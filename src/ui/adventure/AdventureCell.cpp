/*
 * Shows one map cell as a stone picture or an open picture, with an outline that can be lit on
 * top. Setters go through EnsureReady, which creates the animator and the outline state on first
 * use, so they do not depend on Awake having run. The claimed state is written both to the
 * animator and to the child objects. Outline changes are stored as a gradient and a colour, then
 * pushed to the renderer by ApplyOutline.
 */
#include "ui/adventure/AdventureCell.h"

#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureSortingOrder.h"

namespace tobrins::ui::adventure {
namespace {

namespace animation = platform::engine::animation;

// Adds the renderer and its sorting order even when there is no provider or the key finds no
// sprite; the picture is then simply not set.
platform::world::SpriteRenderer& AddCellPicture(platform::engine::GameObject& object,
                                                const tobrins::common::ISpriteProvider* sprites,
                                                std::string_view name, int order) {
    auto& renderer = object.AddComponent<platform::world::SpriteRenderer>();
    if (sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(name)) {
            renderer.SetSprite(std::move(*sprite));
        }
    }
    renderer.SetSortingOrder(order);
    return renderer;
}

}  // namespace

// Carries over the look settings and the part pointers, which OnCloned must remap. The animator
// and the current outline state are left out, so the copy makes its own in EnsureReady.
AdventureCell::AdventureCell(const AdventureCell& other)
    : Behaviour(other),
      gradientValue(other.gradientValue),
      readyColor(other.readyColor),
      premiumColor(other.premiumColor),
      lightOutlineReadyToUse_(other.lightOutlineReadyToUse_),
      stone_(other.stone_),
      open_(other.open_) {}

AdventureCell::~AdventureCell() = default;

std::unique_ptr<platform::engine::Behaviour> AdventureCell::Clone() const {
    return std::make_unique<AdventureCell>(*this);
}

void AdventureCell::OnCloned(const platform::engine::CloneMap& map) {
    lightOutlineReadyToUse_ = map.Map(lightOutlineReadyToUse_);
    stone_ = map.Map(stone_);
    open_ = map.Map(open_);
}

AdventureCell& AdventureCell::Build(platform::engine::GameObject& root,
                                    const tobrins::common::ISpriteProvider* sprites,
                                    const std::string& stoneSprite) {
    platform::engine::GameObject& stone = root.CreateChild("Stone");
    AddCellPicture(stone, sprites, stoneSprite, AdventureSortingOrder::Stone);
    platform::engine::GameObject& open = root.CreateChild("Open");
    // Shares the stone's sorting order, as ShowOpen displays just one of the two at a time.
    AddCellPicture(open, sprites, OpenSprite, AdventureSortingOrder::Stone);
    open.SetActive(false);
    platform::engine::GameObject& outline = root.CreateChild("Outline");
    AddCellPicture(outline, sprites, OutlineSprite, AdventureSortingOrder::Outline).SetEnabled(false);
    auto& cell = root.AddComponent<AdventureCell>();
    cell.stone_ = &stone;
    cell.open_ = &open;
    cell.lightOutlineReadyToUse_ = &outline;
    return cell;
}

animation::AnimatorController AdventureCell::DefaultAnimator() {
    animation::AnimatorController controller;
    controller.name = "AdventureCell";
    controller.AddBool(std::string(OpenParameter));
    controller.AddTrigger(std::string(UnlockTrigger));
    controller.AddClip({"AdventureCellUnlock", UnlockClipSeconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    animation::AnimatorState closed{std::string(ClosedState), "", 1.0, {}, {}};
    // Closed and Open follow the bool parameter in both directions, so the state settles on
    // whatever SetClaimed wrote last.
    closed.transitions.push_back({std::string(OpenState),
                                  {{animation::ConditionMode::If, std::string(OpenParameter), 0.0f}},
                                  false,
                                  1.0,
                                  false});
    animation::AnimatorState open{std::string(OpenState), "", 1.0, {}, {}};
    open.transitions.push_back({std::string(ClosedState),
                                {{animation::ConditionMode::IfNot, std::string(OpenParameter), 0.0f}},
                                false,
                                1.0,
                                false});
    animation::AnimatorState unlock{std::string(UnlockState), "AdventureCellUnlock", 1.0, {}, {}};
    // Has no condition: it leaves when the clip has played out. It leads to Closed even for a
    // claimed cell, where the open parameter then carries the state on to Open.
    unlock.transitions.push_back({std::string(ClosedState), {}, true, 1.0, false});
    layer.states.push_back(std::move(closed));
    layer.states.push_back(std::move(open));
    layer.states.push_back(std::move(unlock));
    // Reachable from any state, so the unlock can play whether the cell is closed or open.
    layer.anyStateTransitions.push_back({std::string(UnlockState),
                                         {{animation::ConditionMode::If, std::string(UnlockTrigger), 0.0f}},
                                         false,
                                         1.0,
                                         false});
    layer.defaultState = std::string(ClosedState);
    return controller;
}

void AdventureCell::Awake() {
    EnsureReady();
}

// Can be called repeatedly. The animator is made once, and the outline setup is tried again on
// later calls until the outline part has a renderer.
void AdventureCell::EnsureReady() {
    if (animator_ == nullptr) {
        animator_ = std::make_unique<animation::Animator>(DefaultAnimator());
    }
    // The outline's own values stand for the outline material's private copy.
    if (!hasMaterial_ && Outline() != nullptr) {
        hasMaterial_ = true;
        outlineGradient_ = OutlineOff;
        ApplyOutline();
    }
}

void AdventureCell::SetOutlineReadyToUseActive(bool active) {
    EnsureReady();
    if (!hasMaterial_) {
        return;
    }
    if (active) {
        outlineGradient_ = gradientValue;
        outlineColor_ = readyColor;
    } else {
        // Only the gradient changes; the last colour stays stored. This also puts out a premium
        // outline, since both kinds share the same two fields.
        outlineGradient_ = OutlineOff;
    }
    ApplyOutline();
}

// Replaces a ready outline, as the last outline call wins.
void AdventureCell::SetPremiumOutline() {
    EnsureReady();
    if (!hasMaterial_) {
        return;
    }
    outlineGradient_ = gradientValue;
    outlineColor_ = premiumColor;
    ApplyOutline();
}

void AdventureCell::SetClaimed(bool claimed) {
    EnsureReady();
    animator_->SetBool(OpenParameter, claimed);
    // Switches the pictures directly, so the change does not wait for the animator to advance.
    ShowOpen(claimed);
}

// Fires the animation alone; the stone and open pictures change through SetClaimed.
void AdventureCell::TriggerUnlockAnimation() {
    EnsureReady();
    animator_->SetTrigger(UnlockTrigger);
}

// Reads the open part's own active flag, so a cell without that part counts as not open.
bool AdventureCell::IsOpenShown() const {
    return open_ != nullptr && open_->ActiveSelf();
}

platform::world::SpriteRenderer* AdventureCell::Outline() const {
    return lightOutlineReadyToUse_ != nullptr
               ? lightOutlineReadyToUse_->GetComponent<platform::world::SpriteRenderer>()
               : nullptr;
}

void AdventureCell::ApplyOutline() {
    if (platform::world::SpriteRenderer* outline = Outline()) {
        // The sign of the gradient is the on/off switch: 0 or more draws the outline, while a
        // value such as -0.5 disables the renderer.
        outline->SetEnabled(outlineGradient_ >= 0.0f);
        outline->SetColor(outlineColor_);
    }
}

void AdventureCell::ShowOpen(bool open) {
    // Each part is checked separately, so a cell that lacks one picture still switches the other.
    if (stone_ != nullptr) {
        stone_->SetActive(!open);
    }
    if (open_ != nullptr) {
        open_->SetActive(open);
    }
}

void AdventureCell::OnDestroy() {
    animator_.reset();
    // Cleared together with the animator, so a later EnsureReady would set up both again from the
    // start.
    hasMaterial_ = false;
}

}  // namespace tobrins::ui::adventure
