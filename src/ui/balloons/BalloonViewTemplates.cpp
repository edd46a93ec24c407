/*
 * Builds the balloon's object tree in code and registers the builder under a key. The root is at
 * once the body, the touch target and the holder of the behaviours, with the tip and the text as
 * children. Parts are created before the components that point to them, and the balloon comes last
 * because it needs them all.
 */
#include "ui/balloons/BalloonViewTemplates.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/balloons/AdvancedBalloon.h"
#include "ui/balloons/BallonAnimationController.h"
#include "ui/balloons/BalloonDeltaScaleAnimHelper.h"
#include "ui/balloons/ObjectTag.h"

namespace tobrins::ui::balloons {

void BalloonViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    registry.Register(std::string(AdvancedBalloonKey), &BalloonViewTemplates::BuildAdvancedBalloon);
}

void BalloonViewTemplates::BuildAdvancedBalloon(platform::engine::GameObject& root) {
    auto& body = platform::ui::RectTransform::Of(root);
    // Placed in canvas units from the canvas's lower-left corner.
    body.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    body.SetSizeDelta({360.0f, 120.0f});
    auto& group = root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<platform::ui::Image>().SetColor({0.98f, 0.95f, 0.86f, 1.0f});
    // The manager's touch test looks for this tag on a hit object or its parents, so a touch on
    // the body keeps the balloons open.
    root.AddComponent<ObjectTag>(std::string(ObjectTag::BalloonTag));

    platform::engine::GameObject& tipObject = root.CreateChild("Tip");
    auto& tip = platform::ui::RectTransform::Of(tipObject);
    tip.SetSizeDelta({32.0f, 20.0f});
    // The pivot is the middle of the tip's top edge, so position and rotation apply to that point.
    tip.SetPivot({0.5f, 1.0f});
    tipObject.AddComponent<platform::ui::Image>().SetColor({0.98f, 0.95f, 0.86f, 1.0f});
    tipObject.AddComponent<ObjectTag>(std::string(ObjectTag::BalloonTag));

    platform::engine::GameObject& textObject = root.CreateChild("Text");
    auto& textRect = platform::ui::RectTransform::Of(textObject);
    // Insets of 16 at the sides and 12 at top and bottom leave the text 328 by 96 of the 360 by
    // 120 body.
    textRect.StretchToParent({16.0f, 12.0f}, {-16.0f, -12.0f});
    auto& text = textObject.AddComponent<platform::ui::Text>();
    // Touches pass through the text to the body's image behind it, which is tagged through the
    // root.
    text.SetRaycastTarget(false);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetColor({0.2f, 0.14f, 0.08f, 1.0f});
    auto& locale = textObject.AddComponent<tobrins::common::UILocale>();
    locale.Token = "SimpleText";

    auto& scaleHelper = root.AddComponent<BalloonDeltaScaleAnimHelper>();
    // The scaled object is the root itself, so the tip and the text grow and shrink with the body.
    scaleHelper.SetScaleObject(&body);
    // A pop: past full size and back.
    scaleHelper.SetCurve(platform::engine::tween::AnimationCurve(
        {{0.0, 0.6, 0.0, 0.0}, {0.6, 1.08, 0.0, 0.0}, {1.0, 1.0, 0.0, 0.0}},
        platform::engine::tween::CurveInterpolation::Linear));
    auto& animation = root.AddComponent<BallonAnimationController>();
    animation.SetScaleHelper(&scaleHelper);
    // The curve ends at time 1, so its peak at 0.6 comes 0.12 s into the clip and the last 0.08 s
    // settle back to full size.
    animation.SetDuration(0.2f);

    auto& balloon = root.AddComponent<AdvancedBalloon>();
    Balloon::Parts parts;
    parts.BalloonRect = &body;
    parts.TipRect = &tip;
    parts.ShowAnimation = &animation;
    parts.CanvasGroup = &group;
    // TipGroup stays null, and the base class's UpdatePosition returns at once without it;
    // placement is left to AdvancedBalloon's override.
    balloon.SetParts(parts);
    balloon.SetText(&locale);
    balloon.SetScaleAnimHelper(&scaleHelper);
}

}  // namespace tobrins::ui::balloons
