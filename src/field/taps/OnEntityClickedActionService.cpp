/*
 * Turns a tap on a field entity into its effect: pay a resource, open a barrel or chest, show a
 * popup, or pass a gate on for activation. OnEntityClicked picks the handler by class, and the
 * handlers that use an entity up also take it off the field. Mystery barrels of the Ads type take
 * a longer path: an entry in pendingAdBarrels_ holds the popup and its subscription until
 * OnAdAnswered hears the answer and opens the barrel. Initialize starts the listening; Dispose
 * ends it and drops the waiting popups.
 */
#include "field/taps/OnEntityClickedActionService.h"

#include <optional>
#include <string>
#include <utility>

#include "balance/MysteryBarrelType.h"
#include "common/ServerTime.h"
#include "common/ShaftType.h"
#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/IActivationRequestService.h"
#include "field/IResourceEmitterSender.h"
#include "field/MysteryBarrelSpawner.h"
#include "meta/chests/ChestService.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/MysteryBarrelData.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::field::taps {

namespace {

const platform::log::FeatureLog& EntityClickActionLog() {
    static const platform::log::FeatureLog log("EntityClick");
    return log;
}

constexpr const char* kClickFieldSource = "field";

// Accepts subclasses too, and gives null for a null entity or another class.
template <typename T>
std::shared_ptr<T> ClickedAs(const std::shared_ptr<field::Entity>& entity) {
    return std::dynamic_pointer_cast<T>(entity);
}

// The exact class, not a subclass.
template <typename T>
std::shared_ptr<T> ClickedExactly(const std::shared_ptr<field::Entity>& entity) {
    // Checked first because the entity is dereferenced below.
    if (entity == nullptr) {
        return nullptr;
    }
    const field::Entity& clicked = *entity;
    // On a reference to a polymorphic object typeid reports the dynamic class, so a subclass of T
    // is turned away here.
    if (typeid(clicked) != typeid(T)) {
        return nullptr;
    }
    // The exact class has just been checked, so a static cast is enough.
    return std::static_pointer_cast<T>(entity);
}

userdata::ResourceGiverData ClickGiverData(const platform::numeric::BigInteger& amount, std::string source) {
    userdata::ResourceGiverData data;
    data.Amount = amount;
    data.Source = std::move(source);
    return data;
}

// The content of a barrel takes the barrel's place: its cells are the barrel's as they are now.
void PutInPlaceOf(field::Entity& content, const field::Entity& barrel) {
    content.SetGridPosition(barrel.GridPosition());
    content.SetCells(barrel.Cells());
}

}  // namespace

OnEntityClickedActionService::OnEntityClickedActionService(
    platform::reactive::Observable<std::shared_ptr<field::Entity>> entityClicked,
    userdata::IKeyResourceProvider& keyResourceProvider,
    userdata::ICrownResourceProvider& crownResourceProvider,
    userdata::ICrystalResourceProvider& crystalResource, field::Field& field,
    meta::chests::ChestService& chestService, field::IResourceEmitterSender& resourceEmitterSender,
    field::IActivationRequestService& activationRequestService, TapPopups popups,
    meta::rewards::ResourceGiver& resourceGiver, Records userDataContainer,
    field::MysteryBarrelSpawner& mysteryBarrelSpawner,
    const meta::cones::ConesRewardLineInfoProvider& conesRewardLineInfoProvider,
    meta::piggybank::PiggyBankService& piggyBankService)
    : entityClicked_(std::move(entityClicked)),
      keyResourceProvider_(keyResourceProvider),
      crownResourceProvider_(crownResourceProvider),
      crystalResource_(crystalResource),
      field_(field),
      chestService_(chestService),
      resourceEmitterSender_(resourceEmitterSender),
      activationRequestService_(activationRequestService),
      popups_(std::move(popups)),
      resourceGiver_(resourceGiver),
      userDataContainer_(userDataContainer),
      mysteryBarrelSpawner_(mysteryBarrelSpawner),
      conesRewardLineInfoProvider_(conesRewardLineInfoProvider),
      piggyBankService_(piggyBankService) {}

OnEntityClickedActionService::~OnEntityClickedActionService() {
    // The subscribed lambdas hold a bare this and must be gone before the members are.
    Dispose();
}

