/*
 * Shows one bonus reward of an adventure: its icon, a frame for its state, and a button that can
 * be pressed only while the reward is ready to collect. Build or a clone supplies the objects,
 * Initialize the sprites and chest data, and UpdateStateAndVisual then drives everything on
 * screen. A tap sends the item's current key into the click stream. The animator and the click
 * subscription are set up on first need, as these methods may run before Awake.
 */
#include "ui/adventure/AdventureBonusRewardItemVisual.h"

#include <string>
#include <utility>

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/Constants.h"
#include "common/ISpriteProvider.h"
#include "common/RarityTypeExtensions.h"
#include "config/ChestConfigExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::adventure {
namespace {

namespace animation = platform::engine::animation;
using config::UniversalRewardType;

constexpr double BonusItemCollectClipSeconds = 0.5;
// A collected reward stays in its place, faded, under the collected frame's tick.
constexpr float CollectedRewardAlpha = 0.45f;

// Gives the registered name of a reward type for the log, or its number as text when the value has
// no name, so that an unknown value can still be traced.
std::string RewardTypeName(UniversalRewardType type) {
    if (const std::string* name =
            platform::reflect::EnumInfoOf<UniversalRewardType>().NameOf(static_cast<std::int64_t>(type))) {
        return *name;
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

// Copies only the two object pointers. The animator, key, state and bound_ keep their own starting
// values; a copied bound_ would stop the clone from ever subscribing to its button.
AdventureBonusRewardItemVisual::AdventureBonusRewardItemVisual(const AdventureBonusRewardItemVisual& other)
    : Behaviour(other), button_(other.button_), rewardImage_(other.rewardImage_) {}

AdventureBonusRewardItemVisual::~AdventureBonusRewardItemVisual() = default;

std::unique_ptr<platform::engine::Behaviour> AdventureBonusRewardItemVisual::Clone() const {
    return std::make_unique<AdventureBonusRewardItemVisual>(*this);
}

// Has to happen before Bind finds a button, or the clone would listen to the source's button.
void AdventureBonusRewardItemVisual::OnCloned(const platform::engine::CloneMap& map) {
    button_ = map.Map(button_);
    rewardImage_ = map.Map(rewardImage_);
}

AdventureBonusRewardItemVisual& AdventureBonusRewardItemVisual::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({140.0f, 140.0f});
    platform::engine::GameObject& button =
        common::parts::Child(root, "Button", {0.0f, 0.0f}, {140.0f, 140.0f});
    button.AddComponent<platform::ui::Image>().SetType(platform::ui::ImageType::Sliced);
    // Not pressable until UpdateStateAndVisual reports a reward that is ready to collect.
    button.AddComponent<platform::ui::Button>().SetInteractable(false);
    platform::engine::GameObject& reward =
        common::parts::Child(button, "Reward", {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& image = reward.AddComponent<platform::ui::Image>();
    // The picture lies over the button, so it must let touches through for the button to get them.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    auto& item = root.AddComponent<AdventureBonusRewardItemVisual>();
    // A Bind that ran before this line found no button and left bound_ false, so Initialize or
    // UpdateStateAndVisual can still make the subscription.
    item.button_ = &button;
    item.rewardImage_ = &reward;
    return item;
}

// Builds a controller with three states, of which only the collect state plays a clip.
// UpdateStateAndVisual plays the states by these same name constants, so a state renamed here must
// be renamed there too.
animation::AnimatorController AdventureBonusRewardItemVisual::DefaultAnimator() {
    animation::AnimatorController controller;
    controller.name = "AdventureBonusRewardItem";
    controller.AddClip({"AdventureBonusItemCollect", BonusItemCollectClipSeconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back({std::string(NormalStateAnimationName), "", 1.0, {}, {}});
    layer.states.push_back({std::string(ReadyToCollectStateAnimationName), "", 1.0, {}, {}});
    layer.states.push_back(
        {std::string(CollectStateAnimationName), "AdventureBonusItemCollect", 1.0, {}, {}});
    layer.defaultState = std::string(NormalStateAnimationName);
    return controller;
}

void AdventureBonusRewardItemVisual::Awake() {
    EnsureAnimator();
    Bind();
}

// Creates the animator once. UpdateStateAndVisual calls this itself because it uses animator_
// without a null test.
void AdventureBonusRewardItemVisual::EnsureAnimator() {
    if (animator_ == nullptr) {
        animator_ = std::make_unique<animation::Animator>(DefaultAnimator());
    }
}

// Subscribes to the button at most once; without the guard each update would add a subscription
// and one tap would be reported several times. While there is no button, bound_ stays false and
// the next call tries again.
void AdventureBonusRewardItemVisual::Bind() {
    if (bound_) {
        return;
    }
    if (platform::ui::Button* button = Button()) {
        bound_ = true;
        // The key is read at the time of the tap, so an item reused for another reward reports the
        // new key. The callback holds `this`, and AddTo ties the subscription to the component's
        // life.
        button->OnClick().Subscribe([this] { _clickStream.OnNext(_key); }).AddTo(*this);
    }
}

// Call this before the first update: without a sprite provider the reward picture is cleared and
// the frame is left as it was. The chest config is a borrowed pointer that must stay valid while
// updates run; it may be null, and chests then have no icon.
void AdventureBonusRewardItemVisual::Initialize(
    std::shared_ptr<const tobrins::common::ISpriteProvider> spriteProvider,
    const config::ChestsConfig* chestsConfig) {
    _spriteProvider = std::move(spriteProvider);
    _chestsConfig = chestsConfig;
    Bind();
}

std::string AdventureBonusRewardItemVisual::RewardSpriteKey(const config::ContentConfig& content,
                                                            const config::ChestsConfig* chests) {
    switch (content.RewardType) {
        // The three card types share one icon for each rarity, so a specific card is not shown as
        // itself.
        case UniversalRewardType::RandomCard:
        case UniversalRewardType::SpecificCard:
        case UniversalRewardType::RequiredSpecificCard:
            return tobrins::common::RarityTypeExtensions::CardIconName(content.CardRarity);
        case UniversalRewardType::Chest: {
            // An empty key means that there is no icon; the caller logs it and clears the picture.
            if (chests == nullptr) {
                return {};
            }
            const config::ChestConfig* chest =
                config::ChestConfigExtensions::Get(*chests, content.RewardQueryId.value_or(std::string{}));
            return chest != nullptr ? tobrins::common::Constants::IconNames::SmallChestIconKey(chest->Type)
                                    : std::string{};
        }
        default:
            return balance::UniversalRewardTypeExtensions::ToIconName(content.RewardType)
                .value_or(std::string{});
    }
}

void AdventureBonusRewardItemVisual::UpdateStateAndVisual(std::int32_t key, AdventureBonusRewardState state,
                                                          const config::ContentConfig& content) {
    Owner().SetActive(true);
    EnsureAnimator();
    Bind();
    // Key and picture are set ahead of the state test below, so new content shows and taps carry
    // the new key even when the state stays the same.
    _key = key;
    if (platform::ui::Image* image = RewardImage()) {
        const std::string spriteKey = RewardSpriteKey(content, _chestsConfig);
        if (spriteKey.empty()) {
            platform::log::Logger::Error("Sprite for Reward Type: {} not found!",
                                         RewardTypeName(content.RewardType));
            image->SetSprite(std::nullopt);
        } else {
            image->SetSprite(_spriteProvider != nullptr ? _spriteProvider->GetSpriteByKey(spriteKey)
                                                        : std::nullopt);
        }
    }
    // Keeps a repeated update from restarting the animation: two updates in a row with Collected
    // play the collect clip once.
    if (state == _state) {
        return;
    }
    // Stored before ShowFrame, which picks the frame from _state and not from the argument.
    _state = state;
    ShowFrame();
    platform::ui::Button* button = Button();
    if (button != nullptr) {
        // Switched off for every new state; only ReadyToCollect turns it on again below.
        button->SetInteractable(false);
    }
    switch (state) {
        case AdventureBonusRewardState::Collected:
            animator_->Play(CollectStateAnimationName);
            break;
        case AdventureBonusRewardState::ReadyToCollect:
            if (button != nullptr) {
                button->SetInteractable(true);
            }
            animator_->Play(ReadyToCollectStateAnimationName);
            break;
        case AdventureBonusRewardState::None:
        case AdventureBonusRewardState::Normal:
            animator_->Play(NormalStateAnimationName);
            break;
    }
}

platform::ui::Button* AdventureBonusRewardItemVisual::Button() const {
    return button_ != nullptr ? button_->GetComponent<platform::ui::Button>() : nullptr;
}

platform::ui::Image* AdventureBonusRewardItemVisual::RewardImage() const {
    return rewardImage_ != nullptr ? rewardImage_->GetComponent<platform::ui::Image>() : nullptr;
}

void AdventureBonusRewardItemVisual::ShowFrame() {
    // The frame is the image on the button object itself, not the reward picture inside it.
    platform::ui::Image* frame = button_ != nullptr ? button_->GetComponent<platform::ui::Image>() : nullptr;
    if (frame == nullptr || _spriteProvider == nullptr) {
        return;
    }
    const std::string_view name = _state == AdventureBonusRewardState::ReadyToCollect ? ActiveFrameSprite
                                  : _state == AdventureBonusRewardState::Collected    ? CollectedFrameSprite
                                                                                      : FrameSprite;
    frame->SetSprite(_spriteProvider->GetSpriteByKey(name));
    if (platform::ui::Image* reward = RewardImage()) {
        // Full opacity is written back for the other states too, so an item that goes from
        // Collected to Normal does not stay faded at 0.45.
        reward->SetAlpha(_state == AdventureBonusRewardState::Collected ? CollectedRewardAlpha : 1.0f);
    }
}

void AdventureBonusRewardItemVisual::OnDestroy() {
    animator_.reset();
}

}  // namespace tobrins::ui::adventure
