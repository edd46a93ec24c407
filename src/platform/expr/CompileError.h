#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tobrins::platform::expr {

// A text that does not compile: bad syntax, an unknown name or member, wrong types. The position
// is the offset in bytes from the start of the text; what() reads "at 12: unknown member 'Levl'
// of Card".
class CompileError : public std::runtime_error {
public:
    CompileError(std::size_t position, std::string reason);

    std::size_t Position() const { return position_; }
    const std::string& Reason() const { return reason_; }

private:
    std::size_t position_;
    std::string reason_;
};

}  // namespace tobrins::platform::expr
