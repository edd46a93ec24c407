/*
 * Translates events of the field, popups and windows into sounds, vibrations and music. Initialize
 * subscribes to the streams in Sources and wraps the reactions in Guarded; short ones are handled
 * in place, while views, removals and fills go to their own methods. Worker views bring further
 * streams, which OnViewAdded ties both to the view and to the emitter. Field reactions stay silent
 * while a full-screen window is open, except for shaft level-ups and the portal's cutscene. The
 * handlers capture the emitter or use its services, so Dispose has to run before those go; the
 * destructor sees to it.
 */
#include "ui/sound/AudioVibroEmitter.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "config/UniversalRewardType.h"
#include "events/EventTypeExtension.h"
#include "field/EntityClasses.h"
#include "field/FilledEntity.h"
#include "field/IActivatedEntity.h"
#include "field/IMergeableEntity.h"
#include "field/LevelUpInfo.h"
#include "field/view/AudioSystem.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "field/view/VibrationController.h"
#include "field/view/WorkerEntityWorldView.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::ui::sound {

namespace {

using field::view::VibrationActions;
using tobrins::common::SoundType;

const platform::log::FeatureLog& AudioVibroLog() {
    static const platform::log::FeatureLog log("AudioVibroEmitter");
    return log;
}

// Looked up anew for each sound, so the pointer is never kept beyond the call and audio that
// starts later is picked up. Null means no audio is running.
field::view::ISoundController* FieldSounds() {
    field::view::IAudioController* audio = field::view::AudioSystem::Instance();
    return audio != nullptr ? &audio->Sound() : nullptr;
}

void PlayFieldSound(SoundType sound) {
    if (auto* sounds = FieldSounds()) {
        sounds->Play(sound);
    }
}

void RestartFieldSound(SoundType sound) {
    if (auto* sounds = FieldSounds()) {
        sounds->StopAndPlay(sound);
    }
}

// Compares whole names, case included; a renamed provider has to be renamed in the lists too, or
// it falls back to the behaviour of unlisted types.
template <std::size_t N>
bool IsListed(const std::array<std::string_view, N>& list, std::string_view type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

bool IsJustHitSound(SoundType sound) {
    return std::find(AudioVibroEmitter::JustHitSounds.begin(), AudioVibroEmitter::JustHitSounds.end(),
                     sound) != AudioVibroEmitter::JustHitSounds.end();
}

// A reaction that fails stays here: the stream that delivered it belongs to mining, the views or
// the windows, which must go on.
template <typename Handler>
auto Guarded(const char* what, Handler handler) {
    // Only the pointer of what is stored, so it must outlive the subscription, as the string
    // literals passed in this file do.
    return [what, handler = std::move(handler)](const auto&... arguments) {
        try {
            handler(arguments...);
        } catch (const std::exception& error) {
            AudioVibroLog().Exception(error, what);
        }
    };
}

}  // namespace

AudioVibroEmitter::AudioVibroEmitter(Sources sources, field::view::VibrationController& vibrationController)
    : sources_(std::move(sources)), vibrationController_(vibrationController) {}

AudioVibroEmitter::~AudioVibroEmitter() {
    Dispose();
}

// Call it once; a second call without Dispose between them would double the reactions.
void AudioVibroEmitter::Initialize() {
    disposable_.Add(sources_.viewAdded.Subscribe(
        Guarded("A tobrin's sounds", [this](const field::view::EntityWorldViewSpawner::ViewPair& added) {
            OnViewAdded(added.first, added.second);
        })));
    // The theme follows the music switch only if audio is already running at this point. Switching
    // music off is filtered out, so only a true starts the theme.
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        disposable_.Add(audio->Music()
                            .EnableStream()
                            .Where([](bool enabled) { return enabled; })
                            .Subscribe(Guarded("The main theme", [this](bool) { PlayMainTheme(); })));
    }
    disposable_.Add(sources_.beforeViewRemoved.Subscribe(
        Guarded("A removal's sound",
                [this](const std::shared_ptr<field::Entity>& entity) { OnBeforeViewRemoved(entity); })));
    disposable_.Add(sources_.entityChanged.Subscribe(Guarded(
        "A fill's sound", [this](const std::shared_ptr<field::Entity>& entity) { OnEntityFilled(entity); })));
    disposable_.Add(sources_.shaftLevelUp.Subscribe(
        Guarded("A shaft's level-up sound", [](const field::ShaftLevelUpService::ShaftLevelUp& levelUp) {
            // The level reached is compared with the bonus level carried by the message: with
            // NextBonusLevel 25, a shaft now at 25 gets ShaftLevelUp and one at 24 gets ShaftUp. A
            // null shaft counts as an ordinary step.
            const bool isBonus =
                levelUp.first != nullptr && levelUp.first->Level() == levelUp.second.NextBonusLevel;
            PlayFieldSound(isBonus ? SoundType::ShaftLevelUp : SoundType::ShaftUp);
        })));
    disposable_.Add(sources_.portalActivated.Subscribe(Guarded(
        "The portal's sound",
        [](const std::shared_ptr<field::Portal>&) { RestartFieldSound(SoundType::PortalOpenedCutscene); })));

