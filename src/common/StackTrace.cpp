/*
 * Turns the current call stack into text, one symbol per line, reading at most 48 frames.
 */
#include "common/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace tobrins::common {

std::string CurrentStackTrace() {
    constexpr int MaxFrames = 48;
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    // backtrace_symbols allocates the array and its strings as one block, so a single free
    // releases both.
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) {
        return {};
    }
    std::string trace;
    // Frame 0 is this function itself.
    for (int index = 1; index < count; ++index) {
        trace += symbols.get()[index];
        trace += '\n';
    }
    return trace;
}

}  // namespace tobrins::common
