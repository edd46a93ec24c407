#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::vudovorav {

// The root of one fragment of the track: a decoration or an object fragment.
class VudovoravLevelFragment : public platform::engine::Behaviour {
public:
    VudovoravLevelFragment() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravLevelFragment(*this));
    }

protected:
    VudovoravLevelFragment(const VudovoravLevelFragment& other) : Behaviour(other) {}
};

}  // namespace tobrins::vudovorav
