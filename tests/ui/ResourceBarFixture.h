/*
 * Gives tests of the resource bar a working scene in memory: currencies, window and popup
 * controllers, unlock rules and the methods object that ties them together. The shop is replaced
 * by a recorder, so a request to open or scroll it ends up in a log instead of on screen. Tests
 * act by changing the currencies or the player level and then read the log or the windows. The
 * order of the fixture's members matters, because later ones are built from earlier ones.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/UIUnlockConfig.h"
#include "field/IElixirResourceProvider.h"
#include "field/ISoftResourceProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "ui/window/resourceview/ResourceWindowMethods.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"
#include "userdata/CrystalResource.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/ElixirResource.h"
#include "userdata/HardResource.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/SoftResource.h"

namespace tobrins::ui::window::resourceview::testsupport {

// The player's five currencies of the bar, in memory.
class BarTestResources final : public tobrins::field::ISoftResourceProvider,
                               public tobrins::field::IElixirResourceProvider,
                               public tobrins::userdata::IHardResourceProvider,
                               public tobrins::userdata::ICrystalResourceProvider,
                               public tobrins::userdata::IMysteryPageResourceProvider {
public:
    // Writable and read-only access return the same member, so a change made through one is seen
    // at once through the other.
    tobrins::userdata::SoftResource& SoftResource() override { return coins; }
    const tobrins::userdata::SoftResource& SoftReadOnly() const override { return coins; }
    tobrins::userdata::ElixirResource& ElixirResource() override { return elixirs; }
    const tobrins::userdata::ElixirResource& ElixirReadOnly() const override { return elixirs; }
    // Gems differ from the other four: callers get a proxy and reach the amount through it.
    tobrins::userdata::IUserDataProxy<tobrins::userdata::HardResource>& HardResource() override {
        return gems;
    }
    tobrins::userdata::CrystalResource& CrystalResource() override { return crystals; }
    const tobrins::userdata::CrystalResource& CrystalReadOnly() const override { return crystals; }
    tobrins::userdata::MysteryPageResource& MysteryPageResource() override { return pages; }
    const tobrins::userdata::MysteryPageResource& MysteryPageReadOnly() const override { return pages; }

    tobrins::userdata::SoftResource coins;
    tobrins::userdata::ElixirResource elixirs;
    tobrins::userdata::DetachedUserDataProxy<tobrins::userdata::HardResource> gems;
    tobrins::userdata::CrystalResource crystals;
    tobrins::userdata::MysteryPageResource pages;
};

// The using-declaration makes the notification public, so a test can raise it directly without
// going through a purchase.
class BarTestPiggyBank final : public tobrins::meta::piggybank::PiggyBankService {
public:
    using PiggyBankService::NotifyAfterBought;
};

// What the shop was asked to do, by every controller the factory made.
struct BarTestShopLog {
    // Kept in call order. The calling view is a bare pointer that the log does not own, good for
    // comparing while that object lives.
    std::vector<std::pair<WindowSource, platform::engine::GameObject*>> shows;
    std::vector<tobrins::shop::ShopCategoryType> scrolls;
};

// Holds the log by reference, so all shops the factory makes write to one log, which must outlive
// them.
class BarTestShop final : public shop::ShopWindowController {
public:
    explicit BarTestShop(BarTestShopLog& log) : log_(log) {}
    // Hands back a finished task, so a caller that awaits the shop carries on at once.
    platform::task::Task<> Show(WindowSource source, platform::engine::GameObject* callingView) override {
        log_.shows.emplace_back(source, callingView);
        return platform::task::Task<>::FromResult();
    }
    // Goes to a separate list, so the log does not tell whether a scroll came before or after a
    // show.
    void ScrollToType(tobrins::shop::ShopCategoryType type) override { log_.scrolls.push_back(type); }

private:
    BarTestShopLog& log_;
};

// The window stack and popups of a game scene with the bar's templates, the UI unlocks with one
// rule for the shop, and a shop controller that only records.
class ResourceBarTest : public ui::testsupport::UiFrameworkTest {
protected:
    static constexpr std::int32_t kShopUnlockLevel = 5;

    ResourceBarTest() {
        // The text is nothing but its placeholder, so a label built from this key shows just the
        // argument it was given.
        InitTable("key;en\nSimpleText;{0}\n", "en");
        startup::WindowViewTemplates::Register(templates_);
        // A bare root with only the provider on it: enough for the window to be found by type,
        // with no layout behind it.
        templates_.Register("ShopWindow", [](platform::engine::GameObject& root) {
            root.AddComponent<shop::ShopWindowProvider>();
        });
        templates_.Register("MagicLevelWindow", [](platform::engine::GameObject& root) {
            root.AddComponent<magiclevel::MagicLevelWindowProvider>();
        });
        // Maps the provider's type name to the template name registered above. The two strings
        // must match, or the type has no template.
        table_["ShopWindowProvider"] = "ShopWindow";
        table_["MagicLevelWindowProvider"] = "MagicLevelWindow";
        // Registered under the real controller's type, so code that asks for the shop receives the
        // recorder without knowing it.
        windowFactory_.Register<shop::ShopWindowController>(
            [this] { return std::make_shared<BarTestShop>(shopLog_); });
        // Comes last, after the templates, the table and the factory are filled.
        windows_.Initialize();
    }
    // Popups go first, then windows, both while the members they use are still alive.
    ~ResourceBarTest() override {
        popups_.Dispose();
        windows_.Dispose();
    }

    // Static and built from constants alone, so it can be called in the initializer of rules_,
    // before the other members exist.
    static tobrins::config::UIUnlockConfig ShopRule() {
        tobrins::config::UIUnlockConfig rule;
        rule.Level = kShopUnlockLevel;
        rule.State = true;
        rule.StateBeforeUnlock = true;
        return rule;
    }
    // Rules and level are looked up through this at each call, so a callback run after a test
    // changes level_ returns the new value. The other answers are fixed: main mode, no tutorial
    // running, no steps reached, piggy bank locked.
    common::UIUnlockService::Sources UnlockSources() {
        common::UIUnlockService::Sources sources;
        sources.rules = [this] { return &rules_; };
        sources.isMainMode = [] { return true; };
        sources.mainLevel = [this] { return level_; };
        sources.isTutorialActive = [] { return false; };
        sources.tutorialProgress = [] { return common::UIUnlockService::ReachedSteps{}; };
        sources.isPiggyBankUnlocked = [] { return false; };
        return sources;
    }

    // Read by the unlocks as they are built.
    tobrins::config::UIUnlockConfigs rules_{{tobrins::config::UIButtons::Shop, ShopRule()}};
    // Starts below kShopUnlockLevel, 1 against 5, so a test has to raise it to reach the shop's
    // level.
    std::int32_t level_ = 1;
    WindowControllerFactory windowFactory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    // Must stay below rules_ and level_, because its sources read both and may be called during
    // construction.
    common::UIUnlockService unlocks_{UnlockSources()};
    // Built from the three members above it and destroyed before them.
    ResourceWindowMethods methods_{windows_, unlocks_, popups_};
    BarTestResources resources_;
    BarTestPiggyBank piggyBank_;
    // Declared after the window members and so destroyed before them; the Dispose calls in the
    // destructor run while it still exists.
    BarTestShopLog shopLog_;
};

}  // namespace tobrins::ui::window::resourceview::testsupport
