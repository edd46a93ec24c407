#include "startup/roots/game/CameraModule.h"

#include "ads/BannerUiResizer.h"
#include "ads/IBannerAds.h"
#include "ads/IBannerCameras.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/WorldSizeProvider.h"
#include "field/view/CameraController.h"
#include "field/view/CameraRectInfo.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/EntityColliderService.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/IColliderProvider.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsListener.h"
#include "field/view/InputEventsService.h"
#include "field/view/ShakeView.h"
#include "field/view/WorldCamera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "startup/FirstLoadInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/PlatformModule.h"

#include <memory>

namespace tobrins::startup {

namespace {

// The rig stands this high above the level; the pitch pulls it back so its view meets the target.
constexpr float kCameraHeight = 20.0f;
// A shake is a short, small jolt.
constexpr float kShakeDuration = 0.3f;
constexpr float kShakeStrength = 0.15f;

// The rig is placed by the camera service; the camera is its child, which the shake moves.
field::view::WorldCamera& CreateWorldCamera(platform::engine::Scene& scene) {
    const field::view::WorldCamera::Settings settings;
    auto& rig = scene.CreateGameObject("WorldCamera");
    rig.GetTransform().localPosition = {0.0f, kCameraHeight, 0.0f};
    rig.GetTransform().localRotation = {settings.cameraRotationForMainGame, 0.0f, 0.0f};
    auto& cameraObject = rig.CreateChild("GameCamera");
    auto& camera = cameraObject.AddComponent<platform::world::Camera>();
    auto& shake = rig.AddComponent<field::view::ShakeView>(&cameraObject, kShakeDuration, kShakeStrength);
    return rig.AddComponent<field::view::WorldCamera>(&camera, &shake, settings);
}

// The screen and the field's camera for the banner's room. The interface is drawn on screen-space
// canvases, which have no camera of their own: the field's camera alone moves above a banner.
class BannerCameras final : public ads::IBannerCameras {
public:
    explicit BannerCameras(field::view::WorldCamera& world) : world_(world) {}

    float ScreenWidth() const override {
        return static_cast<float>(platform::device::DeviceInfo::Current().Screen().width);
    }
    float ScreenHeight() const override {
        return static_cast<float>(platform::device::DeviceInfo::Current().Screen().height);
    }
    platform::device::ScreenRect SafeArea() const override {
        return platform::device::DeviceInfo::Current().SafeArea();
    }
    // The camera covers the whole screen until the banner's room is set.
    float WorldViewportY(float /*screenX*/, float screenY) const override {
        const float height = ScreenHeight();
        return height > 0.0f ? screenY / height : 0.0f;
    }
    void SetViewports(const platform::device::ScreenRect& viewport) override {
        world_.Camera().SetViewportRect({viewport.x, viewport.y, viewport.width, viewport.height});
    }

private:
    field::view::WorldCamera& world_;
};

}  // namespace

CameraModule::CameraModule(GameContext& ctx) : ctx_(ctx) {}

CameraModule::~CameraModule() = default;

void CameraModule::BindCameraAndInput() {
    platform::engine::Scene& scene = ctx_.Owner().GetScene();
    physics_ = std::make_unique<platform::world::Physics>(scene.Manager());
    worldCamera_ = &CreateWorldCamera(scene);
    bannerCameras_ = std::make_unique<BannerCameras>(*worldCamera_);
    bannerUiResizer_ =
        std::make_unique<ads::BannerUiResizer>(ctx_.Parent().Ads().IBannerAds(), *bannerCameras_);
    cameraService_ =
        std::make_unique<field::view::CameraService>(*worldCamera_, BannerUiResizer(), *physics_);
    worldSizeProvider_ = std::make_unique<field::WorldSizeProvider>(ctx_.Field().Field());
    cameraRectInfo_ = std::make_unique<field::view::CameraRectInfo>(WorldSizeProvider(), CameraService());
    inputEventsListener_ = std::make_unique<field::view::InputEventsListener>(ctx_.Input());
    // The world views announce their colliders as they come and go; where no view's collider is hit
    // the picking answers from the field's cells.
    const field::view::EntityWorldViewSpawner& views = ctx_.EntityViews().EntityWorldViewSpawner();
    entityColliderService_ = std::make_unique<field::view::EntityColliderService>(
        views.ViewAddStream().Select([](const field::view::EntityWorldViewSpawner::ViewPair& view) {
            const auto* colliders = dynamic_cast<const field::view::IColliderProvider*>(view.second.get());
            return field::view::EntityColliderEvent{view.first,
                                                    colliders != nullptr ? colliders->Collider() : nullptr};
        }),
        views.ViewRemoveStream().Select([](const std::shared_ptr<field::Entity>& entity) {
            return field::view::EntityColliderEvent{entity, nullptr};
        }));
    inputEntityProvider_ = std::make_unique<field::view::InputEntityProvider>(
        CameraService(), ctx_.Field().Field(), EntityColliderService());
    inputEventsService_ =
        std::make_unique<field::view::InputEventsService>(*inputEventsListener_, InputEntityProvider());
    cameraScroll_ = std::make_unique<field::view::CameraScroll>(InputEventsService().ScrollEvents(),
                                                                CameraService(), CameraRectInfo());
    cameraController_ = std::make_unique<field::view::CameraController>(
        ctx_.Field().Field(), CameraService(), CameraScroll(), ctx_.Field().EntityStateChanged(),
        CameraRectInfo(), BannerUiResizer(),
        ctx_.Parent().Platform().FirstLoadInfo().IsFirstLoad().AsReadOnly(),
        InputEventsService().ScrollEvents());
}

}  // namespace tobrins::startup
