#pragma once

#include <cstdint>

namespace tobrins::userdata {

// Reads and stamps the layout version inside stored data of one form.
template <typename T>
class IUpdateVersions {
public:
    virtual ~IUpdateVersions() = default;

    virtual std::int32_t GetVersion(const T& data) const = 0;
    virtual void SetVersion(T& data, std::int32_t version) const = 0;
};

}  // namespace tobrins::userdata
