/*
 * Adds a title and description block to the popup frame and fills it from the view data. The block
 * is looked up by its path on each call and not cached, so the name BuildHeader gives it and the
 * path in HeaderWithDescription have to stay the same.
 */
#include "ui/popup/BasePopupWithHeaderProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/PopupHeaderWithDescriptionProvider.h"

namespace tobrins::ui::popup {

common::PopupHeaderWithDescriptionProvider& BasePopupWithHeaderProvider::BuildHeader(
    platform::engine::GameObject& content) {
    auto& header = common::PopupHeaderWithDescriptionProvider::Build(content, "HeaderWithDescription");
    platform::ui::RectTransform::Of(header.Owner()).SetAnchoredPosition({0.0f, 220.0f});
    // The frame's close button closes these popups; the title's own would be a second one that
    // nothing listens to.
    if (platform::engine::GameObject* close = header.Owner().FindChild("Header/CloseButton")) {
        close->SetActive(false);
    }
    return header;
}

common::PopupHeaderWithDescriptionProvider* BasePopupWithHeaderProvider::HeaderWithDescription() const {
    platform::engine::GameObject* header = Owner().FindChild("Content/HeaderWithDescription");
    // Null both when the object is missing and when it lacks the component, so callers test one
    // result.
    return header != nullptr ? header->GetComponent<common::PopupHeaderWithDescriptionProvider>() : nullptr;
}

void BasePopupWithHeaderProvider::SetValue(const ViewData& value) {
    auto* header = HeaderWithDescription();
    // A template built without the header leaves the call without effect.
    if (header == nullptr) {
        return;
    }
    header->SetHeader(value.HeaderToken, {});
    header->SetDescription(value.HeaderDescriptionToken,
                           {value.HeaderDescriptionParameter.value_or(tobrins::common::LocaleArgument(""))});
}

}  // namespace tobrins::ui::popup
