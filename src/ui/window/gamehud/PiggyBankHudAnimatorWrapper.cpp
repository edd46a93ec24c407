/*
 * Turns an animation type into a state hash and a layer index and plays that on the animator it
 * was given. The constructor fills the lookup map from one table, PlayAnimation reads the map, and
 * ToString walks the same table for log text. The animator is held by raw pointer and not owned,
 * so it must stay alive for as long as plays can still come in before Dispose.
 */
#include "ui/window/gamehud/PiggyBankHudAnimatorWrapper.h"

#include <array>
#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Subject.h"
#include "ui/window/gamehud/PiggyBankBubbleShowAnimationEndTrigger.h"

namespace tobrins::ui::window::gamehud {

namespace piggybankanimatorwrapper {

using Type = PiggyBankHudAnimatorWrapper::AnimationType;
using Layer = PiggyBankHudAnimatorWrapper::AnimationLayer;

// typeName goes into log text and stateName is what gets hashed and played. A new AnimationType
// needs a row here, or PlayAnimation reports it as unknown and plays nothing.
struct Row {
    Type type;
    const char* typeName;
    const char* stateName;
    Layer layer;
};

// The resting state of the button is named "Normal" in the animator, not after its type.
constexpr std::array<Row, 12> kRows = {{
    {Type::ButtonGetRubies, "ButtonGetRubies", "ButtonGetRubies", Layer::Button},
    {Type::ButtonSendRubies, "ButtonSendRubies", "ButtonSendRubies", Layer::Button},
    {Type::ButtonFull, "ButtonFull", "ButtonFull", Layer::Button},
    {Type::ButtonNormal, "ButtonNormal", "Normal", Layer::Button},
    {Type::ButtonGetRubiesFull, "ButtonGetRubiesFull", "ButtonGetRubiesFull", Layer::Button},
    {Type::BubbleShow, "BubbleShow", "BubbleShow", Layer::Bubble},
    {Type::BubbleHide, "BubbleHide", "BubbleHide", Layer::Bubble},
    {Type::BubbleNormal, "BubbleNormal", "BubbleNormal", Layer::Bubble},
    {Type::TextFullNormal, "TextFullNormal", "TextFullNormal", Layer::TextFull},
    {Type::TextFullAttention, "TextFullAttention", "TextFullAttention", Layer::TextFull},
    {Type::TextFullShow, "TextFullShow", "TextFullShow", Layer::TextFull},
    {Type::TextFullHide, "TextFullHide", "TextFullHide", Layer::TextFull},
}};

}  // namespace piggybankanimatorwrapper

PiggyBankHudAnimatorWrapper::PiggyBankHudAnimatorWrapper(platform::engine::animation::Animator* animator)
    : animator_(animator) {
    for (const auto& row : piggybankanimatorwrapper::kRows) {
        AnimationInfo info;
        info.Name = row.stateName;
        info.NameHash = platform::engine::animation::Animator::StringToHash(row.stateName);
        // The enum's number is used directly as the animator's layer index, so BubbleShow plays on
        // layer 1. The controller has to add its layers in the same order.
        info.LayoutIndex = static_cast<std::int32_t>(row.layer);
        info.Layout = row.layer;
        animationInfoByType_.emplace(row.type, std::move(info));
    }
    if (animator_ != nullptr) {
        for (int layer = 0; layer < animator_->LayerCount(); ++layer) {
            animator_->SetLayerWeight(layer, 1.0f);
        }
    }
}

std::string PiggyBankHudAnimatorWrapper::ToString(AnimationType type) {
    for (const auto& row : piggybankanimatorwrapper::kRows) {
        if (row.type == type) {
            return row.typeName;
        }
    }
    // A value without a row is given as its number, so 12 becomes "12" and the error line can
    // still name it.
    return std::to_string(static_cast<std::int32_t>(type));
}

void PiggyBankHudAnimatorWrapper::LogError(std::string_view message) const {
    platform::log::Logger::Error("{}{}", LogPrefix, message);
}

void PiggyBankHudAnimatorWrapper::PlayAnimation(AnimationType type, float speed, bool isWithForceRestart) {
    // Checked before the lookup, so a late call after Dispose neither touches the animator nor
    // logs.
    if (isDisposed_) {
        return;
    }
    const auto found = animationInfoByType_.find(type);
    if (found == animationInfoByType_.end()) {
        LogError("unknown AnimationType " + ToString(type) + "!");
        return;
    }
    if (animator_ == nullptr) {
        return;
    }
    // The speed stays until the next call changes it, for the other layers too: a bubble play at 1
    // also slows a button state that was started at 999.
    animator_->SetSpeed(speed);
    // Hash 0 stands for the state the layer is in now. This has to come before the real play,
    // which decides where the layer ends up.
    if (isWithForceRestart) {
        animator_->Play(0, found->second.LayoutIndex);
    }
    animator_->Play(found->second.NameHash, found->second.LayoutIndex);
}

std::optional<platform::reactive::Observable<platform::reactive::Unit>>
PiggyBankHudAnimatorWrapper::BubbleShowAnimationEndStream() const {
    auto* trigger = animator_ != nullptr ? animator_->GetBehaviour<PiggyBankBubbleShowAnimationEndTrigger>() : nullptr;
    if (trigger == nullptr) {
        LogError("BubbleShow animation doesn't have PiggyBankBubbleShowAnimationEndTrigger!");
        return std::nullopt;
    }
    return trigger->OnStateExitAsObservable().Select(
        [](const platform::engine::animation::AnimatorStateEvent&) { return platform::reactive::Unit{}; });
}

}  // namespace tobrins::ui::window::gamehud
