#pragma once

#include <string>

namespace tobrins::field::view {

// An overlay that shows the amount of a resource on the field.
class IResourceAmountTextUiProvider {
public:
    virtual ~IResourceAmountTextUiProvider() = default;
    virtual void SetResourceAmount(const std::string& readableAmount) = 0;

protected:
    IResourceAmountTextUiProvider() = default;
    IResourceAmountTextUiProvider(const IResourceAmountTextUiProvider&) = default;
    IResourceAmountTextUiProvider& operator=(const IResourceAmountTextUiProvider&) = default;
};

}  // namespace tobrins::field::view
