/*
 * Scrolls a scroll view's content until a given child is visible, without pulling the content past
 * the viewport's edges. BringChildIntoView first places the content as if it had no limits, then
 * measures it in viewport space with TransformRectFromTo and takes back any overshoot. The
 * asynchronous form waits a frame and then runs the same code, provided both objects still exist.
 */
#include "ui/common/ScrollViewExtensions.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/world/Camera.h"

namespace tobrins::ui::common {

namespace {

using platform::engine::Vector3;
using platform::world::Bounds;

// The weak pointers are taken by value so they live in the coroutine across the wait. The raw
// pointers may dangle by then and are used only after both objects have been checked.
platform::task::Task<> BringChildIntoViewNextFrame(std::weak_ptr<platform::engine::GameObject> scrollObject,
                                                   platform::ui::ScrollRect* instance,
                                                   std::weak_ptr<platform::engine::GameObject> childObject,
                                                   const platform::ui::RectTransform* child) {
    co_await platform::task::NextFrame();
    const auto scroll = scrollObject.lock();
    const auto target = childObject.lock();
    if (scroll == nullptr || scroll->IsDestroyed() || target == nullptr || target->IsDestroyed()) {
        co_return;
    }
    ScrollViewExtensions::BringChildIntoView(*instance, child);
}

}  // namespace

// Maps the world corners into the target's space and takes the size from their differences. Corner
// 0 is the bottom left, 1 the top left and 2 the top right, so this describes the rectangle
// exactly only when neither is rotated against the other.
platform::ui::Rect ScrollViewExtensions::TransformRectFromTo(const platform::ui::RectTransform* from,
                                                             const platform::ui::RectTransform* to) {
    if (from == nullptr || to == nullptr) {
        return {};
    }
    const std::array<platform::ui::Vector2, 4> corners = from->WorldCorners();
    const platform::engine::Transform& target = to->Owner().GetTransform();
    std::array<Vector3, 4> local{};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        local[index] = target.InverseTransformPoint(Vector3{corners[index].x, corners[index].y, 0.0f});
    }
    return platform::ui::Rect{local[0].x, local[0].y, local[2].x - local[1].x, local[1].y - local[0].y};
}

void ScrollViewExtensions::BringChildIntoView(platform::ui::ScrollRect& instance,
                                              const platform::ui::RectTransform* child) {
    platform::ui::RectTransform* content = instance.Content();
    if (child == nullptr || content == nullptr) {
        return;
    }
    platform::ui::RectTransform& viewport = instance.Viewport();
    // Sizes and positions must be current before they are read below; a pending layout would give
    // stale numbers.
    platform::ui::LayoutRebuilder::ForceRebuild(*content);
    platform::ui::LayoutRebuilder::ForceRebuild(viewport);

    platform::engine::Transform& contentTransform = content->Owner().GetTransform();
    const platform::engine::Transform& viewportTransform = viewport.Owner().GetTransform();
    const platform::engine::Transform& childTransform = child->Owner().GetTransform();
    // Moves the content opposite to the child's offset. With the viewport at 0, a scale of 1 and a
    // child at y -500, the content goes to y 500. The child's position counts from its own parent,
    // so this fits a direct child of the content.
    Vector3 position{-(viewportTransform.localPosition.x * viewportTransform.localScale.x +
                       childTransform.localPosition.x * contentTransform.localScale.x),
                     -(viewportTransform.localPosition.y * viewportTransform.localScale.y +
                       childTransform.localPosition.y * contentTransform.localScale.y),
                     0.0f};
    // Written before measuring, because the rectangle below is derived from the content's current
    // transform.
    contentTransform.localPosition = position;

    const platform::ui::Rect r = TransformRectFromTo(content, &viewport);
    const platform::ui::Rect v = viewport.LocalRect();
    // A content that covers the viewport leaves no gap at either edge; one smaller than the
    // viewport lies against its left and bottom edges.
    const auto correction = [](float start, float end, float viewStart, float viewEnd) {
        if (end - start <= viewEnd - viewStart) {
            return start - viewStart;
        }
        // A gap at the low edge: content from 20 to 320 in a view from 0 to 100 gives 20, and
        // subtracting that moves it to 0 to 300.
        if (start - viewStart > 0.0f) {
            return start - viewStart;
        }
        // A gap at the high edge: content from -250 to 50 in the same view gives -50, and
        // subtracting that moves it to -200 to 100.
        if (end - viewEnd < 0.0f) {
            return end - viewEnd;
        }
        return 0.0f;
    };
    position.x -= correction(r.x, r.XMax(), v.x, v.XMax());
    position.y -= correction(r.y, r.YMax(), v.y, v.YMax());
    position.z = 0.0f;
    contentTransform.localPosition = position;
    platform::ui::LayoutRebuilder::ForceRebuild(*content);
}

void ScrollViewExtensions::BringChildIntoViewAsync(platform::ui::ScrollRect& instance,
                                                   const platform::ui::RectTransform* child) {
    if (child == nullptr) {
        return;
    }
    // Runs detached, so the caller gets no completion signal; the weak references let either
    // object be destroyed during the wait.
    BringChildIntoViewNextFrame(instance.Owner().Weak(), &instance, child->Owner().Weak(), child).Forget();
}

}  // namespace tobrins::ui::common
