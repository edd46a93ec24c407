/*
 * Builds the wizard's object and keeps its view state: the trigger asked for last, the cheer
 * offset and the booster area. MakeTemplate creates the child nodes, and Awake finds them again by
 * path, so both must use the same path constants. The Play methods all go through
 * SetAnimatorTrigger, which records the trigger and counts it.
 */
#include "field/view/WizardEntityWorldView.h"

#include <utility>

#include "field/view/WorkerEntityLookAt.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;

// The area the wizard boosts: the cells around it.
constexpr float BoosterAreaCells = 3.0f;
// The cheer starts somewhere in its first half cycle.
constexpr float WizardWinOffsetMax = 0.45f;

}  // namespace

WizardEntityWorldView::WizardEntityWorldView(EntityViewTemplate data,
                                             std::shared_ptr<const common::ISpriteProvider> sprites)
    : EntityWorldView(std::move(data), std::move(sprites)) {}

WizardEntityWorldView::~WizardEntityWorldView() = default;

std::unique_ptr<platform::engine::Behaviour> WizardEntityWorldView::Clone() const {
    // Sets no wizard field on the copy itself: the turning node and the booster area belong to one
    // object, and Awake looks them up for each.
    auto clone = std::make_unique<WizardEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate WizardEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    // Data and sprites are held by value, because the builder runs after the arguments of this
    // call may be gone.
    return platform::engine::ViewTemplate(data.Key, [data, sprites = std::move(sprites)](GameObject& root) {
        BuildParts(root, data, true);
        root.CreateChild(RootPath);
        GameObject& area = AddPicture(root, BoosterAreaPath);
        area.GetTransform().localPosition = platform::engine::Vector3{0.0f, -0.01f, 0.0f};
        area.GetTransform().localScale =
            platform::engine::Vector3{BoosterAreaCells, BoosterAreaCells, BoosterAreaCells};
        // The negative order, like the slight drop in height above, keeps the area beneath the
        // pictures with higher orders.
        area.GetComponent<platform::world::SpriteRenderer>()->SetSortingOrder(-1);
        // Added last, so that the child nodes exist whenever Awake looks for them.
        root.AddComponent<WizardEntityWorldView>(data, sprites);
    });
}

void WizardEntityWorldView::Awake() {
    EntityWorldView::Awake();
    GameObject* turning = Owner().FindChild(RootPath);
    // Without a "Root" node the whole object turns instead, so lookAt_ is set in either case once
    // Awake has run.
    lookAt_ = std::make_unique<WorkerEntityLookAt>(turning != nullptr ? turning->GetTransform()
                                                                      : Owner().GetTransform());
    boosterArea_ = Owner().FindChild(BoosterAreaPath);
    if (boosterArea_ != nullptr) {
        if (auto* glow = boosterArea_->GetComponent<platform::world::SpriteRenderer>()) {
            ShowPicture(*glow, Data().BoosterSprite, Sprites().get(), Data().Key);
        }
    }
    SetBoosterAreaActive(false);
}

void WizardEntityWorldView::OnDestroy() {
    // Null when the view is destroyed before Awake ran.
    if (lookAt_ != nullptr) {
        lookAt_->Dispose();
    }
}

void WizardEntityWorldView::PlayActionAnimation() {
    SetAnimatorTrigger(ActionTrigger, false);
}

void WizardEntityWorldView::PlayIdleAnimation() {
    SetAnimatorTrigger(IdleTrigger, false);
}

void WizardEntityWorldView::PlayWinAnimation() {
    // Drawn anew on each call, between 0 and 0.45, and before the trigger so that it is ready when
    // the cheer starts.
    winCycleOffset_ = platform::device::RandomSource::Current().NextFloat(0.0f, WizardWinOffsetMax);
    SetAnimatorTrigger(WinTrigger, false);
}

void WizardEntityWorldView::OnEnable() {
    if (!previousTrigger_.empty()) {
        // Forced, because the name equals the one stored and would otherwise be skipped. An empty
        // name means nothing was played yet.
        SetAnimatorTrigger(previousTrigger_, true);
    }
}

void WizardEntityWorldView::SetAnimatorTrigger(const std::string& name, bool forceUpdate) {
    if (name == previousTrigger_ && !forceUpdate) {
        return;
    }
    previousTrigger_ = name;
    // Counts accepted requests: idle, idle, action gives 2, and a forced repeat makes it 3.
    ++triggerCount_;
}

void WizardEntityWorldView::SetBoosterAreaActive(bool isActive) {
    if (boosterArea_ != nullptr && !boosterArea_->IsDestroyed()) {
        boosterArea_->SetActive(isActive);
    }
}

bool WizardEntityWorldView::IsBoosterAreaActive() const {
    return boosterArea_ != nullptr && boosterArea_->ActiveSelf();
}

}  // namespace tobrins::field::view
