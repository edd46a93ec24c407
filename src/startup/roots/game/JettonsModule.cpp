/*
 * Builds the jettons shop and event jettons services and adapts the scene's store, rewards, field
 * and HUD to the interfaces they take. For the event jettons, a fill change on a field entity
 * passes from the fills follower to the generator, which the event jettons service takes together
 * with the screen that flies the icons. Binding must come first, since the services do not exist
 * before it and the initialise methods use them directly. Disposal goes through the teardown
 * sequence, with the field subscriptions added last.
 */
#include "startup/roots/game/JettonsModule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "balance/DailyJettonsEvent.h"
#include "balance/DailyJettonsFeature.h"
#include "balance/DailyJettonsInfoService.h"
#include "config/UIButtons.h"
#include "events/EventsService.h"
#include "field/Entity.h"
#include "field/FilledEntity.h"
#include "field/LevelManager.h"
#include "field/Shaft.h"
#include "field/ShaftWorkService.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "meta/jettons/EntityFillChange.h"
#include "meta/jettons/EventJettonsGenerator.h"
#include "meta/jettons/EventJettonsMechanics.h"
#include "meta/jettons/EventJettonsService.h"
#include "meta/jettons/IEventJettonsScreen.h"
#include "meta/jettons/IJettonsShopPurchases.h"
#include "meta/jettons/IJettonsShopRewards.h"
#include "meta/jettons/JettonsShopProgressService.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "server/ServerProfileManager.h"
#include "shop/JettonsShopPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/CameraExtensions.h"
#include "ui/common/EmitterBuilder.h"
#include "ui/common/EmitterController.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/FakeOrigin.h"
#include "ui/common/IconEmitter.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/shop/ShopUtilities.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/GameHudInterface.h"

namespace tobrins::startup::game {
namespace {

// The scene's jettons shop processor and shop helpers as the jettons shop sees them.
class SceneJettonsShopPurchases final : public meta::jettons::IJettonsShopPurchases {
public:
    // Both objects are held by reference and must outlive this adapter.
    SceneJettonsShopPurchases(shop::JettonsShopPurchaseProcessor& processor,
                              ui::shop::ShopUtilities& utilities)
        : processor_(processor), utilities_(utilities) {}

    bool CanBuyWithRealMoney() override { return utilities_.CanBuyWithRealMoney(); }
    void TryBuy(const std::string& productId, const std::string& contentId,
                const std::string& storeProductId) override {
        processor_.TryBuy(productId, contentId, storeProductId);
    }
    platform::reactive::Observable<meta::jettons::JettonsShopConfirmedPurchase> PurchasedStream()
        const override {
        // Reduces the store's purchase record to the purchase id and the product's definition id,
        // so the jettons shop does not depend on the store's own type.
        return processor_.PurchasedStream().Select([](const shop::PurchaseInfo& info) {
            return meta::jettons::JettonsShopConfirmedPurchase{info.Id, info.Product.DefinitionId};
        });
    }
    void OfferToBuyRubies(const platform::numeric::BigInteger& missingGems) override {
        utilities_.OfferToBuyRubies(missingGems);
    }

private:
    shop::JettonsShopPurchaseProcessor& processor_;
    ui::shop::ShopUtilities& utilities_;
};

// Gives the shop's rewards through the reward system with its popup, and hands the system's result
// back unchanged.
class SceneJettonsShopRewards final : public meta::jettons::IJettonsShopRewards {
public:
    explicit SceneJettonsShopRewards(ui::rewards::RewardSystem& rewards) : rewards_(rewards) {}

