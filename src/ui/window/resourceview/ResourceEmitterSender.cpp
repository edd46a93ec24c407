/*
 * Makes icons fly to a counter when a resource is collected, when one is sent from a screen
 * position and when the piggy bank has been bought. Each of these paths chooses a target and a
 * starting point, and all meet in ShowSend, which sets up the emitters and runs them. Cones,
 * crystals and the piggy bank have their targets on the HUD; other resources ask the open resource
 * bar. The flight-end callbacks and the wait after the bank breaks can outlast this object, so
 * they check alive_ before using it.
 */
#include "ui/window/resourceview/ResourceEmitterSender.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "common/BigIntExtensions.h"
#include "field/Cone.h"
#include "field/Crystal.h"
#include "field/Gem.h"
#include "field/Resource.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/ISceneObjectProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "ui/common/CameraExtensions.h"
#include "ui/common/EmitterBuilder.h"
#include "ui/common/EmitterController.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/FakeOrigin.h"
#include "ui/common/IEmitterTarget.h"
#include "ui/common/IconAndTextEmitter.h"
#include "ui/common/IconEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/IGameHudInterface.h"
#include "ui/window/gamehud/PiggyBankHudViewProxy.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"

namespace tobrins::ui::window::resourceview {
namespace resource_flights {

using platform::engine::Vector3;

// How long the break animation plays before the gems leave the bank.
constexpr double kPiggyBankBreakSeconds = 0.5;
// Multiplies the configured icon count for a burst: 5 icons become 20.
constexpr std::int32_t kBurstFactor = 4;

std::string KindName(const field::Resource& resource) {
    return platform::engine::TypeNameOf(typeid(resource));
}

}  // namespace resource_flights

// The gem made here stands for a gem in the piggy bank flights, which need its sprite and its
// counter but have no collected resource to pass.
ResourceEmitterSender::ResourceEmitterSender(common::EmitterController& emitterController,
                                             const field::view::EntityWorldViewSpawner& worldViewSpawner,
                                             meta::piggybank::PiggyBankService& piggyBankService,
                                             window::gamehud::IGameHudInterface& gameHud,
                                             window::WindowController& windowController)
    : emitterController_(emitterController),
      worldViewSpawner_(worldViewSpawner),
      piggyBankService_(piggyBankService),
      gameHud_(gameHud),
      windowController_(windowController),
      gemDummy_(std::make_shared<field::Gem>()) {}

// The checks elsewhere test whether their weak pointer has expired, not the flag's value. They
// work because alive_ is released with this object, so a lasting shared copy of it would keep them
// seeing a live sender.
ResourceEmitterSender::~ResourceEmitterSender() {
    *alive_ = false;
}

// The subscription belongs to the caller's composite and captures this as a plain pointer, so the
// composite has to be disposed before the sender goes.
void ResourceEmitterSender::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(piggyBankService_.PiggyBankAfterBought().Subscribe(
        [this](const platform::reactive::Unit&) { SendFromPiggyBank().Forget(); }));
}

// Nothing to release here, because the composite passed to Subscribe holds the subscription.
void ResourceEmitterSender::Unsubscribe() {}

// Starts from a full copy, so a field without an override keeps its value. An override counts as
// set even when it is 0 or false: a delay of 0.0 replaces a configured 1.5, while an empty
// optional leaves the 1.5.
common::EmitterParameters ResourceEmitterSender::CopyWithOverrideParameters(
    const common::EmitterParameters& parameters, const ParameterOverrides& overrides) {
    common::EmitterParameters copy = parameters;
    copy.Count = overrides.count.value_or(parameters.Count);
    copy.HasRandomDelay = overrides.hasRandomDelay.value_or(parameters.HasRandomDelay);
    copy.NeedsExplosion = overrides.needsExplosion.value_or(parameters.NeedsExplosion);
    copy.ExplosionRadius = overrides.explosionRadius.value_or(parameters.ExplosionRadius);
    copy.Speed = overrides.speed.value_or(parameters.Speed);
    copy.Delay = overrides.delay.value_or(parameters.Delay);
    copy.ExplodeDuration = overrides.explodeDuration.value_or(parameters.ExplodeDuration);
    if (overrides.curveX.has_value()) {
        copy.CurveX = *overrides.curveX;
    }
    if (overrides.curveY.has_value()) {
        copy.CurveY = *overrides.curveY;
    }
    copy.DefaultCapacity = overrides.defaultCapacity.value_or(parameters.DefaultCapacity);
    copy.MaxObjectsCount = overrides.maxObjectsCount.value_or(parameters.MaxObjectsCount);
    return copy;
}

