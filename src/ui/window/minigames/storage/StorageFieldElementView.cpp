/*
 * Builds the crate template of the storage field and runs a crate's clips, taps and part lookups.
 * Build lays out the named children and registers the clips on the root, and the accessors later
 * find those children by the same names, so the two must agree. A tap travels from the button on
 * "Crate" through OnClick to the click_ subject, carrying the cell given to SetCoordinates. The
 * break, reward, appear and disappear animations go through PlayClip, which shares one clip player
 * and one cancellation source; OnDestroy cancels that source to end their waits.
 */
#include "ui/window/minigames/storage/StorageFieldElementView.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/task/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimation.h"
#include "ui/common/ImageExtensions.h"
#include "ui/window/minigames/storage/SpriteRandomizer.h"
#include "ui/window/minigames/storage/StorageMiniGameExplosionView.h"

namespace tobrins::ui::window::minigames::storage {
namespace {

// The inset is a fraction of the parent on each side, and a negative one lets the picture reach
// past it. In the 220-unit crate an inset of -0.05 gives anchors from -0.05 to 1.05, a picture 242
// units wide, while 0 gives exactly 220. Raycasts are switched off so that glows and sparkles do
// not take the taps meant for the crate.
platform::engine::GameObject& StorageElementPicture(platform::engine::GameObject& parent, const char* name,
                                                    const char* sprite, float inset) {
    platform::engine::GameObject& object = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(object);
    rect.SetAnchors({inset, inset}, {1.0f - inset, 1.0f - inset});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(image, sprite);
    return object;
}

}  // namespace

StorageFieldElementView& StorageFieldElementView::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root = parent.CreateChild("Element");
    platform::ui::RectTransform::Of(root).SetSizeDelta({220.0f, 220.0f});
    // The visualisation uses this group to keep a new crate transparent until its column appears.
    root.AddComponent<platform::ui::CanvasGroup>();
    auto& animation = root.AddComponent<platform::ui::UiAnimation>();
    animation.AddClip({ShatterClip, 0.25, platform::ui::UiAnimationMotion::Pulse, {}});
    animation.AddClip({StoneIdleClip, 0.35, platform::ui::UiAnimationMotion::Shake, {}});
    animation.AddClip({ShowRewardClip, 0.3, platform::ui::UiAnimationMotion::Pulse, {}});
    animation.AddClip({AppearClip, 0.3, platform::ui::UiAnimationMotion::Appear, {}});
    animation.AddClip({DisappearClip, 0.3, platform::ui::UiAnimationMotion::Disappear, {}});

    StorageElementPicture(root, "Given", "storage_mini_game.given", -0.05f).SetActive(false);
    StorageElementPicture(root, "UltimateGlow", "storage_mini_game.ultimate", -0.1f).SetActive(false);
    StorageElementPicture(root, "RewardDummy", "storage_mini_game.crate.open", 0.0f).SetActive(false);
    platform::engine::GameObject& rewardRoot = root.CreateChild("RewardRoot");
    platform::ui::RectTransform::Of(rewardRoot).StretchToParent();
    platform::engine::GameObject& crate =
        StorageElementPicture(root, "Crate", "storage_mini_game.crate.1", 0.0f);
    auto& crateImage = *crate.GetComponent<platform::ui::Image>();
    // The helper has just turned raycasts off; the closed crate is the one picture that must take
    // them, as its button is tapped through it.
    crateImage.SetRaycastTarget(true);
    crate.AddComponent<platform::ui::Button>().SetTargetGraphic(&crateImage);
    crate.AddComponent<storage::SpriteRandomizer>(std::vector<std::string>{
        "storage_mini_game.crate.1", "storage_mini_game.crate.2", "storage_mini_game.crate.3"});
    StorageElementPicture(root, "Shine", "storage_mini_game.shine", 0.0f).SetActive(false);
    platform::engine::GameObject& info = root.CreateChild("Info");
    auto& infoRect = platform::ui::RectTransform::Of(info);
    // Anchored to the bottom edge at full width with the pivot on that edge, the text is a strip
    // 60 units high raised by 4, so it covers heights 4 to 64 of the crate's 220.
    infoRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    infoRect.SetPivot({0.5f, 0.0f});
    infoRect.SetSizeDelta({0.0f, 60.0f});
    infoRect.SetAnchoredPosition({0.0f, 4.0f});
    info.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    // Only the token is set here; the prize's parameters come from the visualisation when the
    // crate is revealed.
    info.AddComponent<tobrins::common::UILocale>().SetNewToken(InfoKey);
    info.SetActive(false);
    // Added last so that the blast is drawn over the other parts.
    StorageMiniGameExplosionView::Build(root);
    return root.AddComponent<StorageFieldElementView>();
}

