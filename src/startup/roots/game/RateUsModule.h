#pragma once

#include <memory>

namespace tobrins::meta::rateus {
class RateUsService;
}

namespace tobrins::startup {

class GameContext;

// The rate-us prompt over the game scene's popups and records: the desktop's store side opens the
// application config's store page, the feedback goes to the help desk or the game's own form.
class RateUsModule final {
public:
    static std::unique_ptr<meta::rateus::RateUsService> Build(GameContext& ctx);
};

}  // namespace tobrins::startup
