/*
 * Carries the sign-in state provider into the rating client's start as a record whose copies,
 * equality and hash all rest on the provider's address.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/InitialArguments.h"

namespace tobrins::server {
class IAuthorizationStateProvider;
}

namespace tobrins::events {

// What the rating client reads once it starts: whether the player is signed in at the server.
class RealRatingInitialArguments final : public common::InitialArguments {
public:
    explicit RealRatingInitialArguments(const server::IAuthorizationStateProvider& progressAndAuthManager)
        : progressAndAuthManager_(&progressAndAuthManager) {}

    const server::IAuthorizationStateProvider& ProgressAndAuthManager() const {
        return *progressAndAuthManager_;
    }

    std::unique_ptr<common::InitialArguments> Clone() const override {
        return std::make_unique<RealRatingInitialArguments>(*this);
    }

protected:
    std::string_view RecordName() const override { return "RealRatingInitialArguments"; }
    bool MembersEqual(const common::InitialArguments& other) const override {
        // The cast is unchecked, so other must already be of this class; two records are equal
        // only when they share one provider object.
        return progressAndAuthManager_ ==
               static_cast<const RealRatingInitialArguments&>(other).progressAndAuthManager_;
    }
    void HashMembers(std::size_t& seed) const override {
        CombineHash(seed, std::hash<const void*>{}(progressAndAuthManager_));
    }
    bool PrintMembers(std::string& text) const override {
        // A fixed text: the provider's state is not printed.
        text += "ProgressAndAuthManager = ProgressAndAuthManager";
        return true;
    }

private:
    // Not owned: the provider must outlive this record and its clones.
    const server::IAuthorizationStateProvider* progressAndAuthManager_;
};

}  // namespace tobrins::events
