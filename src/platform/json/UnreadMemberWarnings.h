#pragma once

namespace tobrins::platform::json {

// While it lives, every read of a document on this thread, converters' own reads inside it
// included, logs a warning for each object member that matches no member of the class being
// read: "configs/ShaftsConfig.json:41:7 $.Shafts[2].fillTme (ShaftsConfig.asset): no member of
// ShaftConfig reads this; the value is ignored". It is for documents that people write, where
// such a member is most often a misspelt or stale key; saved records and server answers are read
// without it, since an older or newer build's extra members are normal there. Type tags ("$type")
// and the members a converter reads itself are never unread; a type may keep members on purpose
// with KeptMembers. Scopes nest.
class UnreadMemberWarnings {
public:
    UnreadMemberWarnings();
    ~UnreadMemberWarnings();
    UnreadMemberWarnings(const UnreadMemberWarnings&) = delete;
    UnreadMemberWarnings& operator=(const UnreadMemberWarnings&) = delete;

    // Whether a scope is alive on this thread.
    static bool Active();

private:
    bool outer_;
};

}  // namespace tobrins::platform::json
