#pragma once

#include <string>

#include "adventure/AdventureRecords.h"
#include "common/IReloadable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/GlobalShopRecords.h"
#include "userdata/GlobalRecords.h"
#include "userdata/IAudioSettings.h"
#include "userdata/IVibrationSettings.h"
#include "userdata/UserDataContainerBase.h"

namespace tobrins::state {

// The records that belong to the player as a whole, across every mode, in the global directory.
//
// The records are held by one part per feature and loaded together, in the order the container
// sets. The container does the start-up bookkeeping that spans the parts, and the settings that
// save at once.
class GlobalUserDataContainer final : public userdata::UserDataContainerBase,
                                      public userdata::GlobalRecords,
                                      public promotions::GlobalShopRecords,
                                      public adventure::AdventureRecords,
                                      public common::IReloadable,
                                      public userdata::IAudioSettings,
                                      public userdata::IVibrationSettings {
public:
    // The application version is noted as the install version on the first start and in the
    // statistics' version history.
    GlobalUserDataContainer(userdata::UserDataSaver& saver, std::string applicationVersion);

    // The start-up load of the global records, after a progress restore and before the balance
    // versions and global configs are read.
    platform::task::Task<> Initialize();
    // After a sign-in or a choice of another progress: the records are read anew, and nothing of
    // the start-up bookkeeping is repeated.
    platform::task::Task<> Reload() override;

    // Fires once the start-up load has finished.
    platform::reactive::Observable<platform::reactive::Unit> Initialized() const {
        return initialized_.AsObservable();
    }
    // Whether the mystery pages' lifetime count matched the statistics at the start-up load; the
    // mystery-page milestones are reported only then.
    bool IsValidMysteryPagesCount() const { return isValidMysteryPagesCount_; }

    bool IsMusicEnabled() const override { return audioVibro_.ReadOnly().IsMusicEnabled; }
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override { return audioVibro_.ReadOnly().IsSoundEnabled; }
    void SetIsSoundEnabled(bool value) override;
    bool IsVibrationEnabled() const override { return audioVibro_.ReadOnly().IsVibrationEnabled; }
    void SetIsVibrationEnabled(bool value) override;

private:
    void NoteFirstStartOrMigrate();
    void NormaliseNoAds();
    void CheckMysteryPagesCount();

    std::string applicationVersion_;

    platform::reactive::Subject<platform::reactive::Unit> initialized_;
    bool isValidMysteryPagesCount_ = false;
};

}  // namespace tobrins::state
