#pragma once

#include "tutorial/nodes/checkers/ITutorialHintTexts.h"

namespace tobrins::tutorial {

class TutorialProviderPool;
class TutorialView;

// The click-anywhere hint texts, from the scene's pools, under the tutorial layer's items.
class TutorialHintTexts final : public ITutorialHintTexts {
public:
    // Both outlive this.
    TutorialHintTexts(TutorialProviderPool& pool, TutorialView& view) : pool_(pool), view_(view) {}

    // Nothing while the pools are not made (before the scene's start) or have gone.
    platform::engine::GameObject* Show(platform::ui::Vector2 anchoredPosition) override;
    void Hide(platform::engine::GameObject& text) override;

private:
    TutorialProviderPool& pool_;
    TutorialView& view_;
};

}  // namespace tobrins::tutorial
