// The global root's start-up against the whole start-up of the game: every step in its place and of
// its kind, except those whose services are not built yet, which are listed here by name. Building
// one of them means adding its step and taking it off the list; the list only shrinks, and the
// loading bar reaches 42/43 once it is empty.

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/StartupSequence.h"

namespace tobrins::startup {
namespace {

using Kind = StartupStepKind;

// One entry of a start-up table, or of a sequence read back from the root. Both sides are turned
// into this type so that they can be compared directly.
struct Step {
    std::string name;
    Kind kind;
    // Equality covers the name and the kind. A step built under the right name but with another
    // kind is therefore not equal to its table entry, and the search for missing steps reports it.
    friend bool operator==(const Step&, const Step&) = default;
};

// The text carries the kind as well as the name, so comparing two lists of these strings checks
// both, and a failure prints words instead of raw enum values.
std::string Describe(const Step& step) {
    switch (step.kind) {
        case Kind::Call:
            return "call " + step.name;
        case Kind::Await:
            return "await " + step.name;
        case Kind::Progress:
            return "progress " + step.name;
        case Kind::Start:
            return "start " + step.name;
    }
    // Reached only for a value outside the four kinds above; the switch has no default, and each
    // of its cases returns.
    return step.name;
}

// The game's start-up in its order; LoadRemoteServices stands for the steps of its own list below.
const std::vector<Step>& GameStartup() {
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references or pointers to it. Lookups go by name, so names must not repeat: the tutorial and
    // event loaders are started under one name, and their later progress steps carry " done" to
    // stay distinct. The order of the entries is part of what is tested.
    static const std::vector<Step> steps = {
        {"LoadingWindowController.Initialize", Kind::Call},
        {"UserDataSaver.Initialize", Kind::Call},
        {"ProgressRestoreService.RecoverSavedFiles", Kind::Call},
        {"ApplicationEventsService.Initialize", Kind::Call},
        {"SecondTickerService.Initialize", Kind::Call},
        {"AnrService.Initialize", Kind::Call},
        {"LogHandler.Initialize", Kind::Call},
        {"BuildConfigService.Initialize", Kind::Call},
        {"BasicInfoLogger.Initialize", Kind::Call},
        {"HistoricalProcessExitReasonsService.Initialize", Kind::Call},
        {"ResendService.Initialize", Kind::Call},
        {"MailEvents_ProjectContext.Initialize", Kind::Call},
        {"FPSEvents.Initialize", Kind::Call},
        {"AuthorizationEvents.Initialize", Kind::Call},
        {"ServerTime.SetDependencies", Kind::Call},
        {"ServerTime.Initialize", Kind::Progress},
        {"AnalyticsConfigLoader.Initialize", Kind::Call},
        {"TobrinsAnalyticsFillCommonFields.Initialize", Kind::Await},
        {"AnalyticsMigration.Initialize", Kind::Await},
        {"InitializeSdk", Kind::Call},
        {"AnalyticsAdaptersFactory.Initialize", Kind::Call},
        {"TobrinsInitializeAnalyticsController.Initialize", Kind::Progress},
        {"AddressablesAnalytics.Initialize", Kind::Call},
        {"LoadRemoteServices", Kind::Progress},
        {"PlayerProgressIssueDebuggingService.Initialize", Kind::Call},
        {"AnrManager.Initialize", Kind::Call},
        {"HelpDeskService.Initialize", Kind::Call},
        {"RemoveProgressService.Initialize", Kind::Await},
        {"TobrinTextSettings.LoadAddressableResources", Kind::Await},
        {"GlobalAppConfigsContainer.Initialize", Kind::Progress},
        {"AppConfigProvider.UpdateAppConfig", Kind::Await},
        {"AddressablesAnalytics.SendRemoteUpdateVersionEvent", Kind::Call},
        {"ProgressRestoreService.Initialize", Kind::Progress},
        {"ProgressRestoreService.CheckToRestore", Kind::Await},
        {"GlobalUserDataContainer.Initialize", Kind::Progress},
        {"MigrateRareItems.Initialize", Kind::Await},
        {"BalanceVersionService.Initialize", Kind::Progress},
        {"GlobalConfigContainer.Reload", Kind::Progress},
        {"GlobalUserDataSyncHelper.Sync", Kind::Call},
        {"ApplicationLoader.Initialize", Kind::Start},
        {"HiddenMagicPointsMigrationService.Initialize", Kind::Await},
        {"TobrinsAnalyticsController.Initialize", Kind::Progress},
        {"AddressablesAnalytics.SetAnalyticsController", Kind::Call},
        {"DiskSpaceController.Initialize", Kind::Progress},
        {"TechWorkController.Initialize", Kind::Progress},
        {"InAppUpdateService.Initialize", Kind::Progress},
        {"ForceUpdateController.Initialize", Kind::Progress},
        {"IAPLoader.Initialize", Kind::Start},
        {"AbTestService.Initialize", Kind::Progress},
        {"EventInfoProvider.Initialize", Kind::Call},
        {"LevelValidationManager.CheckAndValidateLevels", Kind::Await},
        {"LateSdkInitializer", Kind::Call},
        {"VibrationController.Initialize", Kind::Call},
        {"AudioSystem.Initialize", Kind::Progress},
        {"SpecificConfigContainer.Reload", Kind::Progress},
        {"ApproveService.Initialize", Kind::Progress},
        {"UserDataContainer.Initialize", Kind::Progress},
        {"HardResourceValueLoader.Initialize", Kind::Progress},
        {"LogHandlerLoader.Initialize", Kind::Progress},
        {"InstallTimeService.Initialize", Kind::Progress},
        {"GDPRPopupController.Initialize", Kind::Progress},
        {"ReadSessionHistory", Kind::Call},
        {"TransactionSender.Initialize", Kind::Call},
        {"AuthorizationService.Initialize", Kind::Progress},
        {"ProgressAndAuthManager.Initialize", Kind::Progress},
        {"TobrinsAnalyticsController.CheckAndSyncOstrelOfflineSessions", Kind::Call},
        {"DeepLinkService.Initialize", Kind::Start},
        {"LevelDataContainer.Initialize", Kind::Progress},
        {"CurrentDayService.Initialize", Kind::Progress},
        {"TutorialLoader.Initialize", Kind::Start},
        {"EventsService.Initialize", Kind::Start},
        {"DailyVisitService.Initialize", Kind::Progress},
        {"EventConfigContainer.Reload", Kind::Progress},
        {"MaxSdkInitializer.Initialize", Kind::Progress},
        {"BaseRewardedAdsService.Initialize", Kind::Progress},
        {"MaxSdkBannerService.Initialize", Kind::Progress},
        {"MaxSdkInterstitialAdsService.Initialize", Kind::Progress},
        {"AbTestsEvents.Initialize", Kind::Call},
        {"GetServerTimeEvents.Initialize", Kind::Call},
        {"TutorialLoader.Initialize done", Kind::Progress},
        {"EventsService.Initialize done", Kind::Progress},
        {"MailService.Initialize", Kind::Call},
        {"KeysMigrate.Migrate", Kind::Call},
        {"PiggyBankService.Initialize", Kind::Call},
        {"RealRatingService.Initialize", Kind::Progress},
        {"SendInstallAttribution", Kind::Call},
        {"LevelEventsAppsFlyer.Initialize", Kind::Call},
    };
    return steps;
}

const std::vector<Step>& GameRemoteServices() {
    // These entries are kept apart because the root exposes them as a sequence of their own. Seven
    // of them are progress steps; with the 35 of the start-up table, LoadRemoteServices among
    // those, they make 42.
    static const std::vector<Step> steps = {
        {"ServerRemoteConfigsUpdateHandler.Initialize", Kind::Call},
        {"ServerRemoteConfigsService.Initialize", Kind::Call},
        {"CacheDataContainer.Initialize", Kind::Progress},
        {"FirebaseRemoteConfigsService.Initialize", Kind::Progress},
        {"FirebaseRemoteConfigContainer.Initialize", Kind::Progress},
        {"AddressablesRemoteConfig.IsUpdateDisabled", Kind::Call},
        {"AddressablesManagementService.Initialize", Kind::Progress},
        {"AddressablesService.Initialize", Kind::Progress},
        {"AddressablesConfigsService.Initialize", Kind::Progress},
        {"AddressablesLocalizationService.Initialize", Kind::Progress},
    };
    return steps;
}

// The steps whose services do not exist yet.
const std::set<std::string>& NotBuiltYet() {
    // Names must match the table entries letter for letter, since they are looked up as whole
    // strings. A name left here after its step is built fails the test, and so does a name that
    // neither table holds.
    static const std::set<std::string> names = {
        "SendInstallAttribution",
    };
    return names;
}

// Reduces the sequence to names and kinds in its own order. Nothing is sorted or dropped, so a
// step added twice stays visible to the order check.
std::vector<Step> BuiltSteps(const StartupSequence& sequence) {
    std::vector<Step> steps;
    for (const StartupStep& step : sequence.Steps()) {
        steps.push_back({step.Name, step.Kind});
    }
    return steps;
}

// Filters a table by the names not built yet and keeps the order of the rest, which lets the
// result be compared with the built steps position by position. For the remote services nothing is
// dropped at present.
std::vector<Step> Expected(const std::vector<Step>& game) {
    std::vector<Step> steps;
    std::copy_if(game.begin(), game.end(), std::back_inserter(steps),
                 [](const Step& step) { return !NotBuiltYet().contains(step.name); });
    return steps;
}

// Counts only the steps that move the loading bar; calls, awaits and starts add nothing to it.
int ProgressSteps(const std::vector<Step>& steps) {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(),
                                          [](const Step& step) { return step.kind == Kind::Progress; }));
}

