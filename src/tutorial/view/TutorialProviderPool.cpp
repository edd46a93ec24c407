/*
 * Turns the provider's four view templates into object pools, one for each kind of view.
 * Initialize has to run before a pool is asked for, since the getters hand out null until then. A
 * pool makes a view from its template under the shared root when it needs a new one.
 */
#include "tutorial/view/TutorialProviderPool.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"

namespace tobrins::tutorial {
namespace {

// `capacity` is only the starting size; MaxIdleViews is the upper bound handed to the pool. The
// collection check is what makes the pool refuse a view returned twice.
platform::engine::ObjectPoolSettings Settings(std::string name, std::size_t capacity) {
    platform::engine::ObjectPoolSettings settings;
    settings.name = std::move(name);
    settings.collectionCheck = true;
    settings.defaultCapacity = capacity;
    settings.maxSize = TutorialProviderPool::MaxIdleViews;
    return settings;
}

// Builds a pool whose create callback instantiates the template. The callback holds its own copy
// of the template but only a reference to the root, so the root must live as long as the pool can
// create.
template <typename T>
std::unique_ptr<platform::engine::GameObjectPool<T>> MakePool(const platform::engine::ViewTemplate& view,
                                                              platform::engine::GameObject& root,
                                                              std::string name, std::size_t capacity) {
    typename platform::engine::GameObjectPool<T>::Callbacks callbacks;
    callbacks.create = [view, &root]() -> T* {
        // For a plain GameObject the instance itself is the pooled item; for other types the pool
        // holds the T of the new instance. The test is made at compile time, so each pool contains
        // just its own branch.
        if constexpr (std::is_same_v<T, platform::engine::GameObject>) {
            return view.Instantiate(root);
        } else {
            return view.template InstantiateAs<T>(root);
        }
    };
    return std::make_unique<platform::engine::GameObjectPool<T>>(std::move(callbacks),
                                                                 Settings(std::move(name), capacity));
}

}  // namespace

TutorialProviderPool::TutorialProviderPool(TutorialProvider provider, platform::engine::GameObject& root)
    : provider_(std::move(provider)), root_(root) {}

// Defined here, where TutorialHand and TutorialBubble are complete; the header only declares them,
// and destroying the pools needs the full types.
TutorialProviderPool::~TutorialProviderPool() = default;

void TutorialProviderPool::Initialize() {
    handPool_ = MakePool<TutorialHand>(provider_.Hand(), root_, "Tutorial hands", 2);
    bubblePool_ = MakePool<TutorialBubble>(provider_.Bubble(), root_, "Tutorial bubbles", 1);
    bubblePool2_ = MakePool<TutorialBubble>(provider_.Bubble2(), root_, "Tutorial second bubbles", 1);
    hintTextPool_ =
        MakePool<platform::engine::GameObject>(provider_.HintText(), root_, "Tutorial hint texts", 1);
}

void TutorialProviderPool::Dispose() {
    // The null tests let Dispose run before Initialize or a second time. Clear comes before reset
    // because it needs the pool to reach its idle views.
    if (handPool_ != nullptr) {
        handPool_->Clear();
        handPool_.reset();
    }
    if (bubblePool_ != nullptr) {
        bubblePool_->Clear();
        bubblePool_.reset();
    }
}

TutorialProviderPool::BubblePoolType* TutorialProviderPool::Get(TutorialSpeaker speaker) const {
    return speaker == TutorialSpeaker::Selma ? bubblePool2_.get() : bubblePool_.get();
}

}  // namespace tobrins::tutorial
