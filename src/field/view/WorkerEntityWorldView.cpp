/*
 * Shows a worker: its skin, tool, animation triggers, strike flashes and sounds. MakeTemplate
 * builds the nodes, and Awake finds them by path and subscribes to the hit relay on the same
 * object. While the work trigger is the current one, Update runs a timed loop and tells the relay
 * when the loop starts and when the tool strikes. The relay's events come back here as sound
 * notifications and, on a strike, a pooled flash that is returned after a delay. OnDestroy has to
 * clean up the flashes, as they are not children of the worker.
 */
#include "field/view/WorkerEntityWorldView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/ISoundController.h"
#include "field/view/WorkerEntityLookAt.h"
#include "field/view/WorkerOnHitAnimationEvent.h"
#include "field/view/WorkerSkinViewResolver.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

// Where the tool is held on the turning node, and where its strikes land: in front of the tobrin.
constexpr Vector3 ToolPlace{0.0f, 0.1f, 0.3f};
// Beyond the tool's reach: the swing takes the tool from 0.3 to at most 0.45 along z, and the
// flash appears at 0.55.
constexpr Vector3 HitPlace{0.0f, 0.15f, 0.55f};
// How far the tool swings back and forth in a work loop.
constexpr float SwingDepth = 0.15f;
constexpr float WinOffsetMax = 0.45f;
constexpr float ToolScale = 0.6f;
constexpr float HitEffectScale = 0.5f;

void ShowOnly(GameObject* object, bool isShown) {
    if (object != nullptr && !object->IsDestroyed()) {
        object->SetActive(isShown);
    }
}

}  // namespace

WorkerEntityWorldView::WorkerEntityWorldView(EntityViewTemplate data,
                                             std::shared_ptr<const common::ISpriteProvider> sprites)
    : EntityWorldView(std::move(data), std::move(sprites)) {}

WorkerEntityWorldView::~WorkerEntityWorldView() = default;

std::unique_ptr<platform::engine::Behaviour> WorkerEntityWorldView::Clone() const {
    auto clone = std::make_unique<WorkerEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    // The variant decides how UpdateSkin reads a level, so a copy without it could show another
    // skin for the same level.
    clone->variant_ = variant_;
    return clone;
}

platform::engine::ViewTemplate WorkerEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(data.Key, [data, sprites = std::move(sprites)](GameObject& root) {
        BuildParts(root, data, true);
        // The tool and the strike point hang under this node and turn with it; the booster glow
        // hangs under the root and does not.
        GameObject& turning = root.CreateChild(RootPath);
        GameObject& tool = AddPicture(turning, "Tool");
        tool.GetTransform().localPosition = ToolPlace;
        tool.GetTransform().localScale = Vector3{ToolScale, ToolScale, ToolScale};
        tool.GetComponent<platform::world::SpriteRenderer>()->SetSortingOrder(1);
        GameObject& hits = turning.CreateChild("HitEffects");
        hits.GetTransform().localPosition = HitPlace;
        GameObject& booster = AddPicture(root, BoosterPath);
        booster.GetTransform().localPosition = Vector3{0.0f, -0.01f, 0.0f};
        booster.GetComponent<platform::world::SpriteRenderer>()->SetSortingOrder(-1);
        // Comes before the view, whose Awake looks for the relay on the same object.
        root.AddComponent<WorkerOnHitAnimationEvent>();
        root.AddComponent<WorkerEntityWorldView>(data, sprites);
    });
}

void WorkerEntityWorldView::Awake() {
    EntityWorldView::Awake();
    GameObject* turning = Owner().FindChild(RootPath);
    lookAt_ = std::make_unique<WorkerEntityLookAt>(turning != nullptr ? turning->GetTransform()
                                                                      : Owner().GetTransform());
    // A template without some of these nodes still works: the pointers are checked for null
    // wherever they are used.
    if (GameObject* tool = Owner().FindChild(ToolPath)) {
        tool_ = tool->GetComponent<platform::world::SpriteRenderer>();
    }
    hitEffectRoot_ = Owner().FindChild(HitEffectsPath);
    booster_ = Owner().FindChild(BoosterPath);
    if (booster_ != nullptr) {
        if (auto* glow = booster_->GetComponent<platform::world::SpriteRenderer>()) {
            ShowPicture(*glow, Data().BoosterSprite, Sprites().get(), Data().Key);
        }
    }
    SetBoosterEffectActive(false);
    // Only creation has a callback. It captures this, which holds because the view owns the pool.
    hitEffects_ = std::make_unique<platform::engine::GameObjectPool<>>(
        platform::engine::GameObjectPool<>::Callbacks{[this] { return CreateHitEffect(); }, nullptr, nullptr,
                                                      nullptr},
        platform::engine::ObjectPoolSettings{"tobrin hit effects", true, 10, 10000});
    relay_ = Owner().GetComponent<WorkerOnHitAnimationEvent>();
    if (relay_ != nullptr) {
        relay_->Hit().Add([this] { OnWeaponHit(); });
        // sound_ is read when the event fires, not now, so a later change of the sound is picked
        // up.
        relay_->LoopStarted().Add([this] { soundLoopStarted_.OnNext(sound_); });
    }
    // No tool shows until SetWeapon is called.
    HideAllWeapons();
}

