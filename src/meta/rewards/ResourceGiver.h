#pragma once

#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesGiverData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::rewards {

// Pays resources out to the player, with their sounds, redraws and per-source books.
//
// Declared here with what the shaft level-ups and the field's drops pay; the other payouts, and the
// books per source, come with the rewards.
class ResourceGiver {
public:
    // resources: the mode's resource record.
    explicit ResourceGiver(userdata::IUserDataProxy<userdata::ResourceData>& resources)
        : resources_(&resources) {}
    // cones: the mode's cones record.
    ResourceGiver(userdata::IUserDataProxy<userdata::ResourceData>& resources,
                  userdata::IUserDataProxy<userdata::ConeResource>& cones)
        : resources_(&resources), cones_(&cones) {}
    virtual ~ResourceGiver() = default;

    // Each amount of cones added at once (not those set aside).
    platform::reactive::Observable<platform::numeric::BigInteger> ConesGivenStream() const {
        return conesGiven_;
    }

    // Adds the amount to the mode's coins with redraw (with the receive sound when IsWithSound).
    virtual void GiveSoft(const userdata::ResourceGiverData& data) {
        if (resources_ == nullptr) {
            platform::log::Logger::Error(
                "Rewards> no coin payout is wired; {} coins from \"{}\" are not given",
                data.Amount.ToString(), data.Source);
            return;
        }
        resources_->ReadWrite().Soft.IncrementWithRedraw(data.Amount, data.IsWithSound);
    }
    // Sets the cones aside while the reward line asks for it (they show on its next line), else adds
    // them with redraw and announces them; the record is saved either way.
    virtual void GiveCones(const userdata::ConesGiverData& data) {
        if (cones_ == nullptr) {
            platform::log::Logger::Error(
                "Rewards> no cones payout is wired; {} cones from \"{}\" are not given",
                data.Amount.ToString(), data.Source);
            return;
        }
        if (data.IsCache) {
            cones_->ReadWrite().Cached = data.Amount;
            cones_->RequestSave();
            return;
        }
        cones_->ReadWrite().IncrementWithRedraw(data.Amount, true);
        cones_->RequestSave();
        conesGiven_.OnNext(data.Amount);
    }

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
    userdata::IUserDataProxy<userdata::ConeResource>* cones_ = nullptr;
    platform::reactive::Subject<platform::numeric::BigInteger> conesGiven_;
};

}  // namespace tobrins::meta::rewards
