#pragma once

#include <utility>

#include "ui/common/ModeControllerFactory.h"

namespace tobrins::ui::window {

// Builds a new window controller of the type a feature asks the window stack for, wired with the
// services of the scene; a live event takes every controller from its own table.
class WindowControllerFactory : public common::ModeControllerFactory {
public:
    explicit WindowControllerFactory(ModeReader isMainMode = {})
        : ModeControllerFactory("tobrins::ui::window::WindowControllerFactory", EventTableUse::Always,
                                std::move(isMainMode)) {}
};

}  // namespace tobrins::ui::window
