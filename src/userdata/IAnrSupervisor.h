#pragma once

namespace tobrins::userdata {

// What the saver needs of the not-responding watchdog: whether it fired just now (then a save
// waits), and to hold it around a write so known long work is not reported.
class IAnrSupervisor {
public:
    virtual ~IAnrSupervisor() = default;

    virtual bool HadAnrRecently() const = 0;
    virtual void PauseANRSupervisor() = 0;
    virtual void ResumeANRSupervisor() = 0;
};

}  // namespace tobrins::userdata
