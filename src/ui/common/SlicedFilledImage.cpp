/*
 * Draws a nine-sliced sprite that is filled only up to a given amount in one of four directions,
 * which keeps the borders undistorted while the bar grows. Setters mark the cached mesh dirty, and
 * GetMesh rebuilds it on demand through PopulateMesh, which cuts the rectangle into up to nine
 * cells and hands each to AddFilledQuad with its own share of the fill. The hit test reuses the
 * same fitted borders to map a screen point back to the sprite and compare it with the fill.
 */
#include "ui/common/SlicedFilledImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log/Logger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::common {

namespace {

// Stands in for the sprite's density when there is no sprite and for the canvas reference when
// there is no canvas, so with neither the two cancel out.
constexpr float kSlicedDefaultPixelsPerUnit = 100.0f;
// A fill amount below this draws no sprite at all, which avoids slivers of almost no width.
constexpr float kSlicedNothingFilled = 0.001f;

bool IsSlicedFillHorizontal(SlicedFilledImage::FillDirection direction) {
    return direction == SlicedFilledImage::FillDirection::Right ||
           direction == SlicedFilledImage::FillDirection::Left;
}

// Left and Down grow from the high end of their axis, so positions along it are mirrored before
// they are compared with the fill amount.
bool SlicedFillsFromTheEnd(SlicedFilledImage::FillDirection direction) {
    return direction == SlicedFilledImage::FillDirection::Left ||
           direction == SlicedFilledImage::FillDirection::Down;
}

// The borders in canvas units, shrunk together where the two of an axis are wider than the rectangle.
std::array<float, 4> SlicedFittedBorders(const platform::assets::Sprite& sprite, float pixelsPerUnit,
                                         const platform::ui::Rect& rect) {
    // Ordered left, bottom, right, top, so that an axis and axis + 2 are the two opposite borders;
    // the loop below and the callers index by that.
    std::array<float, 4> border{sprite.border.left / pixelsPerUnit, sprite.border.bottom / pixelsPerUnit,
                                sprite.border.right / pixelsPerUnit, sprite.border.top / pixelsPerUnit};
    const std::array<float, 2> size{rect.width, rect.height};
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = border[axis] + border[axis + 2];
        if (combined > size[axis] && combined != 0.0f) {
            // For a width of 30 and borders of 20 and 40 the factor is 0.5, giving 10 and 20,
            // which just meet without overlapping.
            const float factor = size[axis] / combined;
            border[axis] *= factor;
            border[axis + 2] *= factor;
        }
    }
    return border;
}

