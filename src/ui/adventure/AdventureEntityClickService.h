#pragma once

#include <functional>

#include "adventure/EntityInfo.h"
#include "adventure/IAdventureEntityClickService.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Vector2.h"

namespace tobrins::field::view {
class CameraService;
class IInputEvents;
}  // namespace tobrins::field::view
namespace tobrins::platform::world {
class Collider;
}

namespace tobrins::ui::adventure {

// Turns a tap on a cell of the adventure map into the cell it names. A press arms it, a drag (a
// scroll of the view) disarms it, and the release casts a ray through the pointer: a hit on a
// cell's view reports that cell, whatever its state; anything else reports nothing.
class AdventureEntityClickService final : public tobrins::adventure::IAdventureEntityClickService {
public:
    // The collider under a screen point, or nullptr.
    using Picker = std::function<platform::world::Collider*(platform::ui::Vector2)>;

    // events: the field's full-screen input hub.
    AdventureEntityClickService(field::view::IInputEvents& events, const field::view::CameraService& camera);
    AdventureEntityClickService(field::view::IInputEvents& events, Picker picker);
    ~AdventureEntityClickService() override;
    AdventureEntityClickService(const AdventureEntityClickService&) = delete;
    AdventureEntityClickService& operator=(const AdventureEntityClickService&) = delete;

    void Initialize();
    void Dispose();

    platform::reactive::Observable<tobrins::adventure::EntityInfo> EntityClickedStream() const override {
        return clicks_.AsObservable();
    }
    bool IsEnabled() const { return isEnabled_; }
    // Set by the tutorial's input lock.
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

private:
    void OnPointerUp(platform::ui::Vector2 position);

    field::view::IInputEvents& events_;
    Picker picker_;
    platform::reactive::Subject<tobrins::adventure::EntityInfo> clicks_;
    bool isEnabled_ = true;
    bool armed_ = false;
    platform::reactive::Event<>::Token downToken_ = platform::reactive::Event<>::kNoToken;
    platform::reactive::Event<>::Token upToken_ = platform::reactive::Event<>::kNoToken;
    platform::reactive::Event<>::Token dragToken_ = platform::reactive::Event<>::kNoToken;
};

}  // namespace tobrins::ui::adventure
