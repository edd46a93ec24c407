/*
 * Builds the one shared lifecycle on the first call to Current.
 */
#include "startup/ApplicationLifecycle.h"

namespace tobrins::startup {

ApplicationLifecycle& ApplicationLifecycle::Current() {
    static ApplicationLifecycle lifecycle;
    return lifecycle;
}

}  // namespace tobrins::startup
