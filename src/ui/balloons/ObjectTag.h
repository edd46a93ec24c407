#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::balloons {

// A name an object is known by when it is hit, such as "Balloon" on a speech balloon's parts,
// so a touch on a balloon can be told from a touch anywhere else.
class ObjectTag : public platform::engine::Behaviour {
public:
    static constexpr std::string_view BalloonTag = "Balloon";

    explicit ObjectTag(std::string tag = {}) : tag_(std::move(tag)) {}
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ObjectTag>(*this);
    }

    const std::string& Tag() const { return tag_; }

    // Whether the object carries the tag.
    static bool Has(const platform::engine::GameObject& object, std::string_view tag);

private:
    std::string tag_;
};

}  // namespace tobrins::ui::balloons
