#include "ui/common/ModeControllerFactory.h"

#include "common/CurrentEvent.h"

namespace tobrins::ui::common {

ModeControllerFactory::ModeControllerFactory(std::string context, EventTableUse use, ModeReader isMainMode)
    : use_(use),
      isMainMode_(isMainMode ? std::move(isMainMode) : ModeReader([] { return tobrins::common::CurrentEvent::IsMainMode(); })),
      main_(context),
      event_(context) {}

std::shared_ptr<void> ModeControllerFactory::Construct(const std::type_info& type) const {
    if (isMainMode_()) {
        return main_.Construct(type);
    }
    if (use_ == EventTableUse::Always || event_.Contains(type)) {
        return event_.Construct(type);
    }
    return main_.Construct(type);
}

}  // namespace tobrins::ui::common
