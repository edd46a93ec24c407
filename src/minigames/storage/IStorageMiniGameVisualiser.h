#pragma once

#include <vector>

#include "common/Int2.h"
#include "minigames/IMiniGameVisualiser.h"
#include "minigames/storage/OpenResult.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::minigames::storage {

class StorageMiniGame;

// The sounds the storage game's tap plays (each restarted: a playing instance stops first).
enum class StorageMiniGameSound {
    JettonsNotEnough,
    JettonsSpent,
    StorageMiniGameTap,
    StorageMiniGameFieldRefresh,
};

// The drawn storage game: the field's element views, the ultimate prize element and window and
// their animations. The game decides and saves; the visualiser only shows. The interface (ui)
// implements it over the visualisation template the host instantiates.
class IStorageMiniGameVisualiser : public IMiniGameVisualiser {
public:
    // Builds the element views of the game's field and plays the appearing wave; completes once
    // shown (the idle loop then runs until ClearField or the visualiser's destruction). The views'
    // clicks call game.OnElementClicked(x, y), the new-field button game.OnNewFieldButtonClicked().
    virtual platform::task::Task<> ShowField(StorageMiniGame& game) = 0;
    // Destroys the element views, unbinds the new-field button and stops the idle loop.
    virtual void ClearField() = 0;
    // The ultimate prize element and every element view from the game's state.
    virtual void Redraw() = 0;
    // Whether the ultimate prize element accepts input. False when the element or its canvas group
    // is missing, so the caller can report it.
    virtual bool HasUltimatePrizeElement() const = 0;
    virtual void SetUltimatePrizeElementInteractable(bool value) = 0;
    virtual void PlaySound(StorageMiniGameSound sound) = 0;

    // Jetton icons from the jettons counter to the element at position.
    virtual platform::task::Task<> SendJettonsToElement(common::Int2 position,
                                                        platform::task::CancellationToken token) = 0;
    // The break-and-reveal of every opened element, with the booster blasts in between, step after
    // step (the results in the order the tap opened them).
    virtual platform::task::Task<> PlayOpenAnimations(const std::vector<OpenResult>& results) = 0;
    virtual platform::task::Task<> ShowUltimatePrizeWindow() = 0;
    // Before a new field: the random prizes of the closed elements, then the disappearing wave.
    virtual platform::task::Task<> PlayFieldEnd() = 0;

protected:
    IStorageMiniGameVisualiser() = default;
    IStorageMiniGameVisualiser(const IStorageMiniGameVisualiser&) = default;
    IStorageMiniGameVisualiser& operator=(const IStorageMiniGameVisualiser&) = default;
};

}  // namespace tobrins::minigames::storage
