/*
 * Folds and compares text one char at a time, changing only A to Z, so the result does not depend
 * on the locale and other characters, accented ones included, must match exactly.
 */
#include "platform/reflect/TextCase.h"

namespace tobrins::platform::reflect {

namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = Lower(c);
    }
    return result;
}

}  // namespace tobrins::platform::reflect
