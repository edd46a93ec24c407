#pragma once

#include <memory>
#include <vector>

#include "UiFrameworkFixture.h"
#include "field/view/WorldCamera.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/world/Camera.h"
#include "ui/common/EmitterBuilder.h"
#include "ui/common/EmitterController.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/EmitterViewTemplates.h"
#include "ui/common/FakeOrigin.h"
#include "ui/common/IconEmitter.h"
#include "ui/common/SimpleTarget.h"

namespace tobrins::ui::testsupport {

// The interface's roots with a world camera, the game's emitter templates and an emitter
// controller over settings the test shapes (linear eases, no delay, no scatter unless asked).
class EmittersTest : public UiFrameworkTest {
protected:
    using Vector3 = platform::engine::Vector3;

    EmittersTest() {
        platform::device::RandomSource::SetCurrent(&random_);
        common::EmitterViewTemplates::Register(emitterTemplates_);
        settings_->IconsEmitterSettings.Count = 3;
        settings_->IconsEmitterSettings.Speed = 600.0f;
        settings_->IconsEmitterSettings.DefaultCapacity = 4;
        settings_->IconsEmitterSettings.MaxObjectsCount = 6;
        settings_->IconAndTextEmitterSettings = settings_->IconsEmitterSettings;
        settings_->IconAndTextEmitterSettings.Count = 1;
        settings_->IconAndTextEmitterSettings.DefaultCapacity = 2;
        settings_->GemEmitter = "gem_icon";
        settings_->CoinEmitter = "coin_icon";
        settings_->ConeEmiitter = "cone_icon";
        settings_->CrystalEmitter = "crystal_icon";
    }
    ~EmittersTest() override {
        controller_.reset();
        platform::device::RandomSource::SetCurrent(nullptr);
    }

    // The pools are made from the settings as they stand then.
    void StartController() { controller_->Initialize(); }

    common::IconEmitter& TakeIcon() {
        common::IconEmitter* emitter = controller_->Builder()->GetEmitter<common::IconEmitter>("IconEmitter");
        EXPECT_NE(emitter, nullptr);
        return *emitter;
    }

    // An interface object at a canvas point, as a counter of the HUD would be.
    platform::engine::GameObject& CounterAt(Vector3 position) {
        platform::engine::GameObject& counter = roots_.ResourceRoot()->CreateChild("Counter");
        counter.GetTransform().SetPosition(position);
        return counter;
    }

    static common::FakeOrigin OriginAt(Vector3 position) {
        return common::FakeOrigin(
            [position](const platform::world::Camera&, const platform::ui::Canvas&) { return position; });
    }

    // Where the icon is drawn: the moved content's place on the canvas.
    static Vector3 Drawn(const common::Emitter& emitter) { return emitter.MovedContent().Position(); }

    platform::device::RandomSource random_{7};
    platform::engine::ViewTemplateRegistry emitterTemplates_;
    std::shared_ptr<common::EmitterSettings> settings_ = std::make_shared<common::EmitterSettings>();
    platform::engine::GameObject& cameraObject_ = scenes_->PersistentScene().CreateGameObject("WorldCamera");
    platform::world::Camera& camera_ = cameraObject_.AddComponent<platform::world::Camera>();
    field::view::WorldCamera& worldCamera_ =
        cameraObject_.AddComponent<field::view::WorldCamera>(&camera_, nullptr);
    std::unique_ptr<common::EmitterController> controller_ = std::make_unique<common::EmitterController>(
        roots_, worldCamera_, [this] { return std::shared_ptr<const common::EmitterSettings>(settings_); },
        emitterTemplates_);
};

}  // namespace tobrins::ui::testsupport
