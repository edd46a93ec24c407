/*
 * Supplies the two inputs the promotion controller tests need: triggers whose answer the test
 * chooses, and config tables filled row by row. Rows collect in the builder and reach the mode's
 * configs when Apply runs, whereas contents are written to those configs at once. Call Apply after
 * the last change to the rows and before the controller under test reads them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/PromotionTriggerType.h"
#include "config/ContentConfig.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionParametersConfig.h"
#include "promotions/PromotionTriggerPair.h"

namespace tobrins::promotions::test_support {

// A trigger that matches the configs its rule accepts (every config by default).
class FakeTrigger final : public IPromotionTrigger {
public:
    explicit FakeTrigger(std::function<bool(const PromotionParametersConfig&)> rule = {})
        : rule_(std::move(rule)) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override {
        // An empty std::function throws when called, so a missing rule is tested first and counts
        // as a match.
        return !rule_ || rule_(config);
    }
    std::string ToString() const override { return "FakeTrigger { }"; }

private:
    std::function<bool(const PromotionParametersConfig&)> rule_;
};

inline PromotionTriggerPair Pair(common::PromotionTriggerType type,
                                 std::function<bool(const PromotionParametersConfig&)> rule = {}) {
    return {type, std::make_shared<FakeTrigger>(std::move(rule))};
}

// The mode's promotion configs, built entry by entry: each promotion gets a content of its own id
// (no segmentation).
class ConfigBuilder {
public:
    explicit ConfigBuilder(PromotionModeConfigs& configs) : configs_(configs) {}

    // Adding an id again replaces its content, lines from AddLine included, so call AddLine
    // afterwards. The returned row lets a test set further fields; Remove rebuilds the table, so
    // don't hold the reference across it.
    PromotionParametersConfig& Add(
        const std::string& id, PriceType price = PriceType::Real,
        common::PromotionTriggerType trigger = common::PromotionTriggerType::Level) {
        auto& config = all_[id];
        config.Id = id;
        config.Trigger = trigger;
        PromotionContentConfigList content;
        content.ContentId = id + "_content";
        content.PriceType = price;
        configs_.PromotionContent.insert_or_assign(id, content);
        return config;
    }

    void AddLine(const std::string& id, config::UniversalRewardType type) {
        config::ContentConfig line;
        line.RewardType = type;
        configs_.PromotionContent[id].Content.push_back(line);
    }

    // Drops the row from the builder alone: its content stays in the configs, which learn of the
    // removal at the next Apply.
    void Remove(const std::string& id) {
        PromotionsParametersConfig kept;
        for (const auto& [key, value] : all_) {
            if (key != id) {
                kept.insert_or_assign(key, value);
            }
        }
        all_ = std::move(kept);
    }

    // Splits what was added into the standard and the special tables.
    void Apply() {
        configs_.SetAllPromotionsParameters(all_);
        configs_.DistributePromotionsParameters();
    }

private:
    PromotionModeConfigs& configs_;
    PromotionsParametersConfig all_;
};

}  // namespace tobrins::promotions::test_support
