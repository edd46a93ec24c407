#pragma once

#include <string_view>

#include "common/MiniGameType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"

namespace tobrins::minigames {

class IMiniGameVisualiser;

// The contract between the mini-game host and the game of the current mode.
class IMiniGame {
public:
    virtual ~IMiniGame() = default;

    // Locale key of the game's name.
    virtual std::string_view NameToken() const = 0;
    // Jettons one play costs.
    virtual platform::numeric::BigInteger Cost() const = 0;
    virtual common::MiniGameType Type() const = 0;
    // Empty until SetVisualiser.
    virtual IMiniGameVisualiser* Visualiser() const = 0;
    // True while the game wants the window's input blocked (its own animations run).
    virtual platform::reactive::ReadOnlyReactiveProperty<bool> NeedsInputBlock() const = 0;
    // The host or the jettons section blocks or frees the game's input.
    virtual void SetIsInputBlocked(bool value) = 0;
    virtual bool IsDisposed() const = 0;
    virtual void SetIsDisposed(bool value) = 0;

    // A fresh game state; completes once it is saved.
    virtual platform::task::Task<> New() = 0;
    // The state from the record's JsonData. Throws when the text cannot be read as a game state.
    virtual platform::task::Task<> Load() = 0;
    // The state into the record's JsonData and MiniGameType, and a forced save.
    virtual platform::task::Task<> Save() = 0;
    // Destroys the drawn game and stops its running view work.
    virtual platform::task::Task<> Clear() = 0;
    // Draws the game; completes when it is drawn (after its appearing).
    virtual platform::task::Task<> Visualise(IMiniGameVisualiser& visualiser) = 0;
    // The instantiated visualiser, handed over before drawing. The game keeps a pointer: the
    // visualiser must outlive its use (Clear ends it).
    virtual void SetVisualiser(IMiniGameVisualiser& visualiser) = 0;
    virtual void Dispose() = 0;

protected:
    IMiniGame() = default;
    IMiniGame(const IMiniGame&) = default;
    IMiniGame& operator=(const IMiniGame&) = default;
};

}  // namespace tobrins::minigames
