/*
 * Gives tests a container with two overridable configs, a response made from a JSON text, and
 * helpers that turn configs into short texts and back. ServerConfigOf parses a document and passes
 * each entry to the reader for its config type; EntriesOf writes a config as one line for
 * comparison. TestContainer builds its starting values with the same helpers and registers its own
 * members, so a test reads applied configs straight from the container.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "config/IServerRemoteConfigContainer.h"
#include "config/IServerRemoteConfigService.h"
#include "config/IServerRemoteConfigsResponse.h"
#include "platform/json/Json.h"
#include "platform/reactive/Subject.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"

namespace tobrins::state::test_support {

using promotions::PromotionsContentConfig;
using promotions::PromotionsSegmentationConfig;

// The two overridable configs a test container registers, entry by entry in text documents. A
// short form stands for a whole entry: a number for a content of that price, a text for a content
// with that bonus text, and a text for a segmentation of one segment naming that content.
inline promotions::PromotionContentConfigList ContentEntryOf(const platform::json::Value& value) {
    promotions::PromotionContentConfigList entry;
    if (value.IsNumber()) {
        entry.Price = static_cast<float>(value.AsDouble());
    } else if (value.IsString()) {
        entry.BonusText = value.AsString();
    } else {
        platform::json::PopulateObject(value, entry);
    }
    return entry;
}

inline std::vector<promotions::PromotionSegmentationConfig> SegmentationEntryOf(
    const platform::json::Value& value) {
    if (value.IsString()) {
        promotions::PromotionSegmentationConfig segment;
        segment.PromotionContentId = value.AsString();
        return {segment};
    }
    std::vector<promotions::PromotionSegmentationConfig> entry;
    platform::json::PopulateObject(value, entry);
    return entry;
}

template <typename T>
T ServerConfigOf(const std::string& document) {
    T config;
    const platform::json::Value parsed = platform::json::Parse(document);
    for (const auto& [key, value] : parsed.Members()) {
        // The two configs map their keys to different types, one entry against a list of segments,
        // so the choice has to be made at compile time: the assignment of the other branch would
        // not compile. Any T but the content config takes the segmentation branch.
        if constexpr (std::is_same_v<T, PromotionsContentConfig>) {
            config.insert_or_assign(key, ContentEntryOf(value));
        } else {
            config.insert_or_assign(key, SegmentationEntryOf(value));
        }
    }
    return config;
}

// The entries in the short form above ("a=10;s=\"asset\";").
inline std::string EntriesOf(const PromotionsContentConfig& config) {
    std::string text;
    for (const auto& [key, value] : config) {
        // The bonus text wins when an entry has both, and the price loses its fraction: 1.99 is
        // written as 1. Texts keep their JSON quotes, which tells b=20 from b="20".
        text += key + "=" +
                (value.BonusText.empty() ? std::to_string(static_cast<std::int64_t>(value.Price))
                                         : platform::json::Dump(platform::json::Value(value.BonusText))) +
                ";";
    }
    return text;
}

inline std::string EntriesOf(const PromotionsSegmentationConfig& config) {
    std::string text;
    for (const auto& [key, value] : config) {
        text += key + "=";
        // The ids of several segments follow each other without a separator, and an entry with no
        // segments gives "s=;".
        for (const promotions::PromotionSegmentationConfig& segment : value) {
            text += platform::json::Dump(platform::json::Value(segment.PromotionContentId));
        }
        text += ";";
    }
    return text;
}

// A container that holds the two configs and registers them once it has "loaded".
class TestContainer final : public config::IServerRemoteConfigContainer {
public:
    explicit TestContainer(bool registers) : registers_(registers) {}
    platform::reactive::Observable<platform::reactive::Unit> OnInitialized() const override {
        return initialized.AsObservable();
    }
    void RegisterRemoteConfigs(config::IServerRemoteConfigService& service) override {
        // A container that does not register still announces that it has loaded, so it counts for
        // the waiting but adds no config.
        if (!registers_) {
            return;
        }
        const config::IServerRemoteConfigService::NameMapping names{
            {std::type_index(typeid(PromotionsContentConfig)), "promotionsContent"},
            {std::type_index(typeid(PromotionsSegmentationConfig)), "promotionsSegmentation"},
        };
        // Only the content has a callback, so contentUpdates says nothing about the segmentation.
        // The callback holds this, so the container must outlive its last call.
        service.AddAsServerRemote(content, names, [this] { ++contentUpdates; });
        service.AddAsServerRemote(segmentation, names);
    }

    platform::reactive::Subject<platform::reactive::Unit> initialized;
    // The values a test expects back wherever a payload brings no entry of its own.
    PromotionsContentConfig content = ServerConfigOf<PromotionsContentConfig>(R"({"a": 1, "b": 2})");
    PromotionsSegmentationConfig segmentation =
        ServerConfigOf<PromotionsSegmentationConfig>(R"({"s": "asset"})");
    int contentUpdates = 0;

private:
    bool registers_;
};

struct TestResponse final : config::IServerRemoteConfigsResponse {
    explicit TestResponse(const std::string& document) : value(platform::json::Parse(document)) {}
    // Returns a reference into this object, so it is valid only as long as the response lives.
    const platform::json::Value& ServerRemoteConfigs() const override { return value; }
    platform::json::Value value;
};

}  // namespace tobrins::state::test_support
