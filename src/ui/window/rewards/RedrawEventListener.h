#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::window::rewards {

// Sits on an animated page: the page-turn animation calls OnRedrawPage at the moment the page is
// hidden, so that the summary swaps the page's items out of sight.
class RedrawEventListener : public platform::engine::Behaviour {
public:
    RedrawEventListener() = default;
    ~RedrawEventListener() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    platform::reactive::Observable<platform::reactive::Unit> RedrawStream() const {
        return redrawStream_.AsObservable();
    }
    void OnRedrawPage();

protected:
    RedrawEventListener(const RedrawEventListener& other);

private:
    platform::reactive::Subject<platform::reactive::Unit> redrawStream_;
};

}  // namespace tobrins::ui::window::rewards
