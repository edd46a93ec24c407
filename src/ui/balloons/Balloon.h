#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Vector2.h"
#include "ui/balloons/BalloonDirection.h"

namespace tobrins::platform::ui {
class CanvasGroup;
class LayoutGroup;
class RectTransform;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::balloons {

class BallonAnimationController;
class MaxWidthComponent;

// A speech bubble with a tip next to a point of the screen. It opens invisible and spends its
// first frames measuring and placing itself; only then does it show, with a pop.
class Balloon : public platform::engine::Behaviour {
public:
    // The parts of the balloon's tree, given by its template.
    struct Parts {
        platform::ui::RectTransform* BalloonRect = nullptr;
        platform::ui::LayoutGroup* TipGroup = nullptr;
        platform::ui::RectTransform* TipRect = nullptr;
        BallonAnimationController* ShowAnimation = nullptr;
        platform::ui::CanvasGroup* CanvasGroup = nullptr;
    };

    ~Balloon() override = default;

    void SetParts(const Parts& parts);

    // Not shown yet and fully transparent until it has placed itself.
    virtual void Open(BalloonDirection direction);
    void Close();

    BalloonDirection Direction() const { return direction_; }
    bool IsShown() const { return isOpenBubble_; }
    // The frames spent measuring so far.
    int CountUpdates() const { return countUpdates_; }

    platform::ui::RectTransform* BalloonRect() const { return balloonRect_.Get(); }
    platform::ui::RectTransform* TipRect() const { return tipRect_.Get(); }
    platform::ui::CanvasGroup* CanvasGroup() const { return cGroup_.Get(); }

protected:
    Balloon() = default;
    Balloon(const Balloon& other) = default;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void Awake() override { OnCreated(); }
    void Update() override { FrameStep(); }

    // Finds the width limit on the balloon's own object.
    virtual void OnCreated();
    virtual void FrameStep();
    virtual void UpdatePosition();

    // Full opacity, marked shown, the pop started.
    void Show();

    platform::ui::ComponentRef<platform::ui::RectTransform> balloonRect_;
    platform::ui::ComponentRef<platform::ui::LayoutGroup> tipGroup_;
    platform::ui::ComponentRef<platform::ui::RectTransform> tipRect_;
    platform::ui::ComponentRef<BallonAnimationController> showAnimation_;
    platform::ui::ComponentRef<platform::ui::CanvasGroup> cGroup_;
    BalloonDirection direction_ = BalloonDirection::Middle;
    platform::ui::Vector2 startPosition_ = platform::ui::Vector2::Zero();
    bool isOpenBubble_ = false;
    MaxWidthComponent* widthComponent_ = nullptr;
    int countUpdates_ = 0;
};

}  // namespace tobrins::ui::balloons
