/*
 * Builds the scene's services for dragging and dropping entities and for the effects that go with
 * them, using parts of the other modules. BindDragService makes the highlight and the drag
 * service; BindDropAndEffects must follow it, because the drop, boost and effect services take the
 * drag service. Sprites and view templates are looked up when an effect or highlight is made, not
 * at binding, so a view that has not loaded yet yields null instead of a picture.
 */
#include "startup/roots/game/DragModule.h"

#include "balance/CardInfoProvider.h"
#include "balance/ChestContentInfoService.h"
#include "common/CardType.h"
#include "common/ISpriteProvider.h"
#include "config/ParametersConfig.h"
#include "field/Dynamite.h"
#include "field/DynamiteExtension.h"
#include "field/EntityDropService.h"
#include "field/EntityTransitionRequested.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/WizardBoostService.h"
#include "field/view/BoosterEffectsService.h"
#include "field/view/EntityDragService.h"
#include "field/view/EntityViewTemplate.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/HighlightWorldView.h"
#include "field/view/IHighlightView.h"
#include "field/view/InputEventsService.h"
#include "field/view/LevelUpEffectService.h"
#include "field/view/MergeEffectService.h"
#include "field/view/MergeHighlightEffectService.h"
#include "field/view/ParticleEffect.h"
#include "field/view/WorldPositionAnimatedTransitionService.h"
#include "meta/chests/ChestOpening.h"
#include "meta/chests/ChestService.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Color.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/EmitterController.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/EmitterViewTemplates.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"

#include <memory>
#include <utility>

