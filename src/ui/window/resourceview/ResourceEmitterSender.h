#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/Subscriber.h"
#include "field/IResourceEmitterSender.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/task/Task.h"
#include "ui/common/EmitterParameters.h"

namespace tobrins::field {
class Gem;
class Resource;
}  // namespace tobrins::field
namespace tobrins::field::view {
class EntityWorldViewSpawner;
}
namespace tobrins::meta::piggybank {
class PiggyBankService;
}
namespace tobrins::ui::window {
class WindowController;
}
namespace tobrins::ui::window::gamehud {
class IGameHudInterface;
}

namespace tobrins::ui::common {
class EmitterController;
class IEmitterTarget;
}  // namespace tobrins::ui::common

namespace tobrins::ui::window::resourceview {

// Sends the icons of collected resources flying to their HUD counters, the gems a collected
// resource adds to the piggy bank flying to its button, and the piggy bank's gems, once it is
// bought and broken, flying from the button to the gem counter. The flights are only a picture:
// the caller has paid the resource already. The number of icons comes from the settings, never
// from the amount, which the icon-and-text emitters show.
class ResourceEmitterSender final : public field::IResourceEmitterSender, public tobrins::common::Subscriber {
public:
    enum class OriginPositionType {
        // A point of the field, mapped onto the canvas when the flight starts.
        World = 0,
        // Already a point of the canvas.
        Screen = 1,
    };

    // The fields of a parameter set to replace; the others keep their values.
    struct ParameterOverrides {
        std::optional<std::int32_t> count;
        std::optional<bool> hasRandomDelay;
        std::optional<bool> needsExplosion;
        std::optional<float> explosionRadius;
        std::optional<float> speed;
        std::optional<float> delay;
        std::optional<float> explodeDuration;
        std::optional<platform::engine::tween::AnimationCurve> curveX;
        std::optional<platform::engine::tween::AnimationCurve> curveY;
        std::optional<std::int32_t> defaultCapacity;
        std::optional<std::int32_t> maxObjectsCount;
    };

    ResourceEmitterSender(common::EmitterController& emitterController,
                          const field::view::EntityWorldViewSpawner& worldViewSpawner,
                          meta::piggybank::PiggyBankService& piggyBankService,
                          window::gamehud::IGameHudInterface& gameHud,
                          window::WindowController& windowController);
    ~ResourceEmitterSender() override;
    ResourceEmitterSender(const ResourceEmitterSender&) = delete;
    ResourceEmitterSender& operator=(const ResourceEmitterSender&) = delete;

    // The flights of a field resource that has just been collected, from its world view. Called
    // before the resource leaves the field.
    void Send(const field::Resource& resource) override;
    // The flights of a resource from a point of the canvas: four times the usual icons.
    void Send(const field::Resource& resource, platform::engine::Vector3 sourcePosition);

    static common::EmitterParameters CopyWithOverrideParameters(const common::EmitterParameters& parameters,
                                                                const ParameterOverrides& overrides);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    using Action = std::function<void()>;

    void ShowSend(const field::Resource& resource, platform::engine::Vector3 resourceViewPosition,
                  common::IEmitterTarget& emitterTarget, OriginPositionType originPositionType,
                  const Action& onFirstEmiterFinished, const Action& onLastEmiterFinished,
                  const common::EmitterParameters* overrideIconEmitterParameters, bool isSendWithText);
    void SendToPiggyBank(platform::engine::Vector3 position);
    platform::task::Task<> SendFromPiggyBank();
    // nullptr, logged, when the resource has no target now (no resource window is open).
    common::IEmitterTarget* GetEmitterTarget(const field::Resource& resource);
    // The HUD's side of the flights: its targets and its piggy bank view.
    common::IEmitterTarget* ConesTarget();
    common::IEmitterTarget* CrystalsTarget();
    common::IEmitterTarget* PiggyBankTarget();
    common::IEmitterTarget* ResourceWindowTarget(const field::Resource& resource);
    void PiggyBankGemsFlyStart();
    void PiggyBankFirstGemFlyEnd(bool isFilled);
    void PiggyBankLastGemFlyEnd();
    void PiggyBankBreak();
    bool PiggyBankViewGone() const;
    // The world position of the resource's world view; nullopt when it has none.
    std::optional<platform::engine::Vector3> WorldViewPosition(const field::Resource& resource) const;

    common::EmitterController& emitterController_;
    const field::view::EntityWorldViewSpawner& worldViewSpawner_;
    meta::piggybank::PiggyBankService& piggyBankService_;
    window::gamehud::IGameHudInterface& gameHud_;
    window::WindowController& windowController_;
    std::shared_ptr<field::Gem> gemDummy_;
    // Ends the piggy bank bursts still waiting when the sender goes.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::ui::window::resourceview
