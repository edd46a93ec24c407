/*
 * Fits a view's content into the safe area and refits it when the surroundings change. Adapt
 * records the safe area and screen size it used, and LateUpdate compares that record with the
 * current values.
 */
#include "ui/common/AbstractAdaptiveUI.h"

#include "common/SafeAreaSelector.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFitter.h"

namespace tobrins::ui::common {

platform::ui::RectTransform* AbstractAdaptiveUI::SafeAreaContent() const {
    return safeAreaContent_.Get();
}

void AbstractAdaptiveUI::SetSafeAreaContent(platform::ui::RectTransform* content) {
    safeAreaContent_.Reset(content);
}

AbstractAdaptiveUI::Fitted AbstractAdaptiveUI::Current() {
    return Fitted{tobrins::common::SafeAreaSelector::SafeArea(),
                  platform::device::DeviceInfo::Current().Screen()};
}

void AbstractAdaptiveUI::Adapt() {
    if (platform::ui::RectTransform* content = safeAreaContent_.Get()) {
        const Fitted now = Current();
        platform::ui::SafeAreaFitter::Fit(*content, now.safeArea, now.screen);
        fitted_ = now;
    }
}

// The record stays empty until Adapt has run with content set, so this never makes the first fit;
// someone must call Adapt once.
void AbstractAdaptiveUI::LateUpdate() {
    if (fitted_.has_value() && *fitted_ != Current()) {
        Adapt();
    }
}

}  // namespace tobrins::ui::common
