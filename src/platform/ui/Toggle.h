#pragma once

#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace tobrins::platform::ui {

class ToggleGroup;

// An on/off control: a click while usable flips it. Its graphic (the check mark) is enabled
// exactly while it is on. In a live group, turning one toggle on turns the others off, and the
// last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy has its own value stream and joins the copy of its group (or the same group when
    // that lies outside the copied tree) once the tree is copied.
    Toggle(const Toggle& other);
    ~Toggle() override;
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Toggle>(*this); }
    void OnCloned(const engine::CloneMap& map) override;

    bool IsOn() const { return isOn_; }
    // Announces the new value when it changes (after the group turned the others off).
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    reactive::Observable<bool> OnValueChanged() const { return changes_.AsObservable(); }

    ToggleGroup* Group() const { return group_; }
    // Joins the group (leaving the old one); a toggle joining while on turns the others off.
    void SetGroup(ToggleGroup* group);

    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    // Flips as a click would: only while usable. Returns whether it was usable.
    bool Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend class ToggleGroup;

    void Set(bool isOn, bool notify);
    void ShowState();
    bool InLiveGroup() const;

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    ToggleGroup* originalGroup_ = nullptr;
    ComponentRef<Graphic> graphic_;
    reactive::Subject<bool> changes_;
};

}  // namespace tobrins::platform::ui
