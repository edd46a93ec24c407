/*
 * Launches one icon emitter per configured count and then waits for them as a group, so the icons
 * fly together and not one after another.
 */
#include "ui/window/minigames/JettonEmittersExtension.h"

#include <memory>
#include <vector>

#include "ui/common/EmitterBuilder.h"
#include "ui/common/EmitterController.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/IconEmitter.h"

namespace tobrins::ui::window::minigames {

// Origin and target are held by reference across the wait, so both must outlive the task.
platform::task::Task<> SendJettonEmitters(ui::common::EmitterController* controller,
                                          ui::common::IEmitterOrigin& origin,
                                          ui::common::IEmitterTarget& target,
                                          platform::task::CancellationToken token) {
    // Checked first, so a token that is already cancelled throws even when there is no controller.
    token.ThrowIfCancellationRequested();
    if (controller == nullptr || controller->Builder() == nullptr) {
        co_return;
    }
    const std::shared_ptr<const ui::common::EmitterSettings> settings = controller->EmitterSettings();
    if (settings == nullptr) {
        co_return;
    }
    std::vector<ui::common::Emitter*> emitters;
    for (std::int32_t index = 0; index < settings->IconsEmitterSettings.Count; ++index) {
        auto* emitter = controller->Builder()->GetEmitter<ui::common::IconEmitter>(settings->IconEmitter);
        // No further emitter to be had ends the launching, but those already running are still
        // awaited below.
        if (emitter == nullptr) {
            break;
        }
        emitter->SetIcon(settings->JettonEmitter);
        emitter->ApplyParameters(settings->IconsEmitterSettings)
            .SetOrigin(origin)
            .SetTarget(target)
            .Run(controller->WorldCamera(), controller->Canvas());
        emitters.push_back(emitter);
    }
    platform::task::Task<> landing = controller->WaitForFinish(emitters, token);
    co_await landing;
}

}  // namespace tobrins::ui::window::minigames
