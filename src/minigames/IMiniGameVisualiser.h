#pragma once

namespace tobrins::minigames {

class IMiniGameJettonsSection;

// What a mini-game draws into: the instantiated visualisation of one game, with the jettons
// section that belongs to it.
class IMiniGameVisualiser {
public:
    virtual ~IMiniGameVisualiser() = default;

    virtual IMiniGameJettonsSection& JettonsSection() = 0;

protected:
    IMiniGameVisualiser() = default;
    IMiniGameVisualiser(const IMiniGameVisualiser&) = default;
    IMiniGameVisualiser& operator=(const IMiniGameVisualiser&) = default;
};

}  // namespace tobrins::minigames
