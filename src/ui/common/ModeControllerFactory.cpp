/*
 * Chooses between the main and the event table anew for each request; Construct and Holds share
 * that choice, so they agree while the mode stays the same.
 */
#include "ui/common/ModeControllerFactory.h"

#include "common/CurrentEvent.h"

namespace tobrins::ui::common {

ModeControllerFactory::ModeControllerFactory(std::string context, EventTableUse use, ModeReader isMainMode)
    : use_(use),
      isMainMode_(isMainMode ? std::move(isMainMode)
                             : ModeReader([] { return tobrins::common::CurrentEvent::IsMainMode(); })),
      main_(context),
      event_(context) {}

const ControllerFactoryTable& ModeControllerFactory::TableFor(const std::type_info& type) const {
    if (isMainMode_()) {
        return main_;
    }
    // For a type only the main table holds, Always still picks the event table, which cannot build
    // it, while ForItsTypes falls back to the main one.
    return use_ == EventTableUse::Always || event_.Contains(type) ? event_ : main_;
}

std::shared_ptr<void> ModeControllerFactory::Construct(const std::type_info& type) const {
    return TableFor(type).Construct(type);
}

bool ModeControllerFactory::Holds(const std::type_info& type) const {
    return TableFor(type).Contains(type);
}

}  // namespace tobrins::ui::common