StorageFieldElementView::StorageFieldElementView() = default;
StorageFieldElementView::~StorageFieldElementView() = default;

// Only the idle timing is carried over. A copy starts at cell {0, 0} with no reward view, no click
// listeners, no button subscription and a cancellation source of its own, so destroying one crate
// cannot cancel the waits of another and a tap reaches only that crate's subscribers.
StorageFieldElementView::StorageFieldElementView(const StorageFieldElementView& other)
    : platform::engine::Behaviour(other), IStorageFieldElement(other), idle_(other.idle_) {}

// The copy constructor is protected, which std::make_unique cannot reach, hence the plain new.
std::unique_ptr<platform::engine::Behaviour> StorageFieldElementView::Clone() const {
    return std::unique_ptr<StorageFieldElementView>(new StorageFieldElementView(*this));
}

void StorageFieldElementView::Awake() {
    if (auto* crate = Part("Crate")) {
        if (auto* button = crate->GetComponent<platform::ui::Button>()) {
            // The handler captures this, so the subscription is kept in a member and dropped in
            // OnDestroy.
            buttonSubscription_ =
                button->OnClick().Subscribe([this](const platform::reactive::Unit&) { OnClick(); });
        }
    }
}

void StorageFieldElementView::OnDestroy() {
    // Taps are cut off first, then the waits started by PlayClip are cancelled.
    buttonSubscription_.Dispose();
    cancellation_.Cancel();
}

void StorageFieldElementView::SetCoordinates(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
}

void StorageFieldElementView::OnClick() {
    // The cell is read at the moment of the tap; a crate whose SetCoordinates was not called
    // reports {0, 0}.
    click_.OnNext({x_, y_});
}

// Looked up on every call instead of being cached, so a copied crate finds its own children and
// not those of the template. The result may be nullptr, which the callers check.
platform::engine::GameObject* StorageFieldElementView::Part(const char* path) const {
    return Owner().FindChild(path);
}

platform::ui::CanvasGroup* StorageFieldElementView::CanvasGroup() {
    return Owner().GetComponent<platform::ui::CanvasGroup>();
}

platform::engine::Transform* StorageFieldElementView::RewardRoot() {
    platform::engine::GameObject* root = Part("RewardRoot");
    return root != nullptr ? &root->GetTransform() : nullptr;
}

storage::SpriteRandomizer* StorageFieldElementView::SpriteRandomizer() {
    platform::engine::GameObject* crate = Part("Crate");
    return crate != nullptr ? crate->GetComponent<storage::SpriteRandomizer>() : nullptr;
}

tobrins::common::UILocale* StorageFieldElementView::Info() {
    platform::engine::GameObject* info = Part("Info");
    return info != nullptr ? info->GetComponent<tobrins::common::UILocale>() : nullptr;
}

// Holds one entry or none, and never a null one: callers switch the effects on and off without
// checking the pointers.
std::vector<platform::engine::GameObject*> StorageFieldElementView::UltimatePrizeEffects() {
    std::vector<platform::engine::GameObject*> effects;
    if (auto* glow = Part("UltimateGlow")) {
        effects.push_back(glow);
    }
    return effects;
}

