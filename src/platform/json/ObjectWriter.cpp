/*
 * Both functions run the same MemberWalker over the value and differ only in the sink it feeds:
 * one assembles a Value, the other adds text to the caller's string.
 */
#include "platform/json/ObjectWriter.h"

#include "platform/json/detail/DocumentSink.h"
#include "platform/json/detail/MemberWalker.h"
#include "platform/json/detail/TextSink.h"

namespace tobrins::platform::json {

Value ObjectWriter::Write(const void* value, const reflect::ValueType& type) {
    detail::DocumentSink sink;
    detail::MemberWalker<detail::DocumentSink>(settings_, sink).Write(value, type);
    return sink.Take();
}

void ObjectWriter::Append(const void* value, const reflect::ValueType& type, std::string& out) {
    // The length is taken before anything is appended, so resizing back to it drops just the
    // partial text.
    const std::size_t start = out.size();
    try {
        detail::TextSink sink(out, settings_.formatting);
        detail::MemberWalker<detail::TextSink>(settings_, sink).Write(value, type);
    } catch (...) {
        out.resize(start);
        throw;
    }
}

}  // namespace tobrins::platform::json
