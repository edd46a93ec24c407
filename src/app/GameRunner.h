#pragma once

#include "app/AppOptions.h"

namespace tobrins::app {

// Sets up the platform for a run as the options ask, registers the scenes, loads the boot scene
// and runs the main loop until a limit or a quit request. Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace tobrins::app