void ResourceEmitterSender::Send(const field::Resource& resource) {
    try {
        // The starting point is the position of the resource's view in the world. Without a view
        // nothing flies, not even to the piggy bank.
        const std::optional<platform::engine::Vector3> origin = WorldViewPosition(resource);
        if (!origin.has_value()) {
            platform::log::Logger::Warning("Emitters> The collected {} has no world view; no icons fly",
                                           resource_flights::KindName(resource));
            return;
        }
        // The comparison is for the exact class. Cones return here in either case, so they never
        // reach the resource bar or add a piggy bank flight.
        if (typeid(resource) == typeid(field::Cone)) {
            if (common::IEmitterTarget* cones = ConesTarget()) {
                ShowSend(resource, *origin, *cones, OriginPositionType::World, {}, {}, nullptr, true);
            }
            return;
        }
        // Looked up before the bank's flight starts, so a resource the bar rejects with an
        // exception sends nothing at all. A null target only drops the flight to the counter, and
        // the bank still gets its gems.
        common::IEmitterTarget* target = GetEmitterTarget(resource);
        if (!resource.IsBarrelSource() && piggyBankService_.MechanicsUnlocked()) {
            SendToPiggyBank(*origin);
        }
        if (target != nullptr) {
            ShowSend(resource, *origin, *target, OriginPositionType::World, {}, {}, nullptr, true);
        }
    } catch (const std::exception& error) {
        // Only a picture: a flight that cannot be shown never stops the collecting.
        platform::log::Logger::Exception(error, "Emitters> Sending the flights of a collected resource");
    }
}

// The position is already in screen space and goes through unprojected. This path shows no amount
// and sends nothing to the piggy bank, but flies four times the configured icons.
void ResourceEmitterSender::Send(const field::Resource& resource, platform::engine::Vector3 sourcePosition) {
    try {
        common::IEmitterTarget* target = GetEmitterTarget(resource);
        if (target == nullptr) {
            return;
        }
        const common::EmitterParameters& icons = emitterController_.EmitterSettings()->IconsEmitterSettings;
        ParameterOverrides overrides;
        overrides.count = icons.Count * resource_flights::kBurstFactor;
        const common::EmitterParameters parameters = CopyWithOverrideParameters(icons, overrides);
        ShowSend(resource, sourcePosition, *target, OriginPositionType::Screen, {}, {}, &parameters, false);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "Emitters> Sending the flights of a resource");
    }
}

