/*
 * Builds and fills the reward picture, which has two faces: a portrait item for resources, and 3D
 * models with a level text for the rest. Build lays out the named parts, Awake looks up those that
 * need a component, and Initialize stores the parameters and makes the portrait item. FillReward
 * relies on all three: it resets the picture through SwitchImage, then turns on what the entity's
 * type needs. Parts are found by path at each use, and a missing one is skipped.
 */
#include "ui/popup/watchad/WatchAdRewardContainer.h"

#include <utility>

#include "common/BigIntExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "config/WorkersAbTestService.h"
#include "field/Coin.h"
#include "field/Dynamite.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/Resource.h"
#include "field/Worker.h"
#include "field/view/WeaponTypeExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/Worker3dView.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/rewards/ChestOpenPortraitView.h"

namespace tobrins::ui::popup::watchad {

using platform::engine::GameObject;

namespace watch_ad_container {

// The slot is square and y is an offset from the anchor, so slots given the same y and size under
// one parent lie on top of each other; showing and hiding decides which is seen.
GameObject& Slot(GameObject& parent, const char* name, float y, float size) {
    GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition({0.0f, y});
    return child;
}

void SetShown(GameObject* part, bool shown) {
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

}  // namespace watch_ad_container

WatchAdRewardContainer& WatchAdRewardContainer::Build(GameObject& parent) {
    GameObject& root = watch_ad_container::Slot(parent, "WatchAdRewardContainer", 120.0f, 360.0f);
    watch_ad_container::Slot(root, "Reward", 20.0f, 300.0f);
    // Where the 3D layer draws the tobrin or the dynamite: it has no picture of its own.
    watch_ad_container::Slot(root, "RawRewardImage", 20.0f, 300.0f).SetActive(false);
    GameObject& models = watch_ad_container::Slot(root, "3dContainer", 20.0f, 300.0f);
    models.SetActive(false);
    // The models are hidden one by one as well as through their container, so showing a model
    // takes two switches: the container and the model itself.
    watch_ad_container::Slot(models, "Worker", 0.0f, 300.0f).SetActive(false);
    watch_ad_container::Slot(models, "Dynamite", 0.0f, 300.0f).SetActive(false);
    models.AddComponent<ui::common::Worker3dView>();
    commonpopups::parts::Text(root, "RewardValue", -170.0f, 50.0f, ValueKey);
    // Added last, so that the children exist whenever Awake looks them up.
    return root.AddComponent<WatchAdRewardContainer>();
}

GameObject* WatchAdRewardContainer::Part(const char* path) const {
    return Owner().FindChild(path);
}

// Caches the text and the 3D view. A part that is not there leaves its reference empty, and the
// methods below test for that before use.
void WatchAdRewardContainer::Awake() {
    GameObject* value = Part("RewardValue");
    rewardValue_.Reset(value != nullptr ? value->GetComponent<tobrins::common::UILocale>() : nullptr);
    GameObject* models = Part("3dContainer");
    auto* worker = models != nullptr ? models->GetComponent<ui::common::Worker3dView>() : nullptr;
    if (worker != nullptr) {
        // The view draws into the Worker slot, not into the container it sits on, so hiding that
        // slot hides the model too.
        worker->SetViewsContainer(Part("3dContainer/Worker"));
    }
    worker3dView_.Reset(worker);
}

void WatchAdRewardContainer::Initialize(WatchAdRewardContainerParams params) {
    params_ = std::move(params);
    GameObject* slot = Part("Reward");
    // A later call renews the parameters but keeps the portrait item already made, so a second one
    // is never stacked in the slot.
    if (slot == nullptr || reward_.Get() != nullptr) {
        return;
    }
    const platform::engine::ViewTemplate portrait = window::rewards::ChestOpenPortraitView::MakeTemplate(
        params_.PortraitTemplate, params_.PortraitSprites);
    reward_.Reset(portrait.InstantiateAs<window::rewards::ChestOpenPortraitView>(*slot));
    if (reward_.Get() == nullptr) {
        platform::log::Logger::Error(
            "WatchAdRewardContainer has no portrait item; resources show no picture");
    }
}

// Puts the picture into a known state for one face or the other. Both models end up hidden either
// way, so nothing of an earlier reward stays behind, and the caller turns on the one it wants
// afterwards.
void WatchAdRewardContainer::SwitchImage(bool toRawImage) {
    if (window::rewards::ChestOpenPortraitView* reward = reward_.Get()) {
        reward->Owner().SetActive(!toRawImage);
    }
    watch_ad_container::SetShown(Part("RawRewardImage"), toRawImage);
    watch_ad_container::SetShown(Part("3dContainer"), false);
    watch_ad_container::SetShown(Part("3dContainer/Worker"), false);
    watch_ad_container::SetShown(Part("3dContainer/Dynamite"), false);
    if (tobrins::common::UILocale* value = rewardValue_.Get()) {
        // The token is chosen before any parameters are set: the level passed by FillReward or
        // ShowWorker belongs to LevelKey.
        value->SetNewToken(toRawImage ? LevelKey : ValueKey);
    }
}

void WatchAdRewardContainer::FillReward(const field::Entity* entity,
                                        const tobrins::common::ISpriteProvider& spriteProvider,
                                        config::UniversalRewardType type,
                                        const config::WorkersAbTestService* workersAbTestService) {
    // A null entity gives null here and in the casts below: the portrait is hidden, no branch is
    // taken and no model appears.
    const auto* resource = dynamic_cast<const field::Resource*>(entity);
    SwitchImage(resource == nullptr);
    window::rewards::ChestOpenPortraitView* reward = reward_.Get();
    // Reads resource unchecked, so it may be called only for types derived from field::Resource.
    // The amount is shortened to readable text here and goes to the portrait item, not to
    // RewardValue.
    auto portrait = [&](const char* icon, const char* nameKey) {
        if (reward == nullptr) {
            return;
        }
        window::rewards::ChestOpenPortraitView::ViewData data;
        data.Amount = tobrins::common::BigIntExtensions::ToReadable(resource->Value());
        data.Icon = spriteProvider.GetSpriteByKey(icon);
        data.NameKey = nameKey;
        reward->SetValue(data);
    };
    if (dynamic_cast<const field::Gem*>(entity) != nullptr) {
        portrait("gem_openchest_icon", "GemReward");
    } else if (dynamic_cast<const field::Coin*>(entity) != nullptr) {
        portrait("coins_openchest_icon", "CoinsReward");
    } else if (dynamic_cast<const field::Elixir*>(entity) != nullptr) {
        portrait("elixir_openchest_icon", "ElixirReward");
    } else if (const auto* worker = dynamic_cast<const field::Worker*>(entity)) {
        ShowWorker(worker->Level(), *worker, workersAbTestService);
    } else if (const auto* dynamite = dynamic_cast<const field::Dynamite*>(entity)) {
        // SwitchImage has just hidden both, so the container and the model are turned on again
        // together.
        watch_ad_container::SetShown(Part("3dContainer"), true);
        watch_ad_container::SetShown(Part("3dContainer/Dynamite"), true);
        if (tobrins::common::UILocale* value = rewardValue_.Get()) {
            value->SetParams({std::to_string(dynamite->Level())});
        }
    }
    if (reward != nullptr) {
        // Set for any entity, even while the portrait item is hidden behind a model.
        reward->SetBackground(type);
    }
}

// Expects an entity that is a field::Worker, which FillReward has established by its cast. The
// level is written first, so it still shows when no template is found for the model.
void WatchAdRewardContainer::ShowWorker(std::int32_t level, const field::Entity& entity,
                                        const config::WorkersAbTestService* workersAbTestService) {
    watch_ad_container::SetShown(Part("3dContainer"), true);
    watch_ad_container::SetShown(Part("3dContainer/Worker"), true);
    if (tobrins::common::UILocale* value = rewardValue_.Get()) {
        value->SetParams({std::to_string(level)});
    }
    // The service given with the call wins over the one stored by Initialize. With neither, the
    // look falls back to Variant1, which then needs an entry in Workers to be drawn.
    const config::WorkersAbTestService* abTest =
        workersAbTestService != nullptr ? workersAbTestService : params_.WorkersAbTestService;
    const config::WorkerModelType modelType =
        abTest != nullptr ? abTest->GetWorkerType() : config::WorkerModelType::Variant1;
    const auto found = params_.Workers.find(modelType);
    if (found == params_.Workers.end()) {
        platform::log::Logger::Error("WatchAdRewardContainer Worker not found of type: {}",
                                     static_cast<int>(modelType));
        return;
    }
    if (ui::common::Worker3dView* view = worker3dView_.Get()) {
        const auto& worker = static_cast<const field::Worker&>(entity);
        // The weapon is derived from the same service as the look, so the two agree; that service
        // may be null here.
        view->Show(level, modelType, field::view::WeaponTypeExtensions::GetWeapon(worker, abTest),
                   found->second);
    }
}

}  // namespace tobrins::ui::popup::watchad
