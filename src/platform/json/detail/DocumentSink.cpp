/*
 * Assembles a document from a stream of calls: open containers form a stack, and each finished
 * value goes into the innermost one, or becomes the result when none is open.
 */
#include "platform/json/detail/DocumentSink.h"

#include <utility>

namespace tobrins::platform::json::detail {

void DocumentSink::BeginObject(std::size_t sizeHint) {
    open_.push_back(Value::MakeObject());
    open_.back().Members().reserve(sizeHint);
}

void DocumentSink::BeginArray(std::size_t sizeHint) {
    open_.push_back(Value::MakeArray());
    open_.back().Items().reserve(sizeHint);
}

void DocumentSink::Add(Value value) {
    if (open_.empty()) {
        result_ = std::move(value);
        return;
    }
    Value& parent = open_.back();
    if (parent.IsObject()) {
        // The latest key is this object's, since keys inside nested objects were used up as their
        // values arrived.
        parent.Append(std::move(keys_.back()), std::move(value));
        keys_.pop_back();
    } else {
        parent.Push(std::move(value));
    }
}

void DocumentSink::Close() {
    // Taken off the stack before Add, which would otherwise pick this container as its own parent.
    Value done = std::move(open_.back());
    open_.pop_back();
    Add(std::move(done));
}

}  // namespace tobrins::platform::json::detail
