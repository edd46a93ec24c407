#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "config/VudovoravGlobalConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "vudovorav/VudovoravResourceItem.h"

namespace tobrins::platform::physics {
class Body;
struct ContactEvent;
}  // namespace tobrins::platform::physics

namespace tobrins::vudovorav {

// The magnet booster's effect: while its time lasts, the free items within its reach are drawn onto
// a ring around the vudovorav, at most fifty at once. The reach is a sensor shape of the
// vudovorav's body; what it catches is kept whether the boost runs or not. The time counts down
// physics step by physics step.
class VudovoravMagnetBoost : public platform::engine::Behaviour {
public:
    static constexpr std::size_t Room = 128;

    VudovoravMagnetBoost();
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravMagnetBoost(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The vudovorav's body, the index of its reach's circle shape and that circle's radius in the
    // body's own units; before the object wakes.
    void SetReach(platform::physics::Body& body, int sensorShape, float radius);
    // The pull's force is at least 1.
    void SetConfig(const config::VudovoravGlobalConfig& global);

    void Boost(float seconds);

    float Remaining() const { return remaining_; }
    float Reach() const { return reach_; }
    std::size_t CaughtCount() const { return caught_.size(); }
    std::size_t MagnetizedCount() const { return magnetized_.size(); }
    bool IsMagnetized(const VudovoravResourceItem& item) const;

    // One physics step of `stepSeconds`; the world runs it before each step.
    void Step(float stepSeconds);

protected:
    VudovoravMagnetBoost(const VudovoravMagnetBoost& other);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(const platform::physics::ContactEvent& contact);
    void OnExit(const platform::physics::ContactEvent& contact);

    platform::physics::Body* body_ = nullptr;
    int sensorShape_ = -1;
    float radius_ = 1.0f;
    float force_ = 1.0f;
    float reach_ = 1.0f;
    float remaining_ = 0.0f;
    std::unordered_map<const void*, ResourceItemRef> caught_;
    std::unordered_map<const void*, ResourceItemRef> magnetized_;
    std::vector<const void*> dropped_;
    std::vector<platform::reactive::Disposable> subscriptions_;
};

}  // namespace tobrins::vudovorav
