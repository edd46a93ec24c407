/*
 * Builds small scenes through a game driver, collects them into a DrawList and checks which items
 * come out, in what order and with what camera, alpha and clip. World sprites, batches and
 * particles are listed per camera and sorted by layer and order; UI images and texts follow by
 * canvas. Helper methods create the objects, and most expectations compare the names of their
 * owners, so each object's name stands for its item. Items point at live components, so a list has
 * to be read while its scene still stands.
 */
#include "platform/backend/DrawList.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Scene.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/ScreenFade.h"
#include "platform/world/SpriteBatch.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::platform::backend {
namespace {

using engine::GameObject;

// A sprite of fixed size is enough here, since the tests look at order and state and not at the
// picture.
assets::Sprite SpriteOf(std::string key) {
    assets::Sprite sprite;
    sprite.key = std::move(key);
    sprite.width = 10.0f;
    sprite.height = 10.0f;
    return sprite;
}

// Each test gets a fresh driver with its own active scene, so creation order, which breaks ties in
// sorting, starts anew every time.
class DrawListTest : public ::testing::Test {
protected:
    // Turns a list into its owners' names, one per item and in the same order, so an index into
    // the names is also an index into the items.
    std::vector<std::string> Names(const DrawList& list) const {
        std::vector<std::string> names;
        for (const DrawItem& item : list.Items()) {
            // The pointer that is set tells the component's type. Text is the fallback and is not
            // checked for null, so this works only for lists whose items all carry one of these
            // five components; lists with Clear or ScreenTexture items are compared by kind
            // instead.
            const engine::Behaviour* component =
                item.sprite != nullptr      ? static_cast<const engine::Behaviour*>(item.sprite)
                : item.batch != nullptr     ? static_cast<const engine::Behaviour*>(item.batch)
                : item.particles != nullptr ? static_cast<const engine::Behaviour*>(item.particles)
                : item.image != nullptr     ? static_cast<const engine::Behaviour*>(item.image)
                                            : static_cast<const engine::Behaviour*>(item.text);
            names.push_back(component->Owner().Name());
        }
        return names;
    }

    // The layer names are given from back to front. Every call collects the scene as it is now, so
    // a test can change an object and collect again to see the difference.
    DrawList Collect(std::vector<std::string> layers = {"Default"}) {
        DrawList list(std::move(layers));
        list.Collect({&driver.ActiveScene()});
        return list;
    }

