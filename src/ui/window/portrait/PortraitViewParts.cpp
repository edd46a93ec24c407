/*
 * Supplies the building blocks that portrait views share: creating parts, switching them on and
 * off, resolving sprites and parsing colours. Bad input does not stop a view from being built:
 * objects that are gone are passed over, an unknown sprite becomes one that carries only its key,
 * and a malformed colour gives the caller's fallback, with a log entry for a missing named sprite
 * or a bad colour.
 */
#include "ui/window/portrait/PortraitViewParts.h"

#include <cctype>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/log/Logger.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::window::portrait::parts {

platform::engine::GameObject& Part(platform::engine::GameObject& parent, const char* name,
                                   platform::ui::Vector2 position, platform::ui::Vector2 size) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return child;
}

platform::ui::Image& Picture(platform::engine::GameObject& object) {
    return object.AddComponent<platform::ui::Image>();
}

tobrins::common::UILocale& Label(platform::engine::GameObject& object, std::string token) {
    object.AddComponent<platform::ui::Text>();
    auto& label = object.AddComponent<tobrins::common::UILocale>();
    label.Token = std::move(token);
    return label;
}

// Reuses an image already on the object, so a look set beforehand, such as the clear colour of the
// portrait's click area, is kept; otherwise it adds one.
platform::ui::Button& ButtonOn(platform::engine::GameObject& object) {
    auto& picture = object.GetComponent<platform::ui::Image>() != nullptr
                        ? *object.GetComponent<platform::ui::Image>()
                        : Picture(object);
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetTargetGraphic(&picture);
    return button;
}

// A weak reference can still lock while its object is already marked destroyed, so both conditions
// are checked before switching.
void Show(const std::weak_ptr<platform::engine::GameObject>& object, bool isShown) {
    if (const auto shown = object.lock(); shown != nullptr && !shown->IsDestroyed()) {
        shown->SetActive(isShown);
    }
}

bool IsShown(const std::weak_ptr<platform::engine::GameObject>& object) {
    const auto shown = object.lock();
    return shown != nullptr && !shown->IsDestroyed() && shown->ActiveSelf();
}

std::optional<platform::assets::Sprite> SpriteNamed(const std::string& name,
                                                    const tobrins::common::ISpriteProvider* sprites,
                                                    std::string_view viewName) {
    std::optional<platform::assets::Sprite> picture;
    // A view made without a provider of its own draws from the loaded mode's sprites.
    std::shared_ptr<const tobrins::common::ISpriteProvider> current;
    if (sprites == nullptr) {
        current = ui::common::ImageExtensions::CurrentSprites();
        sprites = current.get();
    }
    if (sprites != nullptr && !name.empty()) {
        picture = sprites->GetSpriteByKey(name);
    }
    // The result always has a value: a failed lookup gives a sprite with just its key set. An
    // empty name takes the same path but without a warning.
    if (!picture.has_value()) {
        if (!name.empty()) {
            static std::set<std::pair<std::string, std::string>, std::less<>> warned;
            // The set lasts for the whole run, so each pair of view and sprite name is logged
            // once, however often the view is refreshed.
            if (warned.emplace(std::string(viewName), name).second) {
                platform::log::Logger::Warning("UI> View '{}': no sprite '{}'", viewName, name);
            }
        }
        platform::assets::Sprite named;
        named.key = name;
        picture = std::move(named);
    }
    return picture;
}

void ShowSprite(platform::ui::Image& image, const std::string& name,
                const tobrins::common::ISpriteProvider* sprites, std::string_view viewName) {
    image.SetSprite(SpriteNamed(name, sprites, viewName));
}

namespace {

// Reads hexadecimal digits in either case: "80" becomes 8 * 16 + 0 = 128. ParseColor passes two
// characters at a time, so the value stays within 255 and the narrowing loses nothing.
std::optional<std::uint8_t> PortraitColorChannel(std::string_view text) {
    std::uint32_t value = 0;
    for (const char c : text) {
        // The cast matters because the character functions are undefined for negative char values.
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) {
            return std::nullopt;
        }
        const int digit = std::isdigit(static_cast<unsigned char>(c)) != 0
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

platform::ui::Color ParseColor(std::string_view text, platform::ui::Color fallback,
                               std::string_view viewName) {
    if (!text.empty() && text.front() == '#' && (text.size() == 7 || text.size() == 9)) {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        bool valid = true;
        // Seven characters give three rounds and nine give four. "#FF8000" becomes 1, about 0.502
        // and 0, and the alpha keeps its initial 1.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            const auto channel = PortraitColorChannel(text.substr(1 + i * 2, 2));
            if (!channel.has_value()) {
                valid = false;
                break;
            }
            channels[i] = static_cast<float>(*channel) / 255.0f;
        }
        if (valid) {
            return {channels[0], channels[1], channels[2], channels[3]};
        }
    }
    // Reached both for a wrong length or missing '#' and for a digit that is not hexadecimal;
    // channels already read are dropped.
    platform::log::Logger::Error("UI> View '{}': '{}' is not a colour (#RRGGBB or #RRGGBBAA)", viewName,
                                 text);
    return fallback;
}

}  // namespace tobrins::ui::window::portrait::parts
