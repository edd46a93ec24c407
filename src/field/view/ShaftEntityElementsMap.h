#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/ShaftType.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// The variants, one per shaft type, of one of a shaft view's animated elements; the shaft shows the
// variant of its type. A map with an entry whose object is missing is broken: it says so each time
// it is asked to change and changes nothing, so a half-set map never shows two variants at once.
class ShaftEntityElementsMap : public platform::engine::Behaviour {
public:
    using Entry = std::pair<common::ShaftType, std::weak_ptr<platform::engine::GameObject>>;

    // nullptr stands for an entry left empty.
    void AddElement(common::ShaftType type, platform::engine::GameObject* element);
    const std::vector<Entry>& Elements() const { return elements_; }
    common::ShaftType CurrentType() const { return current_; }

    // Logs the first entry without its object.
    bool HasNullElement() const;
    void Disable();
    // The type is taken even when a missing entry kept the elements from hiding.
    void SetType(common::ShaftType shaftType);
    void Enable();

private:
    std::vector<Entry> elements_;
    common::ShaftType current_ = common::ShaftType::First;
};

}  // namespace tobrins::field::view
