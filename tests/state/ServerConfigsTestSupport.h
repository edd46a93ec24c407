#pragma once

#include <string>
#include <typeindex>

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

// The two overridable configs a test container registers, entry by entry in text documents.
template <typename T>
T ServerConfigOf(const std::string& document) {
    T config;
    const platform::json::Value parsed = platform::json::Parse(document);
    for (const auto& [key, value] : parsed.Members()) {
        config.insert_or_assign(key, value);
    }
    return config;
}

template <typename T>
std::string EntriesOf(const T& config) {
    std::string text;
    for (const auto& [key, value] : config) {
        text += key + "=" + platform::json::Dump(value) + ";";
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
        if (!registers_) {
            return;
        }
        const config::IServerRemoteConfigService::NameMapping names{
            {std::type_index(typeid(PromotionsContentConfig)), "promotionsContent"},
            {std::type_index(typeid(PromotionsSegmentationConfig)), "promotionsSegmentation"},
        };
        service.AddAsServerRemote(content, names, [this] { ++contentUpdates; });
        service.AddAsServerRemote(segmentation, names);
    }

    platform::reactive::Subject<platform::reactive::Unit> initialized;
    PromotionsContentConfig content = ServerConfigOf<PromotionsContentConfig>(R"({"a": 1, "b": 2})");
    PromotionsSegmentationConfig segmentation =
        ServerConfigOf<PromotionsSegmentationConfig>(R"({"s": "asset"})");
    int contentUpdates = 0;

private:
    bool registers_;
};

struct TestResponse final : config::IServerRemoteConfigsResponse {
    explicit TestResponse(const std::string& document) : value(platform::json::Parse(document)) {}
    const platform::json::Value& ServerRemoteConfigs() const override { return value; }
    platform::json::Value value;
};

}  // namespace tobrins::state::test_support
