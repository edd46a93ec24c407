#pragma once

#include <cstdint>

namespace tobrins::userdata {

// How much of this run's play time and live-event time the statistics have been given already,
// as readings of the session clocks. It lives for the whole run, beside the global records: the
// statistics record is read anew when the global records are reloaded, and the marks of its view
// start at 0 again, which alone would count the run's time once more.
class SessionPlayTimeMarks {
public:
    std::int64_t LastSavedTimeInSession = 0;
    std::int64_t LastSavedTimeInEventSession = 0;
};

}  // namespace tobrins::userdata
