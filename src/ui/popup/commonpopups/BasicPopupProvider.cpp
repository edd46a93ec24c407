/*
 * Builds a popup with a header and a body text, binds both on awake, and lets a caller fill them
 * through two chained setters. Both setters go through SetText, which skips a text that was not
 * found. They write through the references set in PopupAwake, so a call made before it changes
 * nothing.
 */
#include "ui/popup/commonpopups/BasicPopupProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::commonpopups {
namespace {

void SetText(tobrins::common::UILocale* text, std::string token,
             tobrins::common::LocaleArguments parameters) {
    if (text != nullptr) {
        text->SetNewToken(std::move(token));
        text->SetParams(std::move(parameters));
    }
}

}  // namespace

void BasicPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.45f);
    // Neither text gets a token here; SetHeader and SetBody supply them later.
    parts::Text(content, "Header", 180.0f, 60.0f);
    parts::Text(content, "Body", 20.0f, 200.0f);
    root.AddComponent<BasicPopupProvider>();
}

void BasicPopupProvider::PopupAwake() {
    // These paths repeat the names given in Build and must change with them.
    header_.Reset(parts::LocaleAt(Owner(), "Content/Header", ViewType));
    body_.Reset(parts::LocaleAt(Owner(), "Content/Body", ViewType));
}

BasicPopupProvider& BasicPopupProvider::SetHeader(std::string token,
                                                  tobrins::common::LocaleArguments parameters) {
    SetText(header_.Get(), std::move(token), std::move(parameters));
    // Returned even when the header is missing, so a chain of calls goes on.
    return *this;
}

BasicPopupProvider& BasicPopupProvider::SetBody(std::string token,
                                                tobrins::common::LocaleArguments parameters) {
    SetText(body_.Get(), std::move(token), std::move(parameters));
    return *this;
}

}  // namespace tobrins::ui::popup::commonpopups
