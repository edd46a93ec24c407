#pragma once

#include <cstdint>

namespace tobrins::events {

// The player's coolness under the older coolness model, which the older rotation draw reads. How
// it is reckoned (magic points, watched ads, no-ads) belongs to the live events; until they set it
// the coolness is 0.
class OldCoolnessService {
public:
    OldCoolnessService() = default;
    virtual ~OldCoolnessService() = default;
    OldCoolnessService(const OldCoolnessService&) = delete;
    OldCoolnessService& operator=(const OldCoolnessService&) = delete;

    virtual std::int32_t Coolness() const { return coolness_; }

protected:
    void SetCoolness(std::int32_t coolness) { coolness_ = coolness; }

private:
    std::int32_t coolness_ = 0;
};

}  // namespace tobrins::events