platform::ui::UiAnimation* StorageFieldElementView::Animation() const {
    return Owner().GetComponent<platform::ui::UiAnimation>();
}

// Starts the clip and completes once the player is idle again. With no player on the object it
// completes at once, so the callers' sequences go on without the animation.
platform::task::Task<> StorageFieldElementView::PlayClip(const char* clip) {
    auto* animation = Animation();
    if (animation == nullptr) {
        co_return;
    }
    const platform::task::CancellationToken token = cancellation_.Token();
    // Checked before Play, so that a view already being destroyed starts no clip.
    token.ThrowIfCancellationRequested();
    animation->Play(clip);
    // The component's clips, whichever plays, hold the wait; the view's end cancels it (a view on
    // its way out is waited on until then, so the wait ends cancelled).
    const std::weak_ptr<platform::engine::GameObject> owner = Owner().Weak();
    // The order of the tests matters: the raw animation pointer belongs to the owner's object, so
    // it is read only after the weak pointer has shown that the object still exists and is not
    // destroyed.
    std::function<bool()> idle = [owner, animation] {
        const auto held = owner.lock();
        return held != nullptr && !held->IsDestroyed() && !animation->IsPlaying();
    };
    platform::task::Task<> waiting = platform::task::WaitUntil(std::move(idle), token);
    co_await waiting;
}

platform::task::Task<> StorageFieldElementView::PlayBreakAnimation() {
    return PlayClip(ShatterClip);
}

platform::task::Task<> StorageFieldElementView::PlayShowRewardAnimation() {
    return PlayClip(ShowRewardClip);
}

platform::task::Task<> StorageFieldElementView::PlayAppearAnimation() {
    return PlayClip(AppearClip);
}

platform::task::Task<> StorageFieldElementView::PlayDisappearAnimation() {
    return PlayClip(DisappearClip);
}

platform::task::Task<> StorageFieldElementView::PlayExplosionAnimation() {
    platform::engine::GameObject* explosion = Part("Explosion");
    auto* view = explosion != nullptr ? explosion->GetComponent<StorageMiniGameExplosionView>() : nullptr;
    if (view == nullptr) {
        co_return;
    }
    // The crate may be destroyed while the blast plays, so the object is held weakly and tested
    // again before it is hidden.
    const std::weak_ptr<platform::engine::GameObject> held = explosion->Weak();
    // Build leaves the blast inactive, so it has to be switched on before its clip starts.
    explosion->SetActive(true);
    platform::task::Task<> blast = view->PlayExplosionAnimation();
    co_await blast;
    if (const auto object = held.lock(); object != nullptr && !object->IsDestroyed()) {
        object->SetActive(false);
    }
}

void StorageFieldElementView::PlayStoneBreakableAnimation() {
    if (auto* animation = Animation(); animation != nullptr && !animation->IsPlaying()) {
        animation->Play(StoneIdleClip);
    }
}

void StorageFieldElementView::StopStoneBreakableAnimation() {
    // The idle loop calls this on every frame for each crate that cannot be broken, so the test
    // also protects a break or reward clip in progress; a twitch already under way plays out.
    if (auto* animation = Animation(); animation != nullptr && !animation->IsPlaying()) {
        animation->Stop();
    }
}

void StorageFieldElementView::UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                                               const platform::ui::Canvas& canvas) {
    // The casts only mark the parameters as deliberately unused.
    static_cast<void>(worldCamera);
    static_cast<void>(canvas);
    // The position is a snapshot taken here: EmitterTargetScreenPosition returns the last one
    // stored, zero before the first call, and a crate without this part keeps the former value.
    if (auto* crate = Part("Crate")) {
        targetPosition_ = crate->GetTransform().Position();
    }
}

}  // namespace tobrins::ui::window::minigames::storage
