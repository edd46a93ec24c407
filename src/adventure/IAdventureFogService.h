#pragma once

namespace tobrins::adventure {

// The fog over the zones not yet open.
class IAdventureFogService {
public:
    virtual ~IAdventureFogService() = default;

    // Moves the fog up to the first zone still closed.
    virtual void MoveFog() = 0;

protected:
    IAdventureFogService() = default;
    IAdventureFogService(const IAdventureFogService&) = default;
    IAdventureFogService& operator=(const IAdventureFogService&) = default;
};

}  // namespace tobrins::adventure
