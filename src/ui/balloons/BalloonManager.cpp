/*
 * Creates balloons on one canvas, keeps track of the open ones and closes them on a touch
 * elsewhere or after a delay. A static pointer names the manager in use, set in Awake and cleared
 * when that manager goes. Opening runs through Create, which projects the world point and places a
 * new instance, then Register, which records the balloon and starts its hidden measuring phase.
 * Balloons are held by references that turn empty when their object is gone, so they may also be
 * closed from outside.
 */
#include "ui/balloons/BalloonManager.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/world/Camera.h"
#include "ui/balloons/AdvancedBalloon.h"
#include "ui/balloons/Balloon.h"
#include "ui/balloons/ObjectTag.h"

namespace tobrins::ui::balloons {

namespace {

// Returns a reference to the single static pointer, so callers can assign through it as well as
// read it.
BalloonManager*& CurrentBalloonManager() {
    static BalloonManager* instance = nullptr;
    return instance;
}

}  // namespace

BalloonManager::BalloonManager(platform::ui::Canvas* canvas, BalloonProvider provider,
                               platform::world::Camera* targetCamera)
    : canvas_(canvas), balloonProvider_(std::move(provider)), targetCamera_(targetCamera) {}

BalloonManager::~BalloonManager() {
    // The subscription's callback captures this manager, so it has to end before the manager does.
    samplesSubscription_.Dispose();
    // Only the manager in use clears the pointer; one that stayed unused, or was already replaced,
    // must not unregister the other. OnDestroy does the same, so whichever runs first leaves
    // nothing for the second.
    if (CurrentBalloonManager() == this) {
        CurrentBalloonManager() = nullptr;
    }
}

BalloonManager* BalloonManager::Instance() {
    return CurrentBalloonManager();
}

platform::ui::Rect BalloonManager::GetCanvasRect() {
    const BalloonManager* instance = Instance();
    return instance != nullptr ? instance->canvasRect_ : platform::ui::Rect{};
}

void BalloonManager::Awake() {
    // A manager on its way out (the scene of a reload going) hands over to the new one.
    const BalloonManager* current = CurrentBalloonManager();
    if (current != nullptr && !current->Owner().IsDestroyed()) {
        platform::log::Logger::Warning("Balloons> A second balloon manager on '{}' stays unused",
                                       Owner().Name());
        // Leaving here keeps canvasRect_ at its default and the static pointer on the first
        // manager, which goes on serving all static calls.
        return;
    }
    CurrentBalloonManager() = this;
    if (platform::ui::Canvas* canvas = canvas_.Get()) {
        canvasRect_ = platform::ui::RectTransform::Of(canvas->Owner()).LocalRect();
    }
}

void BalloonManager::OnDestroy() {
    samplesSubscription_.Dispose();
    if (CurrentBalloonManager() == this) {
        CurrentBalloonManager() = nullptr;
    }
}

void BalloonManager::ListenTo(platform::input::PointerDevice* device) {
    // The old device is let go first, so switching devices never leaves two subscriptions, and
    // passing null simply stops listening.
    samplesSubscription_.Dispose();
    if (device == nullptr) {
        return;
    }
    samplesSubscription_ = device->Samples().Subscribe([this](const platform::input::PointerSample& sample) {
        if (sample.phase == platform::input::PointerPhase::Down) {
            OnTouchBegan(sample.position);
        }
    });
}

void BalloonManager::OnTouchBegan(platform::ui::Vector2 screenPoint) {
    // With nothing open the raycast is skipped altogether.
    if (OpenedBalloons().empty() || IsOverBalloon(screenPoint)) {
        return;
    }
    CloseAll();
}

bool BalloonManager::IsOverBalloon(platform::ui::Vector2 screenPoint) const {
    // All hits are searched, not just the topmost, so a balloon lying under another graphic still
    // counts as touched.
    for (const platform::ui::RaycastResult& hit : platform::ui::UiRaycaster::RaycastAll(screenPoint)) {
        // The tag may sit on the balloon's root rather than on each of its graphics.
        for (const platform::engine::GameObject* object = hit.gameObject; object != nullptr;
             object = object->Parent()) {
            if (ObjectTag::Has(*object, ObjectTag::BalloonTag)) {
                return true;
            }
        }
    }
    return false;
}

AdvancedBalloon* BalloonManager::OpenBalloon(const platform::engine::Transform& target,
                                             BalloonDirection direction, const std::string& text) {
    // The static overload works on the manager in use, which need not be the one this was called
    // on.
    return OpenBalloon(target.Position(), direction, text);
}

AdvancedBalloon* BalloonManager::OpenBalloon(platform::engine::Vector3 targetWorldPosition,
                                             BalloonDirection direction, const std::string& text) {
    BalloonManager* manager = Instance();
    if (manager == nullptr) {
        platform::log::Logger::Error("Balloons> No balloon manager to open a balloon with \"{}\"", text);
        return nullptr;
    }
    // Registration has already called the balloon's Open when this returns. The canvas rectangle
    // and the text follow within the same call, so both are in place before the balloon's first
    // measuring frame.
    auto* balloon =
        manager->Open<AdvancedBalloon>(manager->balloonProvider_.Balloon, targetWorldPosition, direction);
    if (balloon == nullptr) {
        return nullptr;
    }
    balloon->CanvasRect(manager->canvasRect_);
    balloon->Init(text);
    return balloon;
}

// Turns a point into fractions of the view, (0, 0) being its lower-left corner. Values are not
// clamped, so a point outside the view gives a fraction below 0 or above 1. When no size is
// available the result is zero, which avoids a division by zero and puts the balloon in the
// canvas's corner.
platform::ui::Vector2 BalloonManager::ToViewport(platform::engine::Vector3 worldPosition) const {
    if (targetCamera_ != nullptr) {
        const platform::engine::Vector3 screen = targetCamera_->WorldToScreenPoint(worldPosition);
        const platform::ui::Rect pixels = targetCamera_->PixelRect();
        if (pixels.width > 0.0f && pixels.height > 0.0f) {
            // The view may cover just part of the screen, so its offset comes off first: screen x
            // 500 in a view starting at 100 and 800 wide gives 0.5.
            return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height};
        }
        return platform::ui::Vector2::Zero();
    }
    const platform::ui::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) {
        return platform::ui::Vector2::Zero();
    }
    const auto screen = canvas->ScreenSize();
    if (screen.width <= 0 || screen.height <= 0) {
        return platform::ui::Vector2::Zero();
    }
    return {worldPosition.x / static_cast<float>(screen.width),
            worldPosition.y / static_cast<float>(screen.height)};
}

