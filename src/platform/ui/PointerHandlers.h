#pragma once

namespace tobrins::platform::ui {

struct PointerEventData;

// What a component implements to receive pointer events from the EventSystem. An event goes to
// the hit object or the nearest object above it that has a live component of the kind.
//
// A gesture: down (press) ... up, then click when released over the pressed object without
// having moved beyond the drag threshold. A drag handler gets InitializePotentialDrag at the
// press, then BeginDrag once the pointer moved beyond the threshold, Drag for each move after,
// and EndDrag at the release. When a drag starts on another object than the pressed one, the
// pressed one gets its up at once.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

// Selection: the EventSystem's selected object gets OnSelect when it becomes selected and
// OnDeselect when another object (or nothing) takes its place.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

}  // namespace tobrins::platform::ui
