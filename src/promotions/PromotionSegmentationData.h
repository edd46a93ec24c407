#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <map>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// The contents fixed for the player's running promotions ("promoSegmentation.json" in the mode
// directory), so a running offer keeps its content while the player's payment figures change.
class PromotionSegmentationData final : public userdata::SavedRecord {
public:
    class ReadOnly;

    // Promotion id -> content id.
    std::map<std::string, std::string> IssuedContent;
    // Promotion id -> content id of the promotions closed in this run, so a content just bought can still
    // be named after the close. Kept for the run only.
    std::map<std::string, std::string> BoughtIssuedContent;

    // Moves the issued content of the promotion, if any, to the bought ones.
    void Remove(const std::string& promotionId);

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::PromotionsSegmentationData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const PromotionSegmentationData& left, const PromotionSegmentationData& right) {
        return left.IssuedContent == right.IssuedContent &&
               left.BoughtIssuedContent == right.BoughtIssuedContent;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionSegmentationData>& type) {
        type.Name("PromotionSegmentationData")
            .Field("IssuedContent", &PromotionSegmentationData::IssuedContent);
    }
};

class PromotionSegmentationData::ReadOnly : public userdata::UserDataReadOnly<PromotionSegmentationData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::map<std::string, std::string>& IssuedContent() const { return Data().IssuedContent; }
    const std::map<std::string, std::string>& BoughtIssuedContent() const {
        return Data().BoughtIssuedContent;
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionSegmentationData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionSegmentationData>;
