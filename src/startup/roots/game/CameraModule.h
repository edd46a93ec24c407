#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::ads {
class BannerUiResizer;
class IBannerCameras;
}  // namespace tobrins::ads
namespace tobrins::field {
class WorldSizeProvider;
}  // namespace tobrins::field
namespace tobrins::field::view {
class CameraController;
class CameraRectInfo;
class CameraScroll;
class CameraService;
class EntityColliderService;
class InputEntityProvider;
class InputEventsListener;
class InputEventsService;
class WorldCamera;
}  // namespace tobrins::field::view
namespace tobrins::platform::world {
class Physics;
}  // namespace tobrins::platform::world

namespace tobrins::startup {

class GameContext;

// The camera rig in the scene, the camera services, and the routing and picking of touches.
class CameraModule final {
public:
    explicit CameraModule(GameContext& ctx);
    ~CameraModule();
    CameraModule(const CameraModule&) = delete;
    CameraModule& operator=(const CameraModule&) = delete;

    void BindCameraAndInput();

    // The camera and the field's input.
    ads::BannerUiResizer& BannerUiResizer() const {
        return SceneService(bannerUiResizer_, "BannerUiResizer");
    }
    field::view::CameraService& CameraService() const {
        return SceneService(cameraService_, "CameraService");
    }
    field::WorldSizeProvider& WorldSizeProvider() const {
        return SceneService(worldSizeProvider_, "WorldSizeProvider");
    }
    // The field's full-screen input hub.
    field::view::InputEventsListener& InputEventsListener() const {
        return SceneService(inputEventsListener_, "InputEventsListener");
    }
    field::view::CameraRectInfo& CameraRectInfo() const {
        return SceneService(cameraRectInfo_, "CameraRectInfo");
    }
    field::view::CameraScroll& CameraScroll() const { return SceneService(cameraScroll_, "CameraScroll"); }
    field::view::CameraController& CameraController() const {
        return SceneService(cameraController_, "CameraController");
    }
    field::view::EntityColliderService& EntityColliderService() const {
        return SceneService(entityColliderService_, "EntityColliderService");
    }
    field::view::InputEntityProvider& InputEntityProvider() const {
        return SceneService(inputEntityProvider_, "InputEntityProvider");
    }
    field::view::InputEventsService& InputEventsService() const {
        return SceneService(inputEventsService_, "InputEventsService");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    field::view::WorldCamera* FindWorldCamera() const { return worldCamera_; }

private:
    friend class GameContext;

    GameContext& ctx_;

    // The camera and the field's input, in the order they are built.
    std::unique_ptr<platform::world::Physics> physics_;
    std::unique_ptr<ads::IBannerCameras> bannerCameras_;
    std::unique_ptr<ads::BannerUiResizer> bannerUiResizer_;
    field::view::WorldCamera* worldCamera_ = nullptr;
    std::unique_ptr<field::view::CameraService> cameraService_;
    std::unique_ptr<field::WorldSizeProvider> worldSizeProvider_;
    std::unique_ptr<field::view::CameraRectInfo> cameraRectInfo_;
    std::unique_ptr<field::view::InputEventsListener> inputEventsListener_;
    std::unique_ptr<field::view::EntityColliderService> entityColliderService_;
    std::unique_ptr<field::view::InputEntityProvider> inputEntityProvider_;
    std::unique_ptr<field::view::InputEventsService> inputEventsService_;
    std::unique_ptr<field::view::CameraScroll> cameraScroll_;
    std::unique_ptr<field::view::CameraController> cameraController_;
};

}  // namespace tobrins::startup
