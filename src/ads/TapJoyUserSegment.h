#pragma once

namespace tobrins::ads {

// Which kind of spender the Tapjoy SDK is told the player is, for the offers it picks.
enum class TapJoyUserSegment { Unknown, NonPayer, Payer, Vip };

}  // namespace tobrins::ads
