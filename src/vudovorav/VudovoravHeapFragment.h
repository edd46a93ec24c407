#pragma once

#include <memory>

#include "vudovorav/VudovoravLevelFragment.h"

namespace tobrins::vudovorav {

class VudovoravResourcesSpawner;

// A heap of resources lying free on the track.
class VudovoravHeapFragment : public VudovoravLevelFragment {
public:
    VudovoravHeapFragment() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravHeapFragment(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetSpawner(VudovoravResourcesSpawner& spawner) { spawner_ = &spawner; }
    // Fails (std::invalid_argument) when the fragment has none.
    VudovoravResourcesSpawner& Spawner() const;

protected:
    VudovoravHeapFragment(const VudovoravHeapFragment& other)
        : VudovoravLevelFragment(other), spawner_(other.spawner_) {}

private:
    VudovoravResourcesSpawner* spawner_ = nullptr;
};

}  // namespace tobrins::vudovorav
