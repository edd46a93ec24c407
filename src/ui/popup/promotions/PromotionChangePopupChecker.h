#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Closes the open offer popup when its promotion is no longer one to show. Promotions that join
// the set close nothing.
class PromotionChangePopupChecker {
public:
    // What the promotions controller tells: that its data changed, and which promotions are to be
    // shown now.
    struct Sources {
        platform::reactive::Observable<platform::reactive::Unit> DataChanged;
        std::function<std::vector<std::string>()> PromotionsToView;
    };

    PromotionChangePopupChecker(PopupController& popups, Sources sources);
    PromotionChangePopupChecker(const PromotionChangePopupChecker&) = delete;
    PromotionChangePopupChecker& operator=(const PromotionChangePopupChecker&) = delete;

    void Initialize();
    void OnDataChanged();
    void Dispose();

private:
    std::set<std::string> CurrentPromotionsToView() const;

    PopupController& popups_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    std::set<std::string> promotionsToView_;
};

}  // namespace tobrins::ui::popup::promotions
