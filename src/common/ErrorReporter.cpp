/*
 * Keeps the installed reporter as one process-wide pointer, which it does not own.
 */
#include "common/ErrorReporter.h"

namespace tobrins::common {
namespace {

ErrorReporter* current = nullptr;

}  // namespace

ErrorReporter* ErrorReporter::Current() {
    return current;
}

void ErrorReporter::SetCurrent(ErrorReporter* reporter) {
    current = reporter;
}

}  // namespace tobrins::common
