/*
 * Switches the permanent offer between its available and its disabled look. SetParts stores
 * references to the four parts, OnCloned points a copy's references at the copy's own objects, and
 * SetState pushes one flag to whichever parts are there. Null or already destroyed parts are
 * skipped one by one, so a template may leave some out.
 */
#include "ui/banners/PermanentNoAdsBanner.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace tobrins::ui::banners {

namespace {

std::weak_ptr<platform::engine::GameObject> WeakOfPermanentBannerPart(platform::engine::GameObject* object) {
    return object != nullptr ? object->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

void SetPermanentBannerPartActive(const std::weak_ptr<platform::engine::GameObject>& part, bool active) {
    if (const auto object = part.lock()) {
        object->SetActive(active);
    }
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> PermanentNoAdsBanner::Clone() const {
    return std::unique_ptr<PermanentNoAdsBanner>(new PermanentNoAdsBanner(*this));
}

// The copy constructor takes over references to the original's parts, so they must be remapped
// here; otherwise SetState on a clone would fade the original banner.
void PermanentNoAdsBanner::OnCloned(const platform::engine::CloneMap& map) {
    SingleContentPromotionView::OnCloned(map);
    canvasGroup_.Remap(map);
    disabledBackground_ = platform::ui::RemapObject(disabledBackground_, map);
    disabledIcon_ = platform::ui::RemapObject(disabledIcon_, map);
    noAdsActivateButton_.Remap(map);
}

void PermanentNoAdsBanner::SetParts(const Parts& parts) {
    canvasGroup_.Reset(parts.CanvasGroup);
    disabledBackground_ = WeakOfPermanentBannerPart(parts.DisabledBackground);
    disabledIcon_ = WeakOfPermanentBannerPart(parts.DisabledIcon);
    noAdsActivateButton_.Reset(parts.NoAdsActivateButton);
}

// The parts are changed only here: parts handed to SetParts after this call keep their own look
// until SetState runs again, even though State() already reports the flag.
void PermanentNoAdsBanner::SetState(bool available) {
    state_ = available;
    if (platform::ui::CanvasGroup* group = canvasGroup_.Get()) {
        group->SetAlpha(available ? 1.0f : 0.1f);
    }
    if (platform::ui::Button* button = noAdsActivateButton_.Get()) {
        button->SetInteractable(available);
    }
    SetPermanentBannerPartActive(disabledBackground_, !available);
    SetPermanentBannerPartActive(disabledIcon_, !available);
}

}  // namespace tobrins::ui::banners