// A point of the rectangle, along one axis, as a fraction of the sprite: within a border it keeps
// its distance to that edge, in the middle it is spread between the borders.
float SlicedSpriteFraction(float local, float rectMin, float rectSize, float borderLow, float borderHigh,
                           float spriteBorderLow, float spriteBorderHigh, float spriteSize) {
    if (spriteSize <= 0.0f) {
        return 0.0f;
    }
    const float offset = local - rectMin;
    float pixels = 0.0f;
    // Take a rectangle 200 wide with borders of 10, and a sprite 100 wide with borders of 20.
    // Offset 5 lies in the low border: 5 / 10 * 20 is pixel 10, a fraction of 0.1. Offset 195 is 5
    // from the end and gives pixel 90, or 0.9.
    if (offset < borderLow) {
        pixels = borderLow > 0.0f ? offset / borderLow * spriteBorderLow : 0.0f;
    } else if (offset > rectSize - borderHigh) {
        const float fromEnd = rectSize - offset;
        pixels = spriteSize - (borderHigh > 0.0f ? fromEnd / borderHigh * spriteBorderHigh : 0.0f);
    } else {
        // With the same numbers, offset 55 is 45 / 180 = 0.25 of the middle, so pixel 20 + 0.25 *
        // 60 = 35, a fraction of 0.35.
        const float middle = rectSize - borderLow - borderHigh;
        const float t = middle > 0.0f ? (offset - borderLow) / middle : 0.0f;
        pixels = spriteBorderLow + t * (spriteSize - spriteBorderLow - spriteBorderHigh);
    }
    return pixels / spriteSize;
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> SlicedFilledImage::Clone() const {
    auto copy = std::unique_ptr<SlicedFilledImage>(new SlicedFilledImage(*this));
    // The copied cache was built for the source object; the clone has to build its own mesh with
    // its own rectangle and modifiers.
    copy->meshDirty_ = true;
    return copy;
}

// The override wins while it is set, and clearing it brings the base sprite back. Drawing,
// preferred size and hit test all go through here, so they agree on the picture.
const std::optional<platform::assets::Sprite>& SlicedFilledImage::ActiveSprite() const {
    return overrideSprite_.has_value() ? overrideSprite_ : sprite_;
}

void SlicedFilledImage::SetSprite(std::optional<platform::assets::Sprite> sprite) {
    if (sprite_ == sprite) {
        return;
    }
    sprite_ = std::move(sprite);
    // The preferred size comes from the sprite's borders, so a new sprite affects the layout as
    // well as the mesh.
    SetLayoutDirty();
    SetVerticesDirty();
}

void SlicedFilledImage::SetOverrideSprite(std::optional<platform::assets::Sprite> sprite) {
    if (overrideSprite_ == sprite) {
        return;
    }
    overrideSprite_ = std::move(sprite);
    SetLayoutDirty();
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillDirection(FillDirection direction) {
    if (fillDirection_ != direction) {
        fillDirection_ = direction;
        SetVerticesDirty();
    }
}

void SlicedFilledImage::SetFillAmount(float amount) {
    // NaN compares false with both limits and so is not caught by the clamp; as it is also unequal
    // to itself, it would dirty the mesh on every call.
    const float clamped = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (fillAmount_ != clamped) {
        fillAmount_ = clamped;
        SetVerticesDirty();
    }
}

void SlicedFilledImage::SetFillCenter(bool fill) {
    if (fillCenter_ != fill) {
        fillCenter_ = fill;
        SetVerticesDirty();
    }
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float multiplier) {
    // The result goes into PixelsPerUnit, which is used as a divisor, so the multiplier is kept
    // above zero and NaN falls to the minimum.
    pixelsPerUnitMultiplier_ = std::max(std::isnan(multiplier) ? 0.0f : multiplier, 0.01f);
}

float SlicedFilledImage::PixelsPerUnit() const {
    const auto& sprite = ActiveSprite();
    const float spritePixelsPerUnit =
        sprite.has_value() ? sprite->pixelsPerUnit : kSlicedDefaultPixelsPerUnit;
    const platform::ui::Canvas* canvas = GetCanvas();
    const float reference =
        canvas != nullptr ? canvas->ReferencePixelsPerUnit() : kSlicedDefaultPixelsPerUnit;
    // Sprite pixels per canvas unit: a sprite with 200, a multiplier of 1 and a reference of 100
    // give 2, so a border of 40 pixels is 20 units wide.
    return spritePixelsPerUnit * pixelsPerUnitMultiplier_ / reference;
}

bool SlicedFilledImage::HasBorder() const {
    const auto& sprite = ActiveSprite();
    return sprite.has_value() && !sprite->border.IsZero();
}

float SlicedFilledImage::PreferredWidth() const {
    const auto& sprite = ActiveSprite();
    // Just the two borders side by side with no middle, the least width at which they are not
    // shrunk.
    return sprite.has_value() ? (sprite->border.left + sprite->border.right) / PixelsPerUnit() : 0.0f;
}

float SlicedFilledImage::PreferredHeight() const {
    const auto& sprite = ActiveSprite();
    return sprite.has_value() ? (sprite->border.bottom + sprite->border.top) / PixelsPerUnit() : 0.0f;
}

// The returned reference points at the cache, so its contents change with the next rebuild.
const SlicedFilledImage::Mesh& SlicedFilledImage::GetMesh() const {
    const platform::ui::Rect rect = GetRectTransform().LocalRect();
    // The colour is set on the graphic, which does not tell its subclasses: it is compared here.
    const platform::ui::Color color = GetColor();
    if (meshDirty_ || rect != meshRect_ || color != meshColor_) {
        PopulateMesh(mesh_);
        // Modifiers run on the freshly filled mesh and their result is cached, so they are not
        // applied again on top of their own output.
        ApplyMeshModifiers(mesh_);
        meshRect_ = rect;
        meshColor_ = color;
        meshDirty_ = false;
    }
    return mesh_;
}

// Here fill is the share of this one quad, not of the whole image. Position and texture coordinate
// are cut by the same share, so the picture is cropped rather than squeezed.
void SlicedFilledImage::AddFilledQuad(Mesh& mesh, float left, float bottom, float right, float top,
                                      float uLeft, float vBottom, float uRight, float vTop,
                                      float fill) const {
    if (fillAmount_ < kSlicedNothingFilled) {
        return;
    }
    // Values of 1 and above mean the fill passes beyond this quad, which is then drawn whole.
    if (fill < 1.0f) {
        switch (fillDirection_) {
            case FillDirection::Right:
                // With left 10, right 30 and a fill of 0.25, right becomes 15; coordinates from
                // 0.2 to 0.6 end at 0.3.
                right = left + (right - left) * fill;
                uRight = uLeft + (uRight - uLeft) * fill;
                break;
            case FillDirection::Left:
                left = right - (right - left) * fill;
                uLeft = uRight - (uRight - uLeft) * fill;
                break;
            case FillDirection::Up:
                top = bottom + (top - bottom) * fill;
                vTop = vBottom + (vTop - vBottom) * fill;
                break;
            case FillDirection::Down:
                bottom = top - (top - bottom) * fill;
                vBottom = vTop - (vTop - vBottom) * fill;
                break;
        }
    }
    // Indices count from the vertices already in the mesh, so it must be read before the four are
    // added.
    const int first = static_cast<int>(mesh.vertices.size());
    const platform::ui::Color color = GetColor();
    // Clockwise from the bottom left; the two triangles below share the diagonal from the first
    // vertex to the third.
    mesh.vertices.push_back({{left, bottom, 0.0f}, color, {uLeft, vBottom}, {}});
    mesh.vertices.push_back({{left, top, 0.0f}, color, {uLeft, vTop}, {}});
    mesh.vertices.push_back({{right, top, 0.0f}, color, {uRight, vTop}, {}});
    mesh.vertices.push_back({{right, bottom, 0.0f}, color, {uRight, vBottom}, {}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void SlicedFilledImage::PopulateMesh(Mesh& mesh) const {
    mesh.vertices.clear();
    mesh.indices.clear();
    const platform::ui::Rect rect = GetRectTransform().LocalRect();
    const auto& sprite = ActiveSprite();
    if (!sprite.has_value()) {
        // The plain rectangle, as any graphic without a picture draws.
        const platform::ui::Color color = GetColor();
        // The fill amount has no effect without a sprite: the full rectangle is drawn.
        mesh.vertices = {{{rect.XMin(), rect.YMin(), 0.0f}, color, {0.0f, 0.0f}, {}},
                         {{rect.XMin(), rect.YMax(), 0.0f}, color, {0.0f, 1.0f}, {}},
                         {{rect.XMax(), rect.YMax(), 0.0f}, color, {1.0f, 1.0f}, {}},
                         {{rect.XMax(), rect.YMin(), 0.0f}, color, {1.0f, 0.0f}, {}}};
        mesh.indices = {0, 1, 2, 2, 3, 0};
        return;
    }
    // The mesh was cleared above, so returning here leaves it empty.
    if (fillAmount_ < kSlicedNothingFilled) {
        return;
    }
    // A sprite is a whole picture of its own: its outer coordinates span the texture, and it has
    // no padding.
    if (!HasBorder()) {
        AddFilledQuad(mesh, rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax(), 0.0f, 0.0f, 1.0f, 1.0f,
                      fillAmount_);
        return;
    }
    // Guards the divisions below against a sprite without a size.
    const float width = sprite->width > 0.0f ? sprite->width : 1.0f;
    const float height = sprite->height > 0.0f ? sprite->height : 1.0f;
    // Taken from the unshrunk borders, so a border that had to be narrowed on screen still shows
    // its whole part of the picture.
    const std::array<float, 4> inner{sprite->border.left / width, sprite->border.bottom / height,
                                     (width - sprite->border.right) / width,
                                     (height - sprite->border.top) / height};
    const std::array<float, 4> border = SlicedFittedBorders(*sprite, PixelsPerUnit(), rect);

    std::array<platform::ui::Vector2, 4> position{
        platform::ui::Vector2{0.0f, 0.0f},
        platform::ui::Vector2{border[0], border[1]},
        platform::ui::Vector2{rect.width - border[2], rect.height - border[3]},
        platform::ui::Vector2{rect.width, rect.height},
    };
    // The points so far count from the rectangle's corner; this moves them into local space, where
    // the origin depends on the pivot.
    for (auto& point : position) {
        point = {point.x + rect.x, point.y + rect.y};
    }
    const std::array<platform::ui::Vector2, 4> uv{
        platform::ui::Vector2{0.0f, 0.0f},
        platform::ui::Vector2{inner[0], inner[1]},
        platform::ui::Vector2{inner[2], inner[3]},
        platform::ui::Vector2{1.0f, 1.0f},
    };

    const bool horizontal = IsSlicedFillHorizontal(fillDirection_);
    const auto along = [horizontal](const platform::ui::Vector2& point) {
        return horizontal ? point.x : point.y;
    };
    const float start = along(position[0]);
    const float total = along(position[3]) - start;
    // A rectangle with no extent along the fill axis would divide by zero.
    const float scale = total > 0.0f ? 1.0f / total : 1.0f;

    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) {
                continue;
            }
            // Only the cell's column or row along the fill axis decides how much of it is filled.
            const int i = horizontal ? x : y;
            const float low = (along(position[i]) - start) * scale;
            const float high = (along(position[i + 1]) - start) * scale;
            // For Left and Down the span is mirrored: a cell from 0 to 0.1 becomes 0.9 to 1 and is
            // reached last.
            const float spanStart = SlicedFillsFromTheEnd(fillDirection_) ? 1.0f - high : low;
            const float spanEnd = SlicedFillsFromTheEnd(fillDirection_) ? 1.0f - low : high;
            if (spanStart >= fillAmount_) {
                continue;
            }
            // For a width of 200, borders of 20, direction Right and an amount of 0.5, the columns
            // span 0 to 0.1, 0.1 to 0.9 and 0.9 to 1. The first gets 5 and is drawn whole, the
            // middle gets 0.4 / 0.8 = 0.5, and the last was skipped above. A cell without extent
            // takes 1 to avoid dividing by zero.
            const float fill = spanEnd > spanStart ? (fillAmount_ - spanStart) / (spanEnd - spanStart) : 1.0f;
            AddFilledQuad(mesh, position[x].x, position[y].y, position[x + 1].x, position[y + 1].y, uv[x].x,
                          uv[y].y, uv[x + 1].x, uv[y + 1].y, fill);
        }
    }
}

bool SlicedFilledImage::IsRaycastLocationValid(platform::ui::Vector2 screenPoint) const {
    // At the threshold's zero or below, every point counts, including the part that is not filled.
    if (AlphaHitTestMinimumThreshold <= 0.0f) {
        return true;
    }
    // No alpha can exceed 1, so such a threshold rejects every point.
    if (AlphaHitTestMinimumThreshold > 1.0f) {
        return false;
    }
    const auto& sprite = ActiveSprite();
    if (!sprite.has_value()) {
        return true;
    }
    const auto local = GetRectTransform().ScreenPointToLocal(screenPoint);
    if (!local.has_value()) {
        return false;
    }
    const platform::ui::Rect rect = GetRectTransform().LocalRect();
    const std::array<float, 4> border = SlicedFittedBorders(*sprite, PixelsPerUnit(), rect);
    const float u = SlicedSpriteFraction(local->x, rect.x, rect.width, border[0], border[2],
                                         sprite->border.left, sprite->border.right, sprite->width);
    const float v = SlicedSpriteFraction(local->y, rect.y, rect.height, border[1], border[3],
                                         sprite->border.bottom, sprite->border.top, sprite->height);
    const float alongFill = IsSlicedFillHorizontal(fillDirection_) ? u : v;
    // With direction Left, a point at 0.3 of the sprite is reached at 0.7, so a fill amount of 0.5
    // rejects it.
    const float reached = SlicedFillsFromTheEnd(fillDirection_) ? 1.0f - alongFill : alongFill;
    if (reached > fillAmount_) {
        return false;
    }
    // Pictures are drawn by the backend from their files; their pixels are not at hand here.
    platform::log::Logger::Error(
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "
        "The pixels of sprite '{}' are not readable. Also make sure to disable sprite packing for this "
        "sprite.",
        sprite->key);
    return true;
}

}  // namespace tobrins::ui::common
