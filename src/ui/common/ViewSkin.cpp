#include "ui/common/ViewSkin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_set>

#include "common/ISpriteProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/SlicedFilledImage.h"

namespace tobrins::ui::common {
namespace {

using platform::engine::GameObject;
using platform::ui::Image;
using platform::ui::ImageType;

constexpr const char* kButton = "ui.button.blue";
constexpr const char* kCloseButton = "ui.button.close";
constexpr const char* kPlusButton = "ui.button.plus";
constexpr const char* kBarTrack = "ui.bar.background";
constexpr const char* kBarFill = "ui.bar.fill";
constexpr const char* kRoundFill = "ui.bar.ring";
constexpr const char* kRoundTrack = "ui.bar.disc";
constexpr const char* kPanel = "ui.panel.popup";
constexpr const char* kSlot = "ui.panel.slot";
constexpr const char* kShade = "ui.panel.shade";
constexpr const char* kSelected = "ui.button.yellow";
constexpr const char* kLock = "ui.icon.lock";
// White, for the parts a view colours itself: the colour shows as the view chose it.
constexpr const char* kPlain = "ui.panel.plain";
// The sizes a text the template left at the default size may take to fill its box, in reference
// units of the 1080-wide layout: from a small print that still reads on a phone to a title.
constexpr platform::ui::Text::SizeRange kTextSizes{24.0f, 64.0f};

// The buttons that say what they do by a picture of their own rather than a label.
struct Named {
    std::string_view part;
    const char* sprite;
};
constexpr std::array kButtonsByName{
    Named{"settings", "ui.button.settings"}, Named{"activatebutton", "ui.button.activate"},
    Named{"collectbutton", "ui.button.collect"}, Named{"automatebutton", "ui.button.automate"},
    // The adventure's compass counter: its button is the compass it counts.
    Named{"compassinfobutton", "compassIcon"}};
// The picture on the unlocked face of a HUD button, by the button's name.
// The sidebar buttons that have no picture of their own to show carry theirs as "Art".
constexpr std::array kIconsByButton{Named{"shop", "ui.icon.shop"},
                                    Named{"cards", "ui.icon.cards"},
                                    Named{"magiclevel", "ui.icon.magiclevel"},
                                    Named{"event", "ui.icon.event"},
                                    Named{"wheel", "ui.icon.wheel"},
                                    Named{"mail", "ui.icon.mail"},
                                    Named{"piggybank", "ui.icon.piggybank"},
                                    Named{"minigame", "ui.icon.minigame"},
                                    Named{"jettonsshop", "ui.icon.jettonsshop"},
                                    Named{"doubleincome", "ui.icon.doubleincome"},
                                    Named{"dailytasks", "ui.icon.dailytasks"},
                                    Named{"rubypromotion", "ui.icon.rubypromotion"}};
// The pictures that are what their part's name says.
constexpr std::array kIconsByName{Named{"cones", "ui.icon.cones"}, Named{"nocones", "ui.icon.nocones"}};

const char* NamedSprite(const auto& table, const std::string& name) {
    for (const Named& entry : table) {
        if (entry.part == name) {
            return entry.sprite;
        }
    }
    return nullptr;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool Names(const std::string& lowered, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return lowered.find(word) != std::string::npos; });
}

bool IsWhite(platform::ui::Color color) {
    return color.r >= 1.0f && color.g >= 1.0f && color.b >= 1.0f;
}

// The picture of that name in the loaded mode's sprites; without them (the first loading window
// is up before any are loaded) the pack's catalogue key for it, drawn whole.
platform::assets::Sprite SpriteFor(const char* name) {
    if (const auto sprites = ImageExtensions::CurrentSprites(); sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(name); sprite.has_value()) {
            return *sprite;
        }
    }
    platform::assets::Sprite sprite;
    sprite.key = std::string(name) + ".png";
    return sprite;
}

bool IsRound(const Image& image) {
    return image.GetFillMethod() != platform::ui::FillMethod::Horizontal &&
           image.GetFillMethod() != platform::ui::FillMethod::Vertical;
}

// The fill among the object's children, or else among its siblings: the bar the object is the
// track of.
const Image* FillBeside(const GameObject& object) {
    const auto fillIn = [&object](const std::vector<GameObject*>& objects) -> const Image* {
        for (const GameObject* other : objects) {
            const auto* image = other != &object ? other->GetComponent<Image>() : nullptr;
            if (image != nullptr && image->Type() == ImageType::Filled) {
                return image;
            }
        }
        return nullptr;
    };
    if (const Image* fill = fillIn(object.Children())) {
        return fill;
    }
    return object.Parent() != nullptr ? fillIn(object.Parent()->Children()) : nullptr;
}

const char* ButtonFrame(const GameObject& object, const std::string& name) {
    // A button with a label of its own says what it does already: its picture would say it twice.
    const bool labelled = object.GetComponentInChildren<platform::ui::Text>(true) != nullptr;
    if (const char* own = NamedSprite(kButtonsByName, name); own != nullptr && !labelled) {
        return own;
    }
    if (Names(name, {"close", "exit"})) {
        return kCloseButton;
    }
    if (Names(name, {"plus", "add"})) {
        return kPlusButton;
    }
    return kButton;
}