    // Opening and closing have separate lists: BuyChestPopupProvider is silent on opening yet taps
    // on closing, and PromotionPopupProvider does the reverse.
    disposable_.Add(sources_.popupShown.Subscribe(Guarded("A popup's long tap", [](const std::string& type) {
        if (!IsListed(PopupsWithoutOpenLongTap, type)) {
            RestartFieldSound(SoundType::LongTap);
        }
    })));
    disposable_.Add(sources_.popupHiding.Subscribe(Guarded("A popup's long tap", [](const std::string& type) {
        if (!IsListed(PopupsWithoutEndLongTap, type)) {
            RestartFieldSound(SoundType::LongTap);
        }
    })));
    disposable_.Add(sources_.closableWindowOpening.Subscribe(
        Guarded("A window's long tap", [](const std::string&) { RestartFieldSound(SoundType::LongTap); })));
    disposable_.Add(
        sources_.windowClosing.Subscribe(Guarded("A window's long tap", [](const std::string& type) {
            // The list works the other way round from those of the popups: a closing window is
            // silent unless it is named.
            if (IsListed(WindowsWithCloseLongTap, type)) {
                RestartFieldSound(SoundType::LongTap);
            }
        })));
    if (sources_.backToGame) {
        disposable_.Add(sources_.backToGame->Subscribe(
            Guarded("The back button's long tap",
                    [](const platform::reactive::Unit&) { RestartFieldSound(SoundType::LongTap); })));
    }
}

void AudioVibroEmitter::PlayMainTheme() {
    field::view::IAudioController* audio = field::view::AudioSystem::Instance();
    if (audio == nullptr) {
        return;
    }
    const tobrins::common::MusicType theme = events::EventTypeExtension::GetMusicType(CurrentEventType());
    field::view::IMusicController& music = audio->Music();
    // A theme without a clip of its own falls back to the main music instead of being requested
    // anyway.
    music.Play(music.HasAudioClip(theme) ? theme : tobrins::common::MusicType::Main);
}

void AudioVibroEmitter::Dispose() {
    disposable_.Clear();
}

void AudioVibroEmitter::OnViewAdded(const std::shared_ptr<field::Entity>& entity,
                                    const std::shared_ptr<field::view::ISceneObjectProvider>& view) {
    if (entity == nullptr || view == nullptr) {
        return;
    }
    const field::Entity& added = *entity;
    // An exact type match: entities of a class derived from Worker get no strike sounds here. The
    // view is held to the same rule below.
    if (typeid(added) != typeid(field::Worker)) {
        return;
    }
    auto* worker = dynamic_cast<field::view::WorkerEntityWorldView*>(view.get());
    if (worker == nullptr || typeid(*worker) != typeid(field::view::WorkerEntityWorldView)) {
        return;
    }
    // The view's streams end with the view.
    auto sounds = std::make_shared<platform::reactive::CompositeDisposable>();
    // The two streams share the sounds between them: WorkerSound_1 plays from the hit stream and
    // is dropped from the loop stream, while a sound outside JustHitSounds does the opposite. A
    // sound reported by both is thus heard once.
    sounds->Add(worker->SoundHitStream().Subscribe(Guarded("A strike's sound", [this](SoundType sound) {
        if (IsJustHitSound(sound) && OnlyHudWindowsOpen()) {
            PlayFieldSound(sound);
        }
    })));
    sounds->Add(worker->SoundLoopStartedStream().Subscribe(Guarded("A loop's sound", [this](SoundType sound) {
        if (!IsJustHitSound(sound) && OnlyHudWindowsOpen()) {
            PlayFieldSound(sound);
        }
    })));
    // The handler is stored inside sounds itself, so a strong pointer here would form a cycle that
    // keeps the group alive. The weak one is locked only to end the subscriptions when the view is
    // destroyed.
    sounds->Add(worker->OnDestroyAsObservable().Subscribe(
        [weak = std::weak_ptr<platform::reactive::CompositeDisposable>(sounds)](
            const platform::reactive::Unit&) {
            if (auto held = weak.lock()) {
                held->Dispose();
            }
        }));
    // This capture is the strong reference that keeps the group alive after the method returns,
    // and it lets the emitter's Dispose end the streams of views that still exist.
    disposable_.Add(platform::reactive::Disposable::Create([sounds] { sounds->Dispose(); }));
}

