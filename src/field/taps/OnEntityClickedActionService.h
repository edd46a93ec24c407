#pragma once

#include <map>
#include <memory>

#include "field/taps/TapPopups.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MysteryBarrelData.h"
#include "userdata/PersistentData.h"

namespace tobrins::field {
class Barrel;
class Chest;
class Entity;
class Field;
class Gate;
class IActivationRequestService;
class IResourceEmitterSender;
class MysteryBarrel;
class MysteryBarrelSpawner;
class Portal;
class Resource;
class Shaft;
}  // namespace tobrins::field
namespace tobrins::meta::chests {
class ChestService;
}
namespace tobrins::meta::cones {
class ConesRewardLineInfoProvider;
}
namespace tobrins::meta::piggybank {
class PiggyBankService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::userdata {
class ICrownResourceProvider;
class ICrystalResourceProvider;
class IKeyResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::field::taps {

// Performs the action of a tap on the field, by the tapped entity's kind: a resource is collected,
// a barrel or mystery barrel opens, a chest opens, a gate asks to be activated, a portal or shaft
// that is not full offers its popup (the interface's, through TapPopups).
//
// An ads mystery barrel opens only once its popup reports; until then the barrel stays where it
// is, and each barrel's popup is followed on its own, so a second barrel's popup never drops the
// first one's answer. The answer opens the barrel in the cell it stands in then; a barrel gone from
// the field meanwhile gives nothing.
class OnEntityClickedActionService {
public:
    // The mode's records the taps write: the level keys are counted at, and the mystery-barrel
    // history.
    struct Records {
        const userdata::IUserDataProxy<userdata::PersistentData>& persistent;
        userdata::IUserDataProxy<userdata::MysteryBarrelData>& mysteryBarrels;
    };

    // entityClicked: the taps, as the click service publishes them.
    OnEntityClickedActionService(platform::reactive::Observable<std::shared_ptr<Entity>> entityClicked,
                                 userdata::IKeyResourceProvider& keyResourceProvider,
                                 userdata::ICrownResourceProvider& crownResourceProvider,
                                 userdata::ICrystalResourceProvider& crystalResource, Field& field,
                                 meta::chests::ChestService& chestService,
                                 IResourceEmitterSender& resourceEmitterSender,
                                 IActivationRequestService& activationRequestService, TapPopups popups,
                                 meta::rewards::ResourceGiver& resourceGiver, Records userDataContainer,
                                 MysteryBarrelSpawner& mysteryBarrelSpawner,
                                 const meta::cones::ConesRewardLineInfoProvider& conesRewardLineInfoProvider,
                                 meta::piggybank::PiggyBankService& piggyBankService);
    OnEntityClickedActionService(const OnEntityClickedActionService&) = delete;
    OnEntityClickedActionService& operator=(const OnEntityClickedActionService&) = delete;
    ~OnEntityClickedActionService();

    void Initialize();
    void Dispose();

    // Once per mystery barrel opened with its content.
    platform::reactive::Observable<platform::reactive::Unit> MysteryBarrelOpened() const {
        return mysteryBarrelOpened_;
    }

    // The action of a tap on the entity.
    void OnEntityClicked(const std::shared_ptr<Entity>& entity);

private:
    struct PendingAdBarrel {
        std::shared_ptr<void> popup;
        platform::reactive::Disposable subscription;
    };

    void CollectResource(const std::shared_ptr<Resource>& resource);
    void PayResource(const Resource& resource);
    void OpenBarrel(const std::shared_ptr<Barrel>& barrel);
    void OpenChest(const std::shared_ptr<Chest>& chest);
    void ShowPortalPopup(const std::shared_ptr<Portal>& portal);
    void ShowShaftPopup(const std::shared_ptr<Shaft>& shaft);
    void OnMysteryBarrelClicked(const std::shared_ptr<MysteryBarrel>& barrel);
    void OnAdAnswered(const MysteryBarrel* key, const std::shared_ptr<MysteryBarrel>& barrel, bool rewarded);
    void OpenMysteryBarrel(const std::shared_ptr<MysteryBarrel>& barrel, bool rewarded);

    platform::reactive::Observable<std::shared_ptr<Entity>> entityClicked_;
    userdata::IKeyResourceProvider& keyResourceProvider_;
    userdata::ICrownResourceProvider& crownResourceProvider_;
    userdata::ICrystalResourceProvider& crystalResource_;
    Field& field_;
    meta::chests::ChestService& chestService_;
    IResourceEmitterSender& resourceEmitterSender_;
    IActivationRequestService& activationRequestService_;
    TapPopups popups_;
    meta::rewards::ResourceGiver& resourceGiver_;
    Records userDataContainer_;
    MysteryBarrelSpawner& mysteryBarrelSpawner_;
    const meta::cones::ConesRewardLineInfoProvider& conesRewardLineInfoProvider_;
    meta::piggybank::PiggyBankService& piggyBankService_;
    platform::reactive::CompositeDisposable compositeDisposable_;
    // The ads barrels whose popup has not answered yet, each with its own subscription.
    std::map<const MysteryBarrel*, PendingAdBarrel> pendingAdBarrels_;
    platform::reactive::Subject<platform::reactive::Unit> mysteryBarrelOpened_;
};

}  // namespace tobrins::field::taps
