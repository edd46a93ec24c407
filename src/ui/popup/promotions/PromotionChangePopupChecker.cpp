#include "ui/popup/promotions/PromotionChangePopupChecker.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/promotions/PromotionView.h"

namespace tobrins::ui::popup::promotions {

PromotionChangePopupChecker::PromotionChangePopupChecker(PopupController& popups, Sources sources)
    : popups_(popups), sources_(std::move(sources)) {}

std::set<std::string> PromotionChangePopupChecker::CurrentPromotionsToView() const {
    if (!sources_.PromotionsToView) {
        return {};
    }
    const std::vector<std::string> ids = sources_.PromotionsToView();
    return {ids.begin(), ids.end()};
}

void PromotionChangePopupChecker::Initialize() {
    disposables_.Add(
        sources_.DataChanged.Subscribe([this](const platform::reactive::Unit&) { OnDataChanged(); }));
    promotionsToView_ = CurrentPromotionsToView();
}

void PromotionChangePopupChecker::OnDataChanged() {
    std::set<std::string> current = CurrentPromotionsToView();
    if (current == promotionsToView_) {
        return;
    }
    std::set<std::string> removed;
    std::set_difference(promotionsToView_.begin(), promotionsToView_.end(), current.begin(), current.end(),
                        std::inserter(removed, removed.begin()));
    promotionsToView_ = std::move(current);

    PromotionPopupProvider* popup = nullptr;
    if (!popups_.TryGetPopupOfType(popup) || popup == nullptr || popup->IsClosing()) {
        return;
    }
    const ui::promotions::PromotionView* view = popup->View();
    if (view != nullptr && removed.contains(view->Id())) {
        popup->Close();
    }
}

void PromotionChangePopupChecker::Dispose() {
    disposables_.Dispose();
}

}  // namespace tobrins::ui::popup::promotions
