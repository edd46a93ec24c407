#pragma once

#include "platform/log/Logger.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::rewards {

// Pays resources out to the player, with their sounds, redraws and per-source books.
//
// Declared here with what the shaft level-ups pay; the other payouts, and the books per source,
// come with the rewards.
class ResourceGiver {
public:
    // resources: the mode's resource record.
    explicit ResourceGiver(userdata::IUserDataProxy<userdata::ResourceData>& resources)
        : resources_(&resources) {}
    virtual ~ResourceGiver() = default;

    // Adds the amount to the mode's elixirs with redraw (with the receive sound when IsWithSound)
    // and to the cumulative elixirs without redraw.
    virtual void GiveElixir(const userdata::ResourceGiverData& data) {
        if (resources_ == nullptr) {
            platform::log::Logger::Error(
                "Rewards> no elixir payout is wired; {} elixirs from \"{}\" are not given",
                data.Amount.ToString(), data.Source);
            return;
        }
        resources_->ReadWrite().Elixirs.IncrementWithRedraw(data.Amount, data.IsWithSound);
        resources_->ReadWrite().ElixirsCummulative.IncrementWithoutRedraw(data.Amount);
    }
    // Adds the amount to the player's gems and reports it to analytics under its Source. Until the
    // rewards implement it, a payout is logged as an error so the missing wiring shows.
    virtual void GiveHard(const userdata::ResourceGiverData& data) {
        platform::log::Logger::Error("Rewards> no gem payout is wired; {} gems from \"{}\" are not given",
                                     data.Amount.ToString(), data.Source);
    }

protected:
    ResourceGiver() = default;
    ResourceGiver(const ResourceGiver&) = default;
    ResourceGiver& operator=(const ResourceGiver&) = default;

private:
    userdata::IUserDataProxy<userdata::ResourceData>* resources_ = nullptr;
};

}  // namespace tobrins::meta::rewards
