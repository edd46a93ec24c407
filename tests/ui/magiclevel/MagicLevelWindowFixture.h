/*
 * Supplies the in-memory records, level table and item lists that the magic-level window tests run
 * on, and a base test class that wires them to real window and popup controllers. A test fills the
 * records and item lists, calls MakeController, then Open, which shows the window and runs its
 * animations to the end. One records object backs the window, the level-up popup and the level
 * info, so a level raised by a tap is seen by them all.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "balance/IItemsAndMagicConfigs.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "config/ItemsAndMagicConfig.h"
#include "config/ItemsUnlockConfig.h"
#include "config/LegendaryItemsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/RareItemsConfig.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelController.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelProvider.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/magiclevel/MagicLevelWindowController.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/LegendaryItemsContainer.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/RareItemsContainer.h"

namespace tobrins::ui::window::magiclevel::testsupport {

class MagicLevelFakeRecords final : public userdata::IMagicLevelResourceProvider,
                                    public userdata::IMysteryPageResourceProvider,
                                    public userdata::ILegendaryItemsResourceProvider,
                                    public userdata::IRareItemsResourceProvider {
public:
    // Inside this class the accessor's name hides the type of the same name, so the type has to be
    // written with its namespace.
    userdata::MagicLevelResource& MagicLevelResource() override { return magicLevel; }
    const userdata::MagicLevelResource& MagicLevelReadOnly() const override { return magicLevel; }
    userdata::MysteryPageResource& MysteryPageResource() override { return pages; }
    const userdata::MysteryPageResource& MysteryPageReadOnly() const override { return pages; }
    userdata::LegendaryItemsContainer& LegendaryItemsContainer() override { return legendary; }
    userdata::RareItemsContainer& RareItemsContainer() override { return rare; }

    // The records are public so that a test can set the level and points and push on the change
    // streams directly, without going through the game's own logic.
    userdata::MagicLevelResource magicLevel;
    userdata::MysteryPageResource pages;
    userdata::LegendaryItemsContainer legendary;
    userdata::RareItemsContainer rare;
};

// Magic levels 0 to 3 by place in the list: level 2 starts at 100 points, level 3, the highest, at 300.
class MagicLevelFakeConfigs final : public balance::IItemsAndMagicConfigs {
public:
    // Levels 0 and 1 both start at 0 points, so a record at level 1 with no points is consistent
    // and 100 is the first threshold it can reach. With 150 points at level 2 the bar stands at
    // (150 - 100) / (300 - 100) = 0.25.
    MagicLevelFakeConfigs()
        : levels({{0, 0, 0.0f, 0.0f}, {1, 0, 0.05f, 0.01f}, {2, 100, 0.10f, 0.02f}, {3, 300, 0.25f, 0.05f}}) {
    }
    const config::RareItemsConfig& RareItemsConfig() const override { return rare; }
    const config::LegendaryItemsConfig& LegendaryItemsConfig() const override { return legendary; }
    const config::MagicLevelsConfig& MagicLevelsConfig() const override { return levels; }
    const config::ItemsUnlockConfig& ItemsUnlockConfig() const override { return unlocks; }
    const config::ItemsAndMagicConfig& ItemsAndMagicConfig() const override { return items; }

    config::RareItemsConfig rare;
    config::LegendaryItemsConfig legendary;
    config::MagicLevelsConfig levels;
    config::ItemsUnlockConfig unlocks;
    config::ItemsAndMagicConfig items;
};

// The item lists the window draws, set by each test.
class MagicLevelFakeLegendaryInfo final : public balance::LegendaryItemsInfoProvider {
public:
    // Returns a copy of the list as it stands at the call, so an item changed by a test reaches an
    // open window only when the window asks again on a redraw.
    std::vector<std::pair<tobrins::common::LegendaryItemType, balance::PortraitViewData>> GetAllViewModels()
        const override {
        return models;
    }
    // A vector keeps the order in which the test listed the items, so any sorting seen in the
    // window comes from the window itself.
    std::vector<std::pair<tobrins::common::LegendaryItemType, balance::PortraitViewData>> models;
};

class MagicLevelFakeRareInfo final : public balance::RareItemsInfoProvider {
public:
    std::vector<std::pair<tobrins::common::RareItemType, balance::PortraitViewData>> GetAllViewModels()
        const override {
        return models;
    }
    std::vector<std::pair<tobrins::common::RareItemType, balance::PortraitViewData>> models;
};

// Builds one portrait's data. Only a found item gets level 1, the others stay at 0, and every item
// is clickable whatever its state. Fields not set here keep their defaults, so a test that needs
// an icon or resource counts adds them to the result.
inline balance::PortraitViewData MagicLevelItem(userdata::LockingState state, std::int32_t unlockLevel,
                                                std::string name) {
    balance::PortraitViewData data;
    data.State = state;
    data.UnlockLevel = unlockLevel;
    data.NameToken = std::move(name);
    data.Level = state == userdata::LockingState::Found ? 1 : 0;
    data.IsClickable = true;
    return data;
}

// The window and its level-up popup over fake records and configs, opened by a real controller.
class MagicLevelWindowTestBase : public ui::testsupport::UiFrameworkTest {
protected:
    // Registers the templates and the popup's factory before any test body can open a window. The
    // factory lambda runs only when the popup is asked for and reaches the members through this,
    // so it must not be called after the fixture is gone.
    MagicLevelWindowTestBase() {
        templates_.Register(std::string(MagicLevelWindowProvider::TemplateKey),
                            &MagicLevelWindowProvider::Build);
        Table<MagicLevelWindowProvider>();
        templates_.Register(std::string(popup::magiclevel::UpgradeMagicLevelProvider::TemplateKey),
                            &popup::magiclevel::UpgradeMagicLevelProvider::Build);
        Table<popup::magiclevel::UpgradeMagicLevelProvider>();
        popupFactory_.Register<popup::magiclevel::UpgradeMagicLevelController>([this] {
            return std::make_shared<popup::magiclevel::UpgradeMagicLevelController>(popups_, magicInfo_);
        });
        // Tests that set only points therefore start at level 1, where 100 points make the
        // level-up due.
        records_.magicLevel.Level = 1;
        windows_.Initialize();
    }
    // Popups go before windows, and both while the factories, records and fakes they were built
    // over still exist, since members are destroyed only after this body. A derived fixture may
    // have disposed of both already, as the layout test does, so a second call has to do no harm.
    ~MagicLevelWindowTestBase() override {
        popups_.Dispose();
        windows_.Dispose();
    }

    // The records object is passed four times, once for each of its interfaces. The template
    // lambda reads viewTemplates_ when it is called, so a provider that a derived fixture puts
    // there later is the one used. Every call gives a new controller over the same records, so a
    // loop must reset the level itself.
    std::shared_ptr<MagicLevelWindowController> MakeController() {
        return std::make_shared<MagicLevelWindowController>(
            windows_, [this] { return viewTemplates_; }, records_, records_, legendaryInfo_, rareInfo_,
            magicInfo_, records_, records_, popups_);
    }

    // Show returns a task that ends with the opening animation, so the frames have to run before
    // it can be complete. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value; callers test the returned pointer for null instead.
    MagicLevelWindowProvider* Open(MagicLevelWindowController& controller) {
        auto shown = controller.Show();
        FinishAnimations();
        EXPECT_TRUE(shown.IsCompleted());
        return controller.Window();
    }

    // The pointer only selects the popup type for the lookup; its value is dropped.
    bool LevelUpPopupOpen() {
        popup::magiclevel::UpgradeMagicLevelProvider* popup = nullptr;
        return popups_.TryGetPopupOfType(popup);
    }

    // Members are built in this order: magicInfo_ needs the records and configs, windows_ its
    // factory, and popups_ its own. Moving one above what it is built from would hand over an
    // object not yet constructed.
    MagicLevelFakeRecords records_;
    MagicLevelFakeConfigs configs_;
    MagicLevelFakeLegendaryInfo legendaryInfo_;
    MagicLevelFakeRareInfo rareInfo_;
    balance::MagicLevelInfoProvider magicInfo_{records_, configs_};
    // A default provider is enough for tests that look at state and not at pictures; the layout
    // test replaces it with the pack's.
    std::shared_ptr<const popup::rewards::UIViewTemplateProvider> viewTemplates_ =
        std::make_shared<popup::rewards::UIViewTemplateProvider>();
    WindowControllerFactory windowFactory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
};

}  // namespace tobrins::ui::window::magiclevel::testsupport
