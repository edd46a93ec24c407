/*
 * Finds the first inline sprite of the target text and opens the tooltip's balloon at it on a
 * click. OnPointerClick takes the point from TooltipPosition, which reads the text's characters
 * afresh on each call, and hands it to the base's ShowTooltip, where the enabled flag is checked.
 */
#include "ui/tooltip/TooltipTextSprite.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCharacters.h"

namespace tobrins::ui::tooltip {

std::unique_ptr<platform::engine::Behaviour> TooltipTextSprite::Clone() const {
    // The copy constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<TooltipTextSprite>(new TooltipTextSprite(*this));
}

void TooltipTextSprite::OnCloned(const platform::engine::CloneMap& map) {
    target_.Remap(map);
}

void TooltipTextSprite::SetTarget(platform::ui::Text* target) {
    target_.Reset(target);
}

std::optional<platform::engine::Vector3> TooltipTextSprite::TooltipPosition() const {
    const platform::ui::Text* text = target_.Get();
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::vector<platform::ui::TextCharacterInfo> characters = platform::ui::TextCharacters::Of(*text);
    const auto glyph =
        std::find_if(characters.begin(), characters.end(),
                     [](const platform::ui::TextCharacterInfo& character) { return character.isSprite; });
    if (glyph == characters.end()) {
        return std::nullopt;
    }
    const float x0 = glyph->bottomLeft.x;
    const float y0 = glyph->bottomLeft.y;
    const float x1 = glyph->topRight.x;
    const float y1 = glyph->topRight.y;
    const float w = x1 - x0;
    const float h = y1 - y0;
    // Starts at the sprite's centre, which Middle keeps; the other directions replace it with the
    // midpoint of one edge. With corners (10, 0) and (30, 20) the centre is (20, 10), Up gives
    // (20, 20) and Left gives (10, 10).
    platform::ui::Vector2 point{x0 + w / 2.0f, y0 + h / 2.0f};
    switch (Direction()) {
        case balloons::BalloonDirection::Right:
            point = {x1, y0 + h / 2.0f};
            break;
        case balloons::BalloonDirection::Left:
            point = {x0, y0 + h / 2.0f};
            break;
        case balloons::BalloonDirection::Up:
            point = {x0 + w / 2.0f, y1};
            break;
        case balloons::BalloonDirection::Down:
            point = {x0 + w / 2.0f, y0};
            break;
        case balloons::BalloonDirection::Middle:
            break;
    }
    // Added to the text's position as it stands, without its rotation or scale.
    const platform::engine::Vector3 origin = text->Owner().GetTransform().Position();
    // The depth is the text's own. An origin of (100, 50, 5) and a point of (20, 20) give (120,
    // 70, 5).
    return platform::engine::Vector3{origin.x + point.x, origin.y + point.y, origin.z};
}

void TooltipTextSprite::OnPointerClick(platform::ui::PointerEventData& eventData) {
    static_cast<void>(eventData);
    if (const auto position = TooltipPosition()) {
        ShowTooltip(*position);
    }
}

}  // namespace tobrins::ui::tooltip