// Sends up to two groups with the same sprite, origin and target: icons with the amount, if asked
// for, and then plain icons. Only the plain icons carry the finish actions, so with a plain count
// of 0 neither action is called.
void ResourceEmitterSender::ShowSend(const field::Resource& resource,
                                     platform::engine::Vector3 resourceViewPosition,
                                     common::IEmitterTarget& emitterTarget,
                                     OriginPositionType originPositionType,
                                     const Action& onFirstEmiterFinished, const Action& onLastEmiterFinished,
                                     const common::EmitterParameters* overrideIconEmitterParameters,
                                     bool isSendWithText) {
    common::EmitterBuilder* builder = emitterController_.Builder();
    if (builder == nullptr) {
        platform::log::Logger::Error("Emitters> The emitters are not initialised; no icons fly");
        return;
    }
    // Holds the position by value, so the flight does not need the resource's view to stay alive.
    // A screen position is returned as it is; a world position is projected onto the canvas and
    // gets a z of 0.
    common::FakeOrigin origin(
        [resourceViewPosition, originPositionType](const platform::world::Camera& worldCamera,
                                                   const platform::ui::Canvas& canvas) {
            if (originPositionType == OriginPositionType::Screen) {
                return resourceViewPosition;
            }
            const platform::ui::Vector2 onCanvas =
                common::CameraExtensions::WorldPositionToScreenSpaceCameraPosition(worldCamera, canvas,
                                                                                   resourceViewPosition);
            return platform::engine::Vector3{onCanvas.x, onCanvas.y, 0.0f};
        });
    // Keeping the shared pointer for the whole call keeps the parameters reference below valid
    // when it points into the settings.
    const std::shared_ptr<const common::EmitterSettings> settings = emitterController_.EmitterSettings();
    const common::EmitterParameters& parameters = overrideIconEmitterParameters != nullptr
                                                      ? *overrideIconEmitterParameters
                                                      : settings->IconsEmitterSettings;
    // The first emitter of each kind leaves at once.
    ParameterOverrides leaveAtOnce;
    // Both fields have to be overridden, since a random delay could otherwise still hold the first
    // icon back. With a count of 3, index 0 uses this copy and indexes 1 and 2 keep the plain
    // parameters.
    leaveAtOnce.hasRandomDelay = false;
    leaveAtOnce.delay = 0.0f;
    const common::EmitterParameters first = CopyWithOverrideParameters(parameters, leaveAtOnce);
    const std::string sprite = settings->GetResourceSpriteEmitter(resource);
    const platform::world::Camera& worldCamera = emitterController_.WorldCamera();
    const platform::ui::Canvas& canvas = emitterController_.Canvas();

    if (isSendWithText) {
        // Each text emitter shows the whole value, not a share of it. Their number comes from the
        // text emitter settings, but their motion uses the same parameters as the plain icons.
        const std::string amount = tobrins::common::BigIntExtensions::ToReadable(resource.Value());
        for (std::int32_t index = 0; index < settings->IconAndTextEmitterSettings.Count; ++index) {
            common::IconAndTextEmitter* emitter =
                builder->GetEmitter<common::IconAndTextEmitter>(settings->IconAndTextEmitter);
            if (emitter == nullptr) {
                break;
            }
            emitter->SetIcon(sprite).SetText(amount);
            emitter->ApplyParameters(index == 0 ? first : parameters)
                .SetOrigin(origin)
                .SetTarget(emitterTarget)
                .Run(worldCamera, canvas);
        }
    }
    // The finish actions go by index: with a count of 4, index 0 gets the first and index 3 the
    // last. If the builder gives no emitter the loop ends, and the icons after that point are not
    // sent.
    for (std::int32_t index = 0; index < parameters.Count; ++index) {
        common::IconEmitter* emitter = builder->GetEmitter<common::IconEmitter>(settings->IconEmitter);
        if (emitter == nullptr) {
            break;
        }
        emitter->SetIcon(sprite);
        emitter->ApplyParameters(index == 0 ? first : parameters)
            .SetOrigin(origin)
            .SetTarget(emitterTarget)
            .Run(worldCamera, canvas);
        if (index == 0 && onFirstEmiterFinished) {
            emitter->OnFlyEndDo(onFirstEmiterFinished);
        }
        // An emitter holds one end action: with a single icon the last arrival's wins.
        if (index == parameters.Count - 1) {
            emitter->OnFlyEndDo(onLastEmiterFinished);
        }
    }
}

// The HUD is told of the start before any icon runs, so the start comes ahead of both end signals.
void ResourceEmitterSender::SendToPiggyBank(platform::engine::Vector3 position) {
    common::IEmitterTarget* target = PiggyBankTarget();
    if (target == nullptr) {
        return;
    }
    PiggyBankGemsFlyStart();
    ShowSend(
        *gemDummy_, position, *target, OriginPositionType::World,
        [this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) {
                PiggyBankFirstGemFlyEnd(piggyBankService_.IsFilled());
            }
        },
        [this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) {
                PiggyBankLastGemFlyEnd();
            }
        },
        nullptr, false);
}