void OnEntityClickedActionService::Initialize() {
    compositeDisposable_.Add(entityClicked_.Subscribe(
        [this](const std::shared_ptr<field::Entity>& entity) { OnEntityClicked(entity); }));
}

void OnEntityClickedActionService::Dispose() {
    // Moved out before anything is disposed, so a callback that reaches pendingAdBarrels_ during
    // the loop cannot change the map being walked.
    auto pending = std::move(pendingAdBarrels_);
    // A moved-from container is valid but not guaranteed to be empty.
    pendingAdBarrels_.clear();
    for (auto& [barrel, entry] : pending) {
        entry.subscription.Dispose();
    }
    compositeDisposable_.Clear();
}

// The first matching branch wins. Resources, barrels and mystery barrels match with their
// subclasses, while chests, portals, gates and shafts must be exactly that class. A null entity
// matches nothing, and a Smithy shaft is ignored.
void OnEntityClickedActionService::OnEntityClicked(const std::shared_ptr<field::Entity>& entity) {
    if (auto resource = ClickedAs<field::Resource>(entity)) {
        CollectResource(resource);
    } else if (auto barrel = ClickedAs<field::Barrel>(entity)) {
        OpenBarrel(barrel);
    } else if (auto chest = ClickedExactly<field::Chest>(entity)) {
        OpenChest(chest);
    } else if (auto portal = ClickedExactly<field::Portal>(entity)) {
        ShowPortalPopup(portal);
    } else if (auto mysteryBarrel = ClickedAs<field::MysteryBarrel>(entity)) {
        OnMysteryBarrelClicked(mysteryBarrel);
    } else if (auto gate = ClickedExactly<field::Gate>(entity)) {
        // The gate itself is not changed here; the request service decides what follows.
        activationRequestService_.OnActivateButtonClicked(gate);
    } else if (auto shaft = ClickedExactly<field::Shaft>(entity);
               shaft && shaft->Type() != tobrins::common::ShaftType::Smithy) {
        ShowShaftPopup(shaft);
    }
}

// Also called by OpenMysteryBarrel for a resource found inside, so a change here affects both taps
// and barrel rewards.
void OnEntityClickedActionService::CollectResource(const std::shared_ptr<field::Resource>& resource) {
    PayResource(*resource);
    // Cones, and resources that came out of a barrel, do not try to add gems to the piggy bank.
    if (ClickedAs<field::Cone>(resource) == nullptr && !resource->IsBarrelSource()) {
        piggyBankService_.TryAddGems();
    }
    // Sent before the removal, while the resource is still on the field.
    resourceEmitterSender_.Send(*resource);
    field_.RemoveFromField(resource, tobrins::common::ServerTime::CurrentUtc());
}

void OnEntityClickedActionService::PayResource(const field::Resource& resource) {
    const auto& value = resource.Value();
    // Compared by exact class: a new kind of resource, even one derived from these, needs its own
    // branch or it ends in the error below.
    const std::type_info& type = typeid(resource);
    if (type == typeid(field::Coin)) {
        resourceGiver_.GiveSoft(ClickGiverData(value, {}));
    } else if (type == typeid(field::Elixir)) {
        resourceGiver_.GiveElixir(ClickGiverData(value, kClickFieldSource));
    } else if (type == typeid(field::Gem)) {
        resourceGiver_.GiveHard(ClickGiverData(value, kClickFieldSource));
    } else if (type == typeid(field::Cone)) {
        // The tapped value is not paid directly; the reward line provider turns it into the cone
        // data that is given.
        resourceGiver_.GiveCones(conesRewardLineInfoProvider_.GetConesData(value, kClickFieldSource));
    } else if (type == typeid(field::Crown)) {
        crownResourceProvider_.CrownResource().ReadWrite().IncrementWithRedraw(value, true);
    } else if (type == typeid(field::Key)) {
        // Unlike crowns and crystals, keys are added together with the player's current level.
        keyResourceProvider_.KeyResource().ReadWrite().IncrementWithRedrawByLevel(
            value, userDataContainer_.persistent.ReadOnly().Level(), true);
    } else if (type == typeid(field::Crystal)) {
        crystalResource_.CrystalResource().IncrementWithRedraw(value, true);
    } else {
        EntityClickActionLog().Error("Unknown resource.");
    }
}

