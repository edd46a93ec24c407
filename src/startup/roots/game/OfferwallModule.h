#pragma once

#include <memory>

namespace tobrins::ads {
class BitLabsOfferwallService;
class OfferwallFacade;
class OfferwallPlayerService;
class OfferwallStateService;
class TapJoyOfferwallService;
}  // namespace tobrins::ads
namespace tobrins::analytics::events {
class OfferwallEvents;
}  // namespace tobrins::analytics::events

namespace tobrins::startup {
class GameContext;
class TeardownSequence;
}  // namespace tobrins::startup

namespace tobrins::startup::game {

// The offerwalls of the scene: the points state, the Tapjoy player and provider, the survey wall
// and the facade over them, with the offerwall analytics group that hears them. Built with the
// HUD's clicks, which hold the facade; started after the surprise services, disposed with the
// scene.
class OfferwallModule final {
public:
    explicit OfferwallModule(GameContext& ctx);
    ~OfferwallModule();
    OfferwallModule(const OfferwallModule&) = delete;
    OfferwallModule& operator=(const OfferwallModule&) = delete;

    // Builds the services and the analytics group; the facade goes to the resource bars' module,
    // which hands it to the HUD and the shop.
    std::unique_ptr<ads::OfferwallFacade> BindOfferwalls();
    // The five in their order: state, player, Tapjoy, survey wall, facade.
    void InitializeOfferwalls();
    // Right after the mystery pages' group.
    void InitializeOfferwallEvents();
    // The last step of each level load.
    void OnLevelLoaded();
    // Once the scene is up.
    void AfterFirstLoad();
    // The analytics group, with the other groups.
    void DisposeOfferwallEvents();
    // The services started, the facade first.
    void DisposeOfferwalls(TeardownSequence& teardown);
    // After the facade went with the resource bars: the group, then the services.
    void Release();

    // None before binding or after release.
    ads::OfferwallStateService* FindOfferwallStateService() const { return state_.get(); }
    ads::BitLabsOfferwallService* FindBitLabsOfferwallService() const { return bitLabs_.get(); }
    ads::OfferwallFacade* FindOfferwallFacade() const { return facade_; }

private:
    GameContext& ctx_;

    std::unique_ptr<ads::OfferwallStateService> state_;
    std::unique_ptr<ads::OfferwallPlayerService> player_;
    std::unique_ptr<ads::TapJoyOfferwallService> tapJoy_;
    std::unique_ptr<ads::BitLabsOfferwallService> bitLabs_;
    // Owned by the resource bars' module.
    ads::OfferwallFacade* facade_ = nullptr;
    std::unique_ptr<analytics::events::OfferwallEvents> events_;
    bool started_ = false;
    bool eventsStarted_ = false;
};

}  // namespace tobrins::startup::game
