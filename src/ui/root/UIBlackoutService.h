#pragma once

#include <functional>

namespace tobrins::ui {

class UIBlackoutRoot;
class UIProvider;

// A counted black cover over the interface, with an optional waiting image and an optional view
// of the level, for the game scene: purchases, server requests, ads and the portal cutscene raise
// it. Its count starts at zero with each scene; the cover itself belongs to the run-long roots and
// keeps its last state until the next Register or Unregister.
class UIBlackoutService {
public:
    explicit UIBlackoutService(const UIProvider& provider);
    UIBlackoutService(const UIBlackoutService&) = delete;
    UIBlackoutService& operator=(const UIBlackoutService&) = delete;

    void Register();
    void Unregister();
    int Count() const { return blockersCount_; }

    // Makes the black image opaque (its colour otherwise kept); the action puts back the colour it
    // had. The count is left alone.
    std::function<void()> PaintOpaqueBlack();
    void ShowWaitingImage();
    void HideWaitingImage();
    void SetAsLevel(bool isNeedLevelView);

private:
    void Update();

    UIBlackoutRoot* uiBlockRoot_;
    int blockersCount_ = 0;
};

}  // namespace tobrins::ui
