#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "ui/common/ControllerFactoryTable.h"

namespace tobrins::ui::popup::adventure {

// Builds the adventure's popup controllers, a new one per showing, from the constructions the
// adventure mode registers. A type without one is logged and gives none.
class AdventurePopupControllerFactory {
public:
    AdventurePopupControllerFactory() = default;
    AdventurePopupControllerFactory(const AdventurePopupControllerFactory&) = delete;
    AdventurePopupControllerFactory& operator=(const AdventurePopupControllerFactory&) = delete;

    template <typename T>
    void Register(std::function<std::shared_ptr<T>()> build) {
        table_.Register(typeid(T), [build = std::move(build)]() -> std::shared_ptr<void> { return build(); });
    }

    template <typename T>
    std::shared_ptr<T> Construct() const {
        return table_.Construct<T>();
    }

private:
    common::ControllerFactoryTable table_{"tobrins::ui::popup::adventure::AdventurePopupControllerFactory"};
};

}  // namespace tobrins::ui::popup::adventure
