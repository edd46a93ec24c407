#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::vudovorav {
class VudovoravProgressBar;
}

namespace tobrins::vudovorav::view {

// Where the camera shows a world point on the screen (pixels, origin at the lower-left corner);
// nothing when the point lies outside the camera's part of the screen or outside its clip planes.
std::optional<platform::ui::Vector2> ProjectOnScreen(const platform::world::Camera& camera,
                                                     const platform::engine::Vector3& world);

// The bars over the collectors and the upgrade station, drawn in the window over the drive: a
// plate for each bar with its fill and the coins still missing, kept every frame where the
// camera shows the bar's object. A bar is hidden while its object is off the screen or inactive;
// its plate goes when the bar goes. The object it is on stretches over the window.
//
// Parts of each plate "Bar <n>" (n from 1, in the order given): "Fill" and "Text".
class VudovoravProgressBarsView final : public platform::engine::Behaviour {
public:
    static constexpr platform::ui::Vector2 PlateSize{210.0f, 54.0f};
    static constexpr float FontSize = 38.0f;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<VudovoravProgressBarsView>();
    }

    // Makes a plate for each bar (replacing those shown before) and places them at once.
    void Show(const std::vector<VudovoravProgressBar*>& bars, platform::world::Camera* camera);
    // Lets go of the bars; their plates go.
    void Clear();
    // Places every plate where the camera shows its bar now, hiding the ones it does not show.
    void Place();

    std::size_t Count() const { return plates_.size(); }

protected:
    void LateUpdate() override { Place(); }
    void OnDestroy() override { Clear(); }

private:
    struct Plate {
        platform::ui::ComponentRef<VudovoravProgressBar> Bar;
        std::weak_ptr<platform::engine::GameObject> View;
    };

    platform::ui::ComponentRef<platform::world::Camera> camera_;
    std::vector<Plate> plates_;
};

}  // namespace tobrins::vudovorav::view
