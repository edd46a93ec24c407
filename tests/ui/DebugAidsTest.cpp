/*
 * Checks the debug helpers: reading a typed local time, writing the game clock, the watermark's
 * bitmap font and drawing, and the formula window. The text and drawing tests work on plain values
 * and textures, while the two view tests add components to a scene. The drawing rules are fixed
 * first on small textures, and the watermark is then compared pixel by pixel with a strip drawn by
 * the same function. Time zone and device information are static pointers to objects owned by the
 * tests, so they are cleared before those objects go away.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/world/Camera.h"
#include "platform/world/Texture2D.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/debug/FormulaWindowProvider.h"
#include "ui/debug/FpsCounterAndInfo.h"
#include "ui/debug/StringExtensions.h"
#include "ui/debug/Watermark.h"
#include "ui/debug/WatermarkFont.h"

namespace tobrins::ui::debug {
namespace {

using platform::world::Texture2D;

// Works out the expected seconds with the chrono calendar, reading the parts as UTC. Times before
// 1970 come out negative: the start of 1969 is -31536000. Seconds are not a parameter, so callers
// add them.
std::int64_t UnixOf(int year, unsigned month, unsigned day, int hour, int minute) {
    const auto days =
        std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
    return std::chrono::duration_cast<std::chrono::seconds>(
               (days + std::chrono::hours(hour) + std::chrono::minutes(minute)).time_since_epoch())
        .count();
}

class DebugTimeTextTest : public testing::Test {
protected:
    DebugTimeTextTest() { platform::time::TimeZone::SetCurrent(&zone_); }
    // The static pointer refers to zone_, and this body runs before the member is destroyed, so it
    // never points to a dead zone.
    ~DebugTimeTextTest() override { platform::time::TimeZone::SetCurrent(nullptr); }

    // Three hours ahead of UTC: a local time is three hours later than the same UTC time.
    platform::time::FixedOffsetTimeZone zone_{std::chrono::hours(3)};
};

TEST_F(DebugTimeTextTest, ADayAndTimeIsReadOnTheLocalClockAndAnythingElseIsRefusedWithZero) {
    struct Case {
        const char* text;
        bool parsed;
        std::int64_t unix;
    };
    const std::int64_t threeHours = 3 * 3600;
    // Blanks around the parts and single digits are accepted, but the shape is strict: three date
    // parts, one underscore, two time parts. A day that does not exist is refused and not rolled
    // over, so 31.02 fails and 29.02 passes only in a leap year. At the lower end 1969 is taken
    // and 1968 refused. At the upper end 10.04.2262 23:59 is the last accepted case and the
    // following midnight is refused. An accepted 14:30 on the local clock means 11:30 UTC.
    for (const Case& test : std::vector<Case>{
             {"05.03.2024_14:30", true, UnixOf(2024, 3, 5, 14, 30) - threeHours},
             {"5 . 3 . 2024_ 9 : 5", true, UnixOf(2024, 3, 5, 9, 5) - threeHours},
             {"29.02.2024_23:59", true, UnixOf(2024, 2, 29, 23, 59) - threeHours},
             {"01.01.1969_03:00", true, UnixOf(1969, 1, 1, 0, 0)},
             {"05.03.2024 14:30", false, 0},
             {"05.03_14:30", false, 0},
             {"05.03.2024.1_14:30", false, 0},
             {"05.03.2024_14", false, 0},
             {"05.03.2024_14:30_1", false, 0},
             {"05.03.1968_10:00", false, 0},
             {"31.02.2024_10:00", false, 0},
             {"29.02.2023_10:00", false, 0},
             {"00.03.2024_10:00", false, 0},
             {"05.13.2024_10:00", false, 0},
             {"05.03.2024_24:00", false, 0},
             {"05.03.2024_10:60", false, 0},
             {"05.03.2024_-1:00", false, 0},
             {"a.03.2024_10:00", false, 0},
             {"05.03.99999999999_10:00", false, 0},
             {"05.03.2200_10:00", true, UnixOf(2200, 3, 5, 10, 0) - threeHours},
             {"10.04.2262_23:59", true, UnixOf(2262, 4, 10, 23, 59) - threeHours},
             {"11.04.2262_00:00", false, 0},
             {"05.03.2263_10:00", false, 0},
             {"05.03.40000_10:00", false, 0},
             {"", false, 0},
         }) {
        // Starts at a value no case expects, so a refusal has to write 0 and not merely leave the
        // output alone.
        std::int64_t unix = -1;
        EXPECT_EQ(StringExtensions::TimeFormatValueToUnix(test.text, unix), test.parsed) << test.text;
        EXPECT_EQ(unix, test.unix) << test.text;
    }
}

TEST(DebugOverlayGameTimeTest, TheGameClockIsShownAsDayMonthShortYearAndTime) {
    struct Case {
        std::int64_t local;
        const char* shown;
    };
    // The year is its remainder by 100 without a leading zero, so 2005 shows as "5" and 2100 as
    // "0", while the other parts have two digits. The input is already local time, so no time zone
    // is set here.
    for (const Case& test : std::vector<Case>{{UnixOf(2024, 3, 5, 14, 30) + 7, "05.03.24 14:30:07"},
                                              {UnixOf(2005, 12, 31, 0, 0), "31.12.5 00:00:00"},
                                              {UnixOf(2100, 1, 9, 23, 59) + 59, "09.01.0 23:59:59"}}) {
        EXPECT_EQ(FpsCounterAndInfo::FormatGameTime(test.local), test.shown);
    }
}

TEST(WatermarkFontTest, CoversPrintableAsciiAndTheCyrillicBlockOnOnePage) {
    const WatermarkFont::Font& font = WatermarkFont::Data();
    EXPECT_EQ(font.Info.Face, "cc.yal.6w4");
    EXPECT_EQ(font.Info.Size, 12);
    EXPECT_EQ(font.Common.LineHeight, 12);
    EXPECT_EQ(font.Common.Base, 9);
    ASSERT_EQ(font.Pages.size(), 1u);
    ASSERT_EQ(font.Pages.front().File.size(), 64u);
    for (const auto& row : font.Pages.front().File) {
        ASSERT_EQ(row.size(), 64u);
    }
    // 95 characters from 32 to 126 and 96 from 0x400 to 0x45F make 191. With each of them found
    // below, the count leaves no room for any other.
    EXPECT_EQ(font.Characters.size(), 191u);
    std::vector<char32_t> expected;
    for (char32_t code = 32; code <= 126; ++code) {
        expected.push_back(code);
    }
    for (char32_t code = 0x400; code <= 0x45F; ++code) {
        expected.push_back(code);
    }
    for (const char32_t code : expected) {
        const auto found = font.Characters.find(code);
        ASSERT_NE(found, font.Characters.end()) << static_cast<std::uint32_t>(code);
        const WatermarkFont::Character& glyph = found->second;
        EXPECT_EQ(glyph.Page, 0);
        EXPECT_EQ(glyph.Chnl, 15);
        EXPECT_EQ(glyph.Id, 0);
        EXPECT_GT(glyph.XAdvance, 0);
        // The glyph's rectangle has to lie within the 64 by 64 page, which the pixel loop below
        // indexes directly.
        EXPECT_LE(glyph.X + glyph.Width, 64);
        EXPECT_LE(glyph.Y + glyph.Height, 64);
        EXPECT_LE(glyph.YOffset + glyph.Height, font.Common.Base) << "stands on the base line";
        bool ink = false;
        for (int row = glyph.Y; row < glyph.Y + glyph.Height; ++row) {
            for (int column = glyph.X; column < glyph.X + glyph.Width; ++column) {
                ink = ink ||
                      font.Pages.front()
                              .File[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != 0;
            }
        }
        // The space must be blank although its advance is positive; every other glyph needs at
        // least one set pixel.
        EXPECT_EQ(ink, code != U' ') << static_cast<std::uint32_t>(code);
    }
}

// The rows of the texture that hold ink, counted from its top edge.
std::vector<int> InkRowsFromTop(const Texture2D& texture) {
    std::vector<int> rows;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            // Text is fully opaque while the watermark's shade has an alpha of 64, so the
            // background does not count as ink.
            if (texture.GetPixel(x, y).a == 255) {
                // Rows of the texture run upwards, so the top row gives 1 and row 0 gives the full
                // height. As y grows the results fall, which is why the caller sorts them before
                // comparing.
                rows.push_back(texture.Height() - y);
                break;
            }
        }
    }
    return rows;
}

// Walks the size of the first texture, so both must have the same size.
bool SamePixels(const Texture2D& first, const Texture2D& second) {
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) {
            if (!(first.GetPixel(x, y) == second.GetPixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

TEST(WatermarkTextTest, GlyphsAreDoubledALineFeedGoesTwoLineHeightsDownAndUnknownCharactersLeaveNoGap) {
    Texture2D one(64, 64);
    Watermark::DrawText(one, "A");
    const std::vector<int> firstLine = InkRowsFromTop(one);
    ASSERT_EQ(firstLine.size(), 10u) << "five font rows, each two pixels high";

    Texture2D two(64, 64);
    Watermark::DrawText(two, "A\nA");
    std::vector<int> expected = firstLine;
    for (const int row : firstLine) {
        // The font's line height is 12 and drawing doubles it, so each row of the second letter
        // lies 24 pixels below its match in the first line.
        expected.push_back(row + 24);
    }
    std::sort(expected.begin(), expected.end());
    std::vector<int> rows = InkRowsFromTop(two);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, expected);

    Texture2D plain(64, 24);
    Watermark::DrawText(plain, "AB");
    Texture2D withUnknown(64, 24);
    // The middle character is not in the font and must neither draw nor move the pen. The space
    // further down is in the font, so it draws nothing but pushes the B to the right.
    Watermark::DrawText(withUnknown, "A中B");
    EXPECT_TRUE(SamePixels(plain, withUnknown));
    Texture2D shifted(64, 24);
    Watermark::DrawText(shifted, "A B");
    EXPECT_FALSE(SamePixels(plain, shifted)) << "a known character moves the pen";
}

class DebugViewsTest : public testsupport::UiFrameworkTest {};

TEST_F(DebugViewsTest, TheWatermarkIsAShadedStripWithTheTestLineAtTheBottomCentreOfTheScreen) {
    platform::device::DeviceInfo device;
    device.SetScreenSize({1080, 1920});
    // Must be set before the watermark is added, because that is when the screen size is read.
    platform::device::DeviceInfo::SetCurrent(&device);
    platform::engine::GameObject& object = scenes_->PersistentScene().CreateGameObject("Camera");
    auto& camera = object.AddComponent<platform::world::Camera>();
    auto& watermark = object.AddComponent<Watermark>();
    // Cleared before the checks, so the rectangle tested below was worked out while the component
    // was being added.
    platform::device::DeviceInfo::SetCurrent(nullptr);

    EXPECT_EQ(watermark.Camera(), &camera);
    const Texture2D* texture = watermark.Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 512);
    EXPECT_EQ(texture->Height(), 24);
    EXPECT_EQ(texture->AppliedCount(), 2);
    EXPECT_EQ(texture->GetPixel(511, 0), (platform::world::Color32{0, 0, 0, 64}));
    Texture2D expected(512, 24);
    expected.Fill({0, 0, 0, 64});
    Watermark::DrawText(expected, Watermark::Text);
    EXPECT_TRUE(SamePixels(*texture, expected));
    // The comparison above would also pass if neither strip had any text, so the ink is checked on
    // its own.
    EXPECT_FALSE(InkRowsFromTop(*texture).empty());
    const platform::ui::Rect& rect = watermark.TextureScreenRect();
    // Centred across the screen, (1080 - 512) / 2 = 284, and resting on its lower edge, 1920 - 24
    // = 1896. Unlike the texture's rows, y here counts downwards from the top.
    EXPECT_EQ(rect.x, 284.0f);
    EXPECT_EQ(rect.y, 1896.0f);
    EXPECT_EQ(rect.width, 512.0f);
    EXPECT_EQ(rect.height, 24.0f);
}

TEST_F(DebugViewsTest, TheFormulaWindowGivesItsInputAndShowsAnOutput) {
    platform::engine::GameObject& root = scenes_->PersistentScene().CreateGameObject("FormulaWindow");
    // Build creates the child fields and the provider on the given object, so both can be looked
    // up right afterwards.
    FormulaWindowProvider::Build(root);
    auto* window = root.GetComponent<FormulaWindowProvider>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->EvalButton(), nullptr);
    EXPECT_EQ(window->GetInput(), "");
    root.FindChild("Input")->GetComponent<platform::ui::InputField>()->SetText("2 + 2");
    EXPECT_EQ(window->GetInput(), "2 + 2");
    window->SetOutput("4");
    EXPECT_EQ(root.FindChild("Output")->GetComponent<platform::ui::InputField>()->GetText(), "4");
    int clicks = 0;
    // The returned handle is dropped, and the subscription is still expected to deliver the one
    // click.
    window->EvalButton()->OnClick().Subscribe([&] { ++clicks; });
    window->EvalButton()->Press();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tobrins::ui::debug
