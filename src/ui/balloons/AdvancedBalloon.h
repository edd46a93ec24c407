#pragma once

#include <memory>
#include <string>

#include "platform/ui/ComponentRef.h"
#include "platform/ui/Rect.h"
#include "ui/balloons/Balloon.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::balloons {

class BalloonDeltaScaleAnimHelper;

// The balloon the game opens: a text with one parameter that keeps itself inside the canvas.
// Over its first frames it shrinks to fit the canvas, picks a side of its target with room
// for it and moves its pivot so that no edge sticks out.
class AdvancedBalloon : public Balloon {
public:
    AdvancedBalloon() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The balloon's own parts besides the common ones.
    void SetText(tobrins::common::UILocale* text);
    void SetScaleAnimHelper(BalloonDeltaScaleAnimHelper* helper);

    // The text shown, as the template text's one parameter.
    void Init(const std::string& text);
    // The canvas the balloon has to stay inside, in its units.
    void CanvasRect(const platform::ui::Rect& rect) { canvasRect_ = rect; }

    tobrins::common::UILocale* Text() const { return text_.Get(); }
    // Whether the whole body still fitted between its target and that canvas edge at every
    // measuring frame so far.
    bool HasRoomBelow() const { return lowerEdge_; }
    bool HasRoomAbove() const { return upperEdge_; }
    bool HasRoomRight() const { return rightEdge_; }
    bool HasRoomLeft() const { return leftEdge_; }

protected:
    void FrameStep() override;
    void UpdatePosition() override;

private:
    AdvancedBalloon(const AdvancedBalloon& other) = default;

    void HorizontalClamp(float width, float canvasWidth, platform::ui::Vector2 anchorMin,
                         platform::ui::Vector2 position);
    void VerticalClamp(float height, float canvasHeight, platform::ui::Vector2 anchorMin,
                       platform::ui::Vector2 position);
    void SetTipAnchors(platform::ui::Vector2 point);
    void SetTipRotation(float degrees);

    platform::ui::ComponentRef<tobrins::common::UILocale> text_;
    platform::ui::ComponentRef<BalloonDeltaScaleAnimHelper> balloonDeltaScaleAnimHelper_;
    platform::ui::Rect canvasRect_;
    bool lowerEdge_ = true;
    bool upperEdge_ = true;
    bool rightEdge_ = true;
    bool leftEdge_ = true;
};

}  // namespace tobrins::ui::balloons
