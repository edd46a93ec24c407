/*
 * Sets the camera's size and adds picture children to the level builder's templates.
 * DressVudovoravScene finds each template by name under the builder's object, and one that is not
 * found is skipped. The pictures are made by Art, which adds a child each time without looking for
 * an earlier one, so a scene is to be dressed once. The item step also fills the builder's ByKind
 * table with inactive copies of the plain item, one for each kind still without a template.
 */
#include "vudovorav/view/VudovoravSceneDressing.h"

#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "config/VudovoravCollectorResourceType.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Color.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/common/ImageExtensions.h"
#include "vudovorav/VaultEffect.h"
#include "vudovorav/VudovoravConstants.h"
#include "vudovorav/VudovoravLevelBuilder.h"
#include "vudovorav/VudovoravLevelRules.h"
#include "vudovorav/VudovoravSceneTemplates.h"

namespace tobrins::vudovorav::view {

namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;
using Kind = config::VudovoravCollectorResourceType;

// Half the height the camera shows, in world units: the 2.5-wide track fills most of a portrait
// screen's width.
constexpr float kCameraHalfHeight = 3.2f;
constexpr float kItemSize = 0.2f;
constexpr float kBoosterSize = 0.32f;
constexpr float kWallWidth = 0.1f;

// Below every other picture: the floor; then the walls and mouths; the items; the vudovorav.
enum SortingOrder : int { Floor = -20, Fixtures = -10, Glow = -5, Items = 0, Vudovorav = 10 };

platform::assets::Sprite SpriteNamed(const std::string& name) {
    if (const auto sprites = ui::common::ImageExtensions::CurrentSprites(); sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(name); sprite.has_value()) {
            return *sprite;
        }
    }
    // Without the mode's sprites (a scene set up in a test) the picture keeps its key, drawn as
    // one unit.
    platform::assets::Sprite sprite;
    sprite.key = name;
    // 64 pixels at 64 pixels per unit make one unit, so Art's scale is then the drawn size in
    // units.
    sprite.pixelsPerUnit = 64.0f;
    sprite.width = 64.0f;
    sprite.height = 64.0f;
    return sprite;
}

