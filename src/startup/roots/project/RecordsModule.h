/*
 * Holds the record and config objects in private unique_ptrs and lends them out by reference
 * through const accessors. Two bind calls fill the pointers, and an accessor can be used only
 * after the call that makes its object. The interface accessors have no pointers of their own;
 * they lead to either the global or the mode's record container. Callers never receive ownership,
 * so a reference taken here must not be used after the root has released the object.
 */
#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::ads {
// Forward declarations are enough here, since the header only names these types in references and
// unique_ptrs. Code that calls into an object has to include that type's own header.
class CampaignsService;
}  // namespace tobrins::ads
namespace tobrins::adventure {
class IAdventureProgressProvider;
}  // namespace tobrins::adventure
namespace tobrins::field {
class ICardsResourceProvider;
class IElixirResourceProvider;
class ISoftResourceProvider;
}  // namespace tobrins::field
namespace tobrins::promotions {
class CriteriaInfo;
}  // namespace tobrins::promotions
namespace tobrins::state {
class ConfigGroupProvider;
class EventConfigContainer;
class GlobalConfigContainer;
class GlobalUserDataContainer;
class SpecificConfigContainer;
class UserDataContainer;
}  // namespace tobrins::state
namespace tobrins::userdata {
class IAbTestsDataProvider;
class IAudioSettings;
class ICompassResourceProvider;
class IConeResourceProvider;
class ICoolnessDataProvider;
class ICrownResourceProvider;
class ICrystalResourceProvider;
class ICurrentDayDataProvider;
class IGdprDataProvider;
class IHammerResourceProvider;
class IHardResourceProvider;
class IHiddenMagicPointsResourceProvider;
class IIAPDataProvider;
class IJettonsResourceProvider;
class IKeyResourceProvider;
class ILegendaryItemsResourceProvider;
class IMagicLevelResourceProvider;
class IMechanicsDataProvider;
class IMysteryPageResourceProvider;
class INoAdsDataProvider;
class IRareItemsResourceProvider;
class IRotationDataProvider;
class IStatisticsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::startup {

// Only declared, because including the root's header here would tie every user of this module to
// the root.
class ProjectContext;

// The player's records, global and of the mode, with the interfaces they answer for, and the config
// containers read with them.
class RecordsModule final {
public:
    // The root has to outlive the module, which keeps a reference to it and reads the other
    // modules through it.
    explicit RecordsModule(ProjectContext& ctx);
    // Declared here and defined in the .cpp, because an implicit destructor would be instantiated
    // where the held types are still incomplete.
    ~RecordsModule();
    // Deleting the copies suppresses the moves as well. The module therefore keeps its address,
    // which the callback given to CriteriaInfo captures as this.
    RecordsModule(const RecordsModule&) = delete;
    RecordsModule& operator=(const RecordsModule&) = delete;

    // The global records, before the help desk and the loading window that read them.
    void BindGlobalRecords();
    // The config group and the config containers, with the records of the mode among them.
    void BindConfigsAndRecords();

