#pragma once

#include <stdexcept>

namespace tobrins::field::view {

// The audio settings cannot set the audio up; the message names what is wrong.
class AudioSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tobrins::field::view
