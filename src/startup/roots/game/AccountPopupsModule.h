#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::startup {

class GameContext;

// The account popups: sign-in, choice of progress, and the removal request and cancel.
class AccountPopupsModule final {
public:
    explicit AccountPopupsModule(GameContext& ctx);
    ~AccountPopupsModule();
    AccountPopupsModule(const AccountPopupsModule&) = delete;
    AccountPopupsModule& operator=(const AccountPopupsModule&) = delete;

    void BindAccountPopups();

private:
    friend class GameContext;

    GameContext& ctx_;
};

}  // namespace tobrins::startup
