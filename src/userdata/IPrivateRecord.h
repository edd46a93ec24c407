#pragma once

namespace tobrins::userdata {

// A saved record whose file holds the player's credentials. The saver keeps such a file readable
// by the user only (PrivateFiles::RestrictToOwner after every write of it).
class IPrivateRecord {
public:
    virtual ~IPrivateRecord() = default;

protected:
    IPrivateRecord() = default;
    IPrivateRecord(const IPrivateRecord&) = default;
    IPrivateRecord(IPrivateRecord&&) = default;
    IPrivateRecord& operator=(const IPrivateRecord&) = default;
    IPrivateRecord& operator=(IPrivateRecord&&) = default;
};

}  // namespace tobrins::userdata
