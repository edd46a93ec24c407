#pragma once

#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

// The hint texts a checker shows in the tutorial layer: taken from the tutorial's pools and put
// under the layer's items at an anchored position, and given back.
class ITutorialHintTexts {
public:
    virtual ~ITutorialHintTexts() = default;
    virtual platform::engine::GameObject* Show(platform::ui::Vector2 anchoredPosition) = 0;
    virtual void Hide(platform::engine::GameObject& text) = 0;

protected:
    ITutorialHintTexts() = default;
    ITutorialHintTexts(const ITutorialHintTexts&) = default;
    ITutorialHintTexts& operator=(const ITutorialHintTexts&) = default;
};

}  // namespace tobrins::tutorial
