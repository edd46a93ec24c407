// A frame of a full field drawn with the software renderer into memory: 11 x 16 cells, 30 tobrins
// and a HUD of about 60 elements (panels, sliced buttons, filled bars, labels).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

namespace {

using namespace tobrins::platform;

// 11 columns by 16 rows make 176 cell sprites, drawn beneath the 30 tobrins.
constexpr int kColumns = 11;
constexpr int kRows = 16;
constexpr int kTobrins = 30;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Sprites of the default content pack, so the pictures are real textures.
std::vector<std::string> SpriteKeys() {
    std::vector<std::string> keys;
    // Reads the current loader's catalogue, so the content root must be set before this is called.
    for (const assets::AssetEntry& entry : assets::AssetLoader::Current().Catalogue().Entries()) {
        if (entry.type == "Sprite") {
            keys.push_back(entry.key);
        }
        // Eight keys at most, in catalogue order; the builders cycle through them.
        if (keys.size() == 8) {
            break;
        }
    }
    // The builders pick keys modulo the size of this list, so an empty one would mean a division
    // by zero. One placeholder key keeps the modulo valid.
    if (keys.empty()) {
        keys.push_back("missing");
    }
    return keys;
}

// Makes a square sprite; without a border argument the border stays value-initialised.
assets::Sprite SpriteOf(const std::string& key, float size, assets::SpriteBorder border = {}) {
    assets::Sprite sprite;
    sprite.key = key;
    sprite.width = size;
    sprite.height = size;
    sprite.border = border;
    return sprite;
}

// Passes one point for both anchors, which pins the child to a single spot of its parent, so its
// size comes from the fixed size delta and not from the distance between two anchors.
ui::RectTransform& Place(engine::GameObject& parent, const std::string& name, ui::Vector2 anchor,
                         ui::Vector2 size) {
    auto& rect = ui::RectTransform::Of(parent.CreateChild(name));
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    return rect;
}

void BuildField(engine::Scene& scene, const std::vector<std::string>& keys) {
    auto& camera = scene.CreateGameObject("Camera").AddComponent<world::Camera>();
    camera.SetOrthographicSize(9.0f);
    engine::GameObject& field = scene.CreateGameObject("Field");
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            engine::GameObject& cell = field.CreateChild("Cell");
            // Centres the grid on the origin: x runs from -5 to 5 and y from -7.5 to 7.5, one unit
            // apart.
            cell.GetTransform().localPosition = {static_cast<float>(column) - 5.0f,
                                                 static_cast<float>(row) - 7.5f, 0.0f};
            // Row plus column shifts the pattern by one key per row, so with several keys
            // neighbouring cells use different textures. With eight keys, row 2 and column 3 take
            // key 5, and row 3 and column 5 wrap round to key 0.
            cell.AddComponent<world::SpriteRenderer>(
                SpriteOf(keys[static_cast<std::size_t>(row + column) % keys.size()], 100.0f));
        }
    }
    for (int i = 0; i < kTobrins; ++i) {
        engine::GameObject& tobrin = field.CreateChild("Tobrin");
        // Fills rows from the left: 30 tobrins take two rows of 11 and 8 places of a third. The
        // last, i = 29, has column 7 and row 2, so it stands at (2, -5). The -7 offset puts them
        // half a unit above the cell centres.
        tobrin.GetTransform().localPosition = {static_cast<float>(i % kColumns) - 5.0f,
                                               static_cast<float>(i / kColumns) - 7.0f, 0.0f};
        auto& renderer = tobrin.AddComponent<world::SpriteRenderer>(
            SpriteOf(keys[static_cast<std::size_t>(i) % keys.size()], 80.0f));
        // The cells keep the default order; the tobrins are given an explicit one. Every second
        // tobrin is also flipped, so both orientations are drawn.
        renderer.SetSortingOrder(10);
        renderer.SetFlipX(i % 2 == 0);
    }
}

