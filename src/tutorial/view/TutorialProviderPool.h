#pragma once

#include <memory>

#include "platform/engine/GameObjectPool.h"
#include "tutorial/view/TutorialProvider.h"
#include "tutorial/view/TutorialSpeaker.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

class TutorialBubble;
class TutorialHand;

// The pools of the tutorial's hands, bubbles and hint texts for one scene. Taking a view
// activates it, giving it back deactivates it; a view is given back once (a second return is
// refused by the pool). New views are made under the given root until their taker moves them.
class TutorialProviderPool {
public:
    using HandPoolType = platform::engine::GameObjectPool<TutorialHand>;
    using BubblePoolType = platform::engine::GameObjectPool<TutorialBubble>;
    using HintTextPoolType = platform::engine::GameObjectPool<platform::engine::GameObject>;

    static constexpr std::size_t MaxIdleViews = 10000;

    // `root` outlives the pool.
    TutorialProviderPool(TutorialProvider provider, platform::engine::GameObject& root);
    ~TutorialProviderPool();
    TutorialProviderPool(const TutorialProviderPool&) = delete;
    TutorialProviderPool& operator=(const TutorialProviderPool&) = delete;

    // Makes the four pools; none exists before.
    void Initialize();
    // Destroys the idle hands and bubbles of the first kind and drops both pools; the second
    // bubbles and the hint texts stay with the scene, which takes them with it.
    void Dispose();

    // Null before Initialize; the hand and first bubble pools also after Dispose.
    HandPoolType* HandPool() const { return handPool_.get(); }
    BubblePoolType* BubblePool() const { return bubblePool_.get(); }
    BubblePoolType* BubblePool2() const { return bubblePool2_.get(); }
    HintTextPoolType* HintTextPool() const { return hintTextPool_.get(); }

    // The bubbles of a speaker: the second kind for Selma, the first for every other one.
    BubblePoolType* Get(TutorialSpeaker speaker) const;

    const TutorialProvider& Provider() const { return provider_; }

private:
    TutorialProvider provider_;
    platform::engine::GameObject& root_;
    std::unique_ptr<HandPoolType> handPool_;
    std::unique_ptr<BubblePoolType> bubblePool_;
    std::unique_ptr<BubblePoolType> bubblePool2_;
    std::unique_ptr<HintTextPoolType> hintTextPool_;
};

}  // namespace tobrins::tutorial