// What the part is, read from what it does (pressed, filled, holding a fill) and, for the rest,
// from its name.
const char* FrameFor(const Image& image, bool pressable) {
    const GameObject& object = image.Owner();
    const std::string name = Lowered(object.Name());
    if (pressable) {
        return ButtonFrame(object, name);
    }
    if (const GameObject* parent = object.Parent();
        parent != nullptr && (name == "unlocked" || name == "locked" || name == "art")) {
        // The two faces of a HUD button: what it opens, and the lock until then.
        const char* icon = name == "locked" ? kLock : NamedSprite(kIconsByButton, Lowered(parent->Name()));
        if (icon != nullptr) {
            return icon;
        }
    }
    if (const char* icon = NamedSprite(kIconsByName, name); icon != nullptr) {
        return icon;
    }
    if (Names(name, {"selected", "highlight"})) {
        return kSelected;
    }
    const bool tinted = !IsWhite(image.GetColor());
    if (image.Type() == ImageType::Filled) {
        return IsRound(image) ? kRoundFill : tinted ? kPlain : kBarFill;
    }
    if (const Image* fill = FillBeside(object)) {
        return IsRound(*fill) ? kRoundTrack : tinted ? kPlain : kBarTrack;
    }
    if (tinted) {
        return kPlain;
    }
    if (Names(name, {"bar", "progress", "slider"})) {
        return kBarTrack;
    }
    if (Names(name, {"blackout", "blocker", "shade", "overlay", "dim", "fade"})) {
        return kShade;
    }
    if (name == "content" ||
        Names(name, {"panel", "window", "popup", "frame", "background", "balloon", "body"})) {
        return kPanel;
    }
    return kSlot;
}

// A picture with a sign or a symbol keeps its shape: it is not sliced.
bool DrawnWhole(std::string_view sprite) {
    const auto named = [sprite](const Named& entry) { return sprite == entry.sprite; };
    return sprite == kCloseButton || sprite == kPlusButton || sprite == kRoundTrack || sprite == kLock ||
           std::any_of(kButtonsByName.begin(), kButtonsByName.end(), named) ||
           std::any_of(kIconsByButton.begin(), kIconsByButton.end(), named) ||
           std::any_of(kIconsByName.begin(), kIconsByName.end(), named);
}

bool IsBare(const Image& image) {
    return !image.GetSprite().has_value() || image.GetSprite()->key.empty();
}

}  // namespace

void ViewSkin::Apply(GameObject& root) {
    // A slider's or an input field's background is a track or a slot, not something to press.
    const auto pressing = [](const platform::ui::Selectable* selectable) {
        return selectable != nullptr && dynamic_cast<const platform::ui::Slider*>(selectable) == nullptr &&
               dynamic_cast<const platform::ui::InputField*>(selectable) == nullptr;
    };
    std::unordered_set<const platform::ui::Graphic*> pressed;
    for (const auto* selectable : root.GetComponentsInChildren<platform::ui::Selectable>(true)) {
        if (pressing(selectable)) {
            pressed.insert(selectable->TargetGraphic());
        }
    }
    for (Image* image : root.GetComponentsInChildren<Image>(true)) {
        if (!IsBare(*image)) {
            continue;
        }
        const bool pressable =
            pressed.contains(image) || pressing(image->Owner().GetComponent<platform::ui::Selectable>());
        const char* frame = FrameFor(*image, pressable);
        image->SetSprite(SpriteFor(frame));
        if (image->Type() == ImageType::Simple && !DrawnWhole(frame)) {
            // The frames stretch along their borders; a simple image would stretch the corners.
            image->SetType(ImageType::Sliced);
        }
    }
    for (SlicedFilledImage* bar : root.GetComponentsInChildren<SlicedFilledImage>(true)) {
        if (!bar->Sprite().has_value() || bar->Sprite()->key.empty()) {
            bar->SetSprite(SpriteFor(IsWhite(bar->GetColor()) ? kBarFill : kPlain));
        }
    }
    // A text the template gave no size fills its box, and one it gave no place sits in the middle
    // of it: a label centred on its button, a title over its panel.
    for (platform::ui::Text* text : root.GetComponentsInChildren<platform::ui::Text>(true)) {
        if (!text->HasOwnFontSize() && !text->BestFit().has_value()) {
            text->SetBestFit(kTextSizes);
        }
        if (!text->HasOwnAlignment()) {
            text->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
        }
    }
}

std::vector<std::string> ViewSkin::SpriteNames() {
    std::vector<std::string> names{kButton,    kCloseButton, kPlusButton, kBarTrack, kBarFill,
                                   kRoundFill, kRoundTrack,  kPanel,      kSlot,     kShade,
                                   kSelected,  kLock,        kPlain};
    for (const Named& entry : kButtonsByName) {
        names.emplace_back(entry.sprite);
    }
    for (const Named& entry : kIconsByButton) {
        names.emplace_back(entry.sprite);
    }
    for (const Named& entry : kIconsByName) {
        names.emplace_back(entry.sprite);
    }
    return names;
}

}  // namespace tobrins::ui::common
