#pragma once

#include <string>

namespace tobrins::platform::json {

// While it lives, every read of a document on this thread, converters' own reads inside it
// included, ends with JsonError at the first value of the wrong type, where it would otherwise
// warn and keep the member's value. It is for documents from outside that are applied as a whole
// (a server's answer): one member of another type means the document cannot be trusted, and
// nothing of it may be applied. Scalars are then taken only in their own JSON kind: no number as
// text, no text as a number, no 0 or 1 as a bool (a whole number written as a real is still a
// number, a big integer may still come as text, an enumeration as its number or its name).
// Members that no member of the class reads stay as they are: another build's extra members are
// normal. Scopes nest.
class StrictReading {
public:
    StrictReading();
    ~StrictReading();
    StrictReading(const StrictReading&) = delete;
    StrictReading& operator=(const StrictReading&) = delete;

    // Whether a scope is alive on this thread.
    static bool Active();

    // For a converter that walks a value itself and meets one of the wrong type: while a scope
    // lives, ends the read with JsonError (the reader adds the path); otherwise returns, and the
    // converter goes on as it does for tolerant reads.
    static void Refuse(const std::string& problem);

private:
    bool outer_;
};

}  // namespace tobrins::platform::json
