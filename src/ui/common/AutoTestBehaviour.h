#pragma once

#include <any>
#include <memory>
#include <utility>

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::common {

// Carries an identifying value for outside automation tools (the HUD buttons put their button
// kind here); nothing in the game reads it.
class AutoTestBehaviour : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        auto copy = std::make_unique<AutoTestBehaviour>();
        copy->autoTestData_ = autoTestData_;
        return copy;
    }

    const std::any& AutoTestData() const { return autoTestData_; }
    void SetAutoTestData(std::any data) { autoTestData_ = std::move(data); }

private:
    std::any autoTestData_;
};

}  // namespace tobrins::ui::common
