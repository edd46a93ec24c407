#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "startup/roots/project/GlobalService.h"

namespace tobrins::events {
class RealRatingService;
}  // namespace tobrins::events
namespace tobrins::server {
class IKeysAndCrownsStartSource;
}  // namespace tobrins::server

namespace tobrins::startup {

class ProjectContext;

// The live event's rating client.
class RatingModule final {
public:
    explicit RatingModule(ProjectContext& ctx);
    ~RatingModule();
    RatingModule(const RatingModule&) = delete;
    RatingModule& operator=(const RatingModule&) = delete;

    // The live event's rating client, over the transaction sender and the server context.
    void BindRealRating();
    platform::task::Task<> InitializeRealRating();

    events::RealRatingService& RealRatingService() const {
        return GlobalService(realRatingService_, "RealRatingService");
    }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    // It sends through the game-server client and the transaction sender, so it goes before them.
    std::unique_ptr<server::IKeysAndCrownsStartSource> ratingStartSource_;
    std::unique_ptr<events::RealRatingService> realRatingService_;
};

}  // namespace tobrins::startup
