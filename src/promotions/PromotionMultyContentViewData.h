#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "promotions/PromotionViewData.h"

namespace tobrins::promotions {

// An offer of several contents: the offer's own view model and one per content, in order.
struct PromotionMultyContentViewData : PromotionViewData {
    std::vector<PromotionViewData> contentListsCollection;

    PromotionViewData& operator[](std::size_t index) { return contentListsCollection.at(index); }
    const PromotionViewData& operator[](std::size_t index) const { return contentListsCollection.at(index); }

    // Sorts the contents in place by a comparison that answers negative, zero or positive.
    void Sort(const std::function<int(const PromotionViewData&, const PromotionViewData&)>& comparator) {
        std::stable_sort(contentListsCollection.begin(), contentListsCollection.end(),
                         [&comparator](const PromotionViewData& a, const PromotionViewData& b) {
                             return comparator(a, b) < 0;
                         });
    }
};

}  // namespace tobrins::promotions
