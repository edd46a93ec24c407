/*
 * Construction raises a thread-local flag and destruction restores its previous value, so ending
 * an inner scope leaves the outer one active.
 */
#include "platform/json/UnreadMemberWarnings.h"

namespace tobrins::platform::json {
namespace {

thread_local bool active = false;

}  // namespace

UnreadMemberWarnings::UnreadMemberWarnings() : outer_(active) {
    active = true;
}

UnreadMemberWarnings::~UnreadMemberWarnings() {
    active = outer_;
}

bool UnreadMemberWarnings::Active() {
    return active;
}

}  // namespace tobrins::platform::json
