#pragma once

#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The computed contents of one chest before it is opened, for display. The reward infos are
// kept as the documents the chest contents service wrote, so they survive a save unchanged
// whatever that service puts in them.
struct ChestState {
    platform::numeric::BigInteger Crowns;
    platform::json::Value Elixir;
    float JettonDropChance = 0;
    platform::numeric::BigInteger JettonsMin;
    platform::numeric::BigInteger JettonsMax;
    platform::json::Value Scrolls;
    platform::json::Value RandomCards;
    platform::json::Value GuaranteedCards;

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
