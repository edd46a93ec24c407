#pragma once

namespace tobrins::platform::json {

enum class Formatting {
    Compact,   // no whitespace at all: the form of saved files
    Indented,  // two spaces per level, one member per line: for logs and people
};

// How objects are written and read. The same settings must be used both ways.
struct JsonSettings {
    Formatting formatting = Formatting::Compact;
    // Type-tagged documents: every object starts with "$type" (its registered tag), every list
    // and set is {"$type": ..., "$values": [...]}, every map starts with "$type". On reading,
    // a pointer's "$type" may only name a type from its declared class's list of derived types.
    bool typeTags = false;
    // Leaves out object members and map entries whose value is null (at every depth);
    // otherwise they are written as null.
    bool omitNulls = false;
};

}  // namespace tobrins::platform::json
