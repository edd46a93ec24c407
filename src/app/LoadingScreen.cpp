#include "app/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/StartupProgress.h"

namespace tobrins::app {
namespace {

using platform::engine::GameObject;
namespace ui = platform::ui;

// The colours of the pack's bar sprites, drawn plain: the sprites are only reachable once the
// global root has loaded its packs, and the screen shows before that.
constexpr ui::Color kBackgroundColor{0.09f, 0.07f, 0.06f, 1.0f};
constexpr ui::Color kTrackColor{50.0f / 255.0f, 40.0f / 255.0f, 40.0f / 255.0f, 1.0f};
constexpr ui::Color kFillColor{110.0f / 255.0f, 210.0f / 255.0f, 90.0f / 255.0f, 1.0f};

constexpr float kBarHeight = 48.0f;
constexpr float kFillInset = 6.0f;

// A progress the bar and label can show: within 0..1, nothing for NaN.
float Shown(float progress) {
    return std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

ui::Image& AddPlainImage(GameObject& object, ui::Color color) {
    auto& image = object.AddComponent<ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

LoadingScreen& LoadingScreen::Build(GameObject& root) {
    root.AddComponent<ui::Canvas>().SetSortingOrder(kSortingOrder);

    GameObject& background = root.CreateChild("Background");
    ui::RectTransform::Of(background).StretchToParent();
    AddPlainImage(background, kBackgroundColor);

    GameObject& bar = root.CreateChild("Bar");
    ui::RectTransform& barRect = ui::RectTransform::Of(bar);
    barRect.SetAnchors({0.15f, 0.45f}, {0.85f, 0.45f});
    barRect.SetSizeDelta({0.0f, kBarHeight});
    AddPlainImage(bar, kTrackColor);

    GameObject& fill = bar.CreateChild("Fill");
    ui::RectTransform::Of(fill).StretchToParent({kFillInset, kFillInset}, {-kFillInset, -kFillInset});
    ui::Image& fillImage = AddPlainImage(fill, kFillColor);
    fillImage.SetType(ui::ImageType::Filled);
    fillImage.SetFillMethod(ui::FillMethod::Horizontal);
    fillImage.SetFillOrigin(0);
    fillImage.SetFillAmount(0.0f);

    GameObject& label = root.CreateChild("Label");
    ui::RectTransform& labelRect = ui::RectTransform::Of(label);
    labelRect.SetAnchors({0.5f, 0.52f}, {0.5f, 0.52f});
    labelRect.SetSizeDelta({600.0f, 80.0f});
    auto& text = label.AddComponent<ui::Text>();
    text.SetFontSize(40.0f);
    text.SetAlignment(ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);

    return root.AddComponent<LoadingScreen>();
}

std::string LoadingScreen::Label(float progress) {
    return fmt::format("Loading... {}%", std::lround(Shown(progress) * 100.0f));
}

float LoadingScreen::ShownProgress() const {
    return fill_->FillAmount();
}

void LoadingScreen::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    fill_ = &binder.Component<ui::Image>("Bar/Fill");
    label_ = &binder.Component<ui::Text>("Label");
    Show(0.0f);
}

// Late in the frame, after the start's work of this frame, so the picture drawn next never shows
// the screen over a game scene that is already up, nor a bar one step behind.
void LoadingScreen::LateUpdate() {
    const startup::GameContext* game = startup::GameContext::Instance();
    if (game != nullptr && game->IsInitialized()) {
        platform::engine::Destroy(Owner());
        return;
    }
    const startup::ProjectContext* root = startup::ProjectContext::Instance();
    Show(root != nullptr ? root->Progress().LoadingProgress().Value() : 0.0f);
}

void LoadingScreen::Show(float progress) {
    fill_->SetFillAmount(Shown(progress));
    label_->SetText(Label(progress));
}

}  // namespace tobrins::app
