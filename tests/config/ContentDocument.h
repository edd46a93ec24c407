#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigUtility.h"
#include "platform/device/FileSystem.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::contentdocument {

// A config document of the default content pack, read by the config reading rules. A missing file,
// an empty document or any warning or error while reading fails the calling test.
template <typename T>
std::shared_ptr<T> ReadContentDocument(const std::string& pathUnderConfigs) {
    const std::string path = std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + pathUnderConfigs;
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(path);
    EXPECT_TRUE(text.has_value()) << path;
    if (!text) {
        return nullptr;
    }
    platform::log::ScopedLogCapture log;
    std::shared_ptr<T> config = ConfigUtility::Parse<T>(*text);
    EXPECT_NE(config, nullptr) << path;
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning) + log.Count(platform::log::LogLevel::Error), 0u)
        << path << (log.Messages().empty() ? "" : ": " + log.Messages().front().text);
    return config;
}

}  // namespace tobrins::config::contentdocument
