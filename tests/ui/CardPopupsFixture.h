/*
 * Builds the player's records, the card rules and the window and popup managers that card popup
 * tests share, with the shop replaced by one that only writes down its calls. Derived fixtures add
 * their cards and texts in their constructors, and tests then set levels, copies, elixir and the
 * main level. Several services read these fields through references or callbacks, so a change made
 * during a test takes effect without rebuilding them. The members are declared in the order in
 * which they depend on each other.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnrManager.h"
#include "balance/CardInfoProvider.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "config/UIUnlockConfigs.h"
#include "events/EventsService.h"
#include "meta/cards/UpgradeCardService.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/MetaViewsFixture.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/shop/ShopWindowController.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::testsupport {

// A shop that writes down how it was asked to open; it can be made to fail its opening.
class CardPopupsShop final : public window::shop::ShopWindowController {
public:
    // The flag is kept as a reference, so a test can switch the failure on and off even after the
    // shop has been created.
    explicit CardPopupsShop(std::vector<std::string>& calls, bool& fails) : calls_(calls), fails_(fails) {}
    platform::task::Task<> Show(window::WindowSource source, platform::engine::GameObject*) override {
        if (fails_) {
            calls_.push_back("shop failed");
            // The failure comes back inside the task and is not thrown from the call, so the
            // caller meets it when it looks at the task's result.
            return platform::task::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error("no shop")));
        }
        calls_.push_back("shop " + std::to_string(static_cast<int>(source)));
        return platform::task::Task<>::FromResult();
    }
    void ScrollToType(tobrins::shop::ShopCategoryType type) override {
        calls_.push_back("scroll " + std::to_string(static_cast<int>(type)));
    }

private:
    std::vector<std::string>& calls_;
    bool& fails_;
};

// The player's records (never saved) with the cards config, the upgrade costs, the popup manager,
// the window manager with a shop, and the real card upgrades, for the popups that show one card.
// Upgrade costs of every rarity used: reaching level 1 takes one copy, then 2, 4, 8 and 16 copies
// with 10, 20, 40 and 80 elixir; the highest level is 5.
class CardPopupsTest : public MetaViewsTest {
protected:
    CardPopupsTest() {
        // The records are pointed at a temporary directory, which this fixture owns. The setting
        // is static, so the destructor has to take it back.
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        events::EventsService::SetCurrentEventId("Main");
        for (tobrins::common::RarityType rarity :
             {tobrins::common::RarityType::Common, tobrins::common::RarityType::Rare,
              tobrins::common::RarityType::Epic, tobrins::common::RarityType::Magical}) {
            // Each row is the elixir and the copies for leaving the level that equals its index.
            // From level 2 to 3 the row is {20, 4}; the five rows make 5 the highest level.
            configs_.CardsUpgradeCosts.insert_or_assign(
                rarity,
                std::vector<config::CardUpgradeCostConfig>{{0, 1}, {10, 2}, {20, 4}, {40, 8}, {80, 16}});
        }
        // Registered under the type the window manager asks for, so code that opens the shop gets
        // the recording one.
        windowFactory_.Register<window::shop::ShopWindowController>(
            [this] { return std::make_shared<CardPopupsShop>(calls_, shopFails_); });
        startup::PopupViewTemplates::Register(templates_);
    }
    ~CardPopupsTest() override {
        // Open popups are disposed of while the services declared below still exist. The members
        // of a derived fixture are already destroyed at this point.
        popups_.Dispose();
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    static config::CardConfig Card(std::string id, tobrins::common::CardType type,
                                   tobrins::common::RarityType rarity) {
        config::CardConfig card;
        card.Id = std::move(id);
        card.Type = type;
        card.Rarity = rarity;
        card.Parameters = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
        return card;
    }
    void SetCards(std::vector<config::CardConfig> cards) {
        for (const config::CardConfig& card : cards) {
            // Creates the player's record for each card. The loop has to come before the list is
            // moved into the config, which leaves it without its cards.
            mode_.CardContainer().GetItemSafe(card.Id);
        }
        // Replaces the whole set of cards, so a second call drops the first list. The assignment
        // goes into the same object that cardInfo_ was built from.
        configs_.Cards = config::CardsConfig(std::move(cards));
    }
    // Level 0 is not found yet.
    void HoldCard(const std::string& id, std::int32_t level, std::int32_t copies = 0) {
        // Overwrites both the level and the copies. Leaving out the last argument sets the copies
        // to 0 and does not keep the earlier number.
        auto& card = mode_.CardContainer().GetItemSafe(id);
        card.Level = level;
        card.SetValue(platform::numeric::BigInteger(copies));
    }
    std::int32_t LevelOf(const std::string& id) { return mode_.CardContainer().GetItemSafe(id).GetLevel(); }
    void SetElixir(std::int32_t elixir) {
        mode_.ElixirResource().ResetWithRedraw(platform::numeric::BigInteger(elixir));
    }

    platform::device::test_support::TemporaryDirectory directory_;
    analytics::AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer mode_{configs_, saver_, global_, globalConfigs_};
    balance::CardInfoProvider cardInfo_{mode_.Resource(), global_, configs_.Cards, configs_.CardsUpgradeCosts,
                                        configs_.CardsUpgradeRewards};
    // The upgrade service gets its costs through callbacks into cardInfo_, so the popups and the
    // upgrade work from the same numbers. Each call looks the card up again.
    meta::cards::UpgradeCardService upgrades_{
        mode_.Resource(),
        meta::cards::UpgradeCardService::CardInfo{
            [this](const std::string& id) {
                const balance::CardInfoProvider::UpgradeInfo info = cardInfo_.GetCardUpgradeInfo(id);
                return meta::cards::UpgradeCardService::UpgradeCost{
                    info.CurrentCards, info.TargetCards, info.UpgradePrice, cardInfo_.IsAtTopLevel(id)};
            },
            [this](const std::string& id) { return cardInfo_.GetCardUpgradeCrystalReward(id); }},
        global_};
    // The shop unlocks above the main level 3.
    config::UIUnlockConfigs unlockRules_{
        {config::UIButtons::Shop, config::UIUnlockConfig{3, "", 0, true, false}}};
    // Above the shop's unlock level, so the shop is open by default. A test lowers it to lock the
    // shop, and the callback below reads the current value each time.
    std::int32_t mainLevel_ = 5;
    // Fills the event sources that the unlock service requires. Nothing in this fixture raises it,
    // so the service sees no level, tutorial or version events.
    platform::reactive::Subject<platform::reactive::Unit> never_;
    common::UIUnlockService uiUnlock_{[this] {
        common::UIUnlockService::Sources sources;
        sources.rules = [this] { return &unlockRules_; };
        sources.isMainMode = [] { return true; };
        sources.mainLevel = [this] { return mainLevel_; };
        sources.levelLoaded = never_;
        sources.tutorialEnded = never_;
        sources.tutorialStepActivated = never_;
        sources.balanceVersionChanged = never_;
        return sources;
    }()};
    // Declared before the window factory and the managers, so it outlives the shops that write to
    // it.
    std::vector<std::string> calls_;
    bool shopFails_ = false;
    window::WindowControllerFactory windowFactory_;
    window::WindowController windows_{
        roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); }, windowFactory_};
    // Starts empty; a derived fixture registers the popup controllers that its tests open through
    // the manager.
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
};

}  // namespace tobrins::ui::testsupport
