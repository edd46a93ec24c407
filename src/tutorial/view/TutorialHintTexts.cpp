/*
 * Takes a hint text from the pool, hangs it under the layer's items and gives it back on Hide. The
 * caller keeps the returned object for that call.
 */
#include "tutorial/view/TutorialHintTexts.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/nodes/activities/ObjectPoolExtensions.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "tutorial/view/TutorialView.h"

namespace tobrins::tutorial {

platform::engine::GameObject* TutorialHintTexts::Show(platform::ui::Vector2 anchoredPosition) {
    TutorialProviderPool::HintTextPoolType* pool = pool_.HintTextPool();
    platform::engine::GameObject* items = view_.ItemsRoot();
    // Both are checked before Get, so a missing items root does not cost the pool a text.
    if (pool == nullptr || items == nullptr) {
        return nullptr;
    }
    platform::engine::GameObject* text = pool->Get();
    if (text == nullptr) {
        return nullptr;
    }
    // The parent comes first because an anchored position is relative to the parent's rectangle.
    text->SetParent(items, false);
    platform::ui::RectTransform::Of(*text).SetAnchoredPosition(anchoredPosition);
    return text;
}

void TutorialHintTexts::Hide(platform::engine::GameObject& text) {
    ObjectPoolExtensions::SafeRelease(pool_.HintTextPool(), text);
}

}  // namespace tobrins::tutorial
