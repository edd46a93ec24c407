#include "field/view/PortalEntityWorldView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> PortalEntityWorldView::Clone() const {
    auto clone = std::make_unique<PortalEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate PortalEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            platform::engine::GameObject& inactive = AddPicture(root, InactivePath);
            ShowPicture(*inactive.GetComponent<platform::world::SpriteRenderer>(),
                        data.SpriteFor(common::VisualState::Default, ""), sprites.get(), data.Key);
            auto& shine = root.CreateChild(ShinePath).AddComponent<platform::world::ParticleSystem>();
            shine.SetDuration(ShineSeconds);
            shine.SetLooping(false);
            root.AddComponent<PortalEntityWorldView>(data, sprites);
        });
}

void PortalEntityWorldView::Awake() {
    EntityWorldView::Awake();
    inactive_ = Owner().FindChild(InactivePath);
    if (platform::engine::GameObject* shine = Owner().FindChild(ShinePath)) {
        shine_ = shine->GetComponent<platform::world::ParticleSystem>();
    }
    if (inactive_ != nullptr) {
        inactive_->SetActive(State() == common::VisualState::Default);
    }
}

void PortalEntityWorldView::ShowState(common::VisualState state) {
    EntityWorldView::ShowState(state);
    if (inactive_ != nullptr) {
        inactive_->SetActive(state == common::VisualState::Default);
    }
}

void PortalEntityWorldView::ShowShineEffect() {
    if (shine_ != nullptr) {
        shine_->Play();
    }
}

bool PortalEntityWorldView::IsShining() const {
    return shine_ != nullptr && shine_->IsPlaying();
}

}  // namespace tobrins::field::view
