/*
 * Stacks a title bar and a description text into one popup head. The title is a complete
 * PopupHeaderProvider with its own parts, and SetHeader only forwards to it; the description is
 * handled here directly. Both are looked up on first use, and a missing one is skipped without
 * breaking the chain.
 */
#include "ui/common/PopupHeaderWithDescriptionProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/ui/Text.h"
#include "ui/common/PopupHeaderProvider.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

PopupHeaderWithDescriptionProvider& PopupHeaderWithDescriptionProvider::Build(
    platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {640.0f, 200.0f});
    PopupHeaderProvider& header = PopupHeaderProvider::Build(root, "Header");
    // The nested Build places its root at the centre, so it is moved afterwards. With centred
    // pivots the 80 high title spans 20 to 100 and the 100 high description -90 to 10, which
    // leaves a gap of 10.
    platform::ui::RectTransform::Of(header.Owner()).SetAnchoredPosition({0.0f, 60.0f});
    platform::engine::GameObject& description =
        parts::Child(root, "Description", {0.0f, -40.0f}, {560.0f, 100.0f});
    description.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    description.AddComponent<tobrins::common::UILocale>();
    return root.AddComponent<PopupHeaderWithDescriptionProvider>();
}

void PopupHeaderWithDescriptionProvider::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    // "Header" here is the title bar's root; the text inside it has the same name one level deeper
    // and is bound by the nested provider.
    popupHeaderProvider_ = parts::ComponentAt<PopupHeaderProvider>(Owner(), "Header");
    descriptionText_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Description");
}

PopupHeaderWithDescriptionProvider& PopupHeaderWithDescriptionProvider::SetHeader(
    std::string token, tobrins::common::LocaleArguments parameters) {
    if (auto* header = Header()) {
        header->SetHeader(std::move(token)).SetHeaderParams(std::move(parameters));
    }
    return *this;
}

PopupHeaderWithDescriptionProvider& PopupHeaderWithDescriptionProvider::SetDescription(
    std::string token, tobrins::common::LocaleArguments parameters) {
    if (auto* text = DescriptionText()) {
        text->SetNewToken(std::move(token));
        text->SetParams(std::move(parameters));
    }
    return *this;
}

PopupHeaderProvider* PopupHeaderWithDescriptionProvider::Header() const {
    Bind();
    return popupHeaderProvider_.Get();
}

tobrins::common::UILocale* PopupHeaderWithDescriptionProvider::DescriptionText() const {
    Bind();
    return descriptionText_.Get();
}

}  // namespace tobrins::ui::common
