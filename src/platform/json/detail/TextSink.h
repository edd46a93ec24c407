#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonSettings.h"

namespace tobrins::platform::numeric {
class BigInteger;
}

namespace tobrins::platform::json {
class Value;
}

namespace tobrins::platform::json::detail {

// Writes the text of what a MemberWalker walks through straight onto the end of a string,
// exactly as JsonPrinter prints the document it stands for (see MemberWalker for what a sink is
// asked). No document is built: a saved record costs no allocation per member.
class TextSink {
public:
    TextSink(std::string& out, Formatting formatting)
        : out_(out), indented_(formatting == Formatting::Indented) {}

    void Null() {
        BeforeValue();
        out_ += "null";
    }
    void Bool(bool value) {
        BeforeValue();
        out_ += value ? "true" : "false";
    }
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Double(double value);
    void String(std::string_view text);
    void Big(const numeric::BigInteger& value);
    void Document(const Value& value);

    void BeginObject(std::size_t) { Open('{', false); }
    void Key(std::string_view key);
    void EndObject() { Close('}'); }
    void BeginArray(std::size_t) { Open('[', true); }
    void EndArray() { Close(']'); }

    bool LastMemberIsNull() const;
    void DropLastMember();

private:
    struct Frame {
        bool isArray = false;
        bool empty = true;
        // Where the latest member begins (its comma included), where its value begins, and
        // whether it was the first: what leaving it out takes back.
        std::size_t memberStart = 0;
        std::size_t valueStart = 0;
        bool memberWasFirst = true;
    };

    // An array's elements are separated and indented here; an object's values follow their key.
    void BeforeValue() {
        if (!open_.empty() && open_.back().isArray) {
            NextElement();
        }
    }
    void NextElement();
    void Open(char bracket, bool isArray);
    void Close(char bracket);
    void NewLine(std::size_t depth) {
        if (indented_) {
            out_ += '\n';
            out_.append(depth * 2, ' ');
        }
    }

    std::string& out_;
    bool indented_;
    std::vector<Frame> open_;
};

}  // namespace tobrins::platform::json::detail