// Scales the new child alone and leaves the part's own transform as it was; the position is
// relative to the part. The renderer is returned for callers that change it further, as the
// vault's glow does.
platform::world::SpriteRenderer& Art(GameObject& part, const std::string& sprite, const Vector3& at,
                                     float width, float height, int order, const char* name = "Art") {
    GameObject& art = part.CreateChild(name);
    platform::engine::Transform& transform = art.GetTransform();
    transform.localPosition = at;
    transform.localScale = Vector3{width, height, 1.0f};
    auto& renderer = art.AddComponent<platform::world::SpriteRenderer>();
    renderer.SetSprite(SpriteNamed(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

// The drive runs along y: backWall closes the end at -half and frontWall the one at +half.
// LevelStart gets the first, LevelFinish the second and EmptySpace neither.
void DressTrack(GameObject* fragment, bool backWall, bool frontWall) {
    if (fragment == nullptr) {
        return;
    }
    constexpr float size = VudovoravConstants::FragmentSizeZ;
    constexpr float half = size / 2.0f;
    Art(*fragment, "vudovorav.track", Vector3::Zero(), size, size, Floor);
    // The walls are centred on the floor's edges, so half of their 0.1 width lies outside the
    // floor. For a size of 2.5 the left wall runs from x = -1.3 to -1.2.
    Art(*fragment, "vudovorav.wall", {-half, 0.0f, 0.0f}, kWallWidth, size, Fixtures, "LeftWallArt");
    Art(*fragment, "vudovorav.wall", {half, 0.0f, 0.0f}, kWallWidth, size, Fixtures, "RightWallArt");
    if (backWall) {
        Art(*fragment, "vudovorav.wall", {0.0f, -half, 0.0f}, size, kWallWidth, Fixtures, "BackWallArt");
    }
    if (frontWall) {
        Art(*fragment, "vudovorav.wall", {0.0f, half, 0.0f}, size, kWallWidth, Fixtures, "FrontWallArt");
    }
}

// A mouth's sensor and its two posts, at the mouth's place.
void DressMouth(GameObject* part, const char* sprite, float halfWidth) {
    GameObject* mouth = part != nullptr ? part->FindChild("Mouth") : nullptr;
    if (mouth == nullptr) {
        return;
    }
    Art(*mouth, sprite, Vector3::Zero(), 2.0f * halfWidth, 0.6f, Fixtures);
    // Each post is shifted out by half its own width, so it starts where the mouth ends: with
    // halfWidth 0.6 the mouth covers -0.6 to 0.6 and the left post, centred at -0.65, covers -0.7
    // to -0.6.
    Art(*mouth, "vudovorav.wall", {-halfWidth - kWallWidth / 2.0f, 0.0f, 0.0f}, kWallWidth, 0.6f, Fixtures,
        "LeftPostArt");
    Art(*mouth, "vudovorav.wall", {halfWidth + kWallWidth / 2.0f, 0.0f, 0.0f}, kWallWidth, 0.6f, Fixtures,
        "RightPostArt");
}

void DressVault(GameObject* vault) {
    if (vault == nullptr) {
        return;
    }
    auto* effect = vault->GetComponent<VaultEffect>();
    for (int size = 1; size <= VaultContainerCount; ++size) {
        GameObject* container = vault->FindChild("Container " + std::to_string(size));
        if (container == nullptr) {
            continue;
        }
        // 0.75 for each step of size plus two wall widths: size 2 gives 1.5 + 0.2 = 1.7.
        const float width = 0.75f * static_cast<float>(size) + 2.0f * kWallWidth;
        Art(*container, "vudovorav.vault", {0.0f, 0.3f, 0.0f}, width, 1.2f, Fixtures);
        platform::world::SpriteRenderer& glow =
            Art(*container, "vudovorav.vault", {0.0f, 0.3f, 0.0f}, width, 1.2f, Glow, "GlowArt");
        // Alpha 0 keeps the glow invisible at first. It covers the same area as the vault's
        // picture but sorts above it (-5 against -10), and the vault's effect, if there is one,
        // receives the renderer.
        glow.SetColor(platform::ui::Color{1.0f, 0.15f, 0.1f, 0.0f});
        if (effect != nullptr) {
            effect->AddRenderer(glow);
        }
    }
}

// One template per kind that looks its own, copied from the plain item.
void DressItems(GameObject& holder, VudovoravItemTemplates& items) {
    GameObject* plainObject = items.Default != nullptr ? holder.FindChild(items.Default->Name()) : nullptr;
    if (plainObject == nullptr) {
        return;
    }
    GameObject& plain = *plainObject;
    const std::pair<Kind, const char*> looks[] = {
        {Kind::MegaCoins, "vudovorav.item.megacoin"},
        {Kind::CommonRunes, "vudovorav.item.rune"},
        {Kind::UncommonRunes, "vudovorav.item.rune"},
        {Kind::RareRunes, "vudovorav.item.rune"},
        {Kind::LegendaryRunes, "vudovorav.item.rune"},
        {Kind::Rubies, "vudovorav.item.ruby"},
        {Kind::Dust, "vudovorav.item.gem"},
        {Kind::Tokens, "vudovorav.item.gem"},
        {Kind::Scrolls, "vudovorav.item.gem"},
        {Kind::Books, "vudovorav.item.gem"},
        {Kind::Crystalls, "vudovorav.item.gem"},
        {Kind::TimeBoost, "vudovorav.item.boost.time"},
        {Kind::SpeedBoost, "vudovorav.item.boost.speed"},
        {Kind::MagnetBoost, "vudovorav.item.boost.magnet"},
    };
    for (const auto& [kind, sprite] : looks) {
        // A kind that already has a template keeps it.
        if (items.ByKind.contains(kind)) {
            continue;
        }
        // The copies are taken before the plain item gets its coin picture after the loop; the
        // other way round, each copy would carry the coin as well.
        GameObject* copy = platform::engine::Instantiate(plain, holder);
        if (copy == nullptr) {
            continue;
        }
        copy->SetActive(false);
        // Names can repeat, since the four rune kinds share one sprite; ByKind is what tells the
        // copies apart.
        copy->SetName(plain.Name() + " " + sprite);
        const bool booster = kind == Kind::TimeBoost || kind == Kind::SpeedBoost || kind == Kind::MagnetBoost;
        const float size = booster ? kBoosterSize : kItemSize;
        Art(*copy, sprite, Vector3::Zero(), size, size, Items);
        items.ByKind[kind] = copy;
    }
    // The plain item is a coin.
    Art(plain, "vudovorav.item.coin", Vector3::Zero(), kItemSize, kItemSize, Items);
}

}  // namespace

void DressVudovoravScene(const VudovoravScene& scene) {
    if (scene.Camera != nullptr) {
        // The size is half the height in view, so 3.2 shows 6.4 units. On a 9:16 portrait screen
        // that is 3.6 units across, of which a 2.5-wide track takes about 69 percent.
        scene.Camera->SetOrthographicSize(kCameraHalfHeight);
    }
    VudovoravLevelBuilder* builder = scene.Builder;
    if (builder == nullptr) {
        return;
    }
    GameObject& holder = builder->Owner();
    // The builder's templates, as the holder's children that can take pictures.
    const auto templateOf = [&holder](const GameObject* made) {
        return made != nullptr ? holder.FindChild(made->Name()) : nullptr;
    };
    DressTrack(templateOf(builder->LevelStart), true, false);
    DressTrack(templateOf(builder->EmptySpace), false, false);
    DressTrack(templateOf(builder->LevelFinish), false, true);
    if (GameObject* vudovorav = templateOf(builder->Vudovorav)) {
        // The picture hangs on "Models", so it follows that child when it moves or turns.
        if (GameObject* models = vudovorav->FindChild("Models")) {
            Art(*models, "vudovorav.car", Vector3::Zero(), 0.5f, 0.8f, Vudovorav);
        }
    }
    DressMouth(templateOf(builder->Collector), "vudovorav.collector", 0.6f);
    DressMouth(templateOf(builder->Upgrade), "vudovorav.upgrade", 0.35f);
    DressVault(templateOf(builder->Vault));
    DressItems(holder, builder->Items);
}

}  // namespace tobrins::vudovorav::view
