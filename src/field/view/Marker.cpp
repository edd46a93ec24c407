/*
 * Builds a badge from child objects and fills it from a record. Build creates the parts and loads
 * the picture tables through the shared sprite source; SetValue then looks up the icon and colour
 * in those tables and updates whichever parts exist. The parts are found by name on first use and
 * remembered. Since tables hold copies of the sprites, the source matters at the time of Build,
 * not when a record is shown.
 */
#include "field/view/Marker.h"

#include <string>

#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::field::view {
namespace {

platform::engine::GameObject& MarkerPart(platform::engine::GameObject& parent, const char* name,
                                         platform::ui::Vector2 size) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return child;
}

// One source serves all markers. It is created empty on first use, which is why lookups have to
// cope with no source.
Marker::SpriteSource& MarkerSpriteSource() {
    static Marker::SpriteSource source;
    return source;
}

// Three cases end in the fallback below: no source is set, the source returns null, or it lacks
// the name. The result is then a sprite that carries only the key.
platform::assets::Sprite MarkerSprite(const std::string& name) {
    if (const Marker::SpriteSource& source = MarkerSpriteSource(); source) {
        if (const auto sprites = source(); sprites != nullptr) {
            if (auto sprite = sprites->GetSpriteByKey(name); sprite.has_value()) {
                return *sprite;
            }
        }
    }
    platform::assets::Sprite sprite;
    sprite.key = name;
    return sprite;
}

// Gives null both when the child is missing and when it lacks the component, so callers need a
// single check for an absent part.
template <typename T>
T* MarkerComponentAt(platform::engine::GameObject& owner, const char* path) {
    platform::engine::GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// The child names must stay the same as the ones Bind looks for; a renamed part would no longer be
// found and would be skipped silently.
Marker& Marker::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = MarkerPart(parent, name, {36.0f, 36.0f});
    MarkerPart(root, "Background", {36.0f, 36.0f})
        .AddComponent<platform::ui::Image>()
        .SetRaycastTarget(false);
    MarkerPart(root, "Icon", {28.0f, 28.0f}).AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    platform::engine::GameObject& label = MarkerPart(root, "Label", {36.0f, 24.0f});
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    label.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    Marker& marker = root.AddComponent<Marker>();
    marker.SetIcons(DefaultIcons());
    marker.SetBackgrounds(DefaultBackgrounds());
    return marker;
}

// Set the source before building markers: tables already filled keep the sprites they got earlier.
void Marker::SetSpriteSource(SpriteSource source) {
    MarkerSpriteSource() = std::move(source);
}

platform::assets::Sprite Marker::SpriteNamed(const std::string& name) {
    return MarkerSprite(name);
}

Marker::IconSprites Marker::DefaultIcons() {
    return {{MarkerIcon::Exclamation, MarkerSprite("marker_icon_exclamation")},
            {MarkerIcon::Check, MarkerSprite("marker_icon_check")},
            {MarkerIcon::Loading, MarkerSprite("marker_icon_loading")}};
}

Marker::BackgroundSprites Marker::DefaultBackgrounds() {
    return {{MarkerColor::Green, MarkerSprite("marker_background_green")},
            {MarkerColor::Orange, MarkerSprite("marker_background_orange")},
            {MarkerColor::Red, MarkerSprite("marker_background_red")},
            {MarkerColor::Blue, MarkerSprite("marker_background_blue")}};
}

// The part references and bound_ are left at their defaults, so the copy finds the parts under its
// own object instead of pointing at those of the source.
std::unique_ptr<platform::engine::Behaviour> Marker::Clone() const {
    auto copy = std::make_unique<Marker>();
    copy->value_ = value_;
    copy->icons_ = icons_;
    copy->backgrounds_ = backgrounds_;
    return copy;
}

void Marker::Bind() const {
    if (bound_) {
        return;
    }
    // Set before the lookups and whatever they find, so the children are searched once. A part
    // added after the first use is not picked up.
    bound_ = true;
    icon_.Reset(MarkerComponentAt<platform::ui::Image>(Owner(), "Icon"));
    background_.Reset(MarkerComponentAt<platform::ui::Image>(Owner(), "Background"));
    label_.Reset(MarkerComponentAt<tobrins::common::UILocale>(Owner(), "Label"));
}

platform::ui::Image* Marker::IconImage() const {
    Bind();
    return icon_.Get();
}

platform::ui::Image* Marker::BackgroundImage() const {
    Bind();
    return background_.Get();
}

tobrins::common::UILocale* Marker::Label() const {
    Bind();
    return label_.Get();
}

void Marker::SetValue(const std::optional<ViewData>& value) {
    if (!value.has_value()) {
        // No record: the badge hides and keeps what it showed last.
        Owner().SetActive(false);
        return;
    }
    value_ = *value;
    // Everything below is set also while hidden, so showing the badge later needs only the flag.
    Owner().SetActive(value->IsVisible);

    if (auto* icon = IconImage()) {
        // An icon without a table entry switches the icon object off. With the default tables that
        // is MarkerIcon::None, while Check finds its sprite and switches the object on again.
        if (const auto found = icons_.find(value->Icon); found != icons_.end()) {
            icon->SetSprite(found->second);
            icon->Owner().SetActive(true);
        } else {
            icon->SetSprite(std::nullopt);
            icon->Owner().SetActive(false);
        }
    }

    if (auto* label = Label()) {
        // An empty token hides the label but leaves its old token in place; parameters, if given,
        // are still passed on below.
        const bool hasText = !value->TextToken.empty();
        label->Owner().SetActive(hasText);
        if (hasText) {
            label->SetNewToken(value->TextToken);
        }
        if (value->TextParams.has_value()) {
            label->SetParams(*value->TextParams);
        }
    }

    if (auto* background = BackgroundImage()) {
        // Unlike the icon, the background object stays active for a colour without an entry, such
        // as Undefined in the default table; it only loses its sprite.
        const auto found = backgrounds_.find(value->Color);
        background->SetSprite(found != backgrounds_.end() ? std::optional(found->second) : std::nullopt);
    }
}

}  // namespace tobrins::field::view
