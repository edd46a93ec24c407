#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "SaverTestSupport.h"
#include "common/GlobalSerializerSettings.h"
#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata::test_support {

// A saver over a fresh save directory in the main game, with the game clock standing at `now_`.
class RecordFixture : public SaverFixture {
protected:
    static constexpr std::int64_t Day = 24 * 60 * 60;

    RecordFixture() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~RecordFixture() override { common::ServerTime::SetCurrentUtcSource({}); }

    // The record's text as the saver writes it.
    template <typename T>
    static std::string Text(const T& record) {
        return platform::json::ToJson(record, common::GlobalSerializerSettings::Default());
    }

    // A new record filled from the text, as a load fills the record it made.
    template <typename T>
    static T FromText(const std::string& text) {
        T record;
        platform::json::PopulateObject(text, record, common::GlobalSerializerSettings::Default());
        return record;
    }

    // A proxy that has loaded the record's file from the save directory, as its container does.
    template <typename T>
    std::unique_ptr<UserDataProxy<T>> Load() {
        auto proxy = std::make_unique<UserDataProxy<T>>(saver_);
        proxy->LoadAsync().GetResult();
        return proxy;
    }

    std::int64_t now_ = 1'700'000'000;
};

}  // namespace tobrins::userdata::test_support
