/*
 * Creates the global records first, then the config containers and the mode's records, and lends
 * them out by reference to the other modules. BindGlobalRecords must run before
 * BindConfigsAndRecords, because each object made in the second step takes the global container,
 * either directly or through one of its interfaces. The interface accessors store nothing: each
 * converts one of the two record containers to a base class. That conversion needs the full class
 * definitions, which is why these accessors are defined here and not in the header.
 */
#include "startup/roots/project/RecordsModule.h"

#include "ads/CampaignsService.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "field/IElixirResourceProvider.h"
#include "promotions/CriteriaInfo.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IGdprDataProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IHiddenMagicPointsResourceProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/INoAdsDataProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

// Only keeps the root's reference. Nothing is read from other modules until a bind method runs, so
// the root can construct the modules before their services exist.
RecordsModule::RecordsModule(ProjectContext& ctx) : ctx_(ctx) {}

// Defaulted here, where the includes make the held types complete; the header only
// forward-declares them, and unique_ptr can't delete an incomplete type.
RecordsModule::~RecordsModule() = default;

void RecordsModule::BindGlobalRecords() {
    // Needs the platform module's UserDataSaver already bound. The code version comes from the
    // root template, so that has to be filled in by now as well.
    globalUserDataContainer_ = std::make_unique<state::GlobalUserDataContainer>(
        ctx_.Platform().UserDataSaver(), ctx_.RootTemplate().CodeVersionConfig.Version);
}

// The order follows the constructor arguments: the group provider, then the global configs, then
// the services and containers that take them, with the mode's records after the specific configs.
// The content, platform and remote config modules must have bound their services before this. Run
// it once: assigning a pointer again destroys the old object, to which the objects made earlier
// were given references.
void RecordsModule::BindConfigsAndRecords() {
    // First in this method, since the global, specific and event config containers below all take
    // this provider.
    configGroupProvider_ = std::make_unique<state::ConfigGroupProvider>(
        IAbTestsDataProvider(), ctx_.Content().GlobalAppConfigsContainer());
    globalConfigContainer_ = std::make_unique<state::GlobalConfigContainer>(
        ctx_.Content().AddressablesService(), GlobalUserDataContainer(), ConfigGroupProvider());
    // Takes a callback for the piggy bank configs, not the configs themselves, so they are looked
    // up again at each call.
    criteriaInfo_ = std::make_unique<promotions::CriteriaInfo>(
        GlobalUserDataContainer(),
        [this]() -> const config::PiggyBankABConfigsContainer* {
            // Goes through the accessor and returns the address of the object inside the
            // container, so the caller owns nothing and gets whatever PiggyBankConfigs() yields at
            // that moment.
            return &GlobalConfigContainer().PiggyBankConfigs();
        },
        IMagicLevelResourceProvider());
    // Reads the container made by RemoteConfigModule::BindRemoteConfiguration, which therefore has
    // to run before this method.
    campaignsService_ =
        std::make_unique<ads::CampaignsService>(GlobalConfigContainer(), GlobalUserDataContainer(),
                                                ctx_.RemoteConfig().FirebaseRemoteConfigContainer());
    // Has to follow globalConfigContainer_, its last argument, and precede userDataContainer_,
    // which takes it in turn.
    specificConfigContainer_ = std::make_unique<state::SpecificConfigContainer>(
        ctx_.Content().AddressablesService(), ConfigGroupProvider(), IRotationDataProvider(),
        GlobalUserDataContainer(), GlobalConfigContainer());
    // The mode's records depend on both config containers and on the global records, so they can't
    // move above any of them.
    userDataContainer_ =
        std::make_unique<state::UserDataContainer>(SpecificConfigContainer(), ctx_.Platform().UserDataSaver(),
                                                   GlobalUserDataContainer(), GlobalConfigContainer());
    // Depends on the group provider and the global records but on neither the global nor the
    // specific configs, so its place after them isn't required.
    eventConfigContainer_ = std::make_unique<state::EventConfigContainer>(
        ctx_.Content().AddressablesService(), ConfigGroupProvider(), IRotationDataProvider(),
        GlobalUserDataContainer());
}

// This accessor and those below, down to IStatisticsDataProvider, return the same global object
// under different base types. A change made through one interface is made to the object that the
// others see, and all of them work as soon as BindGlobalRecords has run.
userdata::IAudioSettings& RecordsModule::IAudioSettings() const {
    return GlobalUserDataContainer();
}

userdata::IAbTestsDataProvider& RecordsModule::IAbTestsDataProvider() const {
    return GlobalUserDataContainer();
}

// Shared by the specific and event config containers here and by the level data in ReloadModule.
userdata::IRotationDataProvider& RecordsModule::IRotationDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::IMechanicsDataProvider& RecordsModule::IMechanicsDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICurrentDayDataProvider& RecordsModule::ICurrentDayDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::IKeyResourceProvider& RecordsModule::IKeyResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICoolnessDataProvider& RecordsModule::IICoolnessDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::IHiddenMagicPointsResourceProvider& RecordsModule::IHiddenMagicPointsResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICrownResourceProvider& RecordsModule::ICrownResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IGdprDataProvider& RecordsModule::IGdprDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::INoAdsDataProvider& RecordsModule::INoAdsDataProvider() const {
    return GlobalUserDataContainer();
}

adventure::IAdventureProgressProvider& RecordsModule::IAdventureProgressProvider() const {
    return GlobalUserDataContainer();
}

userdata::IMysteryPageResourceProvider& RecordsModule::IMysteryPageResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IMagicLevelResourceProvider& RecordsModule::IMagicLevelResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ILegendaryItemsResourceProvider& RecordsModule::ILegendaryItemsResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IRareItemsResourceProvider& RecordsModule::IRareItemsResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICrystalResourceProvider& RecordsModule::ICrystalResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IHardResourceProvider& RecordsModule::IHardResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IIAPDataProvider& RecordsModule::IIAPDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICompassResourceProvider& RecordsModule::ICompassResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IHammerResourceProvider& RecordsModule::IHammerResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IStatisticsDataProvider& RecordsModule::IStatisticsDataProvider() const {
    return GlobalUserDataContainer();
}

// From here on the accessors lead to the mode's records, so they can't be used until
// BindConfigsAndRecords has made userDataContainer_. For example, IHardResourceProvider works
// right after BindGlobalRecords, while ISoftResourceProvider doesn't.
field::ISoftResourceProvider& RecordsModule::ISoftResourceProvider() const {
    return UserDataContainer();
}

userdata::IConeResourceProvider& RecordsModule::IConeResourceProvider() const {
    return UserDataContainer();
}

field::IElixirResourceProvider& RecordsModule::IElixirResourceProvider() const {
    return UserDataContainer();
}

field::ICardsResourceProvider& RecordsModule::ICardsResourceProvider() const {
    return UserDataContainer();
}

userdata::IJettonsResourceProvider& RecordsModule::IJettonsResourceProvider() const {
    return UserDataContainer();
}

}  // namespace tobrins::startup
