#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::common {

// Several buttons of a view that do one thing: one click stream for all of them.
class CompositeButton : public platform::engine::Behaviour {
public:
    // Set in the view template, before the component wakes.
    std::vector<platform::ui::Button*> Buttons;

    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const {
        return clicks_.AsObservable();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::reactive::Subject<platform::reactive::Unit> clicks_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::ui::common
