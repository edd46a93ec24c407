#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tobrins::analytics {

// One of the event store's two byte streams. Appends go to its end through a buffer; every
// operation throws std::runtime_error (or std::system_error) when the medium fails.
class MessageStream {
public:
    virtual ~MessageStream() = default;

    virtual void Append(std::string_view bytes) = 0;
    virtual std::string ReadAll() = 0;
    // Position and length 0; bytes not yet flushed are dropped too.
    virtual void Clear() = 0;
    // The stream holds exactly these bytes afterwards; an end of the process meanwhile leaves
    // either the old or the new content, never a mix or an empty stream.
    virtual void Replace(std::string_view bytes) = 0;
    virtual void Flush() = 0;
    virtual std::uint64_t Length() = 0;
};

}  // namespace tobrins::analytics
