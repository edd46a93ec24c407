#pragma once

#include <string>

#include "platform/json/OrderedMap.h"

namespace tobrins::userdata {

// The player's AB tests as the analytics user profile reports them: test id to group name.
class IAbTestDataSource {
public:
    virtual ~IAbTestDataSource() = default;

    virtual platform::json::OrderedMap<std::string, std::string> GetAbTestData() const = 0;

protected:
    IAbTestDataSource() = default;
    IAbTestDataSource(const IAbTestDataSource&) = default;
    IAbTestDataSource& operator=(const IAbTestDataSource&) = default;
};

}  // namespace tobrins::userdata
