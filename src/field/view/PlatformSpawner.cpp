/*
 * Builds the ground of a level from the templates and sprites that its two sources supply at load
 * time. OnLevelLoaded replaces the platform, spreads it over the field's current grid and then
 * makes or resizes the cell grid, so the field must already have its new size. Both scene objects
 * are held weakly, and each use first checks that they still exist.
 */
#include "field/view/PlatformSpawner.h"

#include "common/ISpriteProvider.h"
#include "field/Field.h"
#include "field/view/CellsView.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {

PlatformSpawner::PlatformSpawner(const Field& field, TemplatesSource templates, SpritesSource sprites,
                                 platform::engine::Scene& scene)
    : field_(field), templates_(std::move(templates)), sprites_(std::move(sprites)), scene_(scene) {}

void PlatformSpawner::OnLevelLoaded() {
    // Comes before the templates are checked, so without templates the old platform is gone and
    // the cell grid is left untouched.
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
            SpreadPlatform(*made);
        }
    }
    // The grid is made again only if its object has gone; cells_ is a plain pointer into that
    // object and is replaced along with it.
    const auto cellsObject = cellsObject_.lock();
    if (cellsObject == nullptr || cellsObject->IsDestroyed()) {
        platform::assets::Sprite cell;
        // A sprite holding just the key stands in when there is no provider or it does not know
        // the key.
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
        // Runs on each load, since a grid kept from the last level still has that level's size.
        cells_->SetGridSize(field_.GridSize());
    }
}

void PlatformSpawner::SpreadPlatform(platform::engine::GameObject& platform) const {
    // The ground reaches past the mine's walls on every side and, above its top row, up to the
    // surface and the sky: the camera shows that much when scrolled to an end.
    const common::Int2 grid = field_.GridSize();
    // A grid of 6 by 10 runs from -4 to 10 across and from -4 to 24 upwards, which gives a centre
    // of (3, 0, 10) and a size of (14, 1, 28).
    const float left = -static_cast<float>(PlatformMargin);
    const float right = static_cast<float>(grid.x + PlatformMargin);
    const float bottom = -static_cast<float>(PlatformMargin);
    const float top = static_cast<float>(grid.y + PlatformAbove);
    if (auto* view = platform.GetComponent<EntityWorldView>()) {
        view->SetFootprint(platform::engine::Vector3{(left + right) * 0.5f, 0.0f, (bottom + top) * 0.5f},
                           platform::engine::Vector3{right - left, 1.0f, top - bottom});
    }
    for (auto* picture : platform.GetComponentsInChildren<platform::world::SpriteRenderer>(true)) {
        picture->SetSortingOrder(PlatformSortingOrder);
    }
}

void PlatformSpawner::DestroyPlatform() {
    if (const auto made = platform_.lock(); made != nullptr && !made->IsDestroyed()) {
        platform::engine::Destroy(*made);
    }
    // Cleared at once, so that Platform returns nullptr from here on.
    platform_.reset();
}

// Affects only the platform that exists now; one made by a later load does not inherit the choice.
void PlatformSpawner::ShowHidePlatform(bool show) {
    if (const auto made = platform_.lock(); made != nullptr && !made->IsDestroyed()) {
        made->SetActive(show);
    }
}

// The pointer is borrowed from the scene and should not be kept past the next level load.
const platform::engine::GameObject* PlatformSpawner::Platform() const {
    const auto made = platform_.lock();
    return made != nullptr && !made->IsDestroyed() ? made.get() : nullptr;
}

}  // namespace tobrins::field::view
