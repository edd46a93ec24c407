/*
 * Appends JSON text to the caller's string and keeps a stack with one frame per open bracket. The
 * frame tells whether a comma is due and where the latest member began. Array elements are
 * separated just before their value, object members in Key, so each value in an object needs a Key
 * first.
 */
#include "platform/json/detail/TextSink.h"

#include <charconv>

#include "platform/json/JsonPrinter.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::platform::json::detail {

namespace {

template <typename N>
void AppendInteger(std::string& out, N value) {
    // The longest 64-bit decimal takes 20 characters, sign included, so the buffer cannot run out.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

}  // namespace

void TextSink::Int(std::int64_t value) {
    BeforeValue();
    AppendInteger(out_, value);
}

void TextSink::UInt(std::uint64_t value) {
    BeforeValue();
    AppendInteger(out_, value);
}

void TextSink::Big(const numeric::BigInteger& value) {
    BeforeValue();
    value.AppendTo(out_);
}

void TextSink::Double(double value) {
    BeforeValue();
    JsonPrinter::AppendNumber(out_, value);
}

void TextSink::String(std::string_view text) {
    BeforeValue();
    JsonPrinter::AppendString(out_, text);
}

void TextSink::Document(const Value& value) {
    BeforeValue();
    JsonPrinter::Append(out_, value, indented_ ? Formatting::Indented : Formatting::Compact, open_.size());
}

void TextSink::Key(std::string_view key) {
    Frame& frame = open_.back();
    // Taken before the comma is added: in {"a":1,"b":null it is 6, and dropping "b" leaves {"a":1.
    frame.memberStart = out_.size();
    frame.memberWasFirst = frame.empty;
    if (!frame.empty) {
        out_ += ',';
    }
    frame.empty = false;
    NewLine(open_.size());
    JsonPrinter::AppendString(out_, key);
    out_ += indented_ ? ": " : ":";
    frame.valueStart = out_.size();
}

bool TextSink::LastMemberIsNull() const {
    // Only a null is written as these four characters: a string would be quoted.
    return out_.compare(open_.back().valueStart, std::string::npos, "null") == 0;
}

void TextSink::DropLastMember() {
    Frame& frame = open_.back();
    out_.resize(frame.memberStart);
    // With its only member dropped the object counts as empty again, so the next key gets no
    // comma.
    frame.empty = frame.memberWasFirst;
}

void TextSink::NextElement() {
    Frame& frame = open_.back();
    if (!frame.empty) {
        out_ += ',';
    }
    frame.empty = false;
    NewLine(open_.size());
}

void TextSink::Open(char bracket, bool isArray) {
    BeforeValue();
    out_ += bracket;
    open_.push_back(Frame{isArray});
}

void TextSink::Close(char bracket) {
    // Read before the frame goes; an empty container closes on the same line.
    const bool empty = open_.back().empty;
    open_.pop_back();
    if (!empty) {
        NewLine(open_.size());
    }
    out_ += bracket;
}

}  // namespace tobrins::platform::json::detail
