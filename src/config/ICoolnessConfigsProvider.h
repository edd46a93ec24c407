#pragma once

namespace tobrins::config {

struct CoolnessConfig;
struct OldCoolnessConfig;

// The two coolness configs of the global set. Read them on every use: a reload replaces the set.
class ICoolnessConfigsProvider {
public:
    virtual ~ICoolnessConfigsProvider() = default;

    virtual const config::CoolnessConfig& CoolnessConfig() const = 0;
    virtual const config::OldCoolnessConfig& OldCoolnessConfig() const = 0;
};

}  // namespace tobrins::config
