#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tobrins::platform::device {

// The system clipboard for texts. A desktop run without a display keeps the text in the process:
// what was copied last is what a paste would give, for as long as the game runs.
class Clipboard {
public:
    using Sink = std::function<void(const std::string& text)>;

    static void SetText(std::string_view text);
    static const std::string& Text();

    // Test hook: every copied text goes to the sink as well; an empty one removes it.
    static void SetSinkForTests(Sink sink);
};

}  // namespace tobrins::platform::device
