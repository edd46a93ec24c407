/*
 * Keeps a plate on the window for each bar and moves it to where the camera shows the bar's
 * object. Show clears the previous plates, builds new ones and hands their text and fill to the
 * bars; Place then runs at once and again in each LateUpdate. Clear takes the views back from the
 * bars before it destroys the plates. Bars, plates and camera can go first, so each is looked up
 * and checked before use.
 */
#include "vudovorav/view/VudovoravProgressBarsView.h"

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "ui/common/ImageExtensions.h"
#include "vudovorav/VudovoravProgressBar.h"

namespace tobrins::vudovorav::view {

namespace {

using platform::engine::GameObject;

// The fill sits inside the plate's frame.
constexpr float kFillInset = 6.0f;

// Creates the plate with its back, fill and text, and gives the caller the two parts a bar drives
// through fillOut and textOut.
GameObject& MakePlate(GameObject& parent, int number, platform::ui::Image*& fillOut,
                      platform::ui::Text*& textOut) {
    GameObject& plate = parent.CreateChild("Bar " + std::to_string(number));
    auto& rect = platform::ui::RectTransform::Of(plate);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(VudovoravProgressBarsView::PlateSize);
    auto& back = plate.AddComponent<platform::ui::Image>();
    // Raycasts are off here and on the fill and text, so a plate does not catch touches meant for
    // the window.
    back.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(back, "ui.bar.background");
    back.SetType(platform::ui::ImageType::Sliced);

    GameObject& fillObject = plate.CreateChild("Fill");
    // With an inset of 6 on each side, a 210 by 54 plate leaves 198 by 42 for the fill.
    platform::ui::RectTransform::Of(fillObject)
        .StretchToParent({kFillInset, kFillInset}, {-kFillInset, -kFillInset});
    auto& fill = fillObject.AddComponent<platform::ui::Image>();
    fill.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(fill, "ui.bar.fill");
    fill.SetType(platform::ui::ImageType::Filled);
    fill.SetFillMethod(platform::ui::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0.0f);

    GameObject& textObject = plate.CreateChild("Text");
    platform::ui::RectTransform::Of(textObject).StretchToParent();
    auto& text = textObject.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(VudovoravProgressBarsView::FontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetColor(platform::ui::Color{1.0f, 1.0f, 1.0f, 1.0f});

    fillOut = &fill;
    textOut = &text;
    return plate;
}

}  // namespace

std::optional<platform::ui::Vector2> ProjectOnScreen(const platform::world::Camera& camera,
                                                     const platform::engine::Vector3& world) {
    const platform::engine::Vector3 screen = camera.WorldToScreenPoint(world);
    // This test comes first because comparisons with NaN are false: a NaN depth would pass the
    // clip test below.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || !std::isfinite(screen.z)) {
        return std::nullopt;
    }
    if (screen.z < camera.NearClipPlane() || screen.z > camera.FarClipPlane()) {
        return std::nullopt;
    }
    const platform::ui::Rect pixels = camera.PixelRect();
    if (!pixels.Contains({screen.x, screen.y})) {
        return std::nullopt;
    }
    return platform::ui::Vector2{screen.x, screen.y};
}

void VudovoravProgressBarsView::Show(const std::vector<VudovoravProgressBar*>& bars,
                                     platform::world::Camera* camera) {
    Clear();
    // Set after Clear, which empties camera_ too.
    camera_.Reset(camera);
    int number = 0;
    for (VudovoravProgressBar* bar : bars) {
        // Null bars are skipped before the number goes up, so the bars a, null, b give "Bar 1" and
        // "Bar 2".
        if (bar == nullptr) {
            continue;
        }
        platform::ui::Image* fill = nullptr;
        platform::ui::Text* text = nullptr;
        GameObject& plate = MakePlate(Owner(), ++number, fill, text);
        // Hidden until Place has found a position for it.
        plate.SetActive(false);
        bar->SetViews(text, fill);
        plates_.push_back({platform::ui::ComponentRef<VudovoravProgressBar>(bar), plate.Weak()});
    }
    Place();
}

void VudovoravProgressBarsView::Clear() {
    for (Plate& plate : plates_) {
        // The bar is told first, so it is not left with the views of a destroyed plate.
        if (VudovoravProgressBar* bar = plate.Bar.Get()) {
            bar->SetViews(nullptr, nullptr);
        }
        if (const auto view = plate.View.lock(); view != nullptr && !view->IsDestroyed()) {
            platform::engine::Destroy(*view);
        }
    }
    plates_.clear();
    camera_.Reset();
}

void VudovoravProgressBarsView::Place() {
    const platform::world::Camera* camera = camera_.Get();
    const platform::ui::RectTransform* area = platform::ui::RectTransform::Find(Owner());
    for (Plate& plate : plates_) {
        const auto view = plate.View.lock();
        if (view == nullptr || view->IsDestroyed()) {
            continue;
        }
        const VudovoravProgressBar* bar = plate.Bar.Get();
        // Stays empty when a link is missing: bar, camera or area gone, object inactive, or point
        // not on the screen. An empty value hides the plate.
        std::optional<platform::ui::Vector2> local;
        if (bar != nullptr && camera != nullptr && area != nullptr && bar->Owner().ActiveInHierarchy()) {
            if (const auto screen = ProjectOnScreen(*camera, bar->GetTransform().Position())) {
                local = area->ScreenPointToLocal(*screen);
            }
        }
        if (local) {
            platform::ui::RectTransform::Of(*view).SetAnchoredPosition(*local);
        }
        // SetActive is called on a change alone, not every frame.
        if (view->ActiveSelf() != local.has_value()) {
            view->SetActive(local.has_value());
        }
    }
}

}  // namespace tobrins::vudovorav::view
