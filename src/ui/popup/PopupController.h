#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::popup {

// Opens popups: features ask it for a new controller of a popup type and show the popup through
// that controller.
//
// Declared here with what the field's requests use. The factories of the popup controllers are
// registered by the popup feature that owns each type (in a live event the factory of the
// offline-income controller type builds its event variant). Until a type's factory is registered,
// CreateController logs an error and gives none, and the caller skips the popup.
class PopupController {
public:
    template <typename T>
    using Factory = std::function<std::shared_ptr<T>()>;

    PopupController() = default;
    virtual ~PopupController() = default;
    PopupController(const PopupController&) = delete;
    PopupController& operator=(const PopupController&) = delete;

    // Replaces an earlier factory of the same type.
    template <typename T>
    void RegisterFactory(Factory<T> factory) {
        factories_.insert_or_assign(std::type_index(typeid(T)), [factory = std::move(factory)] {
            return std::static_pointer_cast<void>(factory());
        });
    }

    // A new controller of the popup type T; none, logged, when no factory makes T.
    template <typename T>
    std::shared_ptr<T> CreateController() {
        const auto found = factories_.find(std::type_index(typeid(T)));
        if (found == factories_.end()) {
            platform::log::Logger::Error("Popups> No controller factory for {}; the popup is not shown",
                                         platform::engine::TypeNameOf(typeid(T)));
            return nullptr;
        }
        return std::static_pointer_cast<T>(found->second());
    }

private:
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> factories_;
};

}  // namespace tobrins::ui::popup
