#pragma once

namespace tobrins::platform::engine {
class Transform;
}

namespace tobrins::minigames {

class IMiniGameVisualiser;

// Makes the drawn form of a mini-game from the mode's mini-game pack. The interface (ui)
// implements it; the visualisation it returns lives in the scene under parent and goes with it.
class IMiniGameVisualisationFactory {
public:
    virtual ~IMiniGameVisualisationFactory() = default;

    // The pack's storage visualisation instantiated under parent; none when the pack lacks it.
    virtual IMiniGameVisualiser* InstantiateStorageVisualisation(platform::engine::Transform& parent) = 0;

protected:
    IMiniGameVisualisationFactory() = default;
    IMiniGameVisualisationFactory(const IMiniGameVisualisationFactory&) = default;
    IMiniGameVisualisationFactory& operator=(const IMiniGameVisualisationFactory&) = default;
};

}  // namespace tobrins::minigames
