#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"

namespace tobrins::ui::common {

// A nine-sliced picture (corners unscaled, edges and centre stretched) drawn only in part, from
// one side, by a fill amount: the progress bars of the HUD and of popups. It builds its own mesh
// whenever a setting that changes the picture changed.
class SlicedFilledImage : public platform::ui::Graphic, public platform::ui::ILayoutElement {
public:
    enum class FillDirection : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

    struct Vertex {
        platform::engine::Vector3 position;
        platform::ui::Color color;
        platform::ui::Vector2 uv;
    };
    // Triangles as triples of vertex indices.
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    SlicedFilledImage() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    const std::optional<platform::assets::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::optional<platform::assets::Sprite> sprite);
    const std::optional<platform::assets::Sprite>& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::optional<platform::assets::Sprite> sprite);
    // The override sprite when set, else the sprite.
    const std::optional<platform::assets::Sprite>& ActiveSprite() const;

    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction);
    float FillAmount() const { return fillAmount_; }
    // Kept within 0..1 (a value that is not a number counts as 0).
    void SetFillAmount(float amount);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);

    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // Never below 0.01.
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Sprite pixels per canvas unit, with the multiplier.
    float PixelsPerUnit() const;
    bool HasBorder() const;

    // Below or at 0 every point of the rectangle takes hits; above 1 none does.
    float AlphaHitTestMinimumThreshold = 0.0f;

    // The mesh for the current settings and rectangle, rebuilt when a setting changed it.
    const Mesh& GetMesh();
    // Builds the mesh into `mesh`, whatever was there before.
    void PopulateMesh(Mesh& mesh) const;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(platform::ui::Vector2 screenPoint) const override;

private:
    SlicedFilledImage(const SlicedFilledImage& other) = default;

    void SetVerticesDirty() { meshDirty_ = true; }
    void AddFilledQuad(Mesh& mesh, float left, float bottom, float right, float top, float uLeft,
                       float vBottom, float uRight, float vTop, float fill) const;

    std::optional<platform::assets::Sprite> sprite_;
    FillDirection fillDirection_ = FillDirection::Right;
    float fillAmount_ = 1.0f;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
    std::optional<platform::assets::Sprite> overrideSprite_;

    Mesh mesh_;
    bool meshDirty_ = true;
    // The rectangle the mesh was built for: a new one needs a new mesh too.
    platform::ui::Rect meshRect_;
};

}  // namespace tobrins::ui::common
