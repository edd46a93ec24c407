/*
 * Removes or masks chosen members of a JSON document by walking it recursively. Members are
 * matched by exact key at any depth, and what has been masked is not walked again. One entry point
 * changes the document in place, the other leaves it alone and returns a changed copy.
 */
#include "server/CredentialScrubber.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace tobrins::server {
namespace {

using platform::json::Value;

constexpr std::array<std::string_view, 2> kTokenMembers{"at", "destinationAt"};

// A profile's files are kept as their sizes: enough to tell an empty save from a full one.
void ScrubProfileFiles(Value& files) {
    if (!files.IsObject()) {
        files = Value("(hidden)");
        return;
    }
    for (auto& [key, content] : files.Members()) {
        // Content "abcd" becomes "(hidden, 4 characters)"; content that is not a string counts as
        // 0.
        const std::size_t length = content.IsString() ? content.AsString().size() : 0;
        content = Value("(hidden, " + std::to_string(length) + " characters)");
    }
}

void ScrubValue(Value& value) {
    if (value.IsArray()) {
        for (Value& item : value.Items()) {
            ScrubValue(item);
        }
        return;
    }
    if (!value.IsObject()) {
        return;
    }
    for (std::string_view member : kTokenMembers) {
        // Repeats until nothing is left to erase, which also covers a key that occurs twice in one
        // object.
        while (value.Erase(member)) {
        }
    }
    for (auto& [key, member] : value.Members()) {
        if (key == "platformData") {
            // The kind stays visible: an object becomes an empty object, anything else null.
            member = member.IsObject() ? Value::MakeObject() : Value(nullptr);
        } else if (key == "files") {
            ScrubProfileFiles(member);
        } else {
            ScrubValue(member);
        }
    }
}

}  // namespace

void CredentialScrubber::Scrub(Value& document) {
    ScrubValue(document);
}

Value CredentialScrubber::Scrubbed(const Value& document) {
    Value copy = document;
    ScrubValue(copy);
    return copy;
}

}  // namespace tobrins::server
