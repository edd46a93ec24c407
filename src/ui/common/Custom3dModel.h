#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::ui::common {

// A model shown over the interface: a copy of a model template under the "Root" part, on the
// layer the interface's 3D camera draws. It owns the copy it made.
class Custom3dModel : public platform::engine::Behaviour {
public:
    static constexpr const char* Layer = "UI3D";

    static Custom3dModel& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<Custom3dModel>();
    }

    // An empty template only takes the shown model away.
    void SetModel(const platform::engine::ViewTemplate& model);
    platform::engine::GameObject* Model() const;

private:
    std::weak_ptr<platform::engine::GameObject> model_;
};

}  // namespace tobrins::ui::common
