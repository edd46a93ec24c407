#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace tobrins::ui::common {

// One table of a controller factory: from the type a feature asks for to the function that builds
// a new controller of it. Entries are found by the type's identity and listed in the order they
// were registered. A type without an entry is logged with the table's keys and gives none, so the
// asking feature skips its window or popup.
class ControllerFactoryTable {
public:
    using Build = std::function<std::shared_ptr<void>()>;

    // context: the owning factory's name, for the failure line.
    explicit ControllerFactoryTable(std::string context) : context_(std::move(context)) {}

    // A second entry for a type replaces the first, keeping its place.
    void Register(const std::type_info& type, Build build);
    bool Contains(const std::type_info& type) const;
    // The readable names of the keys, in table order.
    std::vector<std::string> Keys() const;

    std::shared_ptr<void> Construct(const std::type_info& type) const;

    template <typename T>
    std::shared_ptr<T> Construct() const {
        return std::static_pointer_cast<T>(Construct(typeid(T)));
    }

    // "Can't instantiate {type}. Check Constructor attributes. Context: {context}", then the line
    // "AvailableTypes:" and one line per key.
    std::string FailureText(const std::type_info& type) const;

private:
    std::string context_;
    // Readable key names in registration order.
    std::vector<std::string> keys_;
    std::unordered_map<std::type_index, Build> builds_;
};

}  // namespace tobrins::ui::common
