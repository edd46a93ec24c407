/*
 * Builds the parts of an entity's overlay and later shows levels, amounts, times and mining
 * progress on them. The Build methods create the children, and Awake looks them up by path, so the
 * parts have to exist by then. An overlay may be built with only some of them: setters for a part
 * that was not found do nothing. The bar's visibility depends on two remembered flags, for mining
 * and for a dynamite held over the entity, and on any additional fill.
 */
#include "field/view/EntityUiView.h"

#include <string>

#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;

// Creates a centred label at the given path; isShown sets only its initial visibility.
void MakeLabel(GameObject& root, const char* path, platform::ui::Vector2 position, bool isShown) {
    GameObject& label = parts::Part(root, path, position, {80.0f, 28.0f});
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetFontSize(20.0f);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    // The label only shows: a press on it belongs to the entity under it, which the player drags.
    text.SetRaycastTarget(false);
    label.SetActive(isShown);
}

// Gives null when the child is absent, which is how an overlay built without this label is
// recognised.
platform::ui::Text* TextAt(GameObject& root, const char* path) {
    GameObject* child = root.FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Text>() : nullptr;
}

platform::ui::Image* ImageAt(GameObject& root, const char* path) {
    GameObject* child = root.FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Image>() : nullptr;
}

// A ring image filled around from the top.
platform::ui::Image& Ring(GameObject& bar, const char* name, platform::ui::Color color) {
    auto& image = parts::Part(bar, name, {0.0f, 0.0f}, {44.0f, 44.0f}).AddComponent<platform::ui::Image>();
    image.SetType(platform::ui::ImageType::Filled);
    image.SetFillMethod(platform::ui::FillMethod::Radial360);
    image.SetColor(color);
    return image;
}

// Turns a fill share into an angle, as a full ring is a share of 1.
constexpr float FullTurnDegrees = 360.0f;

}  // namespace

// The copy takes over no part references or flags; its own Awake finds the parts under the object
// it is attached to.
std::unique_ptr<platform::engine::Behaviour> EntityUiView::Clone() const {
    return std::make_unique<EntityUiView>();
}

void EntityUiView::Build(GameObject& root, bool withLevel, bool withAmount, bool withTime) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({100.0f, 60.0f});
    if (withLevel) {
        // Under the entity's picture, which is about a cell across.
        MakeLabel(root, LevelPath, {0.0f, -30.0f}, true);
    }
    if (withAmount) {
        MakeLabel(root, AmountPath, {0.0f, 0.0f}, true);
    }
    if (withTime) {
        // Starts hidden, since the remaining time is shown only once the label is switched on from
        // outside.
        MakeLabel(root, TimePath, {0.0f, 24.0f}, false);
    }
}

// Both rings are created empty. The green one is handed out as the progress bar, the orange one
// shows the additional fill.
void EntityUiView::BuildBar(GameObject& root) {
    GameObject& bar = parts::Part(root, BarPath, {0.0f, 0.0f}, {48.0f, 48.0f});
    // Puts the bar ahead of labels that were built earlier, so the sibling order does not depend
    // on the order of the Build calls.
    bar.SetAsFirstSibling();
    parts::Part(bar, "Background", {0.0f, 0.0f}, {48.0f, 48.0f})
        .AddComponent<platform::ui::Image>()
        .SetColor(platform::ui::Color{0.1f, 0.1f, 0.1f, 0.5f});
    GameObject& mine = parts::Part(bar, "MineBackground", {0.0f, 0.0f}, {48.0f, 48.0f});
    mine.AddComponent<platform::ui::Image>().SetColor(platform::ui::Color{0.25f, 0.15f, 0.05f, 0.8f});
    mine.SetActive(false);
    Ring(bar, "Green", platform::ui::Color{0.3f, 0.85f, 0.3f, 1.0f}).SetFillAmount(0.0f);
    Ring(bar, "Orange", platform::ui::Color{1.0f, 0.55f, 0.1f, 1.0f}).SetFillAmount(0.0f);
    // Matches what RefreshBackground does when neither flag is set.
    bar.SetActive(false);
}

void EntityUiView::BuildNewLevel(GameObject& root) {
    MakeLabel(root, NewLevelPath, {0.0f, 30.0f}, false);
}

void EntityUiView::Awake() {
    level_.Reset(TextAt(Owner(), LevelPath));
    amount_.Reset(TextAt(Owner(), AmountPath));
    time_.Reset(TextAt(Owner(), TimePath));
    newLevel_.Reset(TextAt(Owner(), NewLevelPath));
    green_.Reset(ImageAt(Owner(), GreenPath));
    orange_.Reset(ImageAt(Owner(), OrangePath));
    background_.Reset(ImageAt(Owner(), BackgroundPath));
    mineBackground_.Reset(ImageAt(Owner(), MineBackgroundPath));
    // The resting position is read once, before any shift, and later offsets are added to it.
    if (GameObject* bar = Owner().FindChild(BarPath)) {
        barOffset_ = platform::ui::RectTransform::Of(*bar).AnchoredPosition();
    }
}

