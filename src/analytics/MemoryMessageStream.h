/*
 * Keeps the whole stream in one string, so Flush has nothing to do.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analytics/MessageStream.h"

namespace tobrins::analytics {

// A stream that lives as long as the process.
class MemoryMessageStream final : public MessageStream {
public:
    void Append(std::string_view bytes) override { bytes_ += bytes; }
    // Returns a copy, so a caller may decode it and then replace the content.
    std::string ReadAll() override { return bytes_; }
    void Clear() override { bytes_.clear(); }
    void Replace(std::string_view bytes) override { bytes_ = bytes; }
    void Flush() override {}
    std::uint64_t Length() override { return bytes_.size(); }

private:
    std::string bytes_;
};

}  // namespace tobrins::analytics
