#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::test_support {

// A document of the default content pack, read from the source tree as the game reads it: the
// whole text through the JSON layer into a default T. Fails the test when the file is missing,
// gives no object, or has a value the reader warns about (a misspelt kind, a number as a list).
template <typename T>
T ReadPackDocument(const std::string& pathUnderConfigs) {
    const std::string path = std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + pathUnderConfigs;
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << path;
    std::stringstream text;
    text << file.rdbuf();
    platform::log::ScopedLogCapture capture;
    std::optional<T> document = platform::json::FromJson<T>(text.str());
    EXPECT_TRUE(document.has_value()) << path << " gives no object";
    for (const platform::log::LogMessage& message : capture.Messages()) {
        EXPECT_LT(message.level, platform::log::LogLevel::Warning) << path << ": " << message.text;
    }
    return document ? std::move(*document) : T{};
}

// A document given as text, read into a T; a text that gives no object fails the test.
template <typename T>
T Read(std::string_view text) {
    std::optional<T> read = platform::json::FromJson<T>(text);
    EXPECT_TRUE(read.has_value());
    return read ? std::move(*read) : T{};
}

}  // namespace tobrins::config::test_support
