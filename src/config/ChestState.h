/*
 * Gathers the computed contents of a chest into one value that reflection can describe as a whole.
 * Elixir, scrolls and cards keep their details in their own info types, while crowns and jettons
 * are stored directly. It holds results only: nothing here recomputes them or checks that they
 * agree.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <vector>

#include "config/ChestCardsRewardInfo.h"
#include "config/ChestScrollsRewardInfo.h"
#include "config/ElixirRewardInfo.h"
#include "config/GuaranteedCardsRewardInfo.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The computed contents of one chest before it is opened, for display; kept with a queued chest.
struct ChestState {
    platform::numeric::BigInteger Crowns;
    ElixirRewardInfo Elixir;
    // Stands beside the jetton range instead of in an info type of its own, so the three jetton
    // fields have to be filled together.
    float JettonDropChance = 0;
    platform::numeric::BigInteger JettonsMin;
    platform::numeric::BigInteger JettonsMax;
    ChestScrollsRewardInfo Scrolls;
    ChestCardsRewardInfo RandomCards;
    // A list, unlike the single RandomCards record, and empty when no guaranteed cards were added.
    std::vector<GuaranteedCardsRewardInfo> GuaranteedCards;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestState>& type) {
        type.Name("ChestState")
            .Field("Crowns", &ChestState::Crowns, "crowns")
            .Field("Elixir", &ChestState::Elixir, "elixir")
            .Field("JettonDropChance", &ChestState::JettonDropChance, "jettonDropChance")
            .Field("JettonsMin", &ChestState::JettonsMin, "jettonsMin")
            .Field("JettonsMax", &ChestState::JettonsMax, "jettonsMax")
            .Field("Scrolls", &ChestState::Scrolls, "scrolls")
            .Field("RandomCards", &ChestState::RandomCards, "randomCards")
            .Field("GuaranteedCards", &ChestState::GuaranteedCards, "guaranteedCards");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestState)