    bool Give(const meta::rewards::UniversalRewardConfig& reward, bool useTimePotionNow) override {
        return rewards_.GiveRewardWithPopup(reward, useTimePotionNow);
    }

private:
    ui::rewards::RewardSystem& rewards_;
};

// The event jettons' icons, from the field to the HUD's event jettons target.
class SceneEventJettonsScreen final : public meta::jettons::IEventJettonsScreen {
public:
    // The HUD comes as a function, not a reference, because it may not exist when the adapter is
    // built; it is looked up again for each flight.
    SceneEventJettonsScreen(ui::common::EmitterController& emitters, ui::window::WindowController& windows,
                            ui::popup::PopupController& popups,
                            std::function<ui::window::gamehud::GameHudInterface*()> hud)
        : emitters_(emitters), windows_(windows), popups_(popups), hud_(std::move(hud)) {}

    // Both conditions are needed: windows that cannot be closed do not count as cover, but a
    // single open popup does, even with no closable window open.
    bool IsFieldUncovered() const override {
        return windows_.IsOnlyNotClosableWindowsOpened() && popups_.OpenedPopups().empty();
    }

    // Starts one icon flight from a world position and returns a function to poll until the icons
    // have landed. The result is empty when nothing flew, so a caller has to test it before
    // calling it: calling an empty std::function throws.
    std::function<bool()> FlyIcons(const platform::engine::Vector3& worldPosition) override {
        ui::common::EmitterBuilder* builder = emitters_.Builder();
        // The lookup function may itself be empty, which is treated the same as having no HUD.
        ui::window::gamehud::GameHudInterface* hud = hud_ ? hud_() : nullptr;
        if (builder == nullptr || hud == nullptr) {
            platform::log::Logger::Error(
                "EventJettons> No emitters or HUD; the jettons are credited without icons");
            return {};
        }
        const std::shared_ptr<const ui::common::EmitterSettings> settings = emitters_.EmitterSettings();
        // The position is captured by value because the parameter is a reference that may be gone
        // when the origin is evaluated. Conversion to canvas coordinates waits for the camera and
        // canvas passed in at that moment, and depth is set to zero.
        ui::common::FakeOrigin origin(
            [worldPosition](const platform::world::Camera& camera, const platform::ui::Canvas& canvas) {
                const platform::ui::Vector2 onCanvas =
                    ui::common::CameraExtensions::WorldPositionToScreenSpaceCameraPosition(camera, canvas,
                                                                                           worldPosition);
                return platform::engine::Vector3{onCanvas.x, onCanvas.y, 0.0F};
            });
        ui::common::IconEmitter* last = nullptr;
        // With a count of 5 and no emitter on the third request, two icons fly and the second one
        // decides the landing. With a count of 0 the loop is skipped and the result is empty.
        for (std::int32_t index = 0; index < settings->IconsEmitterSettings.Count; ++index) {
            ui::common::IconEmitter* emitter =
                builder->GetEmitter<ui::common::IconEmitter>(settings->IconEmitter);
            // A failed request ends the loop but keeps the icons already launched.
            if (emitter == nullptr) {
                break;
            }
            emitter->SetIcon(settings->EventModeJettonEmitter);
            emitter->ApplyParameters(settings->IconsEmitterSettings)
                .SetOrigin(origin)
                .SetTarget(hud->EventEmitterTarget())
                .Run(emitters_.WorldCamera(), emitters_.Canvas());
            // The emitter started last stands for the whole flight, so landing is reported without
            // tracking the others.
            last = emitter;
        }
        // No icon was launched, so there is no landing to wait for.
        if (last == nullptr) {
            return {};
        }
        // A destroyed emitter never lands: it counts as landed, so that the pool is redrawn.
        return [last, life = last->Owner().Weak()] {
            // The weak pointer is checked before the raw emitter pointer is used, as the emitter's
            // object may be destroyed in the meantime. The order of the tests below matters for
            // the same reason: the emitter is read only if its object still lives.
            const std::shared_ptr<platform::engine::GameObject> object = life.lock();
            return object == nullptr || object->IsDestroyed() || last->IsFinished();
        };
    }

private:
    ui::common::EmitterController& emitters_;
    ui::window::WindowController& windows_;
    ui::popup::PopupController& popups_;
    std::function<ui::window::gamehud::GameHudInterface*()> hud_;
};

// Follows the fills of the field entities whose views exist.
class SceneEntityFills final {
public:
    // Keeps the set of followed entities in step with the views: an added view attaches its entity
    // and a removed view detaches it. The handlers capture this object, which is why it can be
    // neither copied nor left undisposed.
    explicit SceneEntityFills(field::view::EntityWorldViewSpawner& views) {
        subscriptions_.Add(views.ViewAddStream().Subscribe(
            [this](const field::view::EntityWorldViewSpawner::ViewPair& pair) { Attach(pair.first); }));
        subscriptions_.Add(views.ViewRemoveStream().Subscribe(
            [this](const std::shared_ptr<field::Entity>& entity) { Detach(entity.get()); }));
    }
    // Disposing again after an explicit teardown finds no attached entities, so both paths may
    // run.
    ~SceneEntityFills() { Dispose(); }
    SceneEntityFills(const SceneEntityFills&) = delete;
    SceneEntityFills& operator=(const SceneEntityFills&) = delete;

