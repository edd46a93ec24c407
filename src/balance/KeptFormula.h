#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tobrins::balance {

// One compiled formula kept with the text it was compiled from: asked again for the same text it
// gives the kept function, asked for another text (configs loaded anew) it compiles that one and
// keeps it instead. A text that does not compile throws from `compile` and keeps nothing.
template <typename Function>
class KeptFormula {
public:
    // `compile` is called with no arguments and returns the function of `text`.
    template <typename Compile>
    const Function& Get(const std::string& text, Compile compile) {
        if (!function_.has_value() || text_ != text) {
            Function compiled = compile();
            text_ = text;
            function_ = std::move(compiled);
        }
        return *function_;
    }

    void Clear() {
        text_.clear();
        function_.reset();
    }

private:
    std::string text_;
    std::optional<Function> function_;
};

}  // namespace tobrins::balance
