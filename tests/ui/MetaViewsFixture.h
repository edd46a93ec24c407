/*
 * Gives view tests a sprite provider that answers from a fixed set of names, a small string table,
 * and helpers that read a view's parts by path. The fixture loads the table and creates a parent
 * object before the test body runs. Tests instantiate their templates under that parent and then
 * ask for a part's text, visibility or sprite key. The helpers report a missing part through their
 * result and do not stop the test.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/UiFrameworkFixture.h"

namespace tobrins::ui::testsupport {

// Knows the pictures it was given, and only those.
class MetaViewsTestSprites final : public tobrins::common::ISpriteProvider {
public:
    explicit MetaViewsTestSprites(std::set<std::string, std::less<>> names) : names_(std::move(names)) {}
    bool HasSprite(std::string_view name) const override { return names_.contains(name); }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        if (!HasSprite(name)) {
            return std::nullopt;
        }
        platform::assets::Sprite sprite;
        // The key is the name with ".png" added, so a test can tell which picture was asked for:
        // "worker_icon" gives "worker_icon.png".
        sprite.key = std::string(name) + ".png";
        return sprite;
    }

private:
    // The transparent comparator lets a string_view be looked up without building a string first.
    std::set<std::string, std::less<>> names_;
};

// The interface's frame with the string table the portrait, card and chest views read, and a
// place for the views on the window root.
class MetaViewsTest : public UiFrameworkTest {
protected:
    static constexpr std::string_view kMetaTable =
        "key;en\n"
        "PortraitProvider_Level;Lv. {0}\n"
        "PortraitProvider_Progress;{0}/{1}\n"
        "PortraitProvider_Max;MAX\n"
        "CardLockedText;Opens at level {0}\n"
        "CardProvider_UpgradeCardLabel;Upgrade\n"
        "CardProvider_GetCardLabel;Get\n"
        "CardProvider_NotFoundText;Not found\n"
        "CardProvider_ArrowLevel;{0}\n"
        "CardProvider_GivenAmount;x{0}\n"
        "UINewRune_Label;New\n"
        "Rune_Miner;Miner\n"
        "ChestContent_Label;{0}{1}\n"
        "ChestOpenWindow_InfoBubble;Magic bonus {0}%\n"
        "ChestUiView_MagicLevelBalloon;The magic level adds {0}%\n";

    MetaViewsTest() {
        InitTable(kMetaTable, "en");
        place_ = &roots_.WindowRoot()->CreateChild("Place");
    }

    // The text a part shows now.
    static std::string TextOf(platform::engine::GameObject& root, std::string_view path) {
        platform::engine::GameObject* part = root.FindChild(path);
        if (part == nullptr) {
            // A missing part comes back as text that holds its path, so a failed comparison names
            // what was not found.
            return "<no " + std::string(path) + ">";
        }
        const auto* label = part->GetComponent<tobrins::common::UILocale>();
        return label != nullptr ? label->LocalizedValue() : "<no text>";
    }
    static bool Shown(platform::engine::GameObject& root, std::string_view path) {
        platform::engine::GameObject* part = root.FindChild(path);
        // A missing part, an inactive one and one under an inactive parent all give false.
        return part != nullptr && part->ActiveInHierarchy();
    }
    static std::string SpriteOf(platform::engine::GameObject& root, std::string_view path) {
        platform::engine::GameObject* part = root.FindChild(path);
        const auto* image = part != nullptr ? part->GetComponent<platform::ui::Image>() : nullptr;
        return image != nullptr ? image->SpriteKey() : "<no image>";
    }

    platform::engine::GameObject* place_ = nullptr;
};

}  // namespace tobrins::ui::testsupport
