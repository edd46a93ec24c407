#pragma once

#include <memory>
#include <string>

#include "field/view/EntityWorldView.h"
#include "field/view/IBoosterAreaView.h"

namespace tobrins::field::view {

class WorkerEntityLookAt;

// The wizard on the field: idle, or casting while it boosts tobrins, with its booster area shown
// by the wizard boost. Its parts, by path under its object, besides the picture: "Root" (the node
// that turns) and "BoosterArea" (hidden until shown).
class WizardEntityWorldView : public EntityWorldView, public IBoosterAreaView {
public:
    static constexpr const char* RootPath = "Root";
    static constexpr const char* BoosterAreaPath = "BoosterArea";
    static constexpr const char* ActionTrigger = "tool_01_action";
    static constexpr const char* IdleTrigger = "tool_01_idle";
    static constexpr const char* WinTrigger = "win_01";
    static constexpr const char* WinCycleOffset = "win_cycle_offset";

    WizardEntityWorldView(EntityViewTemplate data, std::shared_ptr<const common::ISpriteProvider> sprites);
    ~WizardEntityWorldView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    void PlayActionAnimation();
    void PlayIdleAnimation();
    void PlayWinAnimation();
    // Nothing happens when the trigger is the one fired last, unless forced.
    void SetAnimatorTrigger(const std::string& name, bool forceUpdate);
    void SetBoosterAreaActive(bool isActive) override;
    bool IsBoosterAreaActive() const;
    WorkerEntityLookAt& LookAt() { return *lookAt_; }

    const std::string& PreviousTrigger() const { return previousTrigger_; }
    int TriggerCount() const { return triggerCount_; }
    // Where in its cheer the wizard starts, so that it does not cheer in step with the tobrins.
    float WinCycleOffsetValue() const { return winCycleOffset_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Back on the field, the last animation is asked for again, even when it is the same.
    void OnEnable() override;

private:
    std::unique_ptr<WorkerEntityLookAt> lookAt_;
    platform::engine::GameObject* boosterArea_ = nullptr;
    std::string previousTrigger_;
    int triggerCount_ = 0;
    float winCycleOffset_ = 0.0f;
};

}  // namespace tobrins::field::view