void WorkerEntityWorldView::OnDestroy() {
    if (lookAt_ != nullptr) {
        lookAt_->Dispose();
    }
    // The flashes still out would stay where they are: their waits end with this view.
    for (const auto& out : outHitEffects_) {
        if (const auto effect = out.lock(); effect != nullptr && !effect->IsDestroyed()) {
            platform::engine::Destroy(*effect);
        }
    }
    // The waits drop out through the cancellation token, so the flashes still out are destroyed
    // here before the pool is cleared.
    outHitEffects_.clear();
    if (hitEffects_ != nullptr) {
        hitEffects_->Clear();
    }
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Sound().Stop(sound_);
    }
}

std::string WorkerEntityWorldView::SpriteName() const {
    const auto& skins = Data().Skins;
    // An index outside the skin list falls back to the base picture.
    if (skinIndex_ >= 0 && static_cast<std::size_t>(skinIndex_) < skins.size()) {
        return skins[static_cast<std::size_t>(skinIndex_)];
    }
    return EntityWorldView::SpriteName();
}

bool WorkerEntityWorldView::IsNewVisual() const {
    // The same two variants as in WeaponTypeExtensions::IsNewVisual; if the lists differ, skin and
    // tool follow different looks.
    return variant_ == config::WorkerModelType::Variant2 || variant_ == config::WorkerModelType::Variant4;
}

void WorkerEntityWorldView::SetWeapon(WeaponType weapon) {
    // Hiding first means that a tool without a picture leaves the hands empty instead of showing
    // the previous one.
    HideAllWeapons();
    const auto found = Data().Tools.find(weapon);
    if (tool_ != nullptr && found != Data().Tools.end()) {
        ShowPicture(*tool_, found->second, Sprites().get(), Data().Key);
        tool_->SetEnabled(true);
        toolShown_ = true;
    }
    // Set even when there is no picture. No trigger is fired here: if the tool changes during
    // work, the stored trigger no longer matches ActiveName, and the loop rests until
    // PlayHitAnimation is called.
    animation_ = WorkerAnimation::Of(weapon);
    // Last, so that whatever reacts to the new value finds the picture and the triggers already in
    // place.
    weapon_.SetValue(weapon);
}

void WorkerEntityWorldView::UpdateSkin(std::int32_t level) {
    const auto count = static_cast<std::int32_t>(Data().Skins.size());
    // Leaves early because the clamp below needs an upper bound of at least 0.
    if (count == 0) {
        return;
    }
    int index = 0;
    if (IsNewVisual()) {
        index = WorkerSkinViewResolver().Resolve(level);
    } else {
        // Ten levels share a skin: levels 1 to 10 give index 0 and level 11 gives 1. With three
        // skins, level 45 gives 44 / 10 = 4, cut to 2.
        index = std::min((level - 1) / 10, count - 1);
    }
    // Also covers a resolver index past the end of the list and levels low enough to give a
    // negative index.
    skinIndex_ = std::clamp(index, 0, count - 1);
    Refresh();
}

void WorkerEntityWorldView::SetAnimatorTrigger(const std::string& name) {
    // The trigger fired before is reset first, so a tobrin asked again plays the loop again.
    previousTrigger_ = name;
    ++triggerCount_;
    // Sends the work loop back to its start, which Update recognises by a time of exactly zero.
    loopTime_ = 0.0;
}

void WorkerEntityWorldView::OnEnable() {
    if (!previousTrigger_.empty()) {
        SetAnimatorTrigger(previousTrigger_);
    }
}

void WorkerEntityWorldView::PlayHitAnimation() {
    SetAnimatorTrigger(animation_.ActiveName);
    // The neck weight is 0 during work and 1 in idle and win.
    SetNeckAnimationWeight(0.0f);
}

void WorkerEntityWorldView::PlayIdleAnimation() {
    SetAnimatorTrigger(animation_.IdleName);
    SetNeckAnimationWeight(1.0f);
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Sound().Stop(sound_);
    }
}

void WorkerEntityWorldView::PlayWinAnimation() {
    // The worker cheers with empty hands, and it is SetWeapon that brings the tool back;
    // PlayHitAnimation and PlayIdleAnimation do not.
    HideAllWeapons();
    winCycleOffset_ = platform::device::RandomSource::Current().NextFloat(0.0f, WinOffsetMax);
    SetAnimatorTrigger(WorkerAnimation::Win);
    SetNeckAnimationWeight(1.0f);
}

void WorkerEntityWorldView::SetBoosterEffectActive(bool isActive) {
    ShowOnly(booster_, isActive);
}

bool WorkerEntityWorldView::IsBoosterEffectActive() const {
    return booster_ != nullptr && booster_->ActiveSelf();
}

