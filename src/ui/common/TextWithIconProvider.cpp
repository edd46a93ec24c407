/*
 * Creates an icon-and-text row and fills it with a current and a target amount. Build names the
 * child objects "Icon" and "Text", and Bind finds them by those same names, so both places must
 * change together. Locale, SetIcon and SetValue each bind first, so callers need no set-up call.
 */
#include "ui/common/TextWithIconProvider.h"

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

TextWithIconProvider& TextWithIconProvider::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {260.0f, 56.0f});
    parts::Child(root, "Icon", {-100.0f, 0.0f}, {48.0f, 48.0f}).AddComponent<platform::ui::Image>();
    platform::engine::GameObject& text = parts::Child(root, "Text", {30.0f, 0.0f}, {190.0f, 48.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>().Token = "ProgressBar_Count";
    return root.AddComponent<TextWithIconProvider>();
}

// Only the two colours are carried over. The copy starts unbound and looks up the parts under its
// own owner instead of keeping references to this one's.
std::unique_ptr<platform::engine::Behaviour> TextWithIconProvider::Clone() const {
    auto copy = std::make_unique<TextWithIconProvider>();
    copy->NotEnough = NotEnough;
    copy->Enough = Enough;
    return copy;
}

// The flag is set before the lookups, so they run once, and a part missing at that time is not
// searched for again.
void TextWithIconProvider::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    locale_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Text");
    text_ = parts::ComponentAt<platform::ui::Text>(Owner(), "Text");
    icon_ = parts::ComponentAt<platform::ui::Image>(Owner(), "Icon");
}

tobrins::common::UILocale* TextWithIconProvider::Locale() const {
    Bind();
    return locale_.Get();
}

void TextWithIconProvider::SetIcon(const std::string& sprite) {
    Bind();
    if (auto* icon = icon_.Get()) {
        ImageExtensions::SetSpriteByName(*icon, sprite);
    }
}

void TextWithIconProvider::SetValue(const ViewData& value) {
    Bind();
    // A hidden row keeps its former icon, colour and numbers, since nothing below runs for it.
    Owner().SetActive(value.IsVisible);
    if (!value.IsVisible) {
        return;
    }
    // Reaching the target exactly is enough: 50 of 50 takes the Enough colour, 49 of 50 NotEnough.
    const bool enough = value.Current >= value.Target;
    SetIcon(value.Icon);
    if (auto* text = text_.Get()) {
        text->SetColor(enough ? Enough : NotEnough);
    }
    if (auto* locale = locale_.Get()) {
        locale->SetParams({tobrins::common::BigIntExtensions::ToReadable(value.Current),
                           tobrins::common::BigIntExtensions::ToReadable(value.Target)});
    }
}

}  // namespace tobrins::ui::common
