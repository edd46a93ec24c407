/*
 * Flattens the given scenes into one ordered list of draw items. Collect walks the objects:
 * VisitWorld gathers cameras and world entries and hands each enabled root canvas to VisitUi,
 * which gathers interface entries with their alpha and clip already worked out. Both lists are
 * sorted, then joined: the pictures of the ordinary cameras, the interface, and last the cameras
 * that go over it. Items point at the components they were made from, so the list must not be used
 * after those are gone.
 */
#include "platform/backend/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/ScreenTexture.h"
#include "platform/world/SpriteBatch.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::platform::backend {

// What an interface object inherits from the objects above it. VisitUi takes it by value, so a
// change reaches the object's children but not its siblings.
struct DrawList::UiState {
    const ui::Canvas* canvas = nullptr;
    float alpha = 1.0f;
    std::optional<ui::Rect> clip;
};

DrawList::DrawList(std::vector<std::string> sortingLayers) : sortingLayers_(std::move(sortingLayers)) {}

// A layer that is not listed gets the index past the last one, so it sorts after the listed
// layers: with three layers, it gets 3.
std::size_t DrawList::LayerIndex(const std::string& name) const {
    const auto found = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    return static_cast<std::size_t>(found - sortingLayers_.begin());
}

void DrawList::Collect(const std::vector<engine::Scene*>& scenes) {
    cameras_.clear();
    world_.clear();
    ui_.clear();
    items_.clear();
    counter_ = 0;
    for (const engine::Scene* scene : scenes) {
        for (const engine::GameObject* root : scene->RootObjects()) {
            VisitWorld(*root);
        }
    }
    // Unlisted layers share one index, so the name comes next to keep each of them together. The
    // hierarchy number settles what is left in the order of the walk.
    std::stable_sort(world_.begin(), world_.end(), [](const WorldEntry& a, const WorldEntry& b) {
        return std::tie(a.layer, a.layerName, a.order, a.hierarchy) <
               std::tie(b.layer, b.layerName, b.order, b.hierarchy);
    });
    // The depth restarts for each root canvas, so root has to be compared before it; otherwise two
    // canvases of equal order would interleave their objects.
    std::stable_sort(ui_.begin(), ui_.end(), [](const UiEntry& a, const UiEntry& b) {
        return std::tie(a.order, a.root, a.depth) < std::tie(b.order, b.root, b.depth);
    });
    for (const world::Camera* camera : cameras_) {
        if (!camera->OverInterface()) {
            AddCameraPicture(*camera);
        }
    }
    for (const UiEntry& entry : ui_) {
        items_.push_back(entry.item);
    }
    for (const world::Camera* camera : cameras_) {
        if (camera->OverInterface()) {
            // The clear stands ahead of the picture; after it, it would act on what this camera
            // has just drawn.
            DrawItem clear;
            clear.kind = DrawKind::Clear;
            clear.camera = camera;
            items_.push_back(clear);
            AddCameraPicture(*camera);
        }
    }
}

// Each camera gets the whole sorted world, with no culling here: two cameras and ten entries make
// twenty items. The entries are copied because each item carries its own camera.
void DrawList::AddCameraPicture(const world::Camera& camera) {
    for (const WorldEntry& entry : world_) {
        DrawItem item = entry.item;
        item.camera = &camera;
        items_.push_back(item);
    }
    // Overlays come after the world entries so that they lie over them, in the order the owner
    // lists them.
    for (const world::ScreenTexture* overlay : camera.Owner().GetComponents<world::ScreenTexture>()) {
        if (overlay->Owner().ActiveInHierarchy() && overlay->ScreenTextureImage() != nullptr) {
            DrawItem item;
            item.kind = DrawKind::ScreenTexture;
            item.camera = &camera;
            item.screenTexture = overlay;
            items_.push_back(item);
        }
    }
}

