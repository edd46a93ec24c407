#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/LocaleArgument.h"
#include "field/view/MarkerColor.h"
#include "field/view/MarkerIcon.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class ISpriteProvider;
class UILocale;
}  // namespace tobrins::common
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::field::view {

// A badge on a button or an overlay: an icon and an optional short text on a coloured background.
// The badge's own object is its root, shown or hidden as a whole. Parts: "Background" (image),
// "Icon" (image) and "Label" (a localised text); a part the template leaves out is skipped. The
// icon and background pictures come from the template's tables.
class Marker : public platform::engine::Behaviour {
public:
    struct ViewData {
        ViewData() = default;
        ViewData(bool isVisible, MarkerColor color, MarkerIcon icon = MarkerIcon::None,
                 std::string textToken = {},
                 std::optional<tobrins::common::LocaleArguments> textParams = std::nullopt)
            : IsVisible(isVisible),
              Color(color),
              Icon(icon),
              TextToken(std::move(textToken)),
              TextParams(std::move(textParams)) {}

        bool IsVisible = false;
        MarkerColor Color = MarkerColor::Undefined;
        MarkerIcon Icon = MarkerIcon::None;
        // The badge's text: a string-table key, empty for none.
        std::string TextToken;
        // Parameters of the text; none leaves the text's previous ones in place.
        std::optional<tobrins::common::LocaleArguments> TextParams;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    using IconSprites = std::map<MarkerIcon, platform::assets::Sprite>;
    using BackgroundSprites = std::map<MarkerColor, platform::assets::Sprite>;

    using SpriteSource = std::function<std::shared_ptr<const tobrins::common::ISpriteProvider>()>;

    // A badge with the default pictures of the content pack ("marker_icon_<icon>",
    // "marker_background_<colour>"), drawn from the sprites of the source.
    static Marker& Build(platform::engine::GameObject& parent, const char* name);
    static IconSprites DefaultIcons();
    static BackgroundSprites DefaultBackgrounds();
    // Where the default pictures are looked up; none (and a name the sprites lack) keeps the
    // name as the picture's key, so the backend draws its placeholder.
    static void SetSpriteSource(SpriteSource source);
    // A picture of the source by its name, as the defaults are found; the field's overlays draw
    // their frames from the same sprites.
    static platform::assets::Sprite SpriteNamed(const std::string& name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The last record given; a missing record (no badge) leaves it.
    const ViewData& Value() const { return value_; }
    void SetValue(const ViewData& value) { SetValue(std::optional<ViewData>(value)); }
    // None hides the badge and changes nothing else.
    void SetValue(const std::optional<ViewData>& value);

    const IconSprites& Icons() const { return icons_; }
    void SetIcons(IconSprites icons) { icons_ = std::move(icons); }
    const BackgroundSprites& Backgrounds() const { return backgrounds_; }
    void SetBackgrounds(BackgroundSprites backgrounds) { backgrounds_ = std::move(backgrounds); }

    platform::ui::Image* IconImage() const;
    platform::ui::Image* BackgroundImage() const;
    tobrins::common::UILocale* Label() const;

private:
    void Bind() const;

    ViewData value_;
    IconSprites icons_;
    BackgroundSprites backgrounds_;

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Image> icon_;
    mutable platform::ui::ComponentRef<platform::ui::Image> background_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> label_;
};

}  // namespace tobrins::field::view
