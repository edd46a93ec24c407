/*
 * Takes one SDL event at a time and passes it on as a pointer call, a back press, a scroll, a quit
 * request or a lifecycle callback. Positions go through FromWindow, which uses the sizes last
 * given to SetScreen, so a resize has to reach SetScreen before the events that follow it. Two
 * pieces of state last between events: the finger being followed and whether the window counts as
 * minimised. Scrolling bypasses the pointer device and moves the scroll view found by a UI
 * raycast.
 */
#include "platform/backend/EventTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/input/BackButton.h"
#include "platform/input/PointerDevice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiRaycaster.h"

namespace tobrins::platform::backend {
namespace {

constexpr int kPointerId = 0;

std::optional<ui::PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return ui::PointerButton::Left;
        case SDL_BUTTON_RIGHT:
            return ui::PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return ui::PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

// One wheel step in normalised scroll position along an axis: a fixed distance of the content
// that lies beyond the viewport.
float StepAlong(float content, float viewport, float pixelsPerUnit) {
    // The scale turns the hidden length into screen pixels, so the step is a distance on screen
    // and not in local units. Content 1000 and viewport 400 at scale 2 hide 1200 pixels, so a step
    // is 60 / 1200 = 0.05. Content that fits gives 0.
    const float beyond = content - viewport;
    return beyond > 0.0f ? EventTranslator::kWheelStepPixels / (beyond * pixelsPerUnit) : 0.0f;
}

}  // namespace

EventTranslator::EventTranslator(input::PointerDevice& pointer, WindowEvents events)
    : pointer_(pointer), events_(std::move(events)) {}

void EventTranslator::SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // The floor of 1 keeps FromWindow from dividing by zero when a size is reported as 0.
    windowWidth_ = static_cast<float>(std::max(1, windowWidth));
    windowHeight_ = static_cast<float>(std::max(1, windowHeight));
    pixelWidth_ = static_cast<float>(std::max(1, pixelWidth));
    pixelHeight_ = static_cast<float>(std::max(1, pixelHeight));
}

ui::Vector2 EventTranslator::FromWindow(float x, float y) const {
    // With a 720x1280 window drawn at 1440x2560, the point (100, 200) becomes (200, 400), and y
    // then flips to 2560 - 400 = 2160, since SDL counts y downwards.
    const float px = x * pixelWidth_ / windowWidth_;
    const float py = y * pixelHeight_ / windowHeight_;
    return {px, pixelHeight_ - py};
}

void EventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            engine::Application::Quit(0);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                if (const auto button = ButtonOf(event.button.button)) {
                    pointer_.Down(
                        FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                        kPointerId, *button);
                }
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && ButtonOf(event.button.button)) {
                pointer_.Up(
                    FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                    kPointerId);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                pointer_.Move(
                    FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                    kPointerId);
            }
            break;
        case SDL_FINGERDOWN:
            // One finger is followed; others that touch meanwhile are ignored.
            if (!finger_) {
                finger_ = event.tfinger.fingerId;
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // window coordinates before FromWindow.
                pointer_.Down(FromWindow(event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_),
                              kPointerId);
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ == event.tfinger.fingerId) {
                pointer_.Move(FromWindow(event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_),
                              kPointerId);
            }
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                // Clearing it lets the next touch be followed. A second finger already resting on
                // the screen isn't picked up, because that happens on a down event.
                finger_.reset();
                pointer_.Up(FromWindow(event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_),
                            kPointerId);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its amounts with the opposite sign, so -1 turns them back.
            // SDL's x grows to the right while ScrollAt counts left as positive, hence the extra
            // minus on x.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            ScrollAt(
                FromWindow(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
                ui::Vector2{-event.wheel.preciseX * direction, event.wheel.preciseY * direction});
            break;
        }
        case SDL_KEYDOWN:
            // A held key repeats its down event; the repeat test makes one hold count as one
            // press.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input::BackButton::Current().Press();
            }
            break;
        default:
            break;
    }
}

void EventTranslator::HandleWindowEvent(std::uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (events_.focus) {
                events_.focus(true);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (events_.focus) {
                events_.focus(false);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Minimising can raise both of these events; the flag lets the first through, so
            // pause(true) isn't reported twice in a row.
            if (!minimised_) {
                minimised_ = true;
                if (events_.pause) {
                    events_.pause(true);
                }
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A window shown or maximised without having been minimised or hidden reports nothing,
            // so pause(false) comes after a pause(true).
            if (minimised_) {
                minimised_ = false;
                if (events_.pause) {
                    events_.pause(false);
                }
            }
            break;
        default:
            break;
    }
}

bool EventTranslator::ScrollAt(ui::Vector2 screenPoint, ui::Vector2 steps) {
    for (const ui::RaycastResult& hit : ui::UiRaycaster::RaycastAll(screenPoint)) {
        for (engine::GameObject* object = hit.gameObject; object != nullptr; object = object->Parent()) {
            ui::ScrollRect* scroll = object->GetComponent<ui::ScrollRect>();
            // The walk up the parents passes over scroll views that are off or have no content, so
            // an outer one can take the wheel instead. The first usable one takes it and returns
            // true even if its content fits or it is already at its end.
            if (scroll == nullptr || !scroll->IsActiveAndEnabled() || scroll->Content() == nullptr) {
                continue;
            }
            const ui::Rect content = scroll->ContentBounds();
            const ui::Rect viewport = scroll->Viewport().LocalRect();
            const ui::ScreenMapping mapping = scroll->Viewport().LocalToScreen();
            ui::Vector2 position = scroll->NormalizedPosition();
            if (scroll->Vertical()) {
                position.y += steps.y * StepAlong(content.height, viewport.height, std::abs(mapping.scale.y));
            }
            if (scroll->Horizontal()) {
                position.x -= steps.x * StepAlong(content.width, viewport.width, std::abs(mapping.scale.x));
            }
            position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
            scroll->StopMovement();
            scroll->SetNormalizedPosition(position);
            return true;
        }
        // Only what is top-most under the point scrolls.
        return false;
    }
    return false;
}

}  // namespace tobrins::platform::backend