platform::engine::GameObject* BalloonManager::Create(const platform::engine::ViewTemplate& balloonTemplate,
                                                     platform::engine::Vector3 targetWorldPosition) {
    // Looked up on each call because the canvas can be destroyed while the manager lives on.
    platform::ui::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) {
        platform::log::Logger::Error("Balloons> The balloon canvas is gone; no balloon opens");
        return nullptr;
    }
    const platform::ui::Vector2 viewport = ToViewport(targetWorldPosition);
    platform::engine::GameObject* instance = balloonTemplate.Instantiate(canvas->Owner());
    if (instance == nullptr) {
        return nullptr;
    }
    platform::ui::RectTransform& rect = platform::ui::RectTransform::Of(*instance);
    platform::ui::LayoutRebuilder::ForceRebuild(rect);
    // Fractions become canvas units: (0.5, 0.25) on a 1000 by 600 canvas gives (500, 150). This
    // holds for templates whose root is anchored to the canvas's lower-left corner.
    rect.SetAnchoredPosition({viewport.x * canvasRect_.width, viewport.y * canvasRect_.height});
    return instance;
}

void BalloonManager::DiscardWithoutBalloon(platform::engine::GameObject& instance,
                                           const platform::engine::ViewTemplate& balloonTemplate) {
    platform::log::Logger::Error("Balloons> Template '{}' makes no balloon of the kind asked for",
                                 balloonTemplate.Key());
    // The instance already sits on the canvas at this point, so without this a rejected one would
    // stay there with nothing tracking it.
    platform::engine::Destroy(instance);
}

void BalloonManager::Register(Balloon& balloon, BalloonDirection direction) {
    // Balloons closed on their own leave empty references behind; sweeping them here keeps the
    // list from growing with each opening.
    std::erase_if(openedBalloons_, [](const platform::ui::ComponentRef<Balloon>& open) { return !open; });
    openedBalloons_.emplace_back(&balloon);
    balloon.Open(direction);
}

void BalloonManager::CloseAll() {
    // The loop runs over a copy and the member list is emptied first, so nothing that happens
    // during Close can disturb the iteration.
    const std::vector<Balloon*> open = OpenedBalloons();
    openedBalloons_.clear();
    for (Balloon* balloon : open) {
        balloon->Close();
    }
}

std::vector<Balloon*> BalloonManager::OpenedBalloons() const {
    std::vector<Balloon*> open;
    for (const auto& balloon : openedBalloons_) {
        // Empty references are skipped but stay in the list, as this method is const; Register
        // removes them.
        if (Balloon* alive = balloon.Get()) {
            open.push_back(alive);
        }
    }
    return open;
}

platform::task::Task<> BalloonManager::CloseAfterTime(Balloon* balloon, double seconds) {
    if (balloon == nullptr) {
        co_return;
    }
    // The raw pointer may dangle after the wait, so a reference is kept across it. If a touch
    // closes the balloon one second into a three-second wait, the reference is empty afterwards
    // and the task just ends.
    const platform::ui::ComponentRef<Balloon> target(balloon);
    // The token ties the wait to this manager's life, since the code after it uses
    // openedBalloons_.
    co_await platform::task::Delay(seconds, platform::task::DelayType::DeltaTime,
                                   GetCancellationTokenOnDestroy());
    Balloon* alive = target.Get();
    if (alive == nullptr) {
        co_return;
    }
    // Matching by object removes this balloon alone and leaves the others in their opening order.
    std::erase_if(openedBalloons_,
                  [alive](const platform::ui::ComponentRef<Balloon>& open) { return open.Get() == alive; });
    alive->Close();
}

}  // namespace tobrins::ui::balloons
