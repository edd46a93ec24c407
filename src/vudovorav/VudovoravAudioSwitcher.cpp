/*
 * Picks a looped sound each frame from the steering, the motor and the view index, and swaps loops
 * only when the pick changes.
 */
#include "vudovorav/VudovoravAudioSwitcher.h"

#include "platform/engine/CloneMap.h"
#include "platform/physics/VehicleController.h"
#include "vudovorav/VudovoravAudio.h"
#include "vudovorav/VudovoravLooks.h"
#include "vudovorav/VudovoravViewSwitcher.h"

namespace tobrins::vudovorav {

// The copied pointers still name the original's parts until they are mapped here.
void VudovoravAudioSwitcher::OnCloned(const platform::engine::CloneMap& map) {
    vehicle_ = map.Map(vehicle_);
    views_ = map.Map(views_);
}

void VudovoravAudioSwitcher::Update() {
    if (vehicle_ == nullptr || views_ == nullptr) {
        return;
    }
    const common::SoundType wanted = EngineSoundFor(vehicle_->Steering(), vehicle_->Motor(), views_->Index());
    // Without this test the same loop would be requested again every frame.
    if (wanted == playing_) {
        return;
    }
    // The old loop is stopped while playing_ still names it; after the assignment below nothing
    // would know which one to end.
    if (playing_ != common::SoundType::None) {
        VudovoravAudio::Stop(playing_);
    }
    playing_ = wanted;
    if (playing_ != common::SoundType::None) {
        VudovoravAudio::PlayLooped(playing_);
    }
}

void VudovoravAudioSwitcher::OnDestroy() {
    // A looped sound would otherwise go on after the drive's scene is gone.
    if (playing_ != common::SoundType::None) {
        VudovoravAudio::Stop(playing_);
        playing_ = common::SoundType::None;
    }
}

}  // namespace tobrins::vudovorav
