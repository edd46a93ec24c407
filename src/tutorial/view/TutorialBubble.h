#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::tutorial {

// A speech bubble: a panel with a localised text.
class TutorialBubble : public platform::engine::Behaviour {
public:
    explicit TutorialBubble(common::UILocale* text) : text_(text) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The string-table key the bubble shows.
    void SetToken(std::string token);
    common::UILocale* Text() const { return text_; }

protected:
    TutorialBubble(const TutorialBubble& other) : Behaviour(other), text_(other.text_) {}

private:
    common::UILocale* text_ = nullptr;
};

}  // namespace tobrins::tutorial
