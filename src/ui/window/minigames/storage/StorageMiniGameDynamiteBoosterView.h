#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/task/Task.h"
#include "ui/window/minigames/storage/IStorageRewardView.h"

namespace tobrins::ui::window::minigames::storage {

// A dynamite prize inside its crate: its picture ("Image"), whose fuse burns before the blast.
class StorageMiniGameDynamiteBoosterView : public platform::engine::Behaviour, public IStorageRewardView {
public:
    static constexpr std::string_view TemplateKey = "StorageDynamiteRewardView";
    static constexpr const char* IgniteClip = "Ignite";

    static StorageMiniGameDynamiteBoosterView& Build(platform::engine::GameObject& parent);
    StorageMiniGameDynamiteBoosterView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<StorageMiniGameDynamiteBoosterView>();
    }

    // The fuse burns once: a second call while it burns waits for it (a frame at a time) and
    // starts none of its own.
    platform::task::Task<> PlayIgniteAnimation();
    bool IsPlaying() const { return *isPlaying_; }

private:
    std::shared_ptr<bool> isPlaying_ = std::make_shared<bool>(false);
};

// A dynamite bundle inside its crate: its barrel ("Image") shakes before the blast, on every call.
class StorageMiniGameDynamiteBundleBoosterView : public platform::engine::Behaviour,
                                                 public IStorageRewardView {
public:
    static constexpr std::string_view TemplateKey = "StorageDynamiteBundleView";
    static constexpr const char* BarrelClip = "Barrel";

    static StorageMiniGameDynamiteBundleBoosterView& Build(platform::engine::GameObject& parent);
    StorageMiniGameDynamiteBundleBoosterView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<StorageMiniGameDynamiteBundleBoosterView>();
    }

    platform::task::Task<> PlayIgniteAnimation();
};

}  // namespace tobrins::ui::window::minigames::storage
