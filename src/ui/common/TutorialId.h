#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::common {

// Names a UI object for the tutorial, which finds it by this id to point at it, frame it or let
// it be touched while input is limited.
class TutorialId : public platform::engine::Behaviour {
public:
    TutorialId() = default;
    explicit TutorialId(std::string id) : id_(std::move(id)) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<TutorialId>(id_);
    }

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

private:
    std::string id_;
};

}  // namespace tobrins::ui::common
