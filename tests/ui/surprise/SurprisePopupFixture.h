/*
 * Sets up the surprise popup with its real controller and view, while payments, ads, gems and
 * payouts are answered by the fixture. The constructor fills the configuration and registers the
 * view; Services builds the callbacks, which note each call in a member for the tests to compare.
 * A test normally calls StartSurprise first, since the helpers that tap boxes or look at the
 * bottom view need an open popup. After that it drives the popup with taps and frames.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ChestConfig.h"
#include "config/SurpriseRewardData.h"
#include "config/UniversalRewardType.h"
#include "meta/SurpriseConfig.h"
#include "meta/SurpriseTestSupport.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseOpenResult.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/PopupLayoutSupport.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/eventrewards/EventRewardsPopupController.h"
#include "ui/popup/surprise/SurprisePopupController.h"
#include "ui/popup/surprise/SurprisePopupProvider.h"
#include "userdata/HardResource.h"
#include "userdata/IHardResourceProvider.h"

namespace tobrins::ui::popup::surprise::testsupport {

// Holds the gems in memory. The payment callback and SetGems work on this same record, so a test
// can set a balance and see what an opening took from it.
class SurpriseFakeGems final : public userdata::IHardResourceProvider {
public:
    userdata::IUserDataProxy<userdata::HardResource>& HardResource() override { return gems; }
    ui::testsupport::MemoryRecordProxy<userdata::HardResource> gems;
};

// Stands in for the rewards popup of the live events: keeps the pages it was asked to show.
class RecordingRewardsPopup final : public eventrewards::EventRewardsPopupController {
public:
    // The list belongs to the fixture, so it can still be read when the popup itself is gone.
    RecordingRewardsPopup(PopupController& popups, std::vector<Stages>& shown)
        : EventRewardsPopupController(popups, {}), shown_(shown) {}
    // Finishes at once, so whoever waits for the rewards popup goes on without a player closing
    // it. The using declaration below keeps the base's other Show overloads visible, which this
    // override would otherwise hide.
    platform::task::Task<> Show(Stages rewardStages) override {
        shown_.push_back(std::move(rewardStages));
        co_return;
    }
    using EventRewardsPopupController::Show;

private:
    std::vector<Stages>& shown_;
};

// The surprise popup over its real view, a config of four rewards on level 2 (gems, elixir, an iron
// chest, a time potion), a free first box then an ad, gems and gems, and a payout that gives the
// saved reward of each opening (or, when told, the boxes a collect-all box opens).
class SurprisePopupTest : public ui::testsupport::UiFrameworkTest {
protected:
    static constexpr std::int32_t kLevel = 2;
    // Frames given to the intro; StartSurprise asserts that it has finished by then.
    static constexpr std::int32_t kIntroFrames = 160;

    SurprisePopupTest() {
        using config::UniversalRewardType;
        using meta::surprise::test_support::OfType;
        auto& rewards = config_.Rewards[kLevel];
        rewards.Set(1, OfType(UniversalRewardType::Gem, 15));
        rewards.Set(2, OfType(UniversalRewardType::Elixir, 75));
        rewards.Set(3, OfType(UniversalRewardType::Chest, 1, "iron_chest"));
        rewards.Set(4, OfType(UniversalRewardType::TimePotion, 1));
        // Reward 5 is configured too, but indexes_ starts as 1 to 4, which leaves it out until a
        // test lists it.
        rewards.Set(5, OfType(UniversalRewardType::CollectAll));
        SetPrice(1, meta::SurpriseOpeningType::Free, 0);
        SetPrice(2, meta::SurpriseOpeningType::Ads, 0);
        SetPrice(3, meta::SurpriseOpeningType::Gems, 20);
        SetPrice(4, meta::SurpriseOpeningType::Gems, 40);
        ironChest_.Id = "iron_chest";
        ironChest_.Type = ::tobrins::common::ChestVisualType::Iron;
        ui::testsupport::RegisterPopupView<SurprisePopupProvider>(templates_, table_);
        // The function runs when the popup is requested, so it may use popups_, which is declared
        // after factory_.
        factory_.Register<eventrewards::EventRewardsPopupController>(
            [this] { return std::make_shared<RecordingRewardsPopup>(popups_, stagesShown_); });
    }
    ~SurprisePopupTest() override {
        // The fixture lets go of its controller while popups_ still exists, then disposes the
        // popups. Members are destroyed after this body.
        controller_.reset();
        popups_.Dispose();
    }

    // Openings are counted from 1. Calling it again for the same opening replaces the price, so a
    // test can change the default ones.
    void SetPrice(std::int32_t opening, meta::SurpriseOpeningType type, std::int64_t price) {
        meta::SurpriseOpeningData data;
        data.Type = type;
        data.Value = platform::numeric::BigInteger(price);
        config_.RewardOpenPrice.insert_or_assign(opening, data);
    }

    // The result points into the fixture and its callbacks capture it, so a controller built from
    // it must not be used after the fixture is gone.
    SurprisePopupController::Services Services() {
        SurprisePopupController::Services services;
        services.Popups = &popups_;
        services.Info = &info_;
        services.RewardedAds = &ads_;
        services.Gems = &gems_;
        services.MakeOpeningPayment = [this](meta::SurpriseOpeningData price) -> platform::task::Task<bool> {
            // Noted before the outcome is known, so refused payments are listed as well.
            payments_.push_back(price.Type);
            switch (price.Type) {
                case meta::SurpriseOpeningType::Free:
                    co_return true;
                case meta::SurpriseOpeningType::Ads:
                    co_return ads_.answer;
                case meta::SurpriseOpeningType::Gems:
                    // A balance equal to the price is enough: 20 gems pay a price of 20, while 19
                    // are refused and stay untouched.
                    if (gems_.gems.ReadOnly().Value() < price.Value) {
                        co_return false;
                    }
                    gems_.gems.ReadWrite().DecrementWithRedraw(price.Value, false);
                    co_return true;
                default:
                    co_return false;
            }
        };
        services.OpenSurprise = [this](const meta::surprise::SurpriseInfo& info) {
            openings_.push_back(info.OpeningIndex);
            meta::surprise::SurpriseOpenResult result;
            // collectAllGives_ applies to one opening: the exchange resets it to 0, and the next
            // opening gives a single box again.
            const std::int32_t given = collectAllGives_ > 0 ? std::exchange(collectAllGives_, 0) : 1;
            result.RewardsGivenCount = given;
            for (std::int32_t box = 0; box < given; ++box) {
                // Opening numbers start at 1 and list positions at 0. Opening 2 with three boxes
                // given takes positions 1, 2 and 3.
                const auto index = static_cast<std::size_t>(info.OpeningIndex - 1 + box);
                meta::surprise::SurpriseRewardView paid;
                paid.Reward = info_.GetRewardsList(kLevel, indexes_).at(index);
                // Chest details are filled in for chest rewards; other rewards leave them empty.
                if (paid.Reward.Type == config::UniversalRewardType::Chest) {
                    paid.Chest.emplace();
                    paid.Chest->ChestConfig = ironChest_;
                }
                result.RewardsViews.push_back(std::move(paid));
            }
            return result;
        };
        services.FinishIfRequired = [this] { ++finished_; };
        services.FindChest = [this](const std::string& id) -> const config::ChestConfig* {
            // An unknown id yields null. The pointer for the known one refers to the fixture's own
            // chest.
            return id == ironChest_.Id ? &ironChest_ : nullptr;
        };
        services.OpenShop = [this](platform::engine::GameObject& callingView) {
            shopOpenedOver_.push_back(&callingView);
        };
        return services;
    }

    // Opens the popup, shows the surprise and plays its intro through.
    void StartSurprise() {
        // The ASSERT checks leave just this function when they fail, so a calling test runs on
        // unless it checks for a fatal failure itself.
        controller_ = std::make_shared<SurprisePopupController>(Services());
        platform::task::Task<> opened = controller_->Open();
        FinishAnimations();
        ASSERT_TRUE(opened.IsCompleted());
        ASSERT_NE(Popup(), nullptr);
        // The task is kept in the fixture because the show goes on while the test taps boxes.
        shown_ = controller_->Show(kLevel, indexes_, 3);
        RunFrames(kIntroFrames);
        ASSERT_TRUE(Popup()->IsIntroFinished());
    }

    // Null as long as no controller has been made, whereas Bottom and State need a popup that is
    // already there.
    SurprisePopupProvider* Popup() const { return controller_ != nullptr ? controller_->Popup() : nullptr; }
    SurprisePopupBottomView& Bottom() const { return *Popup()->BottomView(); }
    SurprisePopupBottomView::VisualState State() const { return Bottom().State(); }

    // Taps the box at the place on screen (0 to 3, by its name).
    bool TapBoxAt(int place) {
        // Boxes are found by object name, such as Box2 for place 2, so the order of Boxes() does
        // not matter. The result is that of the press.
        for (SurpriseRewardView* box : Popup()->Boxes()) {
            if (box->Owner().Name() == "Box" + std::to_string(place)) {
                return box->Button()->Press();
            }
        }
        ADD_FAILURE() << "no box at place " << place;
        return false;
    }
    // Visible and ready to be pressed; Shown below also accepts a button that is visible but
    // disabled.
    static bool Offered(platform::ui::Button* button) {
        return button != nullptr && button->Owner().ActiveInHierarchy() && button->IsInteractable();
    }
    static bool Shown(platform::ui::Button* button) {
        return button != nullptr && button->Owner().ActiveInHierarchy();
    }
    void SetGems(std::int64_t value) {
        gems_.gems.ReadWrite().SetValue(platform::numeric::BigInteger(value));
    }

    // Takes the free box, watches the ad and takes the second one.
    void OpenTwoBoxes() {
        ASSERT_TRUE(TapBoxAt(0));
        RunFrames(30);
        // The second opening is paid by an ad, so one is reported as loaded before the button for
        // the next reward is pressed. The second box is tapped after that payment has had its
        // frames.
        ads_.loaded.OnNext(true);
        ASSERT_TRUE(Bottom().NextRewardButton()->Press());
        RunFrames(30);
        ASSERT_TRUE(TapBoxAt(1));
        RunFrames(30);
    }

    meta::SurpriseConfig config_;
    // Built from config_, which therefore has to be declared before it.
    meta::surprise::SurpriseInfoProvider info_{config_};
    config::ChestConfig ironChest_;
    std::vector<std::int32_t> indexes_{1, 2, 3, 4};
    meta::surprise::test_support::AnsweringAds ads_;
    SurpriseFakeGems gems_;
    std::int32_t collectAllGives_ = 0;
    std::vector<std::int32_t> openings_;
    std::vector<meta::SurpriseOpeningType> payments_;
    std::vector<platform::engine::GameObject*> shopOpenedOver_;
    std::vector<SurprisePopupController::Stages> stagesShown_;
    int finished_ = 0;
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::shared_ptr<SurprisePopupController> controller_;
    platform::task::Task<> shown_;
};

}  // namespace tobrins::ui::popup::surprise::testsupport
