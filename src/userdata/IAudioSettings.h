#pragma once

namespace tobrins::userdata {

// The music and sound switches. Setting one saves it with the next save of the global records.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;

    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
};

}  // namespace tobrins::userdata
