/*
 * Sets up what widget tests share and reads the built widgets back by child path. The constructor
 * feeds the string table to the base fixture, makes its own animator manager current, installs the
 * sprite source and adds a ticker to the persistent scene, so the frames a test runs also advance
 * animators. The static readers then look up a child and report its text, active flag or sprite.
 * The manager and sprite source are set through static calls, so the destructor has to clear them
 * again.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/ui/Image.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::testsupport {

// Knows every sprite whose name does not start with "missing".
class WidgetTestSprites final : public tobrins::common::ISpriteProvider {
public:
    // Only the prefix counts: "missing_icon" is unknown, while "icon_missing" is known.
    bool HasSprite(std::string_view name) const override { return !name.starts_with("missing"); }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        if (!HasSprite(name)) {
            return std::nullopt;
        }
        // The sprite carries just its key and a width; the other fields keep their defaults.
        platform::assets::Sprite sprite;
        sprite.key = std::string(name);
        sprite.width = 64.0f;
        return sprite;
    }
};

// Moves the animators on after every Update, as the game's frame does.
class WidgetAnimatorTicker final : public platform::engine::Behaviour {
protected:
    void LateUpdate() override { platform::engine::animation::AnimatorManager::Current().Tick(); }
};

// The interface frame with the widgets' string table, sprites and an animator clock of their own,
// and a canvas object to build widgets under.
class WidgetsTest : public UiFrameworkTest {
protected:
    // The first row names the columns, and "en" there must match the language given to InitTable.
    // {0} and {1} are the places for arguments.
    static constexpr std::string_view kWidgetTable =
        "key;en\n"
        "SimpleText;{0}\n"
        "ProgressBar_Count;{0}/{1}\n"
        "MiniGame_WorkerLevel;Lv. {0}\n"
        "CardProvider_NotFoundText;Not found\n"
        "CardUpgradeProvider_LevelText;Level\n"
        "CardUpgradeProvider_RarityText;Rarity\n"
        "ShaftAutomatePopup_LevelText;Shaft level\n"
        "UnlockAtLevel;Opens at level {0}\n"
        "Common;Common\n"
        "Rare;Rare\n"
        "Legendary;Legendary\n"
        "Title;The title {0}\n"
        "Subtitle;The subtitle {0}\n"
        "Describe;Described as {0}\n"
        "Buy;Buy for {0}\n"
        "Income;Income\n"
        "Coins;Coins\n"
        "SimpleDays;d\n"
        "SimpleHours;h\n"
        "SimpleMinutes;m\n"
        "SimpleSeconds;s\n";

    WidgetsTest() {
        InitTable(kWidgetTable, "en");
        platform::engine::animation::AnimatorManager::SetCurrent(&animators_);
        // The lambda copies the shared pointer instead of capturing the fixture, so the provider
        // lives as long as the source holds it.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        scenes_->PersistentScene().CreateGameObject("Animators").AddComponent<WidgetAnimatorTicker>();
        canvas_ = &roots_.PopupRootOverResources()->CreateChild("Widgets");
    }
    ~WidgetsTest() override {
        common::ImageExtensions::SetSpriteSource(nullptr);
        // Must happen here, while animators_ is still current: the base destructor runs only after
        // this class's members are gone, and objects left until then would outlive the manager.
        scenes_->Shutdown();
        platform::engine::animation::AnimatorManager::SetCurrent(nullptr);
    }

    // What a text shows now.
    static std::string Shown(const platform::engine::GameObject& root, std::string_view path) {
        const platform::engine::GameObject* child = root.FindChild(path);
        const auto* locale = child != nullptr ? child->GetComponent<tobrins::common::UILocale>() : nullptr;
        // A missing child and a child without a UILocale give the same marker, so a failed
        // comparison prints the path.
        return locale != nullptr ? locale->LocalizedValue() : "<no text at " + std::string(path) + ">";
    }
    static bool Active(const platform::engine::GameObject& root, std::string_view path) {
        const platform::engine::GameObject* child = root.FindChild(path);
        // A missing child reads as inactive, so false alone does not show that the path exists.
        return child != nullptr && child->ActiveSelf();
    }
    static std::string SpriteAt(const platform::engine::GameObject& root, std::string_view path) {
        const platform::engine::GameObject* child = root.FindChild(path);
        const auto* image = child != nullptr ? child->GetComponent<platform::ui::Image>() : nullptr;
        return image != nullptr ? image->SpriteKey() : "<no image at " + std::string(path) + ">";
    }

    platform::engine::animation::AnimatorManager animators_;
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_ = std::make_shared<WidgetTestSprites>();
    // Not owned: the object belongs to the popup root's hierarchy.
    platform::engine::GameObject* canvas_ = nullptr;
};

}  // namespace tobrins::ui::testsupport
