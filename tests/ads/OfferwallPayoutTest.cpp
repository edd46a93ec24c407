/*
 * Runs texts through OfferwallPayout::Parse and checks that one pays only when the whole of it,
 * apart from spaces around it, is a decimal number above 0 and at most 100000.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ads/OfferwallPayout.h"

namespace tobrins::ads {
namespace {

using Status = OfferwallPayout::Status;

TEST(OfferwallPayoutTest, OnlyAFiniteAmountWithinTheBoundsPays) {
    struct Case {
        const char* text;
        Status status;
        // Compared only in rows whose status is Ok.
        float amount;
    };
    // Numbers a float cannot hold are still judged by sign and size: 1e60 is too large, -1e60 is
    // not positive, and 1e-60, which shrinks to 0 as a float, is not positive either.
    const Case cases[] = {
        {"12.5", Status::Ok, 12.5f},
        {" 3 ", Status::Ok, 3.0f},
        {"+0.25", Status::Ok, 0.25f},
        {"1e2", Status::Ok, 100.0f},
        {"100000", Status::Ok, 100000.0f},
        {"0", Status::NotPositive, 0.0f},
        {"-4", Status::NotPositive, -4.0f},
        {"-1e60", Status::NotPositive, 0.0f},
        {"1e-60", Status::NotPositive, 0.0f},
        {"100000.5", Status::TooLarge, 100000.5f},
        {"1e60", Status::TooLarge, 0.0f},
        {"", Status::NotANumber, 0.0f},
        {"abc", Status::NotANumber, 0.0f},
        {"nan", Status::NotANumber, 0.0f},
        {"inf", Status::NotANumber, 0.0f},
        {"Infinity", Status::NotANumber, 0.0f},
        {"0x10", Status::NotANumber, 0.0f},
        {"1,000", Status::NotANumber, 0.0f},
        {"12.5coins", Status::NotANumber, 0.0f},
        {"1..2", Status::NotANumber, 0.0f},
    };
    for (const Case& c : cases) {
        const OfferwallPayout payout = OfferwallPayout::Parse(c.text);
        EXPECT_EQ(payout.status, c.status) << '"' << c.text << '"';
        if (payout.IsOk()) {
            EXPECT_FLOAT_EQ(payout.amount, c.amount) << c.text;
            EXPECT_TRUE(std::isfinite(payout.amount));
        }
    }
}

}  // namespace
}  // namespace tobrins::ads
