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
#include "ui/window/WindowViewTemplates.h"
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
class BarTestResources final : public field::ISoftResourceProvider,
                               public field::IElixirResourceProvider,
                               public userdata::IHardResourceProvider,
                               public userdata::ICrystalResourceProvider,
                               public userdata::IMysteryPageResourceProvider {
public:
    userdata::SoftResource& SoftResource() override { return coins; }
    const userdata::SoftResource& SoftReadOnly() const override { return coins; }
    userdata::ElixirResource& ElixirResource() override { return elixirs; }
    const userdata::ElixirResource& ElixirReadOnly() const override { return elixirs; }
    userdata::IUserDataProxy<userdata::HardResource>& HardResource() override { return gems; }
    userdata::CrystalResource& CrystalResource() override { return crystals; }
    const userdata::CrystalResource& CrystalReadOnly() const override { return crystals; }
    userdata::MysteryPageResource& MysteryPageResource() override { return pages; }
    const userdata::MysteryPageResource& MysteryPageReadOnly() const override { return pages; }

    userdata::SoftResource coins;
    userdata::ElixirResource elixirs;
    userdata::DetachedUserDataProxy<userdata::HardResource> gems;
    userdata::CrystalResource crystals;
    userdata::MysteryPageResource pages;
};

class BarTestPiggyBank final : public meta::piggybank::PiggyBankService {
public:
    using PiggyBankService::NotifyAfterBought;
};

// What the shop was asked to do, by every controller the factory made.
struct BarTestShopLog {
    std::vector<std::pair<WindowSource, platform::engine::GameObject*>> shows;
    std::vector<tobrins::shop::ShopCategoryType> scrolls;
};

class BarTestShop final : public shop::ShopWindowController {
public:
    explicit BarTestShop(BarTestShopLog& log) : log_(log) {}
    platform::task::Task<> Show(WindowSource source, platform::engine::GameObject* callingView) override {
        log_.shows.emplace_back(source, callingView);
        return platform::task::Task<>::FromResult();
    }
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
        WindowViewTemplates::Register(templates_);
        templates_.Register("ShopWindow", [](platform::engine::GameObject& root) {
            root.AddComponent<shop::ShopWindowProvider>();
        });
        templates_.Register("MagicLevelWindow", [](platform::engine::GameObject& root) {
            root.AddComponent<magiclevel::MagicLevelWindowProvider>();
        });
        table_["ShopWindowProvider"] = "ShopWindow";
        table_["MagicLevelWindowProvider"] = "MagicLevelWindow";
        rules_ = {{config::UIButtons::Shop, ShopRule()}};
        windowFactory_.Register<shop::ShopWindowController>(
            [this] { return std::make_shared<BarTestShop>(shopLog_); });
        windows_.Initialize();
    }
    ~ResourceBarTest() override {
        popups_.Dispose();
        windows_.Dispose();
    }

    static config::UIUnlockConfig ShopRule() {
        config::UIUnlockConfig rule;
        rule.Level = kShopUnlockLevel;
        rule.State = true;
        rule.StateBeforeUnlock = true;
        return rule;
    }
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

    config::UIUnlockConfigs rules_;
    std::int32_t level_ = 1;
    WindowControllerFactory windowFactory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    common::UIUnlockService unlocks_{UnlockSources()};
    ResourceWindowMethods methods_{windows_, unlocks_, popups_};
    BarTestResources resources_;
    BarTestPiggyBank piggyBank_;
    BarTestShopLog shopLog_;
};

}  // namespace tobrins::ui::window::resourceview::testsupport
