#pragma once

namespace tobrins::promotions {

// Keeps the player's active promotions in step with the promotion configs in use.
class IPromotionsRuntimeMigrateService {
public:
    virtual ~IPromotionsRuntimeMigrateService() = default;

    // Removes every active promotion whose config or content no longer exists.
    virtual void SyncConfigs() = 0;
};

}  // namespace tobrins::promotions
