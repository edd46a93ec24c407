/*
 * Puts the marker at its start position at once and returns a half-second tween to its end
 * position, or an empty tween when no rectangle is set.
 */
#include "ui/common/ConesCurrentLevelTween.h"

#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::common {

namespace tween = platform::engine::tween;

tween::Tween ConesCurrentLevelTween::Play() {
    if (Rect == nullptr) {
        return {};
    }
    platform::ui::RectTransform* rect = Rect;
    rect->SetAnchoredPosition(StartPosition);
    // The tween may still tick after the marker's object is destroyed. The captured rect is a
    // plain pointer, so the setter asks this weak handle before it touches it.
    const std::weak_ptr<platform::engine::GameObject> object = rect->Owner().Weak();
    tween::TweenTarget<platform::engine::Vector3> target{
        [rect] {
            const platform::ui::Vector2 position = rect->AnchoredPosition();
            return platform::engine::Vector3{position.x, position.y, 0.0f};
        },
        [rect, object](const platform::engine::Vector3& position) {
            if (const auto alive = object.lock(); alive != nullptr && !alive->IsDestroyed()) {
                rect->SetAnchoredPosition({position.x, position.y});
            }
        }};
    // OutBack runs a little past the end position and then settles back on it.
    return tween::Tweens::To(std::move(target), platform::engine::Vector3{EndPosition.x, EndPosition.y, 0.0f},
                             Duration)
        .SetEase(tween::Ease::OutBack);
}

}  // namespace tobrins::ui::common
