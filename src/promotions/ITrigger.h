#pragma once

namespace tobrins::promotions {

// Answers whether the facts of one game moment satisfy a promotion config. Consumers compare the
// config's trigger type with the pair's type first, so a trigger is only ever asked about configs
// of its own type.
template <typename TConfig>
class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual bool IsTriggered(const TConfig& config) const = 0;

protected:
    ITrigger() = default;
    ITrigger(const ITrigger&) = default;
    ITrigger& operator=(const ITrigger&) = default;
};

}  // namespace tobrins::promotions