    // Inline is possible for accessors that return the held type itself: forming a reference to a
    // forward-declared class needs no definition. The method is const, yet the container it
    // returns can be modified.
    state::GlobalUserDataContainer& GlobalUserDataContainer() const {
        return GlobalService(globalUserDataContainer_, "GlobalUserDataContainer");
    }
    // The accessors from here to IStatisticsDataProvider are views of the global records and need
    // only BindGlobalRecords. They are defined in the .cpp, where the container's base classes are
    // visible.
    userdata::IAudioSettings& IAudioSettings() const;
    // Passed to ConfigGroupProvider as the source of the player's test data.
    userdata::IAbTestsDataProvider& IAbTestsDataProvider() const;
    userdata::IRotationDataProvider& IRotationDataProvider() const;
    userdata::IMechanicsDataProvider& IMechanicsDataProvider() const;
    userdata::ICurrentDayDataProvider& ICurrentDayDataProvider() const;
    userdata::IKeyResourceProvider& IKeyResourceProvider() const;
    userdata::ICoolnessDataProvider& IICoolnessDataProvider() const;
    userdata::IHiddenMagicPointsResourceProvider& IHiddenMagicPointsResourceProvider() const;
    userdata::ICrownResourceProvider& ICrownResourceProvider() const;
    userdata::IGdprDataProvider& IGdprDataProvider() const;
    userdata::INoAdsDataProvider& INoAdsDataProvider() const;
    adventure::IAdventureProgressProvider& IAdventureProgressProvider() const;
    userdata::IMysteryPageResourceProvider& IMysteryPageResourceProvider() const;
    userdata::IMagicLevelResourceProvider& IMagicLevelResourceProvider() const;
    userdata::ILegendaryItemsResourceProvider& ILegendaryItemsResourceProvider() const;
    userdata::IRareItemsResourceProvider& IRareItemsResourceProvider() const;
    userdata::ICrystalResourceProvider& ICrystalResourceProvider() const;
    userdata::IHardResourceProvider& IHardResourceProvider() const;
    userdata::IIAPDataProvider& IIAPDataProvider() const;
    userdata::ICompassResourceProvider& ICompassResourceProvider() const;
    userdata::IHammerResourceProvider& IHammerResourceProvider() const;
    userdata::IStatisticsDataProvider& IStatisticsDataProvider() const;
    // Available from BindConfigsAndRecords on, like the remaining accessors below.
    state::ConfigGroupProvider& ConfigGroupProvider() const {
        return GlobalService(configGroupProvider_, "ConfigGroupProvider");
    }
    state::GlobalConfigContainer& GlobalConfigContainer() const {
        return GlobalService(globalConfigContainer_, "GlobalConfigContainer");
    }
    // The payment criteria of the player, over the global records and configs.
    promotions::CriteriaInfo& CriteriaInfo() const { return GlobalService(criteriaInfo_, "CriteriaInfo"); }
    ads::CampaignsService& CampaignsService() const {
        return GlobalService(campaignsService_, "CampaignsService");
    }
    // ReloadModule both passes this container to the reload service and writes its Variants from a
    // reload step.
    state::SpecificConfigContainer& SpecificConfigContainer() const {
        return GlobalService(specificConfigContainer_, "SpecificConfigContainer");
    }
    state::UserDataContainer& UserDataContainer() const {
        return GlobalService(userDataContainer_, "UserDataContainer");
    }
    // This accessor and the four after it are views of the mode's records, so they need
    // BindConfigsAndRecords and not just BindGlobalRecords.
    field::ISoftResourceProvider& ISoftResourceProvider() const;
    userdata::IConeResourceProvider& IConeResourceProvider() const;
    field::IElixirResourceProvider& IElixirResourceProvider() const;
    field::ICardsResourceProvider& ICardsResourceProvider() const;
    userdata::IJettonsResourceProvider& IJettonsResourceProvider() const;
    state::EventConfigContainer& EventConfigContainer() const {
        return GlobalService(eventConfigContainer_, "EventConfigContainer");
    }

private:
    // Lets the root reach the private pointers and release them one by one, interleaved with those
    // of other modules.
    friend class ProjectContext;

    // Not owned. Other modules are looked up through it at the time of use, so no reference to
    // their services is stored here.
    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<state::GlobalUserDataContainer> globalUserDataContainer_;
    // The pointers from here down are empty until BindConfigsAndRecords, which fills them in the
    // order they are declared.
    std::unique_ptr<state::ConfigGroupProvider> configGroupProvider_;
    std::unique_ptr<state::GlobalConfigContainer> globalConfigContainer_;
    // Its callback reads globalConfigContainer_ through this module, so it must not be invoked
    // once that container is released.
    std::unique_ptr<promotions::CriteriaInfo> criteriaInfo_;
    std::unique_ptr<ads::CampaignsService> campaignsService_;
    std::unique_ptr<state::SpecificConfigContainer> specificConfigContainer_;
    // Built over the specific and global configs and the global records, all of which are declared
    // above it.
    std::unique_ptr<state::UserDataContainer> userDataContainer_;
    std::unique_ptr<state::EventConfigContainer> eventConfigContainer_;
};

}  // namespace tobrins::startup