platform::task::Task<> ResourceEmitterSender::SendFromPiggyBank() {
    // Taken before the first suspension and kept in the coroutine's own frame, so it can be read
    // after the wait even if the sender has been destroyed.
    const std::weak_ptr<bool> alive = alive_;
    PiggyBankBreak();
    co_await platform::task::Delay(resource_flights::kPiggyBankBreakSeconds);
    // The order matters: the first test must fail before PiggyBankViewGone may touch a member. The
    // HUD view can also have been disposed during the wait.
    if (alive.expired() || PiggyBankViewGone()) {
        co_return;
    }
    // The task is started with Forget, so nobody awaits it to receive an error; a failed flight is
    // logged here.
    try {
        common::IEmitterTarget* piggyBank = PiggyBankTarget();
        common::IEmitterTarget* gems = GetEmitterTarget(*gemDummy_);
        if (piggyBank == nullptr || gems == nullptr) {
            co_return;
        }
        const common::EmitterParameters& icons = emitterController_.EmitterSettings()->IconsEmitterSettings;
        // The delay grows with the count: 5 icons with a delay of 0.1 become 20 with 0.4. The
        // first icon still leaves at once, because ShowSend sets its delay to 0.
        ParameterOverrides burst;
        burst.count = icons.Count * resource_flights::kBurstFactor;
        burst.delay = icons.Delay * static_cast<float>(resource_flights::kBurstFactor);
        const common::EmitterParameters parameters = CopyWithOverrideParameters(icons, burst);
        // The bank's target gives its position in screen space, so it must not be projected again.
        ShowSend(*gemDummy_, piggyBank->EmitterTargetScreenPosition(), *gems, OriginPositionType::Screen, {},
                 {}, &parameters, false);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "Emitters> The gems of the broken piggy bank");
    }
}

// Crystals land on the HUD; all other kinds are left to the resource bar. The bar may throw for a
// kind it does not know, so callers keep this call inside their try blocks.
common::IEmitterTarget* ResourceEmitterSender::GetEmitterTarget(const field::Resource& resource) {
    if (typeid(resource) == typeid(field::Crystal)) {
        return CrystalsTarget();
    }
    return ResourceWindowTarget(resource);
}

// Null when the cones bar is not open, which the caller has to check.
common::IEmitterTarget* ResourceEmitterSender::ConesTarget() {
    common::IEmitterTarget* target = gameHud_.ConesEmitterTarget();
    if (target == nullptr) {
        platform::log::Logger::Log("Emitters> The HUD's cones bar is not open; the cone flies nowhere");
    }
    return target;
}

// The HUD hands out this target and the piggy bank's by reference, so unlike the cones target they
// need no open-bar check here.
common::IEmitterTarget* ResourceEmitterSender::CrystalsTarget() {
    return &gameHud_.CrystalsEmitterTarget();
}

common::IEmitterTarget* ResourceEmitterSender::PiggyBankTarget() {
    return &gameHud_.PiggyBankEmitterTarget();
}

// Asks for the window by its base type, so whichever bar the current mode has opened answers. Null
// means either that no bar is open or that the open bar lacks the counter.
common::IEmitterTarget* ResourceEmitterSender::ResourceWindowTarget(const field::Resource& resource) {
    window::resourceview::AbstractResourceWindowProvider* window = nullptr;
    if (!windowController_.TryGetOpenedWindowOfType(window)) {
        // The bar is open whenever the field is playable; without it the icons have nowhere to go.
        platform::log::Logger::Log("Emitters> No resource bar is open; the {} flies nowhere",
                                   resource_flights::KindName(resource));
        return nullptr;
    }
    return window->GetResourceEmitterTarget(resource);
}

// This call and the next two follow one flight into the bank: the start, the first icon's arrival
// with the filled state, and the last icon's arrival.
void ResourceEmitterSender::PiggyBankGemsFlyStart() {
    gameHud_.PiggyBankHudViewProxy().OnGemsFlyStartDo();
}

void ResourceEmitterSender::PiggyBankFirstGemFlyEnd(bool isFilled) {
    gameHud_.PiggyBankHudViewProxy().OnFirstGemFlyEndDo(isFilled);
}

void ResourceEmitterSender::PiggyBankLastGemFlyEnd() {
    gameHud_.PiggyBankHudViewProxy().OnLastGemFlyEndDo();
}

void ResourceEmitterSender::PiggyBankBreak() {
    gameHud_.PiggyBankHudViewProxy().PlayBrokePiggyBankAnimations();
}

bool ResourceEmitterSender::PiggyBankViewGone() const {
    return gameHud_.PiggyBankHudViewProxy().IsDisposed();
}

// Empty when the spawner has no view of the resource that offers a scene object. The position is
// read once, at the time of the call.
std::optional<platform::engine::Vector3> ResourceEmitterSender::WorldViewPosition(
    const field::Resource& resource) const {
    const auto view = worldViewSpawner_.Get<field::view::ISceneObjectProvider>(resource);
    if (view == nullptr) {
        return std::nullopt;
    }
    return view->SceneObject().GetTransform().Position();
}

}  // namespace tobrins::ui::window::resourceview