    platform::reactive::Observable<meta::jettons::EntityFillChange> Fills() const { return fills_; }

    // Stops following the field. Entities can outlive this object, and a handler left on one of
    // them would call into freed memory at the next fill.
    void Dispose() {
        // The view streams are cut first, so that no entity can be attached or detached while the
        // map is being walked.
        subscriptions_.Clear();
        for (auto& [key, attached] : attached_) {
            (void)key;
            // An entity that is already gone needs no removal; its entry is simply dropped with
            // the map.
            if (const std::shared_ptr<field::FilledEntity> entity = attached.entity.lock()) {
                entity->IsFilledChanged().Remove(attached.token);
            }
        }
        attached_.clear();
    }

private:
    // What is needed to undo one attachment. The entity is held weakly so that following it does
    // not prolong its life, and the token names the handler to remove.
    struct Attached {
        std::weak_ptr<field::FilledEntity> entity;
        platform::reactive::Event<field::FilledEntity&>::Token token = 0;
    };

    // Starts following an entity if it is of a kind that can be filled; others are passed over.
    void Attach(const std::shared_ptr<field::Entity>& entity) {
        const std::shared_ptr<field::FilledEntity> filled =
            std::dynamic_pointer_cast<field::FilledEntity>(entity);
        // An entity already in the map is skipped, since a second handler would report each of its
        // fills twice.
        if (filled == nullptr || attached_.contains(filled.get())) {
            return;
        }
        // Copies the entity's state at the time of the change into a plain value, so that
        // receivers need not hold or query the entity. The shaft fields are set only for shafts
        // and otherwise keep their defaults.
        const auto token = filled->IsFilledChanged().Add([this](field::FilledEntity& changed) {
            meta::jettons::EntityFillChange change;
            change.Kind = changed.EntityType();
            change.WorldPosition = changed.WorldPosition();
            change.IsFilled = changed.IsFilled();
            // Compares the exact type, so a class derived from the shaft would not count as one.
            // The exact match is also what makes the static cast below valid.
            if (typeid(changed) == typeid(field::Shaft)) {
                change.IsShaft = true;
                change.IsShaftActivated = static_cast<field::Shaft&>(changed).IsActivated();
            }
            fills_.OnNext(change);
        });
        // The key converts to a pointer to the base entity, the same address form that detaching
        // looks up with.
        attached_.insert_or_assign(filled.get(), Attached{filled, token});
    }

    // Uses the pointer purely as a key and does not dereference it. Entities that were not
    // attached, such as those that cannot be filled, are not found and need nothing.
    void Detach(const field::Entity* entity) {
        const auto found = attached_.find(entity);
        if (found == attached_.end()) {
            return;
        }
        if (const std::shared_ptr<field::FilledEntity> filled = found->second.entity.lock()) {
            filled->IsFilledChanged().Remove(found->second.token);
        }
        // The entry has to go even if the entity has died: a later entity allocated at the same
        // address would otherwise pass for one already attached and never be followed.
        attached_.erase(found);
    }

