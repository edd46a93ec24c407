/*
 * Checks the two questions ShaftsFieldExtensions answers: whether every shaft in a zone of rows is
 * active, and whether every shaft on the field is. Each case describes its shafts as plain ShaftAt
 * records, Place turns them into real Shaft objects on a new Field, and the answer is compared
 * with the expected one. An inactive smithy does not count against either answer, and a field
 * without shafts counts as all active.
 */
#include "field/ShaftsFieldExtensions.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/ShaftType.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ZoneData.h"

namespace tobrins::field {
namespace {

struct ShaftAt {
    common::Int2 cell;
    bool activated;
    common::ShaftType type = common::ShaftType::First;
};

// Must run before the question is asked, as the field starts without shafts. A failed ASSERT_TRUE
// leaves only this function, so the calling test would go on with the shafts placed so far.
void Place(Field& field, const std::vector<ShaftAt>& shafts) {
    for (const ShaftAt& at : shafts) {
        auto shaft = std::make_shared<Shaft>();
        shaft->SetGridPosition(at.cell);
        shaft->SetCells({at.cell});
        shaft->SetType(at.type);
        shaft->SetIsActivated(at.activated);
        ASSERT_TRUE(field.AddToField(shaft));
    }
}

// Eleven active shafts in the first rows, more than a buffer of ten would take.
std::vector<ShaftAt> ManyActive() {
    std::vector<ShaftAt> shafts;
    for (std::int32_t x = 0; x < 11; ++x) {
        shafts.push_back({{x, 0}, true});
    }
    return shafts;
}

// Appends at the end, so the order of the arguments is the order of placing. The nested call below
// relies on it to make the inactive shaft the fourteenth and last one.
std::vector<ShaftAt> Join(std::vector<ShaftAt> first, const std::vector<ShaftAt>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(ShaftsFieldExtensionsTest, AZoneCountsTheShaftsOfAllItsRowsBothEndsIncluded) {
    ZoneData zone;
    zone.Start = 2;
    zone.End = 6;
    struct Case {
        const char* what;
        std::vector<ShaftAt> shafts;
        bool allActive;
    };
    const Case cases[] = {
        {"no shafts", {}, true},
        {"an inactive shaft on the top row", {{{1, 6}, false}}, false},
        {"an inactive shaft on the bottom row", {{{1, 2}, false}}, false},
        {"inactive shafts only outside the zone", {{{1, 1}, false}, {{1, 7}, false}, {{2, 4}, true}}, true},
        {"an inactive smithy", {{{1, 4}, false, common::ShaftType::Smithy}}, true},
        {"the last of many shafts inactive on the top row",
         Join(Join(ManyActive(), {{{0, 3}, true}, {{1, 3}, true}}), {{{5, 6}, false}}), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Field field;
        // Only the case with 14 shafts exceeds 5. Its zone starts at row 0, so the eleven shafts
        // there count too; the others keep rows 2 to 6.
        zone.Start = test.shafts.size() > 5 ? 0 : 2;
        Place(field, test.shafts);
        EXPECT_EQ(ShaftsFieldExtensions::AreAllShaftsActiveInZone(field, zone), test.allActive);
    }
}

TEST(ShaftsFieldExtensionsTest, TheDefaultZoneSpansEveryRow) {
    Field field;
    Place(field, {{{1, 15}, false}});
    EXPECT_FALSE(ShaftsFieldExtensions::AreAllShaftsActiveInZone(field, ZoneData::Default()));
}

TEST(ShaftsFieldExtensionsTest, TheWholeFieldNeedsEveryShaftButTheSmithy) {
    struct Case {
        const char* what;
        std::vector<ShaftAt> shafts;
        bool allActive;
    };
    const Case cases[] = {
        {"no shafts", {}, true},
        {"all active and an inactive smithy",
         {{{1, 1}, true}, {{2, 9}, true}, {{3, 3}, false, common::ShaftType::Smithy}},
         true},
        {"one inactive far up", {{{1, 1}, true}, {{2, 15}, false}}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Field field;
        Place(field, test.shafts);
        EXPECT_EQ(ShaftsFieldExtensions::AreAllShaftsActive(field), test.allActive);
    }
}

}  // namespace
}  // namespace tobrins::field
