#pragma once

#include <map>
#include <optional>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::input {

enum class PointerPhase { Down, Move, Up };

// One report of a pointer: a finger or the mouse, at a screen point in pixels (origin at the
// bottom-left corner).
struct PointerSample {
    PointerPhase phase = PointerPhase::Down;
    ui::Vector2 position;
    int pointerId = 0;
    ui::PointerButton button = ui::PointerButton::Left;

    friend bool operator==(const PointerSample&, const PointerSample&) = default;
};

// Where pointer input enters: the window backend, or a test, reports presses, moves and releases
// here, and the device passes on a consistent sequence per pointer: down, moves, up.
//
// Moves and releases of a pointer that is not down are dropped (a mouse hovering is not a
// gesture); a press of a pointer that is still down first releases it where it last was.
// A point that is not finite is refused with a warning; a release at such a point lifts the
// pointer where it last was.
class PointerDevice {
public:
    // Off: while a pointer is down, the presses of any other are dropped, and so with them their
    // moves and releases: only one finger is followed. On until the game turns it off; the setting
    // holds for every device of the process.
    static void SetMultiTouchEnabled(bool enabled);
    static bool IsMultiTouchEnabled();

    void Down(ui::Vector2 position, int pointerId = 0, ui::PointerButton button = ui::PointerButton::Left);
    void Move(ui::Vector2 position, int pointerId = 0);
    void Up(ui::Vector2 position, int pointerId = 0);

    bool IsDown(int pointerId = 0) const { return down_.contains(pointerId); }
    // Where a pointer that is down last was.
    std::optional<ui::Vector2> Position(int pointerId = 0) const;

    reactive::Observable<PointerSample> Samples() const { return samples_; }

private:
    struct Pressed {
        ui::Vector2 position;
        ui::PointerButton button;
    };

    bool Accepts(ui::Vector2 position, const char* what) const;
    void Publish(const PointerSample& sample) { samples_.OnNext(sample); }

    std::map<int, Pressed> down_;
    reactive::Subject<PointerSample> samples_;
};

}  // namespace tobrins::platform::input