// Picks at most one sound per removal, as the first matching case returns. Removals before the
// level is loaded are silent, so clearing or building the field makes no noise.
void AudioVibroEmitter::OnBeforeViewRemoved(const std::shared_ptr<field::Entity>& entity) {
    if (entity == nullptr || !sources_.isLevelLoaded.Value() || !OnlyHudWindowsOpen()) {
        return;
    }
    if (dynamic_cast<const field::Barrel*>(entity.get()) != nullptr) {
        PlayFieldSound(SoundType::BarrelWithEntityOpen);
        return;
    }
    if (const auto* mystery = dynamic_cast<const field::MysteryBarrel*>(entity.get())) {
        // The sound depends on what comes out: a Worker or Dynamite reward sounds like a barrel
        // with an entity, any other, such as Gem, like one with a resource.
        const bool holdsEntity = mystery->RewardType() == config::UniversalRewardType::Worker ||
                                 mystery->RewardType() == config::UniversalRewardType::Dynamite;
        PlayFieldSound(holdsEntity ? SoundType::BarrelWithEntityOpen : SoundType::BarrelWithResourceOpen);
        return;
    }
    // Asked before the dynamite case, so an entity that vanishes because it was merged sounds as a
    // merge and not as a blast.
    if (const auto* mergeable = dynamic_cast<const field::IMergeableEntity*>(entity.get());
        mergeable != nullptr && mergeable->IsDeletedAfterMerge()) {
        PlayFieldSound(SoundType::Merge);
        return;
    }
    const field::Entity& removed = *entity;
    if (typeid(removed) == typeid(field::Dynamite)) {
        PlayFieldSound(SoundType::DynamiteExplode);
    }
}

// Runs for each reported change, so unfilled entities are dropped first. A null entity is covered
// as well, since dynamic_cast of a null pointer gives null. The window check here silences the
// vibration along with the sound.
void AudioVibroEmitter::OnEntityFilled(const std::shared_ptr<field::Entity>& entity) {
    const auto* filled = dynamic_cast<const field::FilledEntity*>(entity.get());
    if (filled == nullptr || !filled->IsFilled() || !OnlyHudWindowsOpen()) {
        return;
    }
    const auto* activated = dynamic_cast<const field::IActivatedEntity*>(entity.get());
    // The portal takes the big reaction whatever its activation state; other entities that can be
    // activated take it only while not yet activated. One already activated ends in the silent
    // return below, and what cannot be activated gets the obstacle sound of the current event.
    if (typeid(*filled) == typeid(field::Portal) || (activated != nullptr && !activated->IsActivated())) {
        PlayFieldSound(SoundType::BigObstacleFilled);
        vibrationController_.Vibrate(VibrationActions::BigObstacleMined);
        return;
    }
    if (activated != nullptr) {
        return;
    }
    PlayFieldSound(events::EventTypeExtension::GetObstacleSound(CurrentEventType()));
    vibrationController_.Vibrate(VibrationActions::ObstacleMined);
}

// Without a function the answer is true, so a scene that supplies none has its field sounds
// unrestricted.
bool AudioVibroEmitter::OnlyHudWindowsOpen() const {
    return !sources_.onlyHudWindowsOpen || sources_.onlyHudWindowsOpen();
}

// Without a function the mode counts as Main, which decides both the theme and the obstacle sound.
tobrins::common::EventType AudioVibroEmitter::CurrentEventType() const {
    return sources_.currentEventType ? sources_.currentEventType() : tobrins::common::EventType::Main;
}

}  // namespace tobrins::ui::sound