// Stops a running pop-up, which would otherwise go on scaling a label that is being destroyed.
void EntityUiView::OnDestroy() {
    newLevelTween_.Kill();
}

// The state is ignored: this overlay has one time label for all states, and likewise one progress
// ring below.
platform::ui::Text* EntityUiView::RemainingTimeText(common::VisualState) const {
    return time_.Get();
}

platform::ui::Image* EntityUiView::RemainingTimeProgressBar(common::VisualState) const {
    return green_.Get();
}

void EntityUiView::SetIsInMineState(bool isInMineState) {
    isInMineState_ = isInMineState;
    RefreshBackground();
}

void EntityUiView::SetIsDynamiteOver(bool isDynamiteOver) {
    isDynamiteOver_ = isDynamiteOver;
    RefreshBackground();
}

// Either flag alone is enough to show progress, so a dynamite moving away does not hide the bar of
// an entity that is already partly mined.
void EntityUiView::RefreshBackground() {
    const bool isInProgress = isInMineState_ || isDynamiteOver_;
    if (auto* image = background_.Get()) {
        image->Owner().SetActive(!isInProgress);
    }
    if (auto* image = mineBackground_.Get()) {
        image->Owner().SetActive(isInProgress);
    }
    // The ring shows from the first blow on, and while a dynamite would fill it.
    if (GameObject* bar = Owner().FindChild(BarPath)) {
        bar->SetActive(isInProgress);
    }
}

void EntityUiView::SetAdditionalFillAmount(float shown, float added) {
    // The angle follows the green share: with shown at 0.25 the orange ring is turned by 0.25 *
    // 360 = 90 degrees.
    if (auto* image = orange_.Get()) {
        // It starts where the green fill ends.
        image->GetTransform().localRotation = platform::engine::Vector3{0.0f, 0.0f, shown * FullTurnDegrees};
        image->SetFillAmount(std::min(shown, added));
    }
    if (GameObject* bar = Owner().FindChild(BarPath)) {
        // The shift is applied to the stored resting position, not the current one, so repeated
        // calls do not add up and an added fill of zero brings the bar back.
        const platform::ui::Vector2 offset =
            added > 0.0f ? AdditionalFillModeOffset : platform::ui::Vector2{};
        platform::ui::RectTransform::Of(*bar).SetAnchoredPosition(
            platform::ui::Vector2{barOffset_.x + offset.x, barOffset_.y + offset.y});
    }
    if (GameObject* bar = Owner().FindChild(BarPath)) {
        // Once the additional fill is gone, the bar stays visible only if one of the flags still
        // asks for it.
        bar->SetActive(added > 0.0f || isInMineState_ || isDynamiteOver_);
    }
}

// Pops the label up from half to full size and hides it at the end. A second level during the
// animation replaces the text and starts the growth again.
void EntityUiView::PlayNewLevel(std::int32_t level) {
    auto* text = newLevel_.Get();
    if (text == nullptr) {
        return;
    }
    text->SetText(std::to_string(level));
    GameObject& label = text->Owner();
    label.SetActive(true);
    // The old tween has to stop before the scale is reset, or two would write to the same scale.
    newLevelTween_.Kill();
    label.GetTransform().localScale = platform::engine::Vector3{0.5f, 0.5f, 0.5f};
    // The completion may run after the label has gone, so it holds a weak reference and does not
    // keep the label alive.
    std::weak_ptr<GameObject> shown = label.Weak();
    newLevelTween_ = platform::engine::tween::Tweens::Scale(
        platform::engine::tween::LocalScaleOf(label.GetTransform()), 1.0f, NewLevelSeconds);
    newLevelTween_.OnComplete([shown] { parts::Show(shown, false); });
}

// An overlay that has not awoken yet counts as destroyed too, so loops that skip destroyed
// overlays pass over it. The awake test comes first, and Owner is not touched before then.
bool EntityUiView::IsDestroyed() const {
    return !IsAwake() || Owner().IsDestroyed();
}

platform::engine::GameObject& EntityUiView::SceneObject() const {
    return Owner();
}

void EntityUiView::SetLevel(std::int32_t level) {
    if (auto* text = level_.Get()) {
        text->SetText(std::to_string(level));
    }
}

void EntityUiView::SetResourceAmount(const std::string& readableAmount) {
    if (auto* text = amount_.Get()) {
        text->SetText(readableAmount);
    }
}

void EntityUiView::SetRemainingTime(const std::string& text) {
    if (auto* label = time_.Get()) {
        label->SetText(text);
    }
}

// Changes visibility only; the text set last is kept.
void EntityUiView::SetRemainingTimeVisible(bool isVisible) {
    if (auto* label = time_.Get()) {
        label->Owner().SetActive(isVisible);
    }
}

}  // namespace tobrins::field::view
