#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vector2.h"

// The building and showing steps the portrait, card and chest views share.
namespace tobrins::ui::window::portrait::parts {

// A child of the given size at the given anchored position.
platform::engine::GameObject& Part(platform::engine::GameObject& parent, const char* name,
                                   platform::ui::Vector2 position, platform::ui::Vector2 size);
// A picture on the object.
platform::ui::Image& Picture(platform::engine::GameObject& object);
// A localised text showing the token.
tobrins::common::UILocale& Label(platform::engine::GameObject& object, std::string token);
// A button pressed through its own picture.
platform::ui::Button& ButtonOn(platform::engine::GameObject& object);

// Shows or hides the object; a gone or destroyed one is left alone.
void Show(const std::weak_ptr<platform::engine::GameObject>& object, bool isShown);
bool IsShown(const std::weak_ptr<platform::engine::GameObject>& object);

// The named picture of the provider (the loaded mode's sprites without one). A name the provider does not
// know is logged once per view and shown by name all the same, which a backend draws as its missing-picture
// placeholder.
std::optional<platform::assets::Sprite> SpriteNamed(const std::string& name,
                                                    const tobrins::common::ISpriteProvider* sprites,
                                                    std::string_view viewName);
void ShowSprite(platform::ui::Image& image, const std::string& name,
                const tobrins::common::ISpriteProvider* sprites, std::string_view viewName);

// "#RRGGBB" or "#RRGGBBAA"; a text that is neither is logged and gives the fallback.
platform::ui::Color ParseColor(std::string_view text, platform::ui::Color fallback,
                               std::string_view viewName);

}  // namespace tobrins::ui::window::portrait::parts
