#pragma once

namespace tobrins::ads {

// The offerwall, where the player earns gems with partner offers.
//
// Declared here with what the HUD calls; the offerwall comes with the ads. Until then showing it
// does nothing.
class OfferwallFacade {
public:
    OfferwallFacade() = default;
    OfferwallFacade(const OfferwallFacade&) = delete;
    OfferwallFacade& operator=(const OfferwallFacade&) = delete;
    virtual ~OfferwallFacade() = default;

    virtual void Show() {}
};

}  // namespace tobrins::ads
