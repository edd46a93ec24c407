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

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

struct Piece {
    std::string text;
    ui::Color color;
    int width = 0;
};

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

struct TextRenderer::Impl {
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };

    SDL_Renderer* renderer;
    std::filesystem::path fontPath;
    bool ttfStarted = false;
    bool fontFailed = false;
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

    static int Width(TTF_Font* font, const std::string& text) {
        int width = 0;
        int height = 0;
        if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
            return 0;
        }
        return width;
    }

    static std::string Source(const ui::Text& text) {
        const std::string& raw = text.GetText();
        return text::BidiShaper::ContainsRightToLeft(raw) ? text::BidiShaper::Shape(raw, text.RichText())
                                                          : raw;
    }

    // Breaks the runs into lines at line feeds and, with a width, between words that would pass it.
    static std::vector<Line> Lay(TTF_Font* font, const std::vector<TextRun>& runs,
                                 std::optional<int> maxWidth) {
        std::vector<Line> lines(1);
        const auto add = [&lines, font](const std::string& text, ui::Color color) {
            Line& line = lines.back();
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
            while (start <= run.text.size()) {
                const std::size_t feed = run.text.find('\n', start);
                const std::string part =
                    run.text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
                for (const std::string& word : maxWidth ? Words(part) : std::vector<std::string>{part}) {
                    if (word.empty()) {
                        continue;
                    }
                    if (maxWidth && lines.back().width > 0 &&
                        lines.back().width + Width(font, word) > *maxWidth) {
                        lines.emplace_back();
                    }
                    add(word, run.color);
                }
                if (feed == std::string::npos) {
                    break;
                }
                lines.emplace_back();
                start = feed + 1;
            }
        }
        return lines;
    }

    const std::vector<Line>& LaidOut(TTF_Font* font, const ui::Text& text, ui::Color color, int pixelSize,
                                     int maxWidth) {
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
        return found->second.lines;
    }

    Rendered* Render(TTF_Font* font, int pixelSize, const std::string& text) {
        const auto key = std::make_pair(pixelSize, text);
        if (const auto found = rendered.find(key); found != rendered.end()) {
            found->second.used = true;
            return &found->second;
        }
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            return nullptr;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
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
    impl_->renderer = renderer;
    impl_->fontPath = std::move(font);
}

TextRenderer::~TextRenderer() = default;

std::optional<ui::Vector2> TextRenderer::Measure(const ui::Text& text) {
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

void TextRenderer::Draw(const ui::Text& text, const ui::Rect& screenRect, float scale, float alpha,
                        int screenHeight) {
    if (text.GetText().empty()) {
        return;
    }
    const int pixelSize = static_cast<int>(std::lround(text.FontSize() * scale));
    TTF_Font* font = impl_->Font(pixelSize);
    if (font == nullptr) {
        return;
    }
    const ui::Color base = text.GetColor();
    const int maxWidth = std::max(1, static_cast<int>(std::ceil(screenRect.width)));
    const std::vector<Line>& lines =
        impl_->LaidOut(font, text, base.WithAlpha(base.a * alpha), pixelSize, maxWidth);
    const int lineSkip = TTF_FontLineSkip(font);
    const int total = lineSkip * static_cast<int>(lines.size());
    const int column = static_cast<int>(text.Alignment()) % 3;
    const int row = static_cast<int>(text.Alignment()) / 3;
    // Top of the block in SDL's downward coordinates.
    const float rectTop = static_cast<float>(screenHeight) - screenRect.YMax();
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
                SDL_SetTextureColorMod(rendered->texture, channel(piece.color.r), channel(piece.color.g),
                                       channel(piece.color.b));
                SDL_SetTextureAlphaMod(rendered->texture, channel(piece.color.a));
                const SDL_FRect target{std::round(x), std::round(y), static_cast<float>(rendered->width),
                                       static_cast<float>(rendered->height)};
                SDL_RenderCopyF(impl_->renderer, rendered->texture, nullptr, &target);
            }
            x += static_cast<float>(piece.width);
        }
        y += static_cast<float>(lineSkip);
    }
}

void TextRenderer::EndFrame() {
    for (auto layout = impl_->layouts.begin(); layout != impl_->layouts.end();) {
        if (!layout->second.used) {
            layout = impl_->layouts.erase(layout);
            continue;
        }
        layout->second.used = false;
        ++layout;
    }
    for (auto entry = impl_->rendered.begin(); entry != impl_->rendered.end();) {
        if (!entry->second.used) {
            SDL_DestroyTexture(entry->second.texture);
            entry = impl_->rendered.erase(entry);
            continue;
        }
        entry->second.used = false;
        ++entry;
    }
}

}  // namespace tobrins::platform::backend
