/*
 * Checks that drawing through the sprite copier gives exactly the pixels SDL gives when it
 * stretches the picture itself, and that resized copies are made and dropped when expected. The
 * fixture saves two small pictures, one with soft alpha and one with hard edges, which the texture
 * cache finds by key. Each case of the table is drawn twice on identical software canvases, once
 * through cache and copier and once with plain SDL calls, and the two results are compared. The
 * last test runs several frames through one cache to follow the lifetime of the copies.
 */
#include "platform/backend/SpriteCopier.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/backend/SpriteTextureCache.h"

namespace tobrins::platform::backend {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
// Seven by five does not divide most of the target sizes below, so stretching repeats source
// pixels unevenly and a different rounding would show.
constexpr int kPictureWidth = 7;
constexpr int kPictureHeight = 5;

using PixelRect = SpriteTextureCache::PixelRect;

// A software renderer on a surface, over a background of many colours, so that any difference
// in blending or in the pixels sampled shows.
struct Canvas {
    // The renderer draws into the surface, so the surface has to be declared first and freed last.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    Canvas() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int x = 0; x < kWidth; ++x) {
            // Both ramps stay within a byte: at x 63 red is 252 and green is 66, so no two columns
            // look alike.
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(x * 4), static_cast<Uint8>(255 - x * 3), 90,
                                   255);
            SDL_RenderDrawLine(renderer, x, 0, x, kHeight - 1);
        }
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A copy would destroy the same renderer and surface twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    std::vector<Uint32> Pixels() {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }
};

// One drawing to compare. The soft flag selects the picture, an empty clip or source means none is
// set, and the last field says whether the cache should hold a resized copy afterwards.
struct Case {
    const char* name;
    bool soft;  // partly transparent pixels
    SDL_Color tint;
    int flip;
    SDL_FRect target;
    std::optional<PixelRect> clip;
    std::optional<PixelRect> source;
    bool copied;  // drawn from a copy at the target's size
};

class SpriteCopierTest : public ::testing::Test {
protected:
    SpriteCopierTest()
        : root(std::filesystem::temp_directory_path() /
               ("tobrins-sprite-copier-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root);
        // Alpha runs from 20 at the top-left to 20 + 180 + 28 = 228 at the bottom-right, so every
        // pixel is partly transparent.
        Write("soft", [](int x, int y) { return static_cast<Uint8>(20 + 30 * x + 7 * y); });
        // Only the four corners are clear and the rest is opaque, so no pixel needs blending at
        // this size.
        Write("hard", [](int x, int y) {
            const bool corner = (x == 0 || x == kPictureWidth - 1) && (y == 0 || y == kPictureHeight - 1);
            return static_cast<Uint8>(corner ? 0 : 255);
        });
    }
    ~SpriteCopierTest() override { std::filesystem::remove_all(root); }

    template <typename Alpha>
    void Write(const std::string& key, Alpha alpha) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) {
                // The pitch is in bytes, hence the division by four to step in pixels. The blue
                // value may pass 255 and wrap, as at (6, 4), where 324 becomes 68; it only has to
                // vary.
                static_cast<Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x] =
                    SDL_MapRGBA(picture->format, static_cast<Uint8>(37 * x), static_cast<Uint8>(200 - 29 * y),
                                static_cast<Uint8>(60 + 11 * x * y), alpha(x, y));
            }
        }
        IMG_SavePNG(picture, (root / (key + ".png")).c_str());
        SDL_FreeSurface(picture);
    }

    SpriteTextureCache::Locate Locate() const {
        return [this](const std::string& key) { return root / (key + ".png"); };
    }

    std::filesystem::path root;
};

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kTinted{255, 180, 90, 200};

