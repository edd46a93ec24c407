/*
 * Counts the requests for the black cover and shows it while at least one is open. Register and
 * Unregister change the count and then run Update, which carries the result to the scene objects;
 * the waiting image and the opaque paint are handled apart from the count. Without a cover the
 * count still runs, and the scene calls do nothing.
 */
#include "ui/root/UIBlackoutService.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/root/UIBlackoutRoot.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui {
namespace {

void SetActive(platform::engine::GameObject* object, bool isActive) {
    if (object != nullptr && !object->IsDestroyed()) {
        object->SetActive(isActive);
    }
}

}  // namespace

UIBlackoutService::UIBlackoutService(const UIProvider& provider) : uiBlockRoot_(provider.UIBlackoutRoot()) {}

void UIBlackoutService::Register() {
    ++blockersCount_;
    Update();
}

void UIBlackoutService::Unregister() {
    if (blockersCount_ > 0) {
        --blockersCount_;
    }
    Update();
}

void UIBlackoutService::Update() {
    if (uiBlockRoot_ == nullptr) {
        return;
    }
    SetActive(uiBlockRoot_->Root(), blockersCount_ > 0);
    // The level view goes down with the last blocker, so the next raise starts without it. The
    // waiting image is not reset here and needs its own HideWaitingImage.
    if (blockersCount_ == 0) {
        SetAsLevel(false);
    }
}

std::function<void()> UIBlackoutService::PaintOpaqueBlack() {
    platform::ui::Image* image = uiBlockRoot_ != nullptr ? uiBlockRoot_->Image() : nullptr;
    if (image == nullptr) {
        return [] {};
    }
    const platform::ui::Color remembered = image->GetColor();
    platform::ui::Color opaque = remembered;
    opaque.a = 1.0f;
    image->SetColor(opaque);
    // The action may be run after the cover is gone, so the raw image pointer is used only while
    // its owner can still be locked.
    const std::weak_ptr<platform::engine::GameObject> owner = image->Owner().Weak();
    return [owner, image, remembered] {
        if (const auto alive = owner.lock(); alive != nullptr && !alive->IsDestroyed()) {
            image->SetColor(remembered);
        }
    };
}

void UIBlackoutService::ShowWaitingImage() {
    SetActive(uiBlockRoot_ != nullptr ? uiBlockRoot_->WaitingImage() : nullptr, true);
}

void UIBlackoutService::HideWaitingImage() {
    SetActive(uiBlockRoot_ != nullptr ? uiBlockRoot_->WaitingImage() : nullptr, false);
}

void UIBlackoutService::SetAsLevel(bool isNeedLevelView) {
    SetActive(uiBlockRoot_ != nullptr ? uiBlockRoot_->LevelHolder() : nullptr, isNeedLevelView);
}

}  // namespace tobrins::ui
