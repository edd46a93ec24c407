#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Vector4.h"
#include "platform/ui/Color.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Rect.h"

namespace tobrins::tutorial {

// The values the overlay draws with, by the names its materials take: a tint "_Color", the soft
// edge's width in pixels "_BlurSizeInPixels" and the holes "rect1" to "rect5", each (centre x,
// centre y, half width, half height) in viewport units (0 to 1 from the screen's lower-left).
struct BlackHoleMaterial {
    static constexpr std::size_t MaxRegions = 5;

    std::size_t regions = 1;
    platform::ui::Color color{0.0f, 0.0f, 0.0f, 0.7f};
    float blurSizeInPixels = 1.0f;
    std::array<platform::engine::Vector4, MaxRegions> rects{};
};

// The screen darkened but for up to five soft-edged holes around what a tutorial step talks
// about. Drawn by the renderer as a mesh: a grid over the screen whose corners are as dark as the
// tint where they lie farther than the soft edge from every hole, clear inside a hole, and in
// between along the edge. Hidden until a step shows it.
class BlackHoleMultiple : public platform::ui::MeshGraphic {
public:
    static constexpr const char* ColorId = "_Color";
    static constexpr const char* BlurSizeInPixelsId = "_BlurSizeInPixels";
    static constexpr std::array<const char*, BlackHoleMaterial::MaxRegions> RectIds{"rect1", "rect2", "rect3",
                                                                                    "rect4", "rect5"};
    // A white picture the vertex colours tint.
    static constexpr const char* SpriteKey = "tutorial.blackhole.png";

    BlackHoleMultiple();
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Gives a full-screen object the overlay, hidden, with one hole.
    static BlackHoleMultiple& Build(platform::engine::GameObject& object);

    // The material of that many holes (at most five, at least one), fresh: its holes closed, its
    // tint and edge the material's own.
    void SetRegionsCount(std::size_t count);
    void SetColor(platform::ui::Color color);
    // The soft edge as a fraction of the screen width: the nearest whole number of pixels (a half
    // to the even one), at least 1.
    void SetPercentage(float percentage);
    // Hole 0 to 4 from a box in viewport units; its centre and half size are clamped to 0 to 1 and
    // rounded to the nearest 0.001 (a half to the even one). Another index throws
    // std::out_of_range "Unexpected black hole index provided {index}".
    void SetRegionInScreenSpace(int index, const platform::ui::Rect& bounds);
    void Show();
    void Hide();
    bool IsShown() const;
    // A box of screen pixels in viewport units of the screen the overlay covers.
    platform::ui::Rect ScreenToViewport(const platform::ui::Rect& screenBox) const;

    const BlackHoleMaterial& Material() const { return material_; }
    // The rectangle value as the material gets it.
    static platform::engine::Vector4 RegionOf(const platform::ui::Rect& bounds);
    static float BlurOf(float screenWidth, float percentage);

    const platform::ui::Mesh& GetMesh() const override;
    const std::optional<platform::assets::Sprite>& ActiveSprite() const override { return sprite_; }

protected:
    BlackHoleMultiple(const BlackHoleMultiple& other) = default;

private:
    std::optional<platform::assets::Sprite> sprite_;
    BlackHoleMaterial material_;
    mutable platform::ui::Mesh mesh_;
    mutable bool meshDirty_ = true;
    mutable platform::ui::Rect meshRect_;
};

}  // namespace tobrins::tutorial
