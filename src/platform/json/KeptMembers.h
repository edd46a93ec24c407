#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tobrins::platform::json {

// On a type (TypeAttribute(...)): members its documents hold on purpose although none of the
// type's members reads them (an author's note, an editor's data), so that the warnings about
// unread members (see UnreadMemberWarnings) pass over them. Derived types inherit it.
struct KeptMembers {
    // Matched as member keys are: exactly, failing that ignoring letter case.
    std::vector<std::string> keys;
    // Every key is kept: for a type whose documents carry extras of their own choosing.
    bool anyKey = false;

    static KeptMembers Keys(std::vector<std::string> keys) { return KeptMembers{std::move(keys), false}; }
    static KeptMembers AnyKey() { return KeptMembers{{}, true}; }
};

}  // namespace tobrins::platform::json
