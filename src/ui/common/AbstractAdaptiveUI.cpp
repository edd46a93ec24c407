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

void AbstractAdaptiveUI::Adapt() {
    if (platform::ui::RectTransform* content = safeAreaContent_.Get()) {
        platform::ui::SafeAreaFitter::Fit(*content, tobrins::common::SafeAreaSelector::SafeArea(),
                                          platform::device::DeviceInfo::Current().Screen());
    }
}

}  // namespace tobrins::ui::common
