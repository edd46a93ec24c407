#pragma once

namespace tobrins::server {

// The two values one comparer looked at: the local one and the server's.
template <typename V>
struct ProfileCompareData {
    V Current{};
    V Remote{};

    friend bool operator==(const ProfileCompareData&, const ProfileCompareData&) = default;
};

}  // namespace tobrins::server
