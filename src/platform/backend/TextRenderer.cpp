/*
 * Turns a label into lines of coloured pieces, renders each distinct piece in white, and copies it
 * to the screen twice with a tint, first as shadow and then as ink. Draw settles the pixel size,
 * opens a font for it, takes the laid-out lines and renders their pieces; Measure repeats the
 * parsing and line breaking without wrapping and without the caches. Fitted sizes, layouts and
 * textures sit in three caches with one scheme: a use sets the entry's flag, and EndFrame clears
 * the flag or drops the entry. EndFrame belongs between frames, since it destroys textures that
 * drawing uses.
 */
#include "platform/backend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/backend/RichTextRuns.h"
#include "platform/log/Logger.h"
#include "platform/text/BidiShaper.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::backend {
namespace {

using log::Logger;

// Font clamps every requested size to this range, so a label scaled almost to nothing still asks
// for a one-pixel font and a huge one stops at 512.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
// The shadow under a text: one pixel of offset per so much font size, and how strongly it shows.
constexpr float kFontSizePerShadowPixel = 14.0f;
// Multiplied with the ink's alpha, so a shadow fades with its text: ink at 1.0 gives a shadow
// alpha of 191 out of 255.
constexpr float kShadowAlpha = 0.75f;

// A stretch of one line in a single colour. The width is the measured one, and Draw advances by it
// to place the next piece.
struct Piece {
    std::string text;
    ui::Color color;
    int width = 0;
};

// The width is the sum of the pieces' widths; Lay keeps the two in step as it adds words.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

// Words with the spaces that follow them, so wrapping breaks only between words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        current.push_back(text[i]);
        // Only the last space of a run ends the word, so "a  b c" gives "a  ", "b " and "c".
        // Joining the words gives the text back unchanged.
        if (text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')) {
            words.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) {
        words.push_back(std::move(current));
    }
    return words;
}

}  // namespace