    platform::reactive::CompositeDisposable subscriptions_;
    platform::reactive::Subject<meta::jettons::EntityFillChange> fills_;
    // Keyed by address without ownership, so an entry is valid only until the entity's view is
    // removed.
    std::unordered_map<const field::Entity*, Attached> attached_;
};

}  // namespace

// Owns the scene adapters, whose types are local to this unit and so stay out of the header. The
// services receive raw pointers to some of them; the module declares this holder before the
// services, so it is destroyed after them.
struct JettonsModule::Bindings {
    std::unique_ptr<SceneJettonsShopPurchases> purchases;
    std::unique_ptr<SceneJettonsShopRewards> rewards;
    std::unique_ptr<SceneEventJettonsScreen> screen;
    std::unique_ptr<SceneEntityFills> fills;
};

JettonsModule::JettonsModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here, where the adapters and services are complete types, as their unique pointers need
// for deletion.
JettonsModule::~JettonsModule() = default;

// Builds the adapters first, then the services in order of dependency: the shop before its
// progress, the mechanics before the generator, and both before the event jettons service. The
// shaft work service must already exist too, because its offline income signal is read here.
void JettonsModule::BindJettons() {
    ProjectContext& parent = ctx_.Parent();
    state::UserDataContainer& mode = parent.Records().UserDataContainer();
    state::GlobalUserDataContainer& global = parent.Records().GlobalUserDataContainer();
    const state::SpecificConfigContainer& modeConfigs = parent.Records().SpecificConfigContainer();
    const state::GlobalConfigContainer& globalConfigs = parent.Records().GlobalConfigContainer();
    ui::common::UIUnlockService& unlocks = ctx_.Windows().UIUnlockService();
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    events::EventsService& events = parent.Events().EventsService();

    bindings_ = std::make_unique<Bindings>();
    bindings_->purchases = std::make_unique<SceneJettonsShopPurchases>(
        ctx_.Purchases().JettonsShopPurchaseProcessor(), ctx_.Shop().ShopUtilities());
    bindings_->rewards = std::make_unique<SceneJettonsShopRewards>(ctx_.Rewards().RewardSystem());
    // The popup controller is shared with the progress service below, so the screen and the
    // progress service watch the same popups.
    bindings_->screen = std::make_unique<SceneEventJettonsScreen>(
        ctx_.Drag().EmitterController(), ctx_.Windows().WindowController(), popups,
        [this] { return ctx_.Windows().FindGameHudInterface(); });
    bindings_->fills = std::make_unique<SceneEntityFills>(ctx_.EntityViews().EntityWorldViewSpawner());

    meta::jettons::JettonsShopService::Dependencies shop;
    // Returns the address on each call instead of copying the config, so the shop reads whatever
    // the container holds at that time.
    shop.config = [&modeConfigs] { return &modeConfigs.JettonsShopConfig; };
    shop.mode = &mode;
    shop.taker = &ctx_.Balance().ResourceTaker();
    shop.resources = &ctx_.Balance().ResourceUtility();
    shop.rewards = bindings_->rewards.get();
    shop.purchases = bindings_->purchases.get();
    shop.unlockLevel = [&unlocks] { return unlocks.GetButtonUnlockLevel(config::UIButtons::MiniGameRight); };
    shop.levelLoads = ctx_.Balance().LevelManager().LevelLoadStream();
    jettonsShopService_ = std::make_unique<meta::jettons::JettonsShopService>(std::move(shop));

    meta::jettons::JettonsShopProgressService::Dependencies progress;
    progress.shop = jettonsShopService_.get();
    // The daily stream is filtered by feature, so that jettons earned for another feature do not
    // reach the shop's progress. The event itself is dropped and only the signal passes on.
    progress.shopDailyJettons = ctx_.Field()
                                    .DailyJettonsInfoService()
                                    .NewJettons()
                                    .Where([](const balance::DailyJettonsEvent& event) {
                                        return event.Feature == balance::DailyJettonsFeature::JettonsShop;
                                    })
                                    .AsUnitObservable();
    // Turns the type of the hidden popup into a string that can be compared with the view type set
    // below. Hiding the jettons shop yields exactly that constant; another popup yields its C++
    // type name, which serves only to be different.
    progress.popupHides = popups.PopupHideStream().Select([](const std::type_index& type) {
        return type == std::type_index(typeid(ui::popup::jettonsshop::JettonsShopPopupProvider))
                   ? std::string(ui::popup::jettonsshop::JettonsShopPopupProvider::ViewType)
                   : std::string(type.name());
    });
    progress.shopPopupViewType = std::string(ui::popup::jettonsshop::JettonsShopPopupProvider::ViewType);
    server::ServerProfileManager& profiles = parent.Accounts().ServerProfileManager();
    // Saving is passed as a callback, so the progress service needs no knowledge of the server
    // profile.
    progress.savePoint = [&profiles] { profiles.OnSavePointTriggered(); };
    progressService_ = std::make_unique<meta::jettons::JettonsShopProgressService>(std::move(progress));

    mechanics_ = std::make_unique<meta::jettons::EventJettonsMechanics>(unlocks.Event(), global);
    // The generator gets the fill stream rather than the follower itself. Main mode is passed as a
    // function and asked again on each call.
    generator_ = std::make_unique<meta::jettons::EventJettonsGenerator>(
        meta::jettons::EventJettonsGenerator::Dependencies{
            bindings_->fills->Fills(), [&globalConfigs] { return &globalConfigs.EventJettonsConfig(); },
            mechanics_.get(), [] { return events::EventsService::IsMainMode(); }});

    startup::ReloadService& reload = parent.Reload().ReloadService();
    // The entries are matched to the struct by position, so their order has to follow its
    // declaration. Several are functions, so that reloading, event state and unlocks are read when
    // needed and not frozen at binding.
    meta::jettons::EventJettonsService::Dependencies eventJettons{
        &global,
        &ctx_.Balance().ResourceGiver(),
        bindings_->screen.get(),
        mechanics_.get(),
        generator_.get(),
        [] { return events::EventsService::IsMainMode(); },
        [&reload] { return reload.IsReloading(); },
        ctx_.Level().ShaftWorkService().OfflineIncomePopupShowed(),
        events.AvailableEventIdStream(),
        [&events] { return events.EventStateUpdatedStream().Value(); },
        [&events](const std::string& eventId) { return events.IsEventUnlocked(eventId); }};
    eventJettonsService_ = std::make_unique<meta::jettons::EventJettonsService>(std::move(eventJettons));
}

void JettonsModule::LateTick() {
    // Frames may come before binding, when there is no service to tick.
    if (eventJettonsService_ != nullptr) {
        eventJettonsService_->LateTick();
    }
}

// This and the three initialisers below have no null check, so they may run only after binding.
void JettonsModule::InitializeShop() {
    jettonsShopService_->Initialize();
}
void JettonsModule::InitializeShopProgress() {
    progressService_->Initialize();
}
void JettonsModule::InitializeGenerator() {
    generator_->Initialize();
}
void JettonsModule::InitializeEventJettons() {
    eventJettonsService_->Initialize();
}

// Adds the services in their start order, under names that identify the steps. The fills come
// after the generator that listens to them.
void JettonsModule::DisposeJettons(TeardownSequence& teardown) {
    teardown.Dispose("JettonsShopService", jettonsShopService_.get());
    teardown.Dispose("JettonsShopProgressService", progressService_.get());
    teardown.Dispose("EventJettonsGenerator", generator_.get());
    teardown.Dispose("EventJettonsService", eventJettonsService_.get());
    // Nothing was attached if binding never ran. The step captures this module, which therefore
    // has to live until the teardown has run.
    if (bindings_ != nullptr && bindings_->fills != nullptr) {
        teardown.Add("EventJettonsFills", [this] { bindings_->fills->Dispose(); });
    }
}

}  // namespace tobrins::startup::game