    // Adds the sprite as a child of its own, so calls made in sequence also fix the hierarchy
    // order that decides between equal layers and orders.
    world::SpriteRenderer& Sprite(GameObject& parent, const std::string& name, const std::string& layer,
                                  int order) {
        auto& renderer = parent.CreateChild(name).AddComponent<world::SpriteRenderer>(SpriteOf("s"));
        renderer.SetSortingLayer(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    GameObject& RootCanvas(const std::string& name, int order) {
        GameObject& object = driver.ActiveScene().CreateGameObject(name);
        object.AddComponent<ui::Canvas>().SetSortingOrder(order);
        return object;
    }

    // The child is stretched over its parent, so it takes its area from there. The image is
    // returned, and tests go through its owner to nest further objects or add components.
    ui::Image& ImageUnder(GameObject& parent, const std::string& name) {
        GameObject& child = parent.CreateChild(name);
        ui::RectTransform::Of(child).StretchToParent();
        return child.AddComponent<ui::Image>();
    }

    testing::GameDriver driver;
};

// Order counts only within a layer: Back with 50 comes before DefaultLow with -1, and Front with
// -10 after both. The two sprites at Default 5 keep their order of creation.
TEST_F(DrawListTest, WorldSpritesGoByLayerListThenOrderThenHierarchy) {
    driver.ActiveScene().CreateGameObject("Camera").AddComponent<world::Camera>();
    GameObject& field = driver.ActiveScene().CreateGameObject("Field");
    Sprite(field, "Front", "Front", -10);
    // Zeta and Alpha are on layers the list does not name. Those come after all named ones, sorted
    // by layer name: Alpha precedes Zeta although Zeta has the lower order and was created first.
    Sprite(field, "Zeta", "Zeta", -100);
    Sprite(field, "DefaultFirst", "Default", 5);
    Sprite(field, "Back", "Back", 50);
    Sprite(field, "Alpha", "Alpha", 0);
    Sprite(field, "DefaultSecond", "Default", 5);
    Sprite(field, "DefaultLow", "Default", -1);
    // Two ways to be left out: the component is disabled, or its object is inactive.
    Sprite(field, "Hidden", "Default", 0).SetEnabled(false);
    Sprite(field, "Inactive", "Default", 0).Owner().SetActive(false);
    // No layer or order is set, yet it lands between -1 and 5 on Default: particles are sorted
    // together with the sprites.
    field.CreateChild("Burst").AddComponent<world::ParticleSystem>().Play();

    EXPECT_EQ(Names(Collect({"Back", "Default", "Front"})),
              (std::vector<std::string>{"Back", "DefaultLow", "Burst", "DefaultFirst", "DefaultSecond",
                                        "Front", "Alpha", "Zeta"}));
}

// A batch is one item for all its quads, sorted among the sprites by its own layer and order; an
// empty one draws nothing.
TEST_F(DrawListTest, ASpriteBatchIsOneItemSortedLikeASprite) {
    driver.ActiveScene().CreateGameObject("Camera").AddComponent<world::Camera>();
    GameObject& field = driver.ActiveScene().CreateGameObject("Field");
    Sprite(field, "Low", "Default", -1);
    Sprite(field, "High", "Default", 10);
    auto& walls = field.CreateChild("Walls").AddComponent<world::SpriteBatch>();
    walls.SetSortingOrder(5);
    // Three different sprites still make a single item; they do not split the batch.
    for (const char* key : {"a", "b", "c"}) {
        world::SpriteBatch::Quad quad;
        quad.sprite = SpriteOf(key);
        walls.Add(quad);
    }
    field.CreateChild("Empty").AddComponent<world::SpriteBatch>();

    const DrawList list = Collect();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Low", "Walls", "High"}));
    EXPECT_EQ(list.Items()[1].kind, DrawKind::SpriteBatch);
    // Three quads of four vertices each.
    EXPECT_EQ(list.Items()[1].batch->VertexCount(), 12u);
}

TEST_F(DrawListTest, TheWorldIsDrawnOncePerCameraAndNotWithoutOne) {
    GameObject& field = driver.ActiveScene().CreateGameObject("Field");
    Sprite(field, "Rock", "Default", 0);
    // Without a camera the sprite yields no item at all, rather than one with a null camera.
    EXPECT_TRUE(Collect().Items().empty());

    auto& first = driver.ActiveScene().CreateGameObject("Main").AddComponent<world::Camera>();
    auto& second = driver.ActiveScene().CreateGameObject("Overlay").AddComponent<world::Camera>();
    // One sprite seen by two cameras makes two items, with the camera created first drawn first.
    const DrawList list = Collect();
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].camera, &first);
    EXPECT_EQ(list.Items()[1].camera, &second);

