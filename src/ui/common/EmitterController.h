#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}
namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}
namespace tobrins::field::view {
class WorldCamera;
}
namespace tobrins::ui::common {

class Emitter;
class EmitterBuilder;
class EmitterSettings;
class EmittersPoolContainer;
class IEmitterRoots;

// The reward flights of the game scene: the pools under the interface's emitter root and the
// builder that hands emitters out, with what every sender needs to run one (the canvas, the
// world camera and the current mode's settings).
class EmitterController {
public:
    // The loaded mode's settings, read at every call; nullptr while none is loaded.
    using SettingsSource = std::function<std::shared_ptr<const ::tobrins::ui::common::EmitterSettings>()>;

    EmitterController(IEmitterRoots& roots, field::view::WorldCamera& worldCamera, SettingsSource settings,
                      const platform::engine::ViewTemplateRegistry& templates);
    ~EmitterController();
    EmitterController(const EmitterController&) = delete;
    EmitterController& operator=(const EmitterController&) = delete;

    const platform::ui::Canvas& Canvas() const;
    const platform::world::Camera& WorldCamera() const;
    // The loaded settings; without any (logged), a default set, so that a sender still runs.
    std::shared_ptr<const ::tobrins::ui::common::EmitterSettings> EmitterSettings() const;
    // Set by Initialize; nullptr before.
    EmitterBuilder* Builder() const { return builder_.get(); }

    // Makes the pools from the current settings, then the builder over them.
    void Initialize();

    // Completes once every given emitter is finished, checked once per frame in the update phase
    // (an empty list completes at the first check). An emitter destroyed meanwhile never finishes
    // its flight; it counts as finished so that the wait ends.
    platform::task::Task<> WaitForFinish(const std::vector<Emitter*>& emitters,
                                         platform::task::CancellationToken cancellationToken = {});

private:
    IEmitterRoots& roots_;
    field::view::WorldCamera& worldCamera_;
    SettingsSource settings_;
    const platform::engine::ViewTemplateRegistry& templates_;
    std::unique_ptr<EmittersPoolContainer> pools_;
    std::unique_ptr<EmitterBuilder> builder_;
};

}  // namespace tobrins::ui::common