void DrawList::VisitWorld(const engine::GameObject& object) {
    // Returning here leaves out the children as well.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    // A root canvas takes its whole branch out of the world walk, even when it is disabled, so a
    // sprite or camera below it is not collected.
    if (const auto* canvas = object.GetComponent<ui::Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
        if (canvas->IsActiveAndEnabled()) {
            counter_ = 0;
            VisitUi(object, UiState{}, object.CreationIndex());
        }
        return;
    }
    // A camera that draws into a texture leaves the screen to the others.
    if (const auto* camera = object.GetComponent<world::Camera>();
        camera != nullptr && camera->TargetTexture() == nullptr) {
        cameras_.push_back(camera);
    }
    const auto* sprite = object.GetComponent<world::SpriteRenderer>();
    if (sprite != nullptr && sprite->IsVisible()) {
        WorldEntry entry;
        entry.item.kind = DrawKind::Sprite;
        entry.item.sprite = sprite;
        entry.layer = LayerIndex(sprite->SortingLayer());
        entry.layerName = sprite->SortingLayer();
        entry.order = sprite->SortingOrder();
        // The count of entries so far rises with each one added, so on equal layer and order the
        // object met first is drawn first.
        entry.hierarchy = world_.size();
        world_.push_back(std::move(entry));
    }
    if (const auto* batch = object.GetComponent<world::SpriteBatch>();
        batch != nullptr && batch->IsVisible()) {
        WorldEntry entry;
        entry.item.kind = DrawKind::SpriteBatch;
        entry.item.batch = batch;
        entry.layer = LayerIndex(batch->SortingLayer());
        entry.layerName = batch->SortingLayer();
        entry.order = batch->SortingOrder();
        entry.hierarchy = world_.size();
        world_.push_back(std::move(entry));
    }
    if (const auto* particles = object.GetComponent<world::ParticleSystem>();
        particles != nullptr && particles->IsPlaying()) {
        WorldEntry entry;
        entry.item.kind = DrawKind::Particles;
        entry.item.particles = particles;
        // An effect draws with the renderer beside it, else on the default layer.
        entry.layerName =
            sprite != nullptr ? sprite->SortingLayer() : world::SpriteRenderer::kDefaultSortingLayer;
        entry.layer = LayerIndex(entry.layerName);
        // The sprite lends its layer and order even when it is not visible itself. When it is
        // visible, the larger hierarchy number puts the effect after it.
        entry.order = sprite != nullptr ? sprite->SortingOrder() : 0;
        entry.hierarchy = world_.size();
        world_.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        VisitWorld(*object.Children()[i]);
    }
}

void DrawList::VisitUi(const engine::GameObject& object, UiState state, std::uint64_t root) {
    if (!ui::IsLive(object)) {
        return;
    }
    // Numbered on the way down, so a parent is drawn before its children and an earlier sibling
    // before a later one, as long as their sorting orders are equal.
    const std::size_t depth = counter_++;
    if (const auto* canvas = object.GetComponent<ui::Canvas>()) {
        // A disabled canvas hides its whole branch, while a disabled image, mesh or text below
        // only drops its own item.
        if (!canvas->Enabled()) {
            return;
        }
        // The walk starts on an object with a canvas, so this is set before an item asks for its
        // sorting order. A nested canvas takes over for its own branch.
        state.canvas = canvas;
    }
    if (const auto* group = object.GetComponent<ui::CanvasGroup>(); group != nullptr && group->Enabled()) {
        // A group at 0.5 inside another at 0.5 gives 0.25; if it ignores its parents, it gives
        // 0.5.
        state.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.alpha * group->Alpha();
    }
    const ui::RectTransform* rect = ui::RectTransform::Find(object);
    if (const auto* mask = object.GetComponent<ui::RectMask>();
        mask != nullptr && mask->Enabled() && rect != nullptr) {
        const ui::Rect area = rect->ScreenRect();
        // Nested masks can only narrow the area. The mask's own object is clipped too, because its
        // item is made after this.
        state.clip = state.clip ? state.clip->Intersect(area) : area;
    }
    const bool clippedAway = state.clip && (state.clip->width <= 0.0f || state.clip->height <= 0.0f);
    // Only this object's item is skipped, and the children are still visited: under an alpha of 0,
    // a group that ignores its parents can be visible again.
    if (rect != nullptr && state.alpha > 0.0f && !clippedAway) {
        DrawItem item;
        item.alpha = state.alpha;
        item.clip = state.clip;
        // An object gives at most one item: an enabled image goes before a mesh, and a mesh before
        // a text.
        if (const auto* image = object.GetComponent<ui::Image>(); image != nullptr && image->Enabled()) {
            item.kind = DrawKind::Image;
            item.image = image;
            ui_.push_back(UiEntry{item, state.canvas->EffectiveSortingOrder(), root, depth});
        } else if (const auto* mesh = object.GetComponent<ui::MeshGraphic>();
                   mesh != nullptr && mesh->Enabled()) {
            item.kind = DrawKind::Mesh;
            item.mesh = mesh;
            ui_.push_back(UiEntry{item, state.canvas->EffectiveSortingOrder(), root, depth});
        } else if (const auto* text = object.GetComponent<ui::Text>(); text != nullptr && text->Enabled()) {
            item.kind = DrawKind::Text;
            item.text = text;
            ui_.push_back(UiEntry{item, state.canvas->EffectiveSortingOrder(), root, depth});
        }
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        VisitUi(*object.Children()[i], state, root);
    }
}

}  // namespace tobrins::platform::backend
