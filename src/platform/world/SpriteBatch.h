#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/ui/Color.h"

namespace tobrins::platform::world {

class SpriteRenderer;

// Many still sprites drawn as one renderer: each quad keeps the picture, placement and tint it
// had, baked into world coordinates, so the pieces it stands for can go. It draws on its own
// sorting layer and order, in the order the quads were added.
class SpriteBatch : public engine::Behaviour {
public:
    struct Quad {
        assets::Sprite sprite;
        // From the quad's own coordinates (a sprite centred on its origin) to the world's.
        engine::Matrix4x4 toWorld = engine::Matrix4x4::Identity();
        ui::Color color = ui::Color::White();
        bool flipX = false;
        bool flipY = false;
    };
    // Corners of one quad.
    static constexpr std::size_t QuadVertices = 4;

    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<SpriteBatch>(*this); }

    // The quad a sprite renderer draws now, where it stands now.
    static Quad QuadOf(const SpriteRenderer& renderer);

    void Add(Quad quad) { quads_.push_back(std::move(quad)); }
    void Clear() { quads_.clear(); }
    const std::vector<Quad>& Quads() const { return quads_; }
    std::size_t VertexCount() const { return quads_.size() * QuadVertices; }

    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string layer);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // With quads, on an object that is active and not being destroyed.
    bool IsVisible() const;

private:
    std::vector<Quad> quads_;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace tobrins::platform::world
