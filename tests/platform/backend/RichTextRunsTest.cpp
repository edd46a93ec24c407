#include "platform/backend/RichTextRuns.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::platform::backend {
namespace {

constexpr ui::Color kBase{0.2f, 0.4f, 0.6f, 1.0f};
constexpr ui::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr ui::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

TEST(RichTextRunsTest, ColourTagsNestOverTheBaseColourAndOtherMarkupIsDropped) {
    struct Case {
        std::string text;
        std::vector<TextRun> expected;
    };
    const std::vector<Case> cases{
        {"plain", {{"plain", kBase}}},
        {"a<color=#ff0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        {"<color=red>a<color=#0F0>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        {"<#00ff00>x</#>y", {{"x", kGreen}, {"y", kBase}}},
        {"<b>bold</b> <size=20>big</size>", {{"bold big", kBase}}},
        // Angle brackets that are not markup stay text.
        {"1 < 2 > 0 <unknown>", {{"1 < 2 > 0 <unknown>", kBase}}},
        // A colour that cannot be read keeps the one around it and still pairs with its closing tag.
        {"<color=red>a<color=#zz>b</color>c</color>d", {{"abc", kRed}, {"d", kBase}}},
        // A closing tag without an opening one changes nothing.
        {"</color>x", {{"x", kBase}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichTextRuns::Parse(c.text, kBase, true), c.expected);
    }
}

TEST(RichTextRunsTest, WithoutRichTextTagsAreText) {
    EXPECT_EQ(RichTextRuns::Parse("<color=red>x</color>", kBase, false),
              (std::vector<TextRun>{{"<color=red>x</color>", kBase}}));
}

TEST(RichTextRunsTest, ATagsAlphaFadesWithTheLabel) {
    const auto runs = RichTextRuns::Parse("<color=#ff000080>x</color>", kBase.WithAlpha(0.5f), true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
}

}  // namespace
}  // namespace tobrins::platform::backend