void BuildHud(engine::Scene& scene, const std::vector<std::string>& keys) {
    engine::GameObject& hud = scene.CreateGameObject("Hud");
    hud.AddComponent<ui::Canvas>();
    // Each pass adds a panel, an icon, a bar and a label, so 15 passes give 60 elements.
    for (int i = 0; i < 15; ++i) {
        // Five panels to a row, three rows down from the top. For i = 7 the column is 2 and the
        // row is 1, which gives x = 0.5 and y = 0.90.
        const float x = 0.1f + 0.2f * static_cast<float>(i % 5);
        const float y = 0.95f - 0.05f * static_cast<float>(i / 5);
        ui::RectTransform& panel = Place(hud, "Panel", {x, y}, {130.0f, 50.0f});
        auto& image = panel.Owner().AddComponent<ui::Image>();
        image.SetSprite(SpriteOf(keys[static_cast<std::size_t>(i) % keys.size()], 100.0f,
                                 assets::SpriteBorder{20.0f, 20.0f, 20.0f, 20.0f}));
        image.SetType(ui::ImageType::Sliced);
        ui::RectTransform& icon = Place(panel.Owner(), "Icon", {0.15f, 0.5f}, {40.0f, 40.0f});
        // The next key along, so with more than one key an icon never shares its panel's texture.
        icon.Owner().AddComponent<ui::Image>().SetSprite(
            SpriteOf(keys[static_cast<std::size_t>(i + 1) % keys.size()], 0.0f));
        ui::RectTransform& bar = Place(panel.Owner(), "Bar", {0.6f, 0.2f}, {80.0f, 8.0f});
        auto& fill = bar.Owner().AddComponent<ui::Image>();
        fill.SetType(ui::ImageType::Filled);
        fill.SetFillMethod(ui::FillMethod::Horizontal);
        // Ranges from 0.3 to 0.86 over the 15 bars, so each is partly filled and no two are alike.
        fill.SetFillAmount(0.3f + 0.04f * static_cast<float>(i));
        ui::RectTransform& label = Place(panel.Owner(), "Label", {0.6f, 0.6f}, {90.0f, 30.0f});
        auto& text = label.Owner().AddComponent<ui::Text>();
        // Every third label carries a colour tag inside its text; the other ten hold different
        // level numbers, so their strings are not shared.
        text.SetText(i % 3 == 0 ? "<color=#ffd700>1.25M</color> coins" : "Level " + std::to_string(i + 1));
        text.SetFontSize(18.0f);
        text.SetAlignment(ui::TextAnchor::MiddleCenter);
    }
}

void BM_DrawFullField(benchmark::State& state) {
    // Comes first because SpriteKeys reads the catalogue from the loader.
    assets::AssetLoader::SetContentRoot(TOBRINS_CONTENT_DIR);
    testing::GameDriver driver(testing::GameDriverOptions{.screen = device::ScreenSize{kWidth, kHeight}});
    const auto keys = SpriteKeys();
    BuildField(driver.ActiveScene(), keys);
    BuildHud(driver.ActiveScene(), keys);
    // The only frame the driver runs. The timed loop draws the same scene again and again, so
    // updates are not part of the measurement.
    driver.RunFrames(1);
    auto renderer = backend::OffscreenRenderer::Create(kWidth, kHeight);
    // The renderer is dereferenced right below, so a failed creation has to return here, after
    // marking the benchmark as skipped.
    if (renderer == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    const std::vector<engine::Scene*> scenes{&driver.ActiveScene()};
    renderer->Draw(scenes);  // textures and text pieces are made once, as in a running game
    for (auto _ : state) {
        renderer->Draw(scenes);
    }
    state.counters["items"] = static_cast<double>(renderer->ItemCount());
}
BENCHMARK(BM_DrawFullField)->Unit(benchmark::kMillisecond);

}  // namespace