namespace tobrins::startup {

namespace {

namespace engine = platform::engine;

// Starts from a sprite that carries just the key and replaces it if the provider knows that key.
// With no provider, or with an unknown key, the caller still gets the key-only sprite, never an
// empty result.
platform::assets::Sprite SpriteOf(const GameContext& root, const field::view::EntityViewTemplate& view) {
    platform::assets::Sprite sprite;
    sprite.key = view.Sprite;
    if (const auto sprites = root.Parent().Content().AddressablesService().SpriteProvider()) {
        sprite = sprites->GetSpriteByKey(view.Sprite).value_or(sprite);
    }
    return sprite;
}

// The template of the mode's world views picked by member; none before the views have loaded.
const field::view::EntityViewTemplate* TemplateOf(
    const GameContext& root, field::view::EntityViewTemplate field::view::EntityWorldViewProvider::*member) {
    // The views are fetched on each call, so a template missing earlier is found once they have
    // loaded. An empty template counts as missing. The result points into the views object and is
    // not owned, so use it at once and do not store it.
    const auto views = root.Parent().Content().AddressablesService().EntityWorldView();
    if (views == nullptr || (views.get()->*member).IsEmpty()) {
        return nullptr;
    }
    return &(views.get()->*member);
}

// Each effect plays its picture for a short while and then removes itself.
constexpr double kEffectSeconds = 0.6;
// Over the entities' pictures.
constexpr int kEffectSortingOrder = 100;

field::view::ParticleEffect::Factory EffectFactory(
    GameContext& root, field::view::EntityViewTemplate field::view::EntityWorldViewProvider::*member) {
    // The factory keeps the context by reference and the member pointer by value, and it looks for
    // the template at each call. It can therefore be made before the views load; until then it
    // returns null, which its users have to accept.
    return [&root, member]() -> field::view::ParticleEffect* {
        const auto* view = TemplateOf(root, member);
        if (view == nullptr) {
            return nullptr;
        }
        // Each call makes a new object in the scene. The object owns its components, so the
        // returned effect is a plain pointer that must not be deleted, nor used after the object
        // has removed itself.
        engine::GameObject& object = root.Owner().GetScene().CreateGameObject(view->Key);
        auto& renderer = object.AddComponent<platform::world::SpriteRenderer>(SpriteOf(root, *view));
        renderer.SetSortingOrder(kEffectSortingOrder);
        auto& particles = object.AddComponent<platform::world::ParticleSystem>(kEffectSeconds);
        // The effect works on the particle system, so that component has to be added first.
        auto& effect = object.AddComponent<field::view::ParticleEffect>(&particles);
        effect.Play();
        return &effect;
    };
}

}  // namespace

// Stores the context alone; the services are made by the two bind methods.
DragModule::DragModule(GameContext& ctx) : ctx_(ctx) {}

// Members are destroyed in reverse order of declaration, whatever the order in which the binds
// made them. A service that holds another one by reference should therefore be declared after it.
DragModule::~DragModule() = default;

// The piggy bank belongs to the parent context and is only passed on here, so it is not bound to
// the life of this module.
meta::piggybank::PiggyBankService& DragModule::PiggyBankService() const {
    return ctx_.Parent().PiggyBank().PiggyBankService();
}

// Makes the highlight service first, as the drag service takes it by reference. The camera, the
// field and the entity views are resolved here and have to be bound before.
void DragModule::BindDragService() {
    // The service gets a function that makes a highlight and not a finished one, because the
    // template may not be loaded yet. The function returns null if the template is missing, if
    // nothing could be instantiated or if the new object has no highlight component.
    highlightEffectService_ = std::make_unique<field::view::HighlightEffectService>(
        [this]() -> std::shared_ptr<field::view::IHighlightView> {
            const auto* view = TemplateOf(ctx_, &field::view::EntityWorldViewProvider::Highlight);
            if (view == nullptr) {
                return nullptr;
            }
            engine::GameObject* object =
                field::view::HighlightWorldView::MakeTemplate(
                    *view, ctx_.Parent().Content().AddressablesService().SpriteProvider())
                    .Instantiate(ctx_.Owner().GetScene());
            auto* highlight =
                object != nullptr ? object->GetComponent<field::view::HighlightWorldView>() : nullptr;
            if (highlight == nullptr) {
                return nullptr;
            }
            // Shares the object's life; the highlight itself belongs to its object.
            return std::shared_ptr<field::view::IHighlightView>(object->Weak().lock(), highlight);
        });
    entityDragService_ = std::make_unique<field::view::EntityDragService>(
        ctx_.Camera().InputEventsService().EntityEvents(), ctx_.Camera().CameraService(),
        ctx_.Field().Field(), ctx_.EntityViews().EntityUiViewSpawner(), ctx_.Camera().InputEntityProvider(),
        ctx_.Field().PathfindingInfoService(), HighlightEffectService(),
        // Read at each preview, as the drop reads them at the blast.
        [this](const field::Dynamite& dynamite, const field::FilledEntity& target) {
            // The modifiers and the card's parameter are read inside the callback, so a changed
            // config or an upgraded dynamite card shows in the very next preview.
            const auto& parameters = ctx_.Parent().Records().SpecificConfigContainer().Parameters;
            return field::DynamiteExtension::GetEntityAmountToFill(
                dynamite, target, ctx_.Field().IEntityHealthInfoProvider(),
                ctx_.Field().IEntityDamageInfoProvider(), parameters.WorkerDamageModifier,
                static_cast<float>(parameters.DynamiteDamageModifierSeconds),
                ctx_.Field().CardInfoProvider().CalculateParameter(common::CardType::Dynamite));
        });
}

// The order of the steps matters, since many services are handed to later ones by reference: the
// chest opening goes to the chest service, the emitter controller to the sender, and both the
// chest service and the sender to the drop service's payouts. A service moved up past one that it
// uses would be built on an empty pointer.
void DragModule::BindDropAndEffects() {
    // Comes first, as the animated transitions and the drop service share this one object: a
    // transition asked for through it can reach the other side without either knowing the other.
    entityTransitionRequested_ = std::make_unique<field::EntityTransitionRequested>();
    worldPositionAnimatedTransitionService_ =
        std::make_unique<field::view::WorldPositionAnimatedTransitionService>(EntityTransitionRequested());
    rewardViewCreator_ = std::make_unique<ui::popup::rewards::RewardViewCreator>();
    // This bundle mixes addresses with functions. The addresses are taken once, so the objects
    // behind them must stay in place as long as the chest opening is used.
    meta::chests::ChestOpening::Services opening;
    opening.Chests = &ctx_.Parent().Records().SpecificConfigContainer().Chests;
    // The card container and the cards config are given as functions, so their address is asked
    // for at each use and not fixed during binding.
    opening.Cards = [this] { return &ctx_.Parent().Records().ICardsResourceProvider().CardContainer(); };
    opening.CardsConfig = [this] { return &ctx_.Field().CardInfoProvider().CardsConfig(); };
    opening.Crowns = &ctx_.Parent().Records().ICrownResourceProvider();
    opening.Giver = &ctx_.Balance().ResourceGiver();
    opening.Contents = &ctx_.Mining().ChestContentInfoService();
    opening.NoAds = &ctx_.Level().INoAdsService();
    chestOpening_ = std::make_unique<meta::chests::ChestOpening>(std::move(opening));
    ui::rewards::ChestService::Services chests;
    chests.Cards = &ctx_.Field().CardInfoProvider();
    chests.MagicLevelInfo = &ctx_.Field().MagicLevelInfoProvider();
    chests.MagicLevel = &ctx_.Parent().Records().IMagicLevelResourceProvider();
    chests.Popups = &ctx_.Popups().PopupController();
    // A borrowed pointer: the view creator stays owned by this module and must be made before this
    // line.
    chests.Views = rewardViewCreator_.get();
    chests.Scene = &ctx_.Owner().GetScene();
    chestService_ = std::make_unique<ui::rewards::ChestService>(*chestOpening_, std::move(chests));
    // Reads the cones' rewards manager now, so the cones have to be bound before this method runs.
    conesRewardLineInfoProvider_ =
        std::make_unique<meta::cones::ConesRewardLineInfoProvider>(ctx_.Cones().ConesRewardsManager());
    emitterViewTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    // The registry is filled before the emitter controller receives it, so the controller never
    // meets an empty one.
    ui::common::EmitterViewTemplates::Register(*emitterViewTemplates_);
    // The world camera is dereferenced at once, so it must exist by now. The settings are given as
    // a function, since they come from loaded content and are fetched when needed.
    emitterController_ = std::make_unique<ui::common::EmitterController>(
        ctx_.Parent().Interface().UIProvider(), *ctx_.Camera().FindWorldCamera(),
        [this]() -> std::shared_ptr<const ui::common::EmitterSettings> {
            return ctx_.Parent().Content().AddressablesService().EmitterSettings();
        },
        *emitterViewTemplates_);
    // Needs the HUD interface to exist already, as it is dereferenced here, along with the bound
    // window controller and the spawner of world views.
    resourceEmitterSender_ = std::make_unique<ui::window::resourceview::ResourceEmitterSender>(
        EmitterController(), ctx_.EntityViews().EntityWorldViewSpawner(), PiggyBankService(),
        *ctx_.Windows().FindGameHudInterface(), ctx_.Windows().WindowController());
    // Filled by position, so the order has to match the fields of Payouts; a new payout target
    // must be added in the same place in both. ChestService and ResourceEmitterSender refer to the
    // objects made above, which is why this bundle cannot move further up.
    const field::EntityDropService::Payouts payouts{ctx_.Parent().Records().IKeyResourceProvider(),
                                                    ctx_.Parent().Records().ICrownResourceProvider(),
                                                    ChestService(),
                                                    ResourceEmitterSender(),
                                                    ctx_.Balance().ResourceGiver(),
                                                    ctx_.Parent().Records().UserDataContainer().Persistent(),
                                                    ConesRewardLineInfoProvider(),
                                                    ctx_.Parent().Records().ICrystalResourceProvider(),
                                                    PiggyBankService()};
    // Takes the same drag service, field and health and damage providers that the drag side uses,
    // so the preview and the real drop work from the same data.
    entityDropService_ = std::make_unique<field::EntityDropService>(
        ctx_.Field().Field(), EntityDragService(), EntityTransitionRequested(),
        ctx_.Field().PathfindingInfoService(), ctx_.Field().EntityStateChanged(),
        ctx_.Parent().Records().SpecificConfigContainer().Parameters, ctx_.Field().NeighbourInfoService(),
        ctx_.Field().IEntityHealthInfoProvider(), ctx_.Field().IEntityDamageInfoProvider(),
        ctx_.Mining().MiningService(), ctx_.Field().CardInfoProvider(), payouts);
    wizardBoostService_ = std::make_unique<field::WizardBoostService>(
        ctx_.Field().Field(), EntityDragService(), ctx_.Field().PathfindingInfoService(),
        ctx_.Field().EntityStateChanged());
    // Shares the highlight service with the drag service, so both draw through one object and not
    // through two highlights of their own.
    mergeHighlightEffectService_ = std::make_unique<field::view::MergeHighlightEffectService>(
        EntityDragService(), ctx_.Field().Field(), HighlightEffectService());
    // Merges and level-ups use the same factory code and differ only in the template picked:
    // MergeEffect here, UpgradeWorkerEffect below. To give an event another picture, change the
    // member pointer.
    mergeEffectService_ = std::make_unique<field::view::MergeEffectService>(
        EffectFactory(ctx_, &field::view::EntityWorldViewProvider::MergeEffect), EntityDragService(),
        ctx_.Field().Field());
    // Gets the field but not the drag service, so it depends on changes in the field and not on
    // what the player drags.
    levelUpEffectService_ = std::make_unique<field::view::LevelUpEffectService>(
        EffectFactory(ctx_, &field::view::EntityWorldViewProvider::UpgradeWorkerEffect),
        ctx_.Field().Field());
    boosterEffectsService_ = std::make_unique<field::view::BoosterEffectsService>(
        ctx_.Field().Field(), EntityDragService(), ctx_.EntityViews().EntityWorldViewSpawner());
}

}  // namespace tobrins::startup
