/*
 * Ties the interface's emitter root, canvas, world camera and settings to the emitter pools.
 * Initialize makes the pools and the builder that hands emitters out of them, so it has to run
 * before emitters can be obtained. WaitForFinish then lets a caller wait until a group of emitters
 * has finished or disappeared.
 */
#include "ui/common/EmitterController.h"

#include <functional>
#include <memory>
#include <utility>

#include "field/view/WorldCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/ui/Canvas.h"
#include "ui/common/Emitter.h"
#include "ui/common/EmitterBuilder.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/EmittersPoolContainer.h"
#include "ui/common/IEmitterRoots.h"

namespace tobrins::ui::common {

EmitterController::EmitterController(IEmitterRoots& roots, field::view::WorldCamera& worldCamera,
                                     SettingsSource settings,
                                     const platform::engine::ViewTemplateRegistry& templates)
    : roots_(roots), worldCamera_(worldCamera), settings_(std::move(settings)), templates_(templates) {}

EmitterController::~EmitterController() {
    // The builder keeps a reference to the pools, so it goes first.
    builder_.reset();
    pools_.reset();
}

const platform::ui::Canvas& EmitterController::Canvas() const {
    // The roots must already have a canvas when this is called, as the pointer is dereferenced
    // directly.
    return *roots_.Canvas();
}

const platform::world::Camera& EmitterController::WorldCamera() const {
    return worldCamera_.Camera();
}

std::shared_ptr<const ::tobrins::ui::common::EmitterSettings> EmitterController::EmitterSettings() const {
    std::shared_ptr<const ::tobrins::ui::common::EmitterSettings> settings =
        settings_ ? settings_() : nullptr;
    // Covers both an empty source function and one that returns null. The defaults are made once,
    // at the first need, and shared by later calls.
    if (settings == nullptr) {
        platform::log::Logger::Error("Emitters> No emitter settings are loaded; the defaults fly");
        static const auto defaults = std::make_shared<const ::tobrins::ui::common::EmitterSettings>();
        return defaults;
    }
    return settings;
}

void EmitterController::Initialize() {
    platform::engine::GameObject* root = roots_.EmitterRoot();
    if (root == nullptr) {
        platform::log::Logger::Error("Emitters> The interface has no emitter root; no reward flies");
        return;
    }
    // On a repeated call the old builder must go before the pools it refers to are replaced.
    builder_.reset();
    pools_ = std::make_unique<EmittersPoolContainer>(*root, *EmitterSettings(), templates_);
    builder_ = std::make_unique<EmitterBuilder>(*pools_);
}

platform::task::Task<> EmitterController::WaitForFinish(const std::vector<Emitter*>& emitters,
                                                        platform::task::CancellationToken cancellationToken) {
    using Watched = std::vector<std::pair<Emitter*, std::weak_ptr<platform::engine::GameObject>>>;
    // The emitters are copied out because the caller's vector may be gone once the coroutine has
    // suspended. Each is paired with a weak handle to its object, since the plain pointer cannot
    // tell whether the emitter still exists.
    const auto watched = std::make_shared<Watched>();
    watched->reserve(emitters.size());
    for (Emitter* emitter : emitters) {
        if (emitter != nullptr) {
            watched->emplace_back(emitter, emitter->Owner().Weak());
        }
    }
    // Made before the wait, not inside its expression, so that it is destroyed once.
    std::function<bool()> allFinished = [watched] {
        for (const auto& [emitter, life] : *watched) {
            const auto object = life.lock();
            // The order matters: the emitter is dereferenced only after its object proved alive. A
            // destroyed emitter counts as finished, so with one destroyed, one finished and one
            // flying, only the last holds up the wait.
            if (object != nullptr && !object->IsDestroyed() && !emitter->IsFinished()) {
                return false;
            }
        }
        return true;
    };
    // One frame passes before the first check, even when the list is empty or every emitter has
    // already finished.
    co_await platform::task::NextFrame(cancellationToken);
    co_await platform::task::WaitUntil(std::move(allFinished), cancellationToken);
}

}  // namespace tobrins::ui::common
