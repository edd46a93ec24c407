/*
 * A thread-local flag holds the current state: construction sets it, destruction puts back the
 * value saved before, and Refuse throws only while it is set.
 */
#include "platform/json/StrictReading.h"

#include "platform/json/JsonError.h"

namespace tobrins::platform::json {
namespace {

thread_local bool strictReadingActive = false;

}  // namespace

StrictReading::StrictReading() : outer_(strictReadingActive) {
    strictReadingActive = true;
}

StrictReading::~StrictReading() {
    strictReadingActive = outer_;
}

bool StrictReading::Active() {
    return strictReadingActive;
}

void StrictReading::Refuse(const std::string& problem) {
    if (strictReadingActive) {
        throw JsonError(problem);
    }
}

}  // namespace tobrins::platform::json
