#pragma once

#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/activities/HeldView.h"
#include "tutorial/nodes/activities/TutorialHandPlacement.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/TutorialProviderPool.h"

namespace tobrins::tutorial {

// What every hand activity shares: at start it takes a hand from the pool (giving back one it
// still holds), hangs it first in its layer and lets the kind start and place it; every frame
// the kind places it again; at the end the hand stops and goes back to the pool, or is destroyed
// once the scene's pools are gone.
template <typename T>
class TutorialHandActivity : public TutorialActivity<T> {
public:
    void Initialize() override {
        TutorialHand* hand = hand_.Take(pool_.HandPool(), pool_.HandPool());
        if (hand == nullptr) {
            return;
        }
        TutorialHandPlacement::AttachFirst(hand->Owner(),
                                           TutorialHandPlacement::HandLayer(layers_, BehindHud()));
        Start(*hand);
    }

    void Tick() override {
        if (TutorialHand* hand = hand_.Get()) {
            Follow(*hand);
        }
    }

    void Dispose() override {
        if (TutorialHand* hand = hand_.Get()) {
            hand->StopAnimation();
        }
        hand_.GiveBack(pool_.HandPool());
        Forget();
    }

    TutorialHand* Hand() const { return hand_.Get(); }

protected:
    TutorialHandActivity(std::shared_ptr<const T> data, TutorialUiLayers layers, TutorialProviderPool& pool)
        : TutorialActivity<T>(std::move(data)), layers_(layers), pool_(pool) {}

    virtual bool BehindHud() const = 0;
    // Starts the hand's animation and places it.
    virtual void Start(TutorialHand& hand) = 0;
    virtual void Follow(TutorialHand& hand) = 0;
    // Lets go of what a run remembered besides the hand.
    virtual void Forget() {}

    const TutorialUiLayers& Layers() const { return layers_; }

private:
    TutorialUiLayers layers_;
    TutorialProviderPool& pool_;
    HeldView<TutorialHand> hand_;
};

}  // namespace tobrins::tutorial
