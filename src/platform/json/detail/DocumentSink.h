#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/Value.h"

namespace tobrins::platform::json::detail {

// Builds the document a MemberWalker walks through (see there for what a sink is asked).
class DocumentSink {
public:
    // The finished document.
    Value Take() { return std::move(result_); }

    void Null() { Add(Value()); }
    void Bool(bool value) { Add(Value(value)); }
    void Int(std::int64_t value) { Add(Value(value)); }
    void UInt(std::uint64_t value) { Add(Value(value)); }
    void Double(double value) { Add(Value(value)); }
    void String(std::string_view text) { Add(Value(text)); }
    void Big(const numeric::BigInteger& value) { Add(Value(value)); }
    void Document(Value value) { Add(std::move(value)); }

    void BeginObject(std::size_t sizeHint);
    void Key(std::string_view key) { keys_.emplace_back(key); }
    void EndObject() { Close(); }
    void BeginArray(std::size_t sizeHint);
    void EndArray() { Close(); }

    bool LastMemberIsNull() const { return open_.back().Members().back().second.IsNull(); }
    void DropLastMember() { open_.back().Members().pop_back(); }

private:
    // Into the innermost open object (under the latest key) or array, or as the result.
    void Add(Value value);
    void Close();

    Value result_;
    std::vector<Value> open_;
    std::vector<std::string> keys_;
};

}  // namespace tobrins::platform::json::detail
