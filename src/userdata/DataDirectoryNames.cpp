/*
 * Matches a directory name against the reserved list by whole name, folding only the ASCII letters
 * A to Z.
 */
#include "userdata/DataDirectoryNames.h"

#include <algorithm>

namespace tobrins::userdata {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    // The sizes must match first, because this form of std::equal reads as many characters from
    // right as left holds.
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

}  // namespace

bool DataDirectoryNames::IsReserved(std::string_view name) {
    return std::any_of(Reserved.begin(), Reserved.end(),
                       [name](std::string_view reserved) { return EqualIgnoringCase(name, reserved); });
}

}  // namespace tobrins::userdata
