#pragma once

#include <memory>

#include "ads/BannerUiResizer.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/WorldSizeProvider.h"
#include "field/view/CameraController.h"
#include "field/view/CameraRectInfo.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/InputEvents.h"
#include "field/view/ShakeView.h"
#include "field/view/WorldCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/PointerEventData.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::field::testing {

// The field camera as the game scene builds it, on a 2000 x 3000 pixel screen (9 cells across are
// 13.5 cells high, so a level of 16 rows has room to scroll): the rig 10 units
// above the level, its camera a shaken child, the scroll and the controller on a scroll hub the test
// drives, frames on the test's clock and tweens on the test's manager.
class CameraWorld : public platform::world::testing::WorldTest {
protected:
    static constexpr float kHeight = 10.0f;
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr platform::ui::Vector2 kCentre{1000.0f, 1500.0f};

    explicit CameraWorld(view::WorldCamera::Settings settings = {}) {
        platform::engine::tween::TweenManager::SetCurrent(&tweens);
        device.SetScreenSize({2000, 3000});
        auto& rigObject =
            CreateAt("WorldCamera", {0.0f, kHeight, 0.0f}, {settings.cameraRotationForMainGame, 0, 0});
        auto& cameraObject = rigObject.CreateChild("GameCamera");
        camera = &cameraObject.AddComponent<platform::world::Camera>(&device);
        shake = &rigObject.AddComponent<view::ShakeView>(&cameraObject, 0.5f, 0.3f);
        rig = &rigObject.AddComponent<view::WorldCamera>(camera, shake, settings);
        field.SetGridSize({11, 16});
        cameraService = std::make_unique<view::CameraService>(*rig, banner, physics, &device);
        cameraRect = std::make_unique<view::CameraRectInfo>(worldSize, *cameraService);
        scroll = std::make_unique<view::CameraScroll>(scrollEvents, *cameraService, *cameraRect, &clock);
        controller = std::make_unique<view::CameraController>(field, *cameraService, *scroll,
                                                              entityStateChanged, *cameraRect, banner,
                                                              isFirstLoad.AsReadOnly(), scrollEvents);
        cameraService->Initialize();
        controller->Initialize();
        scroll->Initialize();
    }

    ~CameraWorld() override {
        scroll->Dispose();
        controller->Dispose();
        cameraService->Dispose();
        platform::engine::tween::TweenManager::SetCurrent(nullptr);
    }

    // One frame of the scroll: the clock, the tweens, then the scroll's tick.
    void Frame(double seconds = kFrame) {
        clock.Step(seconds);
        tweens.Update(seconds, seconds);
        scroll->Tick();
    }

    static platform::ui::PointerEventData Pointer(platform::ui::Vector2 position) {
        platform::ui::PointerEventData data;
        data.position = position;
        return data;
    }

    // The screen point that shows a level point.
    platform::ui::Vector2 ScreenOf(float x, float z) const {
        const auto screen = cameraService->WorldPositionToScreenPoint({x, 0.0f, z});
        return {screen.x, screen.y};
    }

    platform::engine::tween::TweenManager tweens;
    platform::world::Physics physics{*scenes};
    ads::BannerUiResizer banner;
    Field field;
    WorldSizeProvider worldSize{field};
    EntityStateChanged entityStateChanged;
    platform::reactive::ReactiveProperty<bool> isFirstLoad{false};
    view::InputEvents scrollEvents;
    platform::world::Camera* camera = nullptr;
    view::ShakeView* shake = nullptr;
    view::WorldCamera* rig = nullptr;
    std::unique_ptr<view::CameraService> cameraService;
    std::unique_ptr<view::CameraRectInfo> cameraRect;
    std::unique_ptr<view::CameraScroll> scroll;
    std::unique_ptr<view::CameraController> controller;
};

}  // namespace tobrins::field::testing
