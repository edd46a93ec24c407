#pragma once

#include <utility>

#include "ui/common/ModeControllerFactory.h"

namespace tobrins::ui::popup {

// Builds a new popup controller of the type a feature asks the popup manager for, wired with the
// services of the scene. The main table serves the main game and nearly every request during a
// live event; the event table gives an event its own variant of a type (the offline-income
// popup).
class PopupControllerFactory : public common::ModeControllerFactory {
public:
    explicit PopupControllerFactory(ModeReader isMainMode = {})
        : ModeControllerFactory("tobrins::ui::popup::PopupControllerFactory", EventTableUse::ForItsTypes,
                                std::move(isMainMode)) {}
};

}  // namespace tobrins::ui::popup
