#pragma once

namespace tobrins::ui::adventure {

// The drawing order of the adventure map's world pictures, from the ground up.
struct AdventureSortingOrder {
    static constexpr int Border = 5;
    static constexpr int Outline = 9;
    static constexpr int Stone = 10;
    // The dirt heaps around the stone's foot, under the reward's icon.
    static constexpr int Dirt = 15;
    static constexpr int Icon = 20;
    static constexpr int Lock = 30;
    static constexpr int Bubble = 40;
    static constexpr int Particles = 45;
    static constexpr int Fog = 60;
};

}  // namespace tobrins::ui::adventure
