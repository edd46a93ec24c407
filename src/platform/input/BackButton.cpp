/*
 * Holds the process-wide back button, created at the first Current() call.
 */
#include "platform/input/BackButton.h"

namespace tobrins::platform::input {

BackButton& BackButton::Current() {
    static BackButton button;
    return button;
}

}  // namespace tobrins::platform::input
