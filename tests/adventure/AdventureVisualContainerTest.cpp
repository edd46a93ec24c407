/*
 * Covers a VisualContainer being read from a JSON document and its random cell draw, which must
 * cope with an empty list and be able to reach each entry of a filled one.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "adventure/AdventureResourceProvider.h"
#include "adventure/VisualContainer.h"
#include "platform/device/RandomSource.h"
#include "platform/json/Json.h"

namespace tobrins::adventure {
namespace {

TEST(AdventureVisualContainerTest, ARegionsVisualSetReadsFromItsDocument) {
    const auto container = platform::json::FromJson<VisualContainer>(R"({
        "visualType": "Vikings", "regionSprite": "region_vikings",
        "cells": ["AdventureCell.Vikings.1", "AdventureCell.Vikings.2"], "dirt": "AdventureDirt.Vikings",
        "platformSprite": "adventure.platform.vikings", "regionTicket": "adventure.ticket.vikings",
        "decorations": {"Deco_1_1_1": "AdventureDecoration.Deco_1_1_1"}})");
    // The checks below dereference the optional, so a document that fails to parse has to stop the
    // test here.
    ASSERT_TRUE(container.has_value());
    EXPECT_EQ(container->VisualType, common::AdventureVisualTypes::Vikings);
    EXPECT_EQ(container->Cells.size(), 2u);
    EXPECT_EQ(container->Dirt, "AdventureDirt.Vikings");
    EXPECT_EQ(container->RegionTicket, "adventure.ticket.vikings");
    EXPECT_EQ(container->Decorations.at(AdventureDecorationType::Deco_1_1_1),
              "AdventureDecoration.Deco_1_1_1");
}

TEST(AdventureVisualContainerTest, AStoneModelIsPickedFromAllOfTheRegions) {
    VisualContainer container;
    platform::device::RandomSource random(11);
    // With no cells the draw gives a null pointer rather than throwing, so callers have to test
    // the result before using it.
    EXPECT_EQ(container.GetRandomCell(random), nullptr);
    container.Cells = {"a", "b", "c"};
    std::set<std::string> picked;
    // Sixty draws are ample: if the three cells are equally likely, a given one is missed with a
    // chance of (2/3)^60, about 3 in 10^11.
    for (int draw = 0; draw < 60; ++draw) {
        const std::string* cell = container.GetRandomCell(random);
        ASSERT_NE(cell, nullptr);
        picked.insert(*cell);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace tobrins::adventure
