/*
 * Draws a coloured overlay with soft-edged rectangular holes as a vertex-coloured grid. Setters
 * change material_ and mark the mesh dirty; GetMesh rebuilds it on the next request and otherwise
 * returns the cached one. Regions are stored as fractions of the overlay's rectangle, while the
 * blur is stored in screen pixels and converted to local units during the rebuild. SetRegionsCount
 * resets the material, so it has to come before the colour, blur and regions are set.
 */
#include "tutorial/view/BlackHoleMultiple.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::tutorial {
namespace {

using platform::engine::Vector4;
using platform::ui::Rect;

// The nearest whole number, a half going to the even one.
double RoundHalfEven(double value) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this call and
    // put back afterwards. 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

// Limits a fraction to 0..1 and to three decimals: 0.12345 becomes 123.45, then 123, then 0.123.
float Thousandths(float value) {
    const double clamped = std::clamp(static_cast<double>(value), 0.0, 1.0);
    return static_cast<float>(RoundHalfEven(clamped * 1000.0) / 1000.0);
}

struct Hole {
    float left;
    float bottom;
    float right;
    float top;

    // Zero inside the hole, otherwise the straight distance to its nearest edge or corner. A point
    // 3 right of and 4 above the top right corner gives 5.
    float Distance(float x, float y) const {
        const float dx = std::max({left - x, 0.0f, x - right});
        const float dy = std::max({bottom - y, 0.0f, y - top});
        return std::sqrt(dx * dx + dy * dy);
    }
};

// Adds the grid lines one hole needs on an axis: both sides and the outer ends of the fade. A hole
// from 10 to 20 with edge 2 adds 8, 10, 20 and 22.
void AddStops(std::vector<float>& stops, float low, float high, float edge) {
    for (const float stop : {low - edge, low, high, high + edge}) {
        stops.push_back(stop);
    }
}

// Pulls stops outside the overlay onto its border and adds both borders. Stops 8, 10, 20, 22
// within 0 to 15 become 0, 8, 10, 15; sorting comes first because unique only removes neighbouring
// duplicates.
std::vector<float> Sorted(std::vector<float> stops, float from, float to) {
    for (float& stop : stops) {
        stop = std::clamp(stop, from, to);
    }
    stops.push_back(from);
    stops.push_back(to);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

}  // namespace

BlackHoleMultiple::BlackHoleMultiple() {
    platform::assets::Sprite white;
    white.key = SpriteKey;
    white.width = 4.0f;
    white.height = 4.0f;
    sprite_ = white;
}

std::unique_ptr<platform::engine::Behaviour> BlackHoleMultiple::Clone() const {
    return std::unique_ptr<BlackHoleMultiple>(new BlackHoleMultiple(*this));
}

BlackHoleMultiple& BlackHoleMultiple::Build(platform::engine::GameObject& object) {
    platform::ui::RectTransform::Of(object).StretchToParent();
    auto& overlay = object.AddComponent<BlackHoleMultiple>();
    // The overlay darkens; what may be touched is the input limiting's to say.
    overlay.SetRaycastTarget(false);
    overlay.Hide();
    overlay.SetRegionsCount(1);
    return overlay;
}

void BlackHoleMultiple::SetRegionsCount(std::size_t count) {
    // Replaces the whole material, so colour, blur and regions set earlier return to their
    // defaults.
    material_ = BlackHoleMaterial{};
    // A count of 0 becomes 1, and larger counts stop at MaxRegions.
    material_.regions = std::clamp<std::size_t>(count, 1, BlackHoleMaterial::MaxRegions);
    meshDirty_ = true;
}

void BlackHoleMultiple::SetColor(platform::ui::Color color) {
    material_.color = color;
    meshDirty_ = true;
}

void BlackHoleMultiple::SetPercentage(float percentage) {
    // The width is read now; a later change of screen size needs another call to rescale the blur.
    const float screenWidth = GetRectTransform().ScreenRect().width;
    material_.blurSizeInPixels = BlurOf(screenWidth, percentage);
    meshDirty_ = true;
}

float BlackHoleMultiple::BlurOf(float screenWidth, float percentage) {
    const double pixels = RoundHalfEven(static_cast<double>(screenWidth) * static_cast<double>(percentage));
    // At least one pixel, also for a result that is not finite, which keeps the edge that GetMesh
    // divides by above zero. A width of 1080 at 0.05 gives 54.
    return static_cast<float>(std::max(1.0, std::isfinite(pixels) ? pixels : 1.0));
}

// Packs centre and half size, not corner and size: x 0.25, y 0.5, width 0.5, height 0.2 becomes
// 0.5, 0.6, 0.25, 0.1.
Vector4 BlackHoleMultiple::RegionOf(const Rect& bounds) {
    const platform::ui::Vector2 centre = bounds.Center();
    return {Thousandths(centre.x), Thousandths(centre.y), Thousandths(std::abs(bounds.width) * 0.5f),
            Thousandths(std::abs(bounds.height) * 0.5f)};
}

// Expects fractions of the overlay, as ScreenToViewport returns them; pixel values would be
// clamped to 1.
void BlackHoleMultiple::SetRegionInScreenSpace(int index, const Rect& bounds) {
    // The limit is MaxRegions, not the current count: a region beyond the count is stored but not
    // drawn.
    if (index < 0 || index >= static_cast<int>(BlackHoleMaterial::MaxRegions)) {
        throw std::out_of_range("Unexpected black hole index provided " + std::to_string(index));
    }
    const Vector4 region = RegionOf(bounds);
    // Regions are rounded to thousandths, so tiny movements of a target often compare equal and
    // cause no rebuild.
    if (material_.rects[static_cast<std::size_t>(index)] != region) {
        material_.rects[static_cast<std::size_t>(index)] = region;
        meshDirty_ = true;
    }
}

void BlackHoleMultiple::Show() {
    SetEnabled(true);
}

void BlackHoleMultiple::Hide() {
    SetEnabled(false);
}

bool BlackHoleMultiple::IsShown() const {
    return Enabled();
}

Rect BlackHoleMultiple::ScreenToViewport(const Rect& screenBox) const {
    const Rect screen = GetRectTransform().ScreenRect();
    // An overlay without area gives an empty box instead of a division by zero.
    if (screen.width <= 0.0f || screen.height <= 0.0f) {
        return {};
    }
    // On a 1000 by 500 screen at the origin, a box at 100, 50 sized 200 by 100 becomes 0.1, 0.1,
    // 0.2, 0.2.
    return {(screenBox.x - screen.x) / screen.width, (screenBox.y - screen.y) / screen.height,
            screenBox.width / screen.width, screenBox.height / screen.height};
}

const platform::ui::Mesh& BlackHoleMultiple::GetMesh() const {
    const Rect rect = GetRectTransform().LocalRect();
    if (!meshDirty_ && rect == meshRect_) {
        return mesh_;
    }
    // Updated before the early return below, so the empty mesh of an overlay without area is
    // cached too.
    meshDirty_ = false;
    meshRect_ = rect;
    mesh_.vertices.clear();
    mesh_.indices.clear();
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return mesh_;
    }
    const float pixelsPerUnit = std::abs(GetRectTransform().LocalToScreen().scale.x);
    // Pixels to local units: a blur of 54 at scale 2 is an edge of 27. A scale of 0 counts as 1.
    const float edge = material_.blurSizeInPixels / (pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f);
    std::vector<Hole> holes;
    std::vector<float> xs;
    std::vector<float> ys;
    for (std::size_t index = 0; index < material_.regions; ++index) {
        const Vector4& region = material_.rects[index];
        const float cx = rect.x + region.x * rect.width;
        const float cy = rect.y + region.y * rect.height;
        const float hw = region.z * rect.width;
        const float hh = region.w * rect.height;
        holes.push_back({cx - hw, cy - hh, cx + hw, cy + hh});
        AddStops(xs, cx - hw, cx + hw, edge);
        AddStops(ys, cy - hh, cy + hh, edge);
    }
    xs = Sorted(std::move(xs), rect.XMin(), rect.XMax());
    ys = Sorted(std::move(ys), rect.YMin(), rect.YMax());
    for (const float y : ys) {
        for (const float x : xs) {
            // Despite its name, this is the overlay's opacity: 0 inside a hole, 1 from a full edge
            // away, 0.5 halfway. The minimum over the holes keeps each one clear where another's
            // fade overlaps it.
            float openness = 1.0f;
            for (const Hole& hole : holes) {
                openness = std::min(openness, std::clamp(hole.Distance(x, y) / edge, 0.0f, 1.0f));
            }
            platform::ui::Color color = material_.color;
            color.a *= openness * GetColor().a;
            // Vertices are stored row by row, x running fastest; the index arithmetic below
            // depends on that order.
            mesh_.vertices.push_back({{x, y, 0.0f}, color, {0.5f, 0.5f}, {}});
        }
    }
    const int columns = static_cast<int>(xs.size());
    for (int row = 0; row + 1 < static_cast<int>(ys.size()); ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = row * columns + column;
            // Two triangles per cell. With 4 columns, row 1 and column 2 start at corner 6 and
            // give 6, 7, 11 and 11, 10, 6.
            mesh_.indices.insert(mesh_.indices.end(), {corner, corner + 1, corner + columns + 1,
                                                       corner + columns + 1, corner + columns, corner});
        }
    }
    // Runs once per rebuild, on the cached mesh itself, so modifiers do not pile up over repeated
    // calls.
    ApplyMeshModifiers(mesh_);
    return mesh_;
}

}  // namespace tobrins::tutorial
