/*
 * Fills a promotion view from a multi-content view model. Fill checks the model's type and hands
 * it to SetData, which checks that there are contents, paints the background and header and keeps
 * a copy of the data. Both checks come before the first change to the view.
 */
#include "ui/promotions/MultyContentPromotionView.h"

#include <typeinfo>

#include "common/UILocale.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"

namespace tobrins::ui::promotions {

using tobrins::promotions::PromotionMultyContentViewData;

// The copied references still name the original's parts until OnCloned remaps them to those of the
// copy.
MultyContentPromotionView::MultyContentPromotionView(const MultyContentPromotionView& other)
    : PromotionView(other), background_(other.background_), header_(other.header_), datas_(other.datas_) {}

void MultyContentPromotionView::OnCloned(const platform::engine::CloneMap& map) {
    background_.Remap(map);
    header_.Remap(map);
}

void MultyContentPromotionView::SetMultyContentParts(const Parts& parts) {
    background_.Reset(parts.Background);
    header_.Reset(parts.Header);
}

void MultyContentPromotionView::Fill(const tobrins::promotions::PromotionViewData& data) {
    // This tests for the exact type, so a model of a class derived from it is refused too. The
    // static_cast below relies on the match.
    if (typeid(data) != typeid(PromotionMultyContentViewData)) {
        platform::log::Logger::Error(
            "MultyContentPromotionView is filling not PromotionMultyContentViewData!");
        return;
    }
    SetData(static_cast<const PromotionMultyContentViewData&>(data));
}

// Fill drops the result; a direct caller can tell from it whether the data was taken.
bool MultyContentPromotionView::SetData(const PromotionMultyContentViewData& datas) {
    if (datas.contentListsCollection.empty()) {
        platform::log::Logger::Error("Datas for promotion view is not filling!");
        return false;
    }
    // An offer without a background of its own keeps the view's.
    if (platform::ui::Image* background = background_.Get(); background != nullptr && datas.Background) {
        background->SetSprite(datas.Background);
    }
    if (tobrins::common::UILocale* header = header_.Get(); header != nullptr) {
        header->SetParams({"VIP subscribe!"});
    }
    datas_ = datas;
    SetPromotionID(datas.PromotionId);
    return true;
}

}  // namespace tobrins::ui::promotions
