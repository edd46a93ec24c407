#pragma once

#include <memory>

namespace tobrins::meta::jettons {
class EventJettonsGenerator;
class EventJettonsMechanics;
class EventJettonsService;
class JettonsShopProgressService;
class JettonsShopService;
}  // namespace tobrins::meta::jettons

namespace tobrins::startup {

class GameContext;
class TeardownSequence;

namespace game {

// The jettons shop with its save point, and the event jettons the field earns for the live event:
// the services and what binds them to the store, the reward popups, the field's fills and the HUD.
class JettonsModule final {
public:
    explicit JettonsModule(GameContext& ctx);
    ~JettonsModule();
    JettonsModule(const JettonsModule&) = delete;
    JettonsModule& operator=(const JettonsModule&) = delete;

    // After the purchases, the rewards, the shop, the popups, the windows and the field's views.
    void BindJettons();
    // The late phase of each frame, once the scene is initialised.
    void LateTick();
    // In the start order: the shop, its progress, the generator, the event jettons.
    void InitializeShop();
    void InitializeShopProgress();
    void InitializeGenerator();
    void InitializeEventJettons();
    // In the same order, then what binds them to the scene.
    void DisposeJettons(TeardownSequence& teardown);

    meta::jettons::JettonsShopService* FindJettonsShopService() const { return jettonsShopService_.get(); }
    meta::jettons::EventJettonsMechanics* FindEventJettonsMechanics() const { return mechanics_.get(); }
    meta::jettons::EventJettonsService* FindEventJettonsService() const { return eventJettonsService_.get(); }

private:
    struct Bindings;

    GameContext& ctx_;
    std::unique_ptr<Bindings> bindings_;
    std::unique_ptr<meta::jettons::JettonsShopService> jettonsShopService_;
    std::unique_ptr<meta::jettons::JettonsShopProgressService> progressService_;
    std::unique_ptr<meta::jettons::EventJettonsMechanics> mechanics_;
    std::unique_ptr<meta::jettons::EventJettonsGenerator> generator_;
    std::unique_ptr<meta::jettons::EventJettonsService> eventJettonsService_;
};

}  // namespace game
}  // namespace tobrins::startup
