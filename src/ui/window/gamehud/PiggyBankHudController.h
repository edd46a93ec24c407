#pragma once

namespace tobrins::ui::window::gamehud {

// The timing of the gems counters after a piggy-bank purchase: the counter counts up to the new
// amount over CounterIncrementAfterBoughtTime seconds, starting CounterIncrementAfterBoughtDelay
// seconds after the purchase, while the bank's gems fly to it.
struct PiggyBankHudController {
    static constexpr float CounterIncrementAfterBoughtTime = 1.3f;
    static constexpr float CounterIncrementAfterBoughtDelay = 0.9f;
};

}  // namespace tobrins::ui::window::gamehud
