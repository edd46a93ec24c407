#include "field/view/PlatformSpawner.h"

#include "common/ISpriteProvider.h"
#include "field/Field.h"
#include "field/view/CellsView.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::field::view {

PlatformSpawner::PlatformSpawner(const Field& field, TemplatesSource templates, SpritesSource sprites,
                                 platform::engine::Scene& scene)
    : field_(field), templates_(std::move(templates)), sprites_(std::move(sprites)), scene_(scene) {}

void PlatformSpawner::OnLevelLoaded() {
    DestroyPlatform();
    const std::shared_ptr<const EntityWorldViewProvider> templates = templates_ ? templates_() : nullptr;
    if (templates == nullptr) {
        return;
    }
    const std::shared_ptr<const common::ISpriteProvider> sprites = sprites_ ? sprites_() : nullptr;
    if (!templates->LevelPlatform.IsEmpty()) {
        if (platform::engine::GameObject* made =
                EntityWorldView::MakeTemplate(templates->LevelPlatform, sprites, false).Instantiate(scene_)) {
            platform_ = made->Weak();
        }
    }
    const auto cellsObject = cellsObject_.lock();
    if (cellsObject == nullptr || cellsObject->IsDestroyed()) {
        platform::assets::Sprite cell;
        cell.key = templates->CellsView.Sprite;
        if (sprites != nullptr) {
            cell = sprites->GetSpriteByKey(templates->CellsView.Sprite).value_or(cell);
        }
        platform::engine::GameObject& object = scene_.CreateGameObject(
            templates->CellsView.Key.empty() ? std::string("CellsView") : templates->CellsView.Key);
        cells_ = &object.AddComponent<CellsView>(cell);
        cellsObject_ = object.Weak();
    }
    if (cells_ != nullptr) {
        cells_->SetGridSize(field_.GridSize());
    }
}

void PlatformSpawner::DestroyPlatform() {
    if (const auto made = platform_.lock(); made != nullptr && !made->IsDestroyed()) {
        platform::engine::Destroy(*made);
    }
    platform_.reset();
}

void PlatformSpawner::ShowHidePlatform(bool show) {
    if (const auto made = platform_.lock(); made != nullptr && !made->IsDestroyed()) {
        made->SetActive(show);
    }
}

const platform::engine::GameObject* PlatformSpawner::Platform() const {
    const auto made = platform_.lock();
    return made != nullptr && !made->IsDestroyed() ? made.get() : nullptr;
}

}  // namespace tobrins::field::view
