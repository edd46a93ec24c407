#pragma once

#include <cstdint>

namespace tobrins::userdata {

// A record whose saved text carries the version of its layout under "Version", after its other
// members, so a later layout can tell old files apart. Register it as a read-only property:
//
//     .Property("Version", [](const Record& record) { return record.Version(); })
class IMigratable {
public:
    virtual ~IMigratable() = default;

    virtual std::int32_t Version() const = 0;

protected:
    IMigratable() = default;
    IMigratable(const IMigratable&) = default;
    IMigratable(IMigratable&&) = default;
    IMigratable& operator=(const IMigratable&) = default;
    IMigratable& operator=(IMigratable&&) = default;
};

}  // namespace tobrins::userdata
