#pragma once

#include <cstdint>
#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui {
class UIProvider;
}

namespace tobrins::ui::popup::diskspace {

class DiskSpacePopupProvider;

// Holds the start-up while the device's storage has almost no free space: the popup comes back a
// quarter of a second after each close for as long as the space stays short.
class DiskSpaceController final
    : public tobrins::common::IAsyncInitializable<tobrins::common::InitialArguments> {
public:
    static constexpr std::uint64_t RequiredMegabytes = 11;
    static constexpr double RecheckDelaySeconds = 0.25;

    // A run without a player to close the popup (no window) is not held: a shortage is logged.
    DiskSpaceController(DiskSpacePopupProvider& popup, UIProvider& uiProvider, bool playerCanAnswer);

    // Fails when the device cannot tell its free space.
    platform::task::Task<> Initialize(
        std::shared_ptr<const tobrins::common::InitialArguments> arguments) override;

    // Free space of the data's storage in whole megabytes.
    static std::uint64_t AvailableSpaceMb();

private:
    platform::task::Task<> Check();
    platform::engine::GameObject* BlockerRoot() const;

    DiskSpacePopupProvider& popup_;
    UIProvider& uiProvider_;
    bool playerCanAnswer_;
};

}  // namespace tobrins::ui::popup::diskspace
