/*
 * Drives the rate-us popup through real controllers and checks both ends of an answer: the action
 * the popup's caller receives, and what the service publishes and counts. The fixture registers
 * the view and the controller, then builds services whose opening callback runs the popup and
 * leaves its view in a shared pointer. A round opens the popup, finishes its animation, presses a
 * button and finishes the closing animation. Only after that last step may the next round begin,
 * because rounds of one test share the popup controller and the statistics record.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "meta/rateus/RateUsAction.h"
#include "meta/rateus/RateUsService.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/rateus/RateUsPopupController.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ui::popup::rateus {
namespace {

using meta::rateus::RateUsAction;

// The global statistics record in memory, counting the saves asked of it.
class CountingStatistics final : public userdata::IStatisticsDataProvider,
                                 public userdata::IUserDataProxy<userdata::StatisticsData> {
public:
    // Provider and proxy are one object, so whatever the service writes through the proxy can be
    // read straight from record.
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return *this; }
    userdata::StatisticsData& ReadWrite() override { return record; }
    void SetReadWrite(userdata::StatisticsData value) override { record = std::move(value); }
    const userdata::StatisticsData& ReadOnly() const override { return record; }
    // Both kinds of save raise the same counter, so a test that expects one more save accepts
    // either call.
    void RequestSave() override { ++saveRequests; }
    void ForceSave() override { ++saveRequests; }
    void ForceIsDirty() override {}

    userdata::StatisticsData record;
    int saveRequests = 0;
};

class RateUsPopupTest : public testsupport::UiFrameworkTest {
protected:
    // Runs after all members are built, so popups_ already exists. The factory callback reads it
    // only when a controller is created.
    RateUsPopupTest() {
        startup::PopupViewTemplates::Register(templates_);
        Table<RateUsPopupProvider>();
        factory_.Register<RateUsPopupController>(
            [this] { return std::make_shared<RateUsPopupController>(popups_); });
    }
    // The destructor body runs before any member is destroyed, so the popups are disposed while
    // the factory and the statistics still exist.
    ~RateUsPopupTest() override { popups_.Dispose(); }

    // The way the scene root opens it: a controller from the factory, kept until the popup is open.
    static platform::task::Task<std::optional<platform::reactive::Observable<RateUsAction>>> Open(
        std::shared_ptr<RateUsPopupController> controller, RateUsPopupProvider** shown) {
        // The by-value shared_ptr lives in the coroutine frame and keeps the controller alive
        // across this await.
        auto answers = co_await controller->Show();
        *shown = controller->Popup();
        // A missing view is reported as an empty optional, which the service can tell apart from a
        // popup still waiting for its answer.
        if (*shown == nullptr) {
            co_return std::nullopt;
        }
        co_return answers;
    }

    // Each call makes a new service over the same statistics_ and popup_. The callback holds this,
    // so a service must not outlive the fixture.
    meta::rateus::RateUsService Service() {
        meta::rateus::RateUsService::Services services;
        services.OpenPopup = [this] {
            return Open(popups_.CreateController<RateUsPopupController>(), &popup_);
        };
        services.Statistics = &statistics_;
        return meta::rateus::RateUsService(std::move(services));
    }

    // Declared before popups_, whose initializer takes it; members are built in declaration order.
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    CountingStatistics statistics_;
    // Not owned. Open overwrites it on each showing, with null when no view came up.
    RateUsPopupProvider* popup_ = nullptr;
};

struct RateUsButtonCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    platform::ui::Button* (*button)(const RateUsPopupProvider&);
    RateUsAction action;
};

const std::vector<RateUsButtonCase> kRateUsButtons{
    {"close", [](const RateUsPopupProvider& popup) { return popup.CloseButton(); }, RateUsAction::Closed},
    {"no", [](const RateUsPopupProvider& popup) { return popup.NoButton(); }, RateUsAction::Dislike},
    {"yes", [](const RateUsPopupProvider& popup) { return popup.YesButton(); }, RateUsAction::Like},
};

TEST_F(RateUsPopupTest, EachButtonClosesThePopupAndReachesTheCallerAsExactlyOneAction) {
    for (const RateUsButtonCase& button : kRateUsButtons) {
        SCOPED_TRACE(button.name);
        RateUsPopupController controller(popups_);
        auto shown = controller.Show();
        // Show completes once the popup is up, not once it is answered. The result is the stream
        // on which the answer arrives later.
        ASSERT_TRUE(shown.IsCompleted()) << "the answer is not awaited";
        RateUsPopupProvider* popup = controller.Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Owner().Parent(), roots_.PopupRootOverResources());
        FinishAnimations();

        std::vector<RateUsAction> answers;
        // Subscribed before the press, so the answer cannot go by unheard.
        shown.GetResult().Subscribe([&](RateUsAction action) { answers.push_back(action); });
        ASSERT_TRUE(button.button(*popup)->Press());
        EXPECT_EQ(answers, std::vector<RateUsAction>{button.action});
        EXPECT_TRUE(popup->IsClosing());
        // The pressed button is among those tried again, so a double tap is covered as well as a
        // tap on a neighbour.
        for (const RateUsButtonCase& other : kRateUsButtons) {
            EXPECT_FALSE(other.button(*popup)->Interactable()) << other.name;
            EXPECT_FALSE(other.button(*popup)->Press()) << "a tap while it closes: " << other.name;
        }
        // Still one after three more presses: the refused taps added nothing.
        EXPECT_EQ(answers.size(), 1u);
        // With the closing animation over, no popup is open and the blocker count is back at 0,
        // which the next round relies on.
        FinishAnimations();
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
        EXPECT_EQ(blocker_.Count(), 0);
    }
}

TEST_F(RateUsPopupTest, TheServiceCountsTheShowingAndPublishesShowThenTheAnswer) {
    for (const RateUsButtonCase& button : kRateUsButtons) {
        SCOPED_TRACE(button.name);
        // The record lasts through the loop, so each round compares with its own start: the second
        // begins at 1 and expects 2.
        const int countBefore = statistics_.record.RateUsShowCount;
        const int savesBefore = statistics_.saveRequests;
        meta::rateus::RateUsService service = Service();
        std::vector<RateUsAction> published;
        service.RateUsActionStream().Subscribe([&](RateUsAction action) { published.push_back(action); });

        auto showing = service.ShowRateUsPopup();
        ASSERT_TRUE(showing.IsCompleted());
        ASSERT_NE(popup_, nullptr);
        EXPECT_EQ(statistics_.record.RateUsShowCount, countBefore + 1);
        EXPECT_EQ(statistics_.saveRequests, savesBefore + 1);
        EXPECT_EQ(published, std::vector<RateUsAction>{RateUsAction::Show}) << "the answer is still to come";

        FinishAnimations();
        button.button(*popup_)->Press();
        EXPECT_EQ(published, (std::vector<RateUsAction>{RateUsAction::Show, button.action}));
        EXPECT_EQ(statistics_.record.RateUsShowCount, countBefore + 1) << "an answer is not another showing";
        FinishAnimations();
        // The view has closed, so the pointer is dropped. The null check of the next round then
        // passes only if that round opened a popup.
        popup_ = nullptr;
    }
}

TEST_F(RateUsPopupTest, APopupThatCannotOpenIsNeitherCountedNorPublishedAsShown) {
    // Removes the entry the constructor made for the provider, so the popup finds no view and Open
    // returns an empty optional.
    table_.clear();
    meta::rateus::RateUsService service = Service();
    std::vector<RateUsAction> published;
    service.RateUsActionStream().Subscribe([&](RateUsAction action) { published.push_back(action); });
    auto showing = service.ShowRateUsPopup();
    ASSERT_TRUE(showing.IsCompleted());
    EXPECT_EQ(popup_, nullptr);
    // Compared with plain 0, since gtest builds a new fixture, and so a new record, for each test.
    EXPECT_EQ(statistics_.record.RateUsShowCount, 0);
    EXPECT_TRUE(published.empty());
    // The service built without its popup (before the meta services wire it) shows nothing either.
    meta::rateus::RateUsService unwired;
    EXPECT_TRUE(unwired.ShowRateUsPopup().IsCompleted());
}

}  // namespace
}  // namespace tobrins::ui::popup::rateus