// Swaps the barrel for its content. The content is not collected here, even if it is a resource;
// it waits on the field for its own tap.
void OnEntityClickedActionService::OpenBarrel(const std::shared_ptr<field::Barrel>& barrel) {
    const std::shared_ptr<field::Entity> content = barrel->Entity();
    if (content == nullptr) {
        // Nothing would take its place; an empty barrel just goes.
        EntityClickActionLog().Error("A barrel without content was opened");
        field_.RemoveFromField(barrel, tobrins::common::ServerTime::CurrentUtc());
        return;
    }
    // Done while the barrel is still on the field, so the position and cells copied are the ones
    // it holds now.
    PutInPlaceOf(*content, *barrel);
    // The barrel goes before the content comes, since both use the same cells.
    field_.RemoveFromField(barrel, tobrins::common::ServerTime::CurrentUtc());
    // Set before the content is added, so it enters the field already marked; CollectResource
    // later reads the mark to skip the piggy bank.
    content->SetIsBarrelSource(true);
    field_.AddToField(content);
}

void OnEntityClickedActionService::OpenChest(const std::shared_ptr<field::Chest>& chest) {
    if (!chestService_.CanOpenChests()) {
        // Taking the chest off the field now would lose its rewards.
        EntityClickActionLog().Warning("The chest \"{}\" cannot be opened yet; it stays on the field",
                                       chest->ChestId());
        return;
    }
    // The rewards are handed over before the chest is removed; the refusal above returns with the
    // chest untouched.
    chestService_.AddResourcesAndShowPopup(chest->ChestId(), chest->Source(), chest->Rewards());
    field_.RemoveFromField(chest, tobrins::common::ServerTime::CurrentUtc());
    piggyBankService_.TryAddGems();
}

void OnEntityClickedActionService::ShowPortalPopup(const std::shared_ptr<field::Portal>& portal) {
    // A portal filled to 1.0 or more has nothing left to fill, so no popup is shown.
    if (portal->FillRatio() >= 1.0f) {
        return;
    }
    // The popup callbacks may be empty; the tap then does nothing.
    if (popups_.ShowPortal) {
        popups_.ShowPortal(portal);
    }
}

void OnEntityClickedActionService::ShowShaftPopup(const std::shared_ptr<field::Shaft>& shaft) {
    // Both tests are needed, as either an activated or a completely filled shaft ends the tap
    // without a popup.
    if (shaft->IsActivated() || shaft->FillRatio() >= 1.0f) {
        return;
    }
    if (popups_.ShowShaft) {
        popups_.ShowShaft(shaft);
    }
}

void OnEntityClickedActionService::OnMysteryBarrelClicked(
    const std::shared_ptr<field::MysteryBarrel>& barrel) {
    // Other types need no popup: they open at once and count as rewarded.
    if (barrel->Type() != balance::MysteryBarrelType::Ads) {
        OpenMysteryBarrel(barrel, true);
        return;
    }
    // A missing callback and a callback that makes no offer are treated alike.
    std::optional<MysteryBarrelAdOffer> offer = popups_.OfferAd ? popups_.OfferAd(*barrel) : std::nullopt;
    if (!offer.has_value()) {
        // Without its popup the barrel cannot be claimed; it waits on the field.
        EntityClickActionLog().Error("The mystery-barrel popup cannot be made; the barrel stays");
        return;
    }
    // A tap on a barrel whose popup is still open follows the newer popup only.
    if (auto earlier = pendingAdBarrels_.find(barrel.get()); earlier != pendingAdBarrels_.end()) {
        // Without this the older popup could still answer, and its answer would be taken for that
        // of the newer one, because both use the same key.
        earlier->second.subscription.Dispose();
        pendingAdBarrels_.erase(earlier);
    }
    PendingAdBarrel& pending = pendingAdBarrels_[barrel.get()];
    // Stored in the entry so the popup stays referenced while the answer is awaited.
    pending.popup = offer->Popup;
    // Weak, so that a waiting popup does not keep alive a barrel that has left the field.
    const std::weak_ptr<field::MysteryBarrel> weakBarrel = barrel;
    // Subscribed before the popup starts, so an answer given at once is heard.
    const field::MysteryBarrel* key = barrel.get();
    // The raw pointer serves only as the map key and is not dereferenced, so the entry can be
    // found even after the barrel is destroyed.
    pending.subscription = offer->Answers.Subscribe(
        [this, key, weakBarrel](bool rewarded) { OnAdAnswered(key, weakBarrel.lock(), rewarded); });
    if (offer->Show) {
        offer->Show();
    }
}