TEST_F(SpriteCopierTest, DrawsTheSamePixelsAsSdlStretchingThePictureItself) {
    // A hard-edged picture is expected to be copied when stretched, unless the clip cuts it
    // unflipped or it is already at its own size. A soft one is drawn directly when plain and
    // fully on the canvas, but copied once it is tinted, mirrored or crosses the canvas edge.
    const std::vector<Case> cases{
        {"solid edges", false, kWhite, 0, {5.0f, 4.0f, 23.0f, 17.0f}, {}, {}, true},
        {"fractional target", false, kWhite, 0, {5.7f, 4.2f, 23.9f, 17.5f}, {}, {}, true},
        {"part of the picture",
         false,
         kWhite,
         0,
         {5.0f, 4.0f, 30.0f, 20.0f},
         {},
         PixelRect{2, 1, 4, 3},
         true},
        {"partly transparent", true, kWhite, 0, {5.0f, 4.0f, 23.0f, 17.0f}, {}, {}, false},
        {"partly transparent, tinted", true, kTinted, 0, {5.0f, 4.0f, 23.0f, 17.0f}, {}, {}, true},
        {"partly transparent, mirrored",
         true,
         kWhite,
         SDL_FLIP_HORIZONTAL,
         {5.0f, 4.0f, 23.0f, 17.0f},
         {},
         {},
         true},
        {"partly transparent, mirrored both ways",
         true,
         kWhite,
         SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL,
         {3.0f, 2.0f, 41.0f, 29.0f},
         {},
         {},
         true},
        {"past the left edge", true, kWhite, 0, {-6.5f, 4.0f, 23.0f, 17.0f}, {}, {}, true},
        {"past the bottom edge", true, kWhite, 0, {20.0f, 40.0f, 23.0f, 17.0f}, {}, {}, true},
        {"tinted, past the right edge", true, kTinted, 0, {50.2f, 10.0f, 23.0f, 17.0f}, {}, {}, true},
        {"mirrored, past the top edge",
         true,
         kWhite,
         SDL_FLIP_HORIZONTAL,
         {8.0f, -3.5f, 23.0f, 17.0f},
         {},
         {},
         true},
        {"cut by the clip",
         false,
         kWhite,
         0,
         {5.0f, 4.0f, 23.0f, 17.0f},
         PixelRect{10, 8, 40, 30},
         {},
         false},
        {"inside the clip",
         false,
         kWhite,
         0,
         {12.0f, 9.0f, 23.0f, 17.0f},
         PixelRect{10, 8, 40, 30},
         {},
         true},
        {"mirrored, cut by the clip",
         false,
         kWhite,
         SDL_FLIP_VERTICAL,
         {5.0f, 4.0f, 23.0f, 17.0f},
         PixelRect{10, 8, 40, 30},
         {},
         true},
        {"at its own size", false, kWhite, 0, {5.0f, 4.0f, 7.0f, 5.0f}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = c.soft ? "soft" : "hard";

        // A fresh canvas and cache for each case let the count of resized copies start at zero.
        // The canvas is declared first so that its renderer outlives the cache and copier using
        // it.
        Canvas copied;
        SpriteTextureCache textures(copied.renderer, Locate(), [](const std::string&) { return false; });
        SpriteCopier copier(copied.renderer, textures);
        copier.BeginFrame(kWidth, kHeight);
        copier.SetClip(c.clip ? &*c.clip : nullptr);
        const SpriteTextureCache::Picture* picture = textures.Find(key);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->hardEdged, !c.soft);
        copier.Copy(*picture, c.source ? &*c.source : nullptr, c.target, c.flip, c.tint);
        // This tells the two drawing paths apart, which the pixel comparison cannot do because
        // both must look the same.
        EXPECT_EQ(textures.ResizedCount(), c.copied ? 1u : 0u);

        // The reference drawing loads the same file and applies the same tint, clip, source and
        // flip through SDL alone.
        Canvas direct;
        SDL_Surface* file = IMG_Load((root / (key + ".png")).c_str());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(direct.renderer, file);
        SDL_FreeSurface(file);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        if (c.clip) {
            const SDL_Rect clip{c.clip->x, c.clip->y, c.clip->width, c.clip->height};
            SDL_RenderSetClipRect(direct.renderer, &clip);
        }
        std::optional<SDL_Rect> source;
        if (c.source) {
            source = SDL_Rect{c.source->x, c.source->y, c.source->width, c.source->height};
        }
        SDL_RenderCopyExF(direct.renderer, texture, source ? &*source : nullptr, &c.target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
        SDL_DestroyTexture(texture);

        // The match is exact over the whole canvas, so a stray pixel outside the target fails as
        // well.
        EXPECT_EQ(copied.Pixels(), direct.Pixels());
    }
}

TEST_F(SpriteCopierTest, ACopyIsKeptWhileDrawnAndDroppedTheFrameAfterItIsNot) {
    Canvas canvas;
    SpriteTextureCache textures(canvas.renderer, Locate(), [](const std::string&) { return false; });
    SpriteCopier copier(canvas.renderer, textures);
    // One whole frame: begin, draw the hard picture at each target, then release what this frame
    // did not use. Releasing before drawing would judge use too early.
    const auto frame = [&](std::vector<SDL_FRect> targets) {
        copier.BeginFrame(kWidth, kHeight);
        for (const SDL_FRect& target : targets) {
            copier.Copy(*textures.Find("hard"), nullptr, target, 0, kWhite);
        }
        textures.ReleaseUnused();
    };
    frame({{1.0f, 1.0f, 20.0f, 10.0f}, {30.0f, 20.0f, 20.0f, 10.0f}});
    EXPECT_EQ(textures.ResizedCount(), 1u);  // one size, wherever it lands
    // A width of 21 needs a second copy, while the 20 by 10 one stays because it is still drawn.
    frame({{1.0f, 1.0f, 20.0f, 10.0f}, {30.0f, 20.0f, 21.0f, 10.0f}});
    EXPECT_EQ(textures.ResizedCount(), 2u);
    // The 20 by 10 copy is not drawn in this frame, so its release leaves one.
    frame({{30.0f, 20.0f, 21.0f, 10.0f}});
    EXPECT_EQ(textures.ResizedCount(), 1u);
    // An empty frame drops the last copy and the loaded picture with it.
    frame({});
    EXPECT_EQ(textures.ResizedCount(), 0u);
    EXPECT_EQ(textures.Size(), 0u);  // nobody holds the asset and nothing drew it
}

}  // namespace
}  // namespace tobrins::platform::backend
