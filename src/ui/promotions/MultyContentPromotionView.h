#pragma once

#include <memory>

#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "ui/promotions/PromotionView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::promotions {

// A view of an offer of several contents, filled with a multi-content view model only.
class MultyContentPromotionView : public PromotionView {
public:
    struct Parts {
        platform::ui::Image* Background = nullptr;
        tobrins::common::UILocale* Header = nullptr;
    };

    void SetMultyContentParts(const Parts& parts);

    // Any other view model is logged and leaves the view as it was.
    void Fill(const tobrins::promotions::PromotionViewData& data) override;
    // False, with a log line, for an offer without contents; the view stays as it was.
    virtual bool SetData(const tobrins::promotions::PromotionMultyContentViewData& datas);

    const tobrins::promotions::PromotionMultyContentViewData& Datas() const { return datas_; }

protected:
    MultyContentPromotionView() = default;
    MultyContentPromotionView(const MultyContentPromotionView& other);
    void OnCloned(const platform::engine::CloneMap& map) override;

    tobrins::promotions::PromotionMultyContentViewData& MutableDatas() { return datas_; }

private:
    platform::ui::ComponentRef<platform::ui::Image> background_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    tobrins::promotions::PromotionMultyContentViewData datas_;
};

}  // namespace tobrins::ui::promotions
