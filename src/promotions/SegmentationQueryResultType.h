#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// How a segmentation query found the contents of a promotion.
enum class SegmentationQueryResultType : std::int32_t {
    NoResult = 0,
    // The promotion id is itself a content key.
    WithoutSegmentation = 1,
    MultipleContent = 2,
    // The content fixed for the player earlier.
    Segmented = 3,
    // A content was fixed for the player, but the content config no longer has it.
    SegmentedNotInConfigs = 4,
    NotSegmentedMatchesCriteria = 5,
    NotSegmentedNotMatchesCriteria = 6,
};

inline void Describe(platform::reflect::EnumBuilder<SegmentationQueryResultType>& type) {
    using T = SegmentationQueryResultType;
    type.Name("SegmentationQueryResultType")
        .Value("NoResult", T::NoResult)
        .Value("WithoutSegmentation", T::WithoutSegmentation)
        .Value("MultipleContent", T::MultipleContent)
        .Value("Segmented", T::Segmented)
        .Value("SegmentedNotInConfigs", T::SegmentedNotInConfigs)
        .Value("NotSegmentedMatchesCriteria", T::NotSegmentedMatchesCriteria)
        .Value("NotSegmentedNotMatchesCriteria", T::NotSegmentedNotMatchesCriteria)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::promotions
