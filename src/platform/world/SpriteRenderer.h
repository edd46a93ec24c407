#pragma once

#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/Color.h"
#include "platform/world/Bounds.h"

namespace tobrins::platform::world {

// Draws a sprite in the world as a quad centred on its object, sprite.width / pixelsPerUnit world
// units wide (and likewise high) before the object's scale. This layer keeps what a backend needs
// to draw it; a headless run draws nothing.
//
// Renderers are drawn by sorting layer, then by order within the layer (higher on top).
class SpriteRenderer : public engine::Behaviour {
public:
    static constexpr const char* kDefaultSortingLayer = "Default";

    SpriteRenderer() = default;
    explicit SpriteRenderer(assets::Sprite sprite) : sprite_(std::move(sprite)) {}

    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<SpriteRenderer>(*this);
    }

    // A sprite with an empty key shows nothing.
    const assets::Sprite& Sprite() const { return sprite_; }
    const std::string& SpriteKey() const { return sprite_.key; }
    void SetSprite(assets::Sprite sprite) { sprite_ = std::move(sprite); }
    bool HasSprite() const { return !sprite_.key.empty(); }

    const ui::Color& Color() const { return color_; }
    void SetColor(const ui::Color& color) { color_ = color; }

    // Mirrors the picture about the object's vertical (FlipX) or horizontal (FlipY) axis.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    const std::string& SortingLayer() const { return sortingLayer_; }
    // An empty name is taken as the default layer.
    void SetSortingLayer(std::string layer);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled, with a sprite, on an object that is active and not being destroyed.
    bool IsVisible() const;

    // The world-space box around the quad; flat, and of no size at all without a sprite.
    Bounds GetBounds() const;

private:
    assets::Sprite sprite_;
    ui::Color color_ = ui::Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayer_ = kDefaultSortingLayer;
    int sortingOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace tobrins::platform::world
