#pragma once

namespace tobrins::common {

// Whether the game can reach the internet right now, as the latest connection check found it.
class IInternetReachability {
public:
    virtual ~IInternetReachability() = default;
    virtual bool IsInternetReachable() const = 0;
};

}  // namespace tobrins::common
