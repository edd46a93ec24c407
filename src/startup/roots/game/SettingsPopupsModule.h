#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::shop {
class IAPRestoreService;
}  // namespace tobrins::shop

namespace tobrins::startup {

class GameContext;

// The settings popup with its language and invitation popups, and the restore of purchases.
class SettingsPopupsModule final {
public:
    explicit SettingsPopupsModule(GameContext& ctx);
    ~SettingsPopupsModule();
    SettingsPopupsModule(const SettingsPopupsModule&) = delete;
    SettingsPopupsModule& operator=(const SettingsPopupsModule&) = delete;

    void BindSettingsPopups();

private:
    friend class GameContext;

    GameContext& ctx_;

    // The settings popup's restore of bought purchases; its popup is this scene's.
    std::unique_ptr<shop::IAPRestoreService> iapRestoreService_;
};

}  // namespace tobrins::startup
