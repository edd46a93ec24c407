#pragma once

namespace tobrins::analytics {

// A back end that reports one kind of ad-revenue record.
template <typename T>
class IAdRevenuePaidListener {
public:
    virtual ~IAdRevenuePaidListener() = default;
    virtual void OnAdRevenuePaid(const T& record) = 0;
};

}  // namespace tobrins::analytics
