/*
 * Checks append their findings to problems_ and return the same object, so they chain in one
 * expression until Problem() joins the texts. A finding does not stop the chain, so one entry can
 * report several.
 */
#include "promotions/ServerPromotionEntryCheck.h"

#include <algorithm>

#include "platform/json/JsonPrinter.h"
#include "platform/reflect/TextCase.h"

namespace tobrins::promotions {

// A JSON null counts as absent, the same as a missing key.
bool ServerPromotionEntryCheck::Present(std::string_view key) const {
    const platform::json::Value* value = config::ConfigEntryCheck::FindMember(entry_, key);
    return value != nullptr && !value->IsNull();
}

ServerPromotionEntryCheck& ServerPromotionEntryCheck::NotNegative(std::string_view key) {
    const platform::json::Value* value = config::ConfigEntryCheck::FindMember(entry_, key);
    if (value == nullptr || value->IsNull()) {
        return *this;
    }
    if (!value->IsNumber()) {
        problems_.push_back("\"" + std::string(key) + "\" is no number");
    } else if (value->AsDouble() < 0) {
        problems_.push_back("\"" + std::string(key) + "\" is negative (" +
                            platform::json::JsonPrinter::Print(*value) + ")");
    }
    return *this;
}

ServerPromotionEntryCheck& ServerPromotionEntryCheck::OnlyKeys(std::initializer_list<std::string_view> keys) {
    // Without members there is nothing to compare; the wrong kind is left for IsObject to report,
    // so chaining both gives one message.
    if (!entry_.IsObject()) {
        return *this;
    }
    for (const auto& [name, value] : entry_.Members()) {
        // The init-capture is needed because Clang before 16 rejects capturing a structured
        // binding directly.
        const bool known = std::any_of(keys.begin(), keys.end(), [&name = name](std::string_view key) {
            return platform::reflect::EqualsIgnoreCase(name, key);
        });
        if (!known) {
            problems_.push_back("it has the unknown key \"" + name + "\"");
        }
    }
    return *this;
}

ServerPromotionEntryCheck& ServerPromotionEntryCheck::IsObject() {
    if (!entry_.IsObject()) {
        problems_.push_back("it is no object");
    }
    return *this;
}

ServerPromotionEntryCheck& ServerPromotionEntryCheck::Add(std::string_view where,
                                                          const std::string& problem) {
    // An empty text means the other check passed, so callers can hand over its result
    // unconditionally.
    if (!problem.empty()) {
        problems_.push_back(std::string(where) + ": " + problem);
    }
    return *this;
}

std::string ServerPromotionEntryCheck::Problem() const {
    std::string joined;
    for (const std::string& problem : problems_) {
        // Findings "a" and "b" give "a; b", with no separator at either end.
        joined += joined.empty() ? problem : "; " + problem;
    }
    return joined;
}

}  // namespace tobrins::promotions
