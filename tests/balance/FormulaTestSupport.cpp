/*
 * Lazily builds the objects a formula test needs and hands the same instance back on later calls.
 * Engine() leads through MakeEngine to the views, the worker numbers and both user data
 * containers, so asking for the engine sets up the whole chain. The constructor and destructor
 * bracket this with process-wide state: the save directory and the current event id.
 */
#include "FormulaTestSupport.h"

#include "events/EventsService.h"

namespace tobrins::balance::test_support {

EngineFixture::EngineFixture() {
    // The directory is static in the saver, so it is set here, before a container can be built
    // over saver_.
    userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
    events::EventsService::SetCurrentEventId("Main");
}

EngineFixture::~EngineFixture() {
    // Users go before what they were built from: the engine before the workers, user data before
    // global user data, and all while the test's own directory is still set.
    engine_.reset();
    workers_.reset();
    userData_.reset();
    globalUserData_.reset();
    userdata::UserDataSaver::SetSaveDirectoryForTests({});
}

FormulaEngine& EngineFixture::Engine() {
    if (engine_ == nullptr) {
        engine_ = MakeEngine();
    }
    return *engine_;
}

std::unique_ptr<FormulaEngine> EngineFixture::MakeEngine() {
    if (views_ == nullptr) {
        views_ = std::make_unique<state::FormulaStateViews>(UserData(), configs_, GlobalUserData(),
                                                            globalConfigs_);
    }
    return std::make_unique<FormulaEngine>(views_->Variables(), UserData().Persistent(), zones_, events_,
                                           Workers());
}

WorkerInfoProvider& EngineFixture::Workers() {
    if (workers_ == nullptr) {
        workers_ = std::make_unique<WorkerInfoProvider>(workersOnField_, zones_, configs_.BuyWorker,
                                                        configs_.Parameters, UserData().Resource(),
                                                        rareItems_, cards_);
    }
    return *workers_;
}

void EngineFixture::SetBoughtWorkers(std::int32_t bought) {
    // A fresh LevelState replaces the previous one, so its other fields return to their defaults
    // on each call.
    auto state = std::make_shared<field::LevelState>();
    state->BoughtWorkersCount = bought;
    levelState_.SetLevelState(std::move(state));
}

state::UserDataContainer& EngineFixture::UserData() {
    if (userData_ == nullptr) {
        userData_ =
            std::make_unique<state::UserDataContainer>(configs_, saver_, GlobalUserData(), globalConfigs_);
    }
    return *userData_;
}

state::GlobalUserDataContainer& EngineFixture::GlobalUserData() {
    if (globalUserData_ == nullptr) {
        globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
    }
    return *globalUserData_;
}

void EngineFixture::SetLevel(std::int32_t level) {
    UserData().Persistent().ReadWrite().Level = level;
}

}  // namespace tobrins::balance::test_support
