/*
 * Builds the services behind dragging, dropping and rewarding on the field, and stores each one in
 * a member of GameContext. BindDragService makes the highlight and drag services, and
 * BindDropAndEffects then makes the services that are handed the drag service, so the two have to
 * run in that order. Pictures, templates and settings that come from loaded assets are reached
 * through lambdas, which ask the AddressablesService at the moment of use instead of at binding.
 * Before the entity views have loaded, those lambdas answer with null and no object is put into
 * the scene.
 */
#include "startup/roots/GameContext.h"

#include <memory>
#include <utility>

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
#include "meta/piggybank/PiggyBankService.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Color.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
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

namespace tobrins::startup {

namespace {

namespace engine = platform::engine;

// The key is copied in first, so the result still names its picture when there is no sprite
// provider yet or the provider does not know the key. For a known key the provider's sprite
// replaces the whole value. The provider is held in a local for the length of the lookup.
platform::assets::Sprite SpriteOf(const GameContext& root, const field::view::EntityViewTemplate& view) {
    platform::assets::Sprite sprite;
    sprite.key = view.Sprite;
    if (const auto sprites = root.Parent().AddressablesService().SpriteProvider()) {
        sprite = sprites->GetSpriteByKey(view.Sprite).value_or(sprite);
    }
    return sprite;
}

// The template of the mode's world views picked by member; none before the views have loaded.
const field::view::EntityViewTemplate* TemplateOf(
    const GameContext& root, field::view::EntityViewTemplate field::view::EntityWorldViewProvider::*member) {
    // The returned address points into the views object, while the reference held here ends with
    // the call. Callers therefore look the template up again each time they need it and do not
    // keep the pointer. An empty template counts as missing, so one null test covers both cases.
    const auto views = root.Parent().AddressablesService().EntityWorldView();
    if (views == nullptr || (views.get()->*member).IsEmpty()) {
        return nullptr;
    }
    return &(views.get()->*member);
}

// Each effect plays its picture for a short while and then removes itself.
constexpr double kEffectSeconds = 0.6;
// Over the entities' pictures.
constexpr int kEffectSortingOrder = 100;

// Binds the context and the chosen template member, but looks nothing up until the factory is
// called. A factory made before the views load thus gives null at first and works later without
// being rebuilt. The context is captured by reference, so it has to outlive the factory.
field::view::ParticleEffect::Factory EffectFactory(
    GameContext& root, field::view::EntityViewTemplate field::view::EntityWorldViewProvider::*member) {
    return [&root, member]() -> field::view::ParticleEffect* {
        const auto* view = TemplateOf(root, member);
        if (view == nullptr) {
            return nullptr;
        }
        // Created after the null test, so a missing template leaves no empty object in the scene.
        engine::GameObject& object = root.Owner().GetScene().CreateGameObject(view->Key);
        auto& renderer = object.AddComponent<platform::world::SpriteRenderer>(SpriteOf(root, *view));
        renderer.SetSortingOrder(kEffectSortingOrder);
        // Added before the effect, which takes a pointer to it. Both are components of the same
        // object, so the pointer and the effect share one owner.
        auto& particles = object.AddComponent<platform::world::ParticleSystem>(kEffectSeconds);
        auto& effect = object.AddComponent<field::view::ParticleEffect>(&particles);
        // Started before it is handed out, so the caller receives an effect that is already
        // playing and does not own it: the object in the scene does.
        effect.Play();
        return &effect;
    };
}

}  // namespace

// The highlight service is made first because the drag service takes it as a constructor argument.
void GameContext::BindDragService() {
    // The service gets a way to make a highlight view, not a view itself. The lambda runs when a
    // view is wanted, and null is a normal answer that means none can be made at the moment.
    highlightEffectService_ = std::make_unique<field::view::HighlightEffectService>(
        [this]() -> std::shared_ptr<field::view::IHighlightView> {
            const auto* view = TemplateOf(*this, &field::view::EntityWorldViewProvider::Highlight);
            if (view == nullptr) {
                return nullptr;
            }
            engine::GameObject* object = field::view::HighlightWorldView::MakeTemplate(
                                             *view, Parent().AddressablesService().SpriteProvider())
                                             .Instantiate(Owner().GetScene());
            // Two failures end in the same null: the template gave no object, or the object has no
            // HighlightWorldView on it.
            auto* highlight =
                object != nullptr ? object->GetComponent<field::view::HighlightWorldView>() : nullptr;
            if (highlight == nullptr) {
                return nullptr;
            }
            // Shares the object's life; the highlight itself belongs to its object.
            return std::shared_ptr<field::view::IHighlightView>(object->Weak().lock(), highlight);
        });
    entityDragService_ = std::make_unique<field::view::EntityDragService>(
        InputEventsService().EntityEvents(), CameraService(), Field(), EntityUiViewSpawner(),
        InputEntityProvider(), PathfindingInfoService(), HighlightEffectService(),
        // Read at each preview, as the drop reads them at the blast.
        [this](const field::Dynamite& dynamite, const field::FilledEntity& target) {
            // Taken from the container inside the lambda, so the preview works with the parameters
            // in force at that call and not with those present at binding.
            const auto& parameters = Parent().SpecificConfigContainer().Parameters;
            return field::DynamiteExtension::GetEntityAmountToFill(
                dynamite, target, IEntityHealthInfoProvider(), IEntityDamageInfoProvider(),
                parameters.WorkerDamageModifier, static_cast<float>(parameters.DynamiteDamageModifierSeconds),
                CardInfoProvider().CalculateParameter(common::CardType::Dynamite));
        });
}

// The order of the statements matters, since later services take earlier ones as arguments.
// worldCamera_ and gameHudInterface_ are dereferenced along the way, so both must be set before
// this runs, as must the drag and highlight services.
void GameContext::BindDropAndEffects() {
    // Comes first because the animated transition service takes it on the next line and the drop
    // service takes it further down. Both work with this one channel.
    entityTransitionRequested_ = std::make_unique<field::EntityTransitionRequested>();
    worldPositionAnimatedTransitionService_ =
        std::make_unique<field::view::WorldPositionAnimatedTransitionService>(EntityTransitionRequested());
    rewardViewCreator_ = std::make_unique<ui::popup::rewards::RewardViewCreator>();
    meta::chests::ChestOpening::Services opening;
    opening.Chests = &Parent().SpecificConfigContainer().Chests;
    // Asked for on each call, unlike the other entries, whose addresses are taken once here. The
    // opening thus reaches the card container that the provider holds at that time.
    opening.Cards = [this] { return &Parent().ICardsResourceProvider().CardContainer(); };
    opening.Crowns = &Parent().ICrownResourceProvider();
    opening.Giver = &ResourceGiver();
    opening.Contents = &ChestContentInfoService();
    opening.NoAds = &INoAdsService();
    // Must exist before chestService_, which is built on a reference to it.
    chestOpening_ = std::make_unique<meta::chests::ChestOpening>(std::move(opening));
    ui::rewards::ChestService::Services chests;
    chests.Cards = &CardInfoProvider();
    chests.MagicLevelInfo = &MagicLevelInfoProvider();
    chests.MagicLevel = &Parent().IMagicLevelResourceProvider();
    chests.Popups = &PopupController();
    // A borrowed pointer: the context keeps ownership of the creator, which was made above for
    // this reason.
    chests.Views = rewardViewCreator_.get();
    chests.Scene = &Owner().GetScene();
    chestService_ = std::make_unique<ui::rewards::ChestService>(*chestOpening_, std::move(chests));
    piggyBankService_ = std::make_unique<meta::piggybank::PiggyBankService>();
    conesRewardLineInfoProvider_ = std::make_unique<meta::cones::ConesRewardLineInfoProvider>();
    emitterViewTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    // The templates are entered before the emitter controller receives the registry, so it starts
    // with a filled one.
    ui::common::EmitterViewTemplates::Register(*emitterViewTemplates_);
    // The settings come through a lambda because they belong to the loaded assets and may not be
    // there yet at binding.
    emitterController_ = std::make_unique<ui::common::EmitterController>(
        Parent().UIProvider(), *worldCamera_,
        [this]() -> std::shared_ptr<const ui::common::EmitterSettings> {
            return Parent().AddressablesService().EmitterSettings();
        },
        *emitterViewTemplates_);
    // Joins the emitter controller and the piggy bank made above to the HUD and the window
    // controller. It has to precede the payouts below, which include it.
    resourceEmitterSender_ = std::make_unique<ui::window::resourceview::ResourceEmitterSender>(
        EmitterController(), EntityWorldViewSpawner(), PiggyBankService(), *gameHudInterface_,
        WindowController());
    // Filled by position, so the entries must stay in the order in which Payouts declares its
    // fields. ChestService, ResourceEmitterSender, ConesRewardLineInfoProvider and
    // PiggyBankService are made earlier in this method, which is why the drop service comes so
    // late.
    const field::EntityDropService::Payouts payouts{Parent().IKeyResourceProvider(),
                                                    Parent().ICrownResourceProvider(),
                                                    ChestService(),
                                                    ResourceEmitterSender(),
                                                    ResourceGiver(),
                                                    Parent().UserDataContainer().Persistent(),
                                                    ConesRewardLineInfoProvider(),
                                                    Parent().ICrystalResourceProvider(),
                                                    PiggyBankService()};
    // Takes the same IEntityHealthInfoProvider and IEntityDamageInfoProvider calls and the same
    // parameters as the dynamite preview in BindDragService. A change to one source should be
    // matched in the other, or the amount previewed and the amount dropped can differ.
    entityDropService_ = std::make_unique<field::EntityDropService>(
        Field(), EntityDragService(), EntityTransitionRequested(), PathfindingInfoService(),
        EntityStateChanged(), Parent().SpecificConfigContainer().Parameters, NeighbourInfoService(),
        IEntityHealthInfoProvider(), IEntityDamageInfoProvider(), MiningService(), CardInfoProvider(),
        payouts);
    wizardBoostService_ = std::make_unique<field::WizardBoostService>(
        Field(), EntityDragService(), PathfindingInfoService(), EntityStateChanged());
    // Uses the highlight service that the drag service also holds, so drag highlights and merge
    // highlights go through the same place.
    mergeHighlightEffectService_ = std::make_unique<field::view::MergeHighlightEffectService>(
        EntityDragService(), Field(), HighlightEffectService());
    // The two effect services differ in the template member they pass to EffectFactory and in what
    // they take: merging needs the drag service and the field, levelling up needs just the field.
    mergeEffectService_ = std::make_unique<field::view::MergeEffectService>(
        EffectFactory(*this, &field::view::EntityWorldViewProvider::MergeEffect), EntityDragService(),
        Field());
    levelUpEffectService_ = std::make_unique<field::view::LevelUpEffectService>(
        EffectFactory(*this, &field::view::EntityWorldViewProvider::UpgradeWorkerEffect), Field());
    boosterEffectsService_ = std::make_unique<field::view::BoosterEffectsService>(
        Field(), EntityDragService(), EntityWorldViewSpawner());
}

}  // namespace tobrins::startup
