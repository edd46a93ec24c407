#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentDocument.h"
#include "platform/json/Json.h"
#include "platform/reflect/TextCase.h"

namespace tobrins::config::test_support {

// The reader ignores keys it does not know, so a misspelt key in a document would silently leave
// its default in place. Every key of `document` must be found (as the reader finds keys) in what
// the model writes back after reading it.
inline void CollectUnknownKeys(const platform::json::Value& document, const platform::json::Value& written,
                               const std::string& path, std::vector<std::string>& unknown) {
    if (document.IsObject() && written.IsObject()) {
        for (const auto& [key, value] : document.Members()) {
            const platform::json::Value* match = written.Find(key);
            for (const auto& [writtenKey, writtenValue] : written.Members()) {
                if (match == nullptr && platform::reflect::EqualsIgnoreCase(writtenKey, key)) {
                    match = &writtenValue;
                }
            }
            if (match == nullptr) {
                unknown.push_back(path + "." + key);
            } else {
                CollectUnknownKeys(value, *match, path + "." + key, unknown);
            }
        }
    } else if (document.IsArray() && written.IsArray()) {
        for (std::size_t index = 0; index < document.Size() && index < written.Size(); ++index) {
            CollectUnknownKeys(document[index], written[index], path + "[" + std::to_string(index) + "]",
                               unknown);
        }
    }
}

// A content document read as ReadContentDocument reads it, which also fails the test for a key
// the model does not have.
template <typename T>
std::shared_ptr<T> ReadCheckedDocument(const std::string& pathUnderConfigs) {
    std::shared_ptr<T> config = contentdocument::ReadContentDocument<T>(pathUnderConfigs);
    if (config == nullptr) {
        return std::make_shared<T>();
    }
    const std::string path = std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + pathUnderConfigs;
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(path);
    std::vector<std::string> unknown;
    CollectUnknownKeys(platform::json::Parse(*text), platform::json::ToDom(*config), "$", unknown);
    for (const std::string& key : unknown) {
        ADD_FAILURE() << pathUnderConfigs << ": the model has no member for " << key;
    }
    return config;
}

// The ids of a content document that is an object keyed by id (the chests and cards configs), for
// checking that the documents which name them agree.
inline std::set<std::string> DocumentIds(const std::string& pathUnderConfigs) {
    std::set<std::string> ids;
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(
        std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + pathUnderConfigs);
    if (text) {
        const platform::json::Value document = platform::json::Parse(*text);
        for (const auto& [id, value] : document.Members()) {
            ids.insert(id);
        }
    }
    EXPECT_FALSE(ids.empty()) << pathUnderConfigs;
    return ids;
}

}  // namespace tobrins::config::test_support