void OnEntityClickedActionService::OnAdAnswered(const field::MysteryBarrel* key,
                                                const std::shared_ptr<field::MysteryBarrel>& barrel,
                                                bool rewarded) {
    const auto found = pendingAdBarrels_.find(key);
    // The entry is already gone after a first answer or a Dispose, so a later answer does nothing.
    if (found == pendingAdBarrels_.end()) {
        return;
    }
    // Kept alive until this answer has been handled.
    PendingAdBarrel pending = std::move(found->second);
    // Erased before the barrel is opened, so a repeated answer during the opening finds no entry
    // and cannot open it twice.
    pendingAdBarrels_.erase(found);
    pending.subscription.Dispose();
    // The barrel may have been destroyed, or be alive but off the field; either way its content
    // must not be placed.
    if (barrel == nullptr || !field_.HasEntity(*barrel)) {
        EntityClickActionLog().Warning(
            "The mystery barrel left the field before its popup answered; nothing is given");
        return;
    }
    // A false answer still goes through, because the barrel is used up even without a reward.
    OpenMysteryBarrel(barrel, rewarded);
}

void OnEntityClickedActionService::OpenMysteryBarrel(const std::shared_ptr<field::MysteryBarrel>& barrel,
                                                     bool rewarded) {
    // Recorded before the reward is looked at, so an unrewarded opening counts as the last one
    // too.
    mysteryBarrelSpawner_.SaveLastMysteryBarrelOpenUtc(tobrins::common::ServerTime::CurrentUtc());
    const std::shared_ptr<field::Entity> content = barrel->Entity();
    if (content != nullptr) {
        // As in OpenBarrel, the place is copied before the barrel is removed.
        PutInPlaceOf(*content, *barrel);
    }
    field_.RemoveFromField(barrel, tobrins::common::ServerTime::CurrentUtc());
    // Without a reward the barrel is gone and its content is dropped: no history entry, no save
    // request here and no opened event.
    if (!rewarded) {
        return;
    }
    if (content == nullptr) {
        EntityClickActionLog().Error("A mystery barrel without content was opened");
    } else {
        content->SetIsBarrelSource(true);
        // Only content the field accepted is collected. A resource is paid at once, without a
        // second tap; other content stays on the field.
        if (field_.AddToField(content)) {
            if (auto resource = ClickedAs<field::Resource>(content)) {
                CollectResource(resource);
            }
        }
    }
    // Reached even when the content was missing or not accepted, so the opening is still recorded.
    // The barrel is off the field but kept alive by the caller's pointer.
    switch (barrel->Type()) {
        // Regular barrels go into two histories, one by reward type and one by time; an Ads barrel
        // makes a single entry with both.
        case balance::MysteryBarrelType::Regular: {
            auto& history = userDataContainer_.mysteryBarrels.ReadWrite();
            history.AddToNonAdMysteryBarrelHistory(barrel->RewardType());
            history.AddToRegularMysteryBarrelHistory(tobrins::common::ServerTime::CurrentUtc());
            break;
        }
        case balance::MysteryBarrelType::Ads:
            userDataContainer_.mysteryBarrels.ReadWrite().AddToAdMysteryBarrelHistory(
                tobrins::common::ServerTime::CurrentUtc(), barrel->RewardType());
            break;
        default:
            break;
    }
    // Requested for other types as well, though they add no history.
    userDataContainer_.mysteryBarrels.RequestSave();
    // Last, so that subscribers find the histories updated and the content already placed or
    // collected.
    mysteryBarrelOpened_.OnNext();
}

}  // namespace tobrins::field::taps
