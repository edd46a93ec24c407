#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace tobrins::platform::reflect {

// Extra facts attached to a type or a member by the modules that need them (the JSON layer's
// converters and ignore marks, for instance), keyed by the attribute's C++ type. The registry
// itself never looks inside, which keeps it free of any one consumer.
class AttributeSet {
public:
    // Adds the attribute, replacing one of the same type.
    template <typename A>
    void Add(A attribute) {
        auto stored = std::make_shared<const A>(std::move(attribute));
        for (auto& [type, value] : items_) {
            if (type == typeid(A)) {
                value = std::move(stored);
                return;
            }
        }
        items_.emplace_back(typeid(A), std::move(stored));
    }

    template <typename A>
    const A* Find() const {
        for (const auto& [type, value] : items_) {
            if (type == typeid(A)) {
                return static_cast<const A*>(value.get());
            }
        }
        return nullptr;
    }

    template <typename A>
    bool Has() const {
        return Find<A>() != nullptr;
    }

    bool Empty() const { return items_.empty(); }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> items_;
};

}  // namespace tobrins::platform::reflect
