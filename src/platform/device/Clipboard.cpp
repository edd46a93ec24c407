/*
 * Keeps the last copied text in one process-wide string and forwards each new copy to an optional
 * sink.
 */
#include "platform/device/Clipboard.h"

#include <utility>

namespace tobrins::platform::device {

namespace {

std::string& ClipboardText() {
    static std::string text;
    return text;
}

Clipboard::Sink& ClipboardSink() {
    static Clipboard::Sink sink;
    return sink;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    // Copies before assigning, so the argument may be a view of the stored text itself.
    ClipboardText() = std::string(text);
    if (ClipboardSink()) {
        ClipboardSink()(ClipboardText());
    }
}

const std::string& Clipboard::Text() {
    return ClipboardText();
}

void Clipboard::SetSinkForTests(Sink sink) {
    ClipboardSink() = std::move(sink);
}

}  // namespace tobrins::platform::device