void WorkerEntityWorldView::SetNeckAnimationWeight(float weight) {
    // A worker without a neck animation keeps the weight it started with, whatever is asked.
    if (Data().HasNeckAnimation) {
        neckWeight_ = weight;
    }
}

void WorkerEntityWorldView::HideAllWeapons() {
    if (tool_ != nullptr) {
        tool_->SetEnabled(false);
    }
    toolShown_ = false;
}

std::string WorkerEntityWorldView::ToolSpriteName() const {
    // The renderer is only disabled when a tool is hidden and may still hold its key, so the flag
    // decides.
    return toolShown_ && tool_ != nullptr ? tool_->SpriteKey() : std::string();
}

bool WorkerEntityWorldView::IsWorking() const {
    // Without the first test, an empty ActiveName would match the empty trigger of a worker that
    // has played nothing.
    return !previousTrigger_.empty() && previousTrigger_ == animation_.ActiveName;
}

void WorkerEntityWorldView::Update() {
    if (!IsWorking()) {
        return;
    }
    // The work loop: it starts, the tool swings forward and strikes halfway, then comes back.
    const double delta = platform::time::FrameClock::Current().DeltaTime();
    const double before = loopTime_;
    loopTime_ += delta;
    if (before == 0.0 && relay_ != nullptr) {
        relay_->StartHit();
    }
    // Tests for crossing the strike time rather than being near it, so a loop strikes once however
    // long its frames are, even when one frame jumps past the end of the loop.
    if (before < StrikeAtSeconds && loopTime_ >= StrikeAtSeconds && relay_ != nullptr) {
        relay_->OnHit();
    }
    if (loopTime_ >= WorkLoopSeconds) {
        // The time left over is dropped on purpose: the next loop announces its start only from
        // exactly zero, and a remainder would skip StartHit.
        loopTime_ = 0.0;
    }
    if (tool_ != nullptr) {
        const auto phase = static_cast<float>(loopTime_ / WorkLoopSeconds);
        // Half a sine wave per loop: phase 0 leaves the tool at z 0.3, phase 0.5 puts it at 0.45,
        // and towards 1 it returns to 0.3.
        tool_->GetTransform().localPosition =
            Vector3{ToolPlace.x, ToolPlace.y, ToolPlace.z + SwingDepth * std::sin(phase * 3.14159265f)};
    }
}

GameObject* WorkerEntityWorldView::CreateHitEffect() {
    // Created in the scene, not under the worker, so a flash stays where the strike landed when
    // the worker moves or turns.
    GameObject& effect = Owner().GetScene().CreateGameObject("HitEffect");
    GameObject& picture = AddPicture(effect, SpritePath);
    picture.GetTransform().localScale = Vector3{HitEffectScale, HitEffectScale, HitEffectScale};
    if (auto* sprite = picture.GetComponent<platform::world::SpriteRenderer>()) {
        ShowPicture(*sprite, Data().HitEffect, Sprites().get(), Data().Key);
        // Above the tool, which has order 1.
        sprite->SetSortingOrder(2);
    }
    return &effect;
}

void WorkerEntityWorldView::OnWeaponHit() {
    // Sent before the checks below, so a worker without a hit picture is still heard.
    soundHit_.OnNext(sound_);
    if (Data().HitEffect.empty() || hitEffects_ == nullptr) {
        return;
    }
    GameObject* effect = hitEffects_->Get();
    if (effect == nullptr) {
        return;
    }
    // Set on each use, because a flash from the pool still has the position of its last strike.
    effect->GetTransform().SetPosition(hitEffectRoot_ != nullptr ? hitEffectRoot_->GetTransform().Position()
                                                                 : Owner().GetTransform().Position());
    // Weak pointers let the scene destroy a flash on its own; dead entries are dropped here so the
    // list does not grow.
    std::erase_if(outHitEffects_, [](const std::weak_ptr<GameObject>& out) { return out.expired(); });
    outHitEffects_.push_back(effect->Weak());
    // The wait ends with the view: a view destroyed in the meantime has cleared its pool and
    // destroyed what it had out, so nothing comes back to it.
    [](WorkerEntityWorldView& view, std::weak_ptr<GameObject> taken,
       platform::task::CancellationToken token) -> platform::task::Task<> {
        // The lambda captures nothing and gets all it needs as parameters: those are kept in the
        // coroutine's frame, while captures would die with the temporary lambda at the first
        // suspension.
        co_await platform::task::Delay(HitEffectSeconds, platform::task::DelayType::DeltaTime, token);
        const std::shared_ptr<GameObject> effect = taken.lock();
        // Taken off the list before it goes back to the pool, so OnDestroy does not destroy a
        // flash the pool holds.
        std::erase_if(view.outHitEffects_, [&effect](const std::weak_ptr<GameObject>& out) {
            return out.expired() || out.lock() == effect;
        });
        if (effect != nullptr && !effect->IsDestroyed()) {
            view.hitEffects_->Release(*effect);
        }
    }(*this, effect->Weak(), GetCancellationTokenOnDestroy())
                                                       .Forget();
}

}  // namespace tobrins::field::view
