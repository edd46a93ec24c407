#pragma once

namespace tobrins::userdata {

// The vibration switch. Setting it saves it with the next save of the global records.
class IVibrationSettings {
public:
    virtual ~IVibrationSettings() = default;

    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetIsVibrationEnabled(bool value) = 0;

protected:
    IVibrationSettings() = default;
    IVibrationSettings(const IVibrationSettings&) = default;
    IVibrationSettings& operator=(const IVibrationSettings&) = default;
};

}  // namespace tobrins::userdata