// Each built step is one of the game's, of its kind and in its order; each missing one is named.
void ExpectTheGameSteps(const StartupSequence& sequence, const std::vector<Step>& game) {
    const std::vector<Step> built = BuiltSteps(sequence);
    // First pass, from the built steps to the table. The failures recorded here do not end the
    // test, so one run lists every step that is out of line.
    for (const Step& step : built) {
        const auto found = std::find_if(game.begin(), game.end(),
                                        [&](const Step& other) { return other.name == step.name; });
        // This has to be tested first: the kind check further down reads through the iterator,
        // which must not be done when the search found nothing.
        if (found == game.end()) {
            ADD_FAILURE() << "\"" << step.name << "\" is no step of the game's start-up";
        } else if (NotBuiltYet().contains(step.name)) {
            ADD_FAILURE() << "\"" << step.name << "\" is built now: take it off the steps not built yet";
        } else if (found->kind != step.kind) {
            ADD_FAILURE() << "\"" << step.name << "\" should be: " << Describe(*found);
        }
    }
    // Second pass, the other way round: expected steps that were not built. A step of the wrong
    // kind is reported here too, after the first pass has named the kind it should have.
    for (const Step& step : Expected(game)) {
        if (std::find(built.begin(), built.end(), step) == built.end()) {
            ADD_FAILURE() << "the step " << Describe(step) << " is missing";
        }
    }
    // The two passes ignore position and repetition: A, A, B against A, B would get through both.
    // Comparing the whole lists catches swapped and doubled steps.
    std::vector<std::string> builtOrder;
    std::vector<std::string> expectedOrder;
    for (const Step& step : built) {
        builtOrder.push_back(Describe(step));
    }
    for (const Step& step : Expected(game)) {
        expectedOrder.push_back(Describe(step));
    }
    EXPECT_EQ(builtOrder, expectedOrder);
}