// Owns the fonts and textures and releases them in its destructor; the renderer is only borrowed.
struct TextRenderer::Impl {
    // One string at one size, in white. The tint is set at each copy, so labels of different
    // colours share the texture.
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };

    SDL_Renderer* renderer;
    std::filesystem::path fontPath;
    bool ttfStarted = false;
    // Set by the first failure and not reset: sizes that are not open yet are no longer tried,
    // which keeps the log to one line.
    bool fontFailed = false;
    // Open fonts by clamped size. EndFrame leaves them alone, so they stay open until destruction.
    std::map<int, TTF_Font*> fonts;
    std::map<std::pair<int, std::string>, Rendered> rendered;
    // Text, rich text, pixel size, wrapping width and the colour's channels as bits (exact, and
    // ordered even for a NaN).
    using LayoutKey =
        std::tuple<std::string, bool, int, int, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;
    struct Layout {
        std::vector<Line> lines;
        bool used = false;
    };
    // Laying a label out measures every word with the font: done once while the label is drawn
    // unchanged every frame.
    std::map<LayoutKey, Layout> layouts;
    // Text, rich text, the box in whole pixels and the pixel sizes allowed, to the size that fits.
    using FitKey = std::tuple<std::string, bool, int, int, int, int>;
    struct Fit {
        int pixelSize = 0;
        bool used = false;
    };
    std::map<FitKey, Fit> fits;

    // The renderer must still exist here, because SDL frees a renderer's textures along with it.
    // Fonts are closed before TTF_Quit, which is called only to balance a TTF_Init that succeeded.
    ~Impl() {
        for (auto& [key, piece] : rendered) {
            SDL_DestroyTexture(piece.texture);
        }
        for (auto& [size, font] : fonts) {
            TTF_CloseFont(font);
        }
        if (ttfStarted) {
            TTF_Quit();
        }
    }

    TTF_Font* Font(int pixelSize) {
        pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
        // The lookup comes before the failure check, so sizes opened before a failure keep
        // working.
        if (const auto found = fonts.find(pixelSize); found != fonts.end()) {
            return found->second;
        }
        if (fontFailed) {
            return nullptr;
        }
        if (!ttfStarted) {
            if (TTF_Init() != 0) {
                Logger::Error("Backend> TTF_Init failed: {}; texts are not drawn", TTF_GetError());
                fontFailed = true;
                return nullptr;
            }
            ttfStarted = true;
        }
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize);
        if (font == nullptr) {
            Logger::Error("Backend> TTF_OpenFont failed for {}: {}; texts are not drawn", fontPath.string(),
                          TTF_GetError());
            fontFailed = true;
            return nullptr;
        }
        fonts.emplace(pixelSize, font);
        return font;
    }

    // Width in pixels; empty text and a failed measurement both count as 0.
    static int Width(TTF_Font* font, const std::string& text) {
        int width = 0;
        int height = 0;
        if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
            return 0;
        }
        return width;
    }

    // Shaping works on the raw string, before it is parsed into coloured runs, and is skipped for
    // text without right-to-left characters.
    static std::string Source(const ui::Text& text) {
        const std::string& raw = text.GetText();
        return text::BidiShaper::ContainsRightToLeft(raw) ? text::BidiShaper::Shape(raw, text.RichText())
                                                          : raw;
    }

    // Breaks the runs into lines at line feeds and, with a width, between words that would pass it.
    static std::vector<Line> Lay(TTF_Font* font, const std::vector<TextRun>& runs,
                                 std::optional<int> maxWidth) {
        // Starts with one empty line, so lines.back() is valid from the start and an empty text
        // still counts as one line high.
        std::vector<Line> lines(1);
        const auto add = [&lines, font](const std::string& text, ui::Color color) {
            Line& line = lines.back();
            // Neighbouring words of one colour become one piece and so one texture. The joined
            // text is measured again, because kerning can make it differ from the sum of its
            // parts; if a piece grows from 40 to 73 pixels, the line grows by 33.
            if (!line.pieces.empty() && line.pieces.back().color == color) {
                line.pieces.back().text += text;
                const int width = Width(font, line.pieces.back().text);
                line.width += width - line.pieces.back().width;
                line.pieces.back().width = width;
            } else {
                const int width = Width(font, text);
                line.pieces.push_back(Piece{text, color, width});
                line.width += width;
            }
        };
        for (const TextRun& run : runs) {
            std::size_t start = 0;
            // The comparison includes the end of the text, so a run ending in a line feed gets one
            // more pass with an empty part. The loop is left by the break below once no feed
            // remains.
            while (start <= run.text.size()) {
                const std::size_t feed = run.text.find('\n', start);
                const std::string part =
                    run.text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
                for (const std::string& word : maxWidth ? Words(part) : std::vector<std::string>{part}) {
                    if (word.empty()) {
                        continue;
                    }
                    // A word's width includes its trailing spaces. With a limit of 100, a line at
                    // 70 and a word of 35, the sum of 105 starts a new line. A word too wide for
                    // the limit is not split: on an empty line it is added anyway and overflows.
                    if (maxWidth && lines.back().width > 0 &&
                        lines.back().width + Width(font, word) > *maxWidth) {
                        lines.emplace_back();
                    }
                    add(word, run.color);
                }
                if (feed == std::string::npos) {
                    break;
                }
                // Each feed opens a line, so two in a row leave an empty line between them.
                lines.emplace_back();
                start = feed + 1;
            }
        }
        return lines;
    }

    const std::vector<Line>& LaidOut(TTF_Font* font, const ui::Text& text, ui::Color color, int pixelSize,
                                     int maxWidth) {
        // The key holds the raw text, so a hit skips shaping and parsing as well as measuring. The
        // colour includes the alpha Draw applied, so a fading label is laid out anew for each
        // alpha value.
        LayoutKey key{text.GetText(),
                      text.RichText(),
                      pixelSize,
                      maxWidth,
                      std::bit_cast<std::uint32_t>(color.r),
                      std::bit_cast<std::uint32_t>(color.g),
                      std::bit_cast<std::uint32_t>(color.b),
                      std::bit_cast<std::uint32_t>(color.a)};
        auto found = layouts.find(key);
        if (found == layouts.end()) {
            const auto runs = RichTextRuns::Parse(Source(text), color, text.RichText());
            found = layouts.emplace(std::move(key), Layout{Lay(font, runs, maxWidth), false}).first;
        }
        found->second.used = true;
        // The reference points into a map node: later insertions leave it valid, but it ends when
        // EndFrame drops the entry.
        return found->second.lines;
    }

    // The largest size in [least, most] at which the text's lines, wrapped to the box's width, fit
    // the box; the least when none does (or the font does not open).
    int FittingSize(const ui::Text& text, int boxWidth, int boxHeight, int least, int most) {
        FitKey key{text.GetText(), text.RichText(), boxWidth, boxHeight, least, most};
        if (const auto found = fits.find(key); found != fits.end()) {
            found->second.used = true;
            return found->second.pixelSize;
        }
        const auto runs = RichTextRuns::Parse(Source(text), ui::Color::White(), text.RichText());
        // Checks the width as well as the height, because a single word wider than the box stays
        // whole in its line.
        const auto fitsAt = [&](int pixelSize) {
            TTF_Font* font = Font(pixelSize);
            if (font == nullptr) {
                return false;
            }
            const std::vector<Line> lines = Lay(font, runs, boxWidth);
            const bool narrow = std::all_of(lines.begin(), lines.end(),
                                            [boxWidth](const Line& line) { return line.width <= boxWidth; });
            return narrow && TTF_FontLineSkip(font) * static_cast<int>(lines.size()) <= boxHeight;
        };
        // Binary search that relies on every size below a fitting one fitting too. The least size
        // is the fallback and is not tested. With 10 to 20 allowed and 14 the largest that fits,
        // it tries 15 (too big), 12, 13 and 14, and returns 14.
        int fitting = least;
        for (int low = least + 1, high = most; low <= high;) {
            const int middle = low + (high - low) / 2;
            if (fitsAt(middle)) {
                fitting = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        fits.emplace(std::move(key), Fit{fitting, true});
        return fitting;
    }

    // Gives nullptr when SDL or the font library fails. A failure is not cached, so the next draw
    // of the piece tries again.
    Rendered* Render(TTF_Font* font, int pixelSize, const std::string& text) {
        const auto key = std::make_pair(pixelSize, text);
        if (const auto found = rendered.find(key); found != rendered.end()) {
            found->second.used = true;
            return &found->second;
        }
        // White, because the colour modulation set in Draw multiplies the texture's channels, and
        // white takes on any tint exactly.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            return nullptr;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        // The size is read before the surface is freed, and the surface is freed before the
        // texture is checked, so neither outcome leaks it.
        const int width = surface->w;
        const int height = surface->h;
        SDL_FreeSurface(surface);
        if (texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return &rendered.emplace(key, Rendered{texture, width, height, true}).first->second;
    }
};

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path font)
    : impl_(std::make_unique<Impl>()) {
    // No font is opened here; that waits for the first call that needs one.
    impl_->renderer = renderer;
    impl_->fontPath = std::move(font);
}

// Defined here, where Impl is complete, as the unique_ptr needs for deleting it.
TextRenderer::~TextRenderer() = default;

std::optional<ui::Vector2> TextRenderer::Measure(const ui::Text& text) {
    // The font size is used unscaled, which makes the result canvas units.
    const int pixelSize = static_cast<int>(std::lround(text.FontSize()));
    TTF_Font* font = impl_->Font(pixelSize);
    if (font == nullptr) {
        return std::nullopt;
    }
    const auto runs = RichTextRuns::Parse(Impl::Source(text), ui::Color::White(), text.RichText());
    const std::vector<Line> lines = Impl::Lay(font, runs, std::nullopt);
    int widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    const float height = static_cast<float>(TTF_FontLineSkip(font)) * static_cast<float>(lines.size());
    return ui::Vector2{static_cast<float>(widest), height};
}

int TextRenderer::PixelSize(const ui::Text& text, const ui::Rect& screenRect, float scale) {
    const auto& range = text.BestFit();
    if (!range.has_value()) {
        // A font size of 14 at a scale of 1.5 gives 21 pixels.
        return static_cast<int>(std::lround(text.FontSize() * scale));
    }
    const int least =
        std::clamp(static_cast<int>(std::lround(range->min * scale)), kMinPixelSize, kMaxPixelSize);
    // The lower bound is the least size already computed, so the range cannot turn upside down
    // even if the label's maximum is below its minimum.
    const int most = std::clamp(static_cast<int>(std::lround(range->max * scale)), least, kMaxPixelSize);
    // The width is rounded up exactly as in Draw, so both wrap at the same place; the height is
    // rounded down. A box of 100.2 by 30.8 counts as 101 by 30.
    const int boxWidth = std::max(1, static_cast<int>(std::ceil(screenRect.width)));
    const int boxHeight = static_cast<int>(std::floor(screenRect.height));
    return impl_->FittingSize(text, boxWidth, boxHeight, least, most);
}

void TextRenderer::Draw(const ui::Text& text, const ui::Rect& screenRect, float scale, float alpha,
                        int screenHeight) {
    if (text.GetText().empty()) {
        return;
    }
    const int maxWidth = std::max(1, static_cast<int>(std::ceil(screenRect.width)));
    const int pixelSize = PixelSize(text, screenRect, scale);
    TTF_Font* font = impl_->Font(pixelSize);
    if (font == nullptr) {
        return;
    }
    const ui::Color base = text.GetColor();
    const std::vector<Line>& lines =
        impl_->LaidOut(font, text, base.WithAlpha(base.a * alpha), pixelSize, maxWidth);
    const int lineSkip = TTF_FontLineSkip(font);
    // One pixel at size 14, three at size 42, and never less than one.
    const float shadowOffset =
        std::max(1.0f, std::round(static_cast<float>(pixelSize) / kFontSizePerShadowPixel));
    const int total = lineSkip * static_cast<int>(lines.size());
    // The alignment's number is read as a cell in rows of three: columns are left, centre, right
    // and rows are top, middle, bottom. The value 5 is row 1, column 2: middle right.
    const int column = static_cast<int>(text.Alignment()) % 3;
    const int row = static_cast<int>(text.Alignment()) / 3;
    // Top of the block in SDL's downward coordinates.
    const float rectTop = static_cast<float>(screenHeight) - screenRect.YMax();
    // A block taller than the box is not cut here. Centred, 60 pixels of text in a box of 40 start
    // 10 pixels above its top.
    float y = rectTop;
    if (row == 1) {
        y = rectTop + (screenRect.height - static_cast<float>(total)) * 0.5f;
    } else if (row == 2) {
        y = rectTop + screenRect.height - static_cast<float>(total);
    }
    for (const Line& line : lines) {
        float x = screenRect.x;
        if (column == 1) {
            x += (screenRect.width - static_cast<float>(line.width)) * 0.5f;
        } else if (column == 2) {
            x += screenRect.width - static_cast<float>(line.width);
        }
        for (const Piece& piece : line.pieces) {
            Impl::Rendered* rendered = impl_->Render(font, pixelSize, piece.text);
            if (rendered != nullptr) {
                const auto channel = [](float value) {
                    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
                };
                // Whole-pixel positions and the texture's own size keep the copy from being
                // resampled.
                const SDL_FRect target{std::round(x), std::round(y), static_cast<float>(rendered->width),
                                       static_cast<float>(rendered->height)};
                // A shadow in the opposite tone under every piece, so a text reads on whatever it
                // stands on, a picture as light or as dark as its letters included.
                const ui::Color& ink = piece.color;
                // Weighs the channels by perceived brightness. Pure red comes to 0.299, counts as
                // dark ink and gets the light shadow.
                const bool lightInk = 0.299f * ink.r + 0.587f * ink.g + 0.114f * ink.b > 0.5f;
                const Uint8 shadow = lightInk ? 16 : 240;
                // Colour and alpha modulation stay on the texture, which other labels may share,
                // so both are set anew before each of the two copies.
                SDL_SetTextureColorMod(rendered->texture, shadow, shadow, shadow);
                SDL_SetTextureAlphaMod(rendered->texture, channel(ink.a * kShadowAlpha));
                const SDL_FRect below{target.x + shadowOffset, target.y + shadowOffset, target.w, target.h};
                SDL_RenderCopyF(impl_->renderer, rendered->texture, nullptr, &below);
                SDL_SetTextureColorMod(rendered->texture, channel(ink.r), channel(ink.g), channel(ink.b));
                SDL_SetTextureAlphaMod(rendered->texture, channel(ink.a));
                SDL_RenderCopyF(impl_->renderer, rendered->texture, nullptr, &target);
            }
            // Advances even when the piece could not be rendered, so the rest of the line keeps
            // its place.
            x += static_cast<float>(piece.width);
        }
        y += static_cast<float>(lineSkip);
    }
}

void TextRenderer::EndFrame() {
    // Each cache keeps what this frame used, and forgets it unless the next frame uses it too.
    const auto keepUsed = [](auto& cache, const auto& dropped) {
        for (auto entry = cache.begin(); entry != cache.end();) {
            if (!entry->second.used) {
                // Runs before the erase, while the entry still holds the texture to destroy.
                dropped(entry->second);
                entry = cache.erase(entry);
                continue;
            }
            entry->second.used = false;
            ++entry;
        }
    };
    keepUsed(impl_->fits, [](const Impl::Fit&) {});
    keepUsed(impl_->layouts, [](const Impl::Layout&) {});
    keepUsed(impl_->rendered, [](const Impl::Rendered& piece) { SDL_DestroyTexture(piece.texture); });
}

}  // namespace tobrins::platform::backend
