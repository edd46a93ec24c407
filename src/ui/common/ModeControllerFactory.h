#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "ui/common/ControllerFactoryTable.h"

namespace tobrins::ui::common {

// A controller factory with a table for the main game and one for live events, the mode read at
// each request. Each feature registers its construction with the composition root as it lands.
// Nothing is cached: every request builds a new controller.
class ModeControllerFactory {
public:
    template <typename T>
    using Build = std::function<std::shared_ptr<T>()>;
    // Whether the main game runs.
    using ModeReader = std::function<bool()>;

    // Replaces an earlier construction of the same type.
    template <typename T>
    void Register(Build<T> build) {
        main_.Register(typeid(T), Erase(std::move(build)));
    }
    template <typename T>
    void RegisterEvent(Build<T> build) {
        event_.Register(typeid(T), Erase(std::move(build)));
    }

    // A new controller of T; none, logged with the chosen table's types, when it does not build T.
    template <typename T>
    std::shared_ptr<T> Construct() const {
        return std::static_pointer_cast<T>(Construct(typeid(T)));
    }
    std::shared_ptr<void> Construct(const std::type_info& type) const;
    // Whether a request for T now would build one.
    template <typename T>
    bool Holds() const {
        return Holds(typeid(T));
    }
    bool Holds(const std::type_info& type) const;

    const ControllerFactoryTable& MainTable() const { return main_; }
    const ControllerFactoryTable& EventTable() const { return event_; }

protected:
    // How a live event picks its table: its own for every request, or only for the types it holds.
    enum class EventTableUse { Always, ForItsTypes };

    // A default mode reader follows the current event.
    ModeControllerFactory(std::string context, EventTableUse use, ModeReader isMainMode);

private:
    const ControllerFactoryTable& TableFor(const std::type_info& type) const;

    template <typename T>
    static ControllerFactoryTable::Build Erase(Build<T> build) {
        return [build = std::move(build)]() -> std::shared_ptr<void> { return build(); };
    }

    EventTableUse use_;
    ModeReader isMainMode_;
    ControllerFactoryTable main_;
    ControllerFactoryTable event_;
};

}  // namespace tobrins::ui::common