// Adds nothing to the fixture; it gives the test that boots the root a suite name of its own.
class ProjectContextStepsTest : public test_support::RootsFixture {};

// Checks the tables alone, so it needs no root. It has a separate suite name because googletest
// does not allow TEST and TEST_F in the same suite.
TEST(ProjectContextStepsTableTest, TheGameStartsInFortyTwoProgressStepsAndTheMissingOnesAreItsOwn) {
    // LoadRemoteServices moves the bar itself, besides the steps it holds.
    EXPECT_EQ(ProgressSteps(GameStartup()) + ProgressSteps(GameRemoteServices()), 42);
    // One set serves both tables, so a name may not appear in one and again in the other either.
    std::set<std::string> names;
    for (const auto* list : {&GameStartup(), &GameRemoteServices()}) {
        for (const Step& step : *list) {
            EXPECT_TRUE(names.insert(step.name).second) << step.name << " twice";
        }
    }
    for (const std::string& name : NotBuiltYet()) {
        EXPECT_TRUE(names.contains(name)) << name << " is not built yet, but no step of the game's either";
    }
}

// The root's steps are the game's, and the loading bar ends where the steps built so far take it:
// 42/43 once every step is built.
TEST_F(ProjectContextStepsTest, TheRootRunsTheGameStepsBuiltSoFarAndTheBarFollowsThem) {
    Boot();
    // The sequences and the bar are read only after the game is ready. Giving up here keeps the
    // later checks from judging a start-up that is still under way.
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Both pointers are dereferenced below, so a null one must end the test here instead of being
    // only recorded.
    ASSERT_NE(root_->StartupSteps(), nullptr);
    ASSERT_NE(root_->RemoteServicesSteps(), nullptr);

    {
        // The trace lasts until the end of its block, so each failure is labelled with the
        // sequence it came from.
        SCOPED_TRACE("start-up");
        ExpectTheGameSteps(*root_->StartupSteps(), GameStartup());
    }
    {
        SCOPED_TRACE("LoadRemoteServices");
        ExpectTheGameSteps(*root_->RemoteServicesSteps(), GameRemoteServices());
    }
    // The expected value comes from the tables, not from the built sequences, so a progress step
    // the root lacks also shows up as a wrong bar. The one name filtered out now is a plain call,
    // so the sum is still 35 + 7 = 42.
    const int built = ProgressSteps(Expected(GameStartup())) + ProgressSteps(Expected(GameRemoteServices()));
    EXPECT_NEAR(root_->Progress().Value(), static_cast<float>(built) * StartupProgress::StepShare, 1e-5f);
    // A ceiling that does not depend on the list of steps not built yet: start-up alone must leave
    // the last 1/43 of the bar unfilled. The small margin allows for float rounding.
    EXPECT_LE(root_->Progress().Value(), 42.0f / 43.0f + 1e-5f);
}

}  // namespace
}  // namespace tobrins::startup