    // A camera that draws into a texture leaves the screen to the others.
    engine::RenderTexture texture(64, 64, 32);
    second.SetTargetTexture(&texture);
    const DrawList screen = Collect();
    ASSERT_EQ(screen.Items().size(), 1u);
    EXPECT_EQ(screen.Items()[0].camera, &first);
}

// A camera over the interface (a cutscene's) comes after the UI, its part of the screen cleared
// first, with its veil over its picture; the field's camera stays under the UI whatever the order
// of their objects.
TEST_F(DrawListTest, ACameraOverTheInterfaceIsDrawnAfterTheUiOnItsOwnBackground) {
    // Created before the field's camera on purpose: by creation order alone it would be drawn
    // first, beneath the UI.
    GameObject& cutscene = driver.ActiveScene().CreateGameObject("Cutscene");
    auto& over = cutscene.AddComponent<world::Camera>();
    over.SetOverInterface(true);
    auto& veil = cutscene.AddComponent<world::ScreenFade>();
    auto& field = driver.ActiveScene().CreateGameObject("Main").AddComponent<world::Camera>();
    Sprite(driver.ActiveScene().CreateGameObject("Field"), "Rock", "Default", 0);
    GameObject& hud = RootCanvas("Hud", 0);
    ui::RectTransform::Of(hud);
    ImageUnder(hud, "Panel");
    // Tests with UI run a frame before they collect; those with world objects alone do without.
    driver.RunFrames(1);

    // Pairs each kind with its camera, because a Clear item has no component to name. UI images
    // carry no camera, which sets them apart from the world's items.
    const auto kinds = [](const DrawList& list) {
        std::vector<std::pair<DrawKind, const world::Camera*>> found;
        for (const DrawItem& item : list.Items()) {
            found.emplace_back(item.kind, item.camera);
        }
        return found;
    };
    using Drawn = std::vector<std::pair<DrawKind, const world::Camera*>>;
    // Rock appears twice, once for each camera: first under the panel, then again on the cleared
    // background of the cutscene's camera.
    EXPECT_EQ(kinds(Collect()), (Drawn{{DrawKind::Sprite, &field},
                                       {DrawKind::Image, nullptr},
                                       {DrawKind::Clear, &over},
                                       {DrawKind::Sprite, &over}}))
        << "a clear veil draws nothing";

    veil.SetAlpha(0.5f);
    // The four items from before stay as they were, and the veil is added as the fifth, on top of
    // its camera's picture.
    const DrawList veiled = Collect();
    ASSERT_EQ(veiled.Items().size(), 5u);
    EXPECT_EQ(veiled.Items()[4].kind, DrawKind::ScreenTexture);
    EXPECT_EQ(veiled.Items()[4].screenTexture, &veil);
    // Alpha 0.5 becomes a byte by rounding: 0.5 * 255 = 127.5, so 128.
    EXPECT_EQ(veil.ScreenTextureImage()->GetPixel(0, 0).a, 128);

    // Off, it leaves the screen to the field's camera and the UI.
    cutscene.SetActive(false);
    // Switching off the one object removes its clear, its second drawing of Rock and its veil
    // together.
    EXPECT_EQ(kinds(Collect()), (Drawn{{DrawKind::Sprite, &field}, {DrawKind::Image, nullptr}}));
}

// Hud and Later both have order 0, so Hud's content comes first as the older root. Background was
// created after Hud but has -1 and goes below it.
TEST_F(DrawListTest, UiFollowsCanvasOrderThenRootCreationThenHierarchyAndLiesOverTheWorld) {
    driver.ActiveScene().CreateGameObject("Camera").AddComponent<world::Camera>();
    GameObject& hud = RootCanvas("Hud", 0);
    ui::RectTransform::Of(hud);
    ui::Image& panel = ImageUnder(hud, "Panel");
    // A parent is drawn before its children, and a whole branch before the next sibling: Panel,
    // PanelIcon, then Label.
    ImageUnder(panel.Owner(), "PanelIcon");
    GameObject& popupCanvas = hud.CreateChild("Popup");
    ui::RectTransform::Of(popupCanvas).StretchToParent();
    auto& nested = popupCanvas.AddComponent<ui::Canvas>();
    // With its own sorting the nested canvas leaves Hud's sequence and competes with the roots.
    // Its order 5 puts PopupBody last, after Later's image, though it sits before Label in the
    // hierarchy.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    ImageUnder(popupCanvas, "PopupBody");
    GameObject& label = hud.CreateChild("Label");
    ui::RectTransform::Of(label).StretchToParent();
    label.AddComponent<ui::Text>().SetText("x");

    GameObject& background = RootCanvas("Background", -1);
    ImageUnder(background, "Backdrop");
    GameObject& later = RootCanvas("Later", 0);
    ImageUnder(later, "LaterImage");

    // Even order 1000 does not lift a sprite above the UI, not even above the canvas at -1.
    Sprite(driver.ActiveScene().CreateGameObject("Field"), "Rock", "Default", 1000);
    driver.RunFrames(1);

    EXPECT_EQ(Names(Collect()), (std::vector<std::string>{"Rock", "Backdrop", "Panel", "PanelIcon", "Label",
                                                          "LaterImage", "PopupBody"}));
}

TEST_F(DrawListTest, GroupsFadeAndMasksClipWhatLiesBelowThem) {
    GameObject& canvas = RootCanvas("Canvas", 0);
    GameObject& faded = ImageUnder(canvas, "Faded").Owner();
    faded.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = ImageUnder(faded, "Inner").Owner();
    // Alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25 for Inner.
    inner.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    GameObject& own = ImageUnder(inner, "Own").Owner();
    auto& ownGroup = own.AddComponent<ui::CanvasGroup>();
    ownGroup.SetAlpha(0.8f);
    // Cuts the chain, so Own is drawn at 0.8 and not at 0.8 * 0.25 = 0.2.
    ownGroup.SetIgnoreParentGroups(true);
    GameObject& gone = ImageUnder(canvas, "Gone").Owner();
    // At alpha zero neither the image nor anything below it becomes an item, so both names are
    // missing from the list.
    gone.AddComponent<ui::CanvasGroup>().SetAlpha(0.0f);
    ImageUnder(gone, "GoneChild");

    GameObject& viewport = canvas.CreateChild("Viewport");
    auto& viewportRect = ui::RectTransform::Of(viewport);
    // With anchors and pivot at the lower-left corner, position and size delta give the rectangle
    // directly: here 0 to 400 across and 0 to 300 up.
    viewportRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    viewportRect.SetPivot({0.0f, 0.0f});
    viewportRect.SetSizeDelta({400.0f, 300.0f});
    viewport.AddComponent<ui::RectMask>();
    GameObject& row = viewport.CreateChild("Row");
    auto& rowRect = ui::RectTransform::Of(row);
    rowRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rowRect.SetPivot({0.0f, 0.0f});
    rowRect.SetAnchoredPosition({100.0f, 100.0f});
    // Reaches from 100 to 600 both ways, past the viewport's right and top edges, so the two masks
    // overlap only in part.
    rowRect.SetSizeDelta({500.0f, 500.0f});
    row.AddComponent<ui::RectMask>();
    row.AddComponent<ui::Image>();

    GameObject& hiddenCanvas = canvas.CreateChild("HiddenCanvas");
    // A disabled canvas hides everything below it, though the objects themselves stay active.
    hiddenCanvas.AddComponent<ui::Canvas>().SetEnabled(false);
    ImageUnder(hiddenCanvas, "UnderHidden");
    driver.RunFrames(1);

    const DrawList list = Collect();
    std::map<std::string, const DrawItem*> byName;
    const std::vector<std::string> names = Names(list);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The map holds pointers into the list's items, so the list must stay alive and unchanged
        // while the map is used.
        byName[names[i]] = &list.Items()[i];
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Faded", "Inner", "Own", "Row"}));
    EXPECT_FLOAT_EQ(byName.at("Faded")->alpha, 0.5f);
    EXPECT_FLOAT_EQ(byName.at("Inner")->alpha, 0.25f);
    EXPECT_FLOAT_EQ(byName.at("Own")->alpha, 0.8f);
    ASSERT_TRUE(byName.at("Row")->clip.has_value());
    const ui::Rect clip = *byName.at("Row")->clip;
    // Layout is in canvas units, the clip in screen pixels, so the expected values are multiplied
    // by the canvas scale.
    const float scale = canvas.GetComponent<ui::Canvas>()->ScaleFactor();
    EXPECT_NEAR(clip.x, 100.0f * scale, 0.01f);
    EXPECT_NEAR(clip.y, 100.0f * scale, 0.01f);
    // The clip is where both masks overlap: 100 to 400 across and 100 to 300 up, hence 300 by 200.
    // It starts at 100 and not at 0 because a mask also clips the image on its own object.
    EXPECT_NEAR(clip.width, 300.0f * scale, 0.01f);
    EXPECT_NEAR(clip.height, 200.0f * scale, 0.01f);
    EXPECT_FALSE(byName.at("Faded")->clip.has_value());
}

}  // namespace
}  // namespace tobrins::platform::backend
