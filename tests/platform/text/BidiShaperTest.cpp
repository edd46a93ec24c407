#include "platform/text/BidiShaper.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace tobrins::platform::text {
namespace {

// Words in logical order, as a table author types them.
const std::string kMarhaba = "\u0645\u0631\u062D\u0628\u0627";  // meem reh hah beh alef
// Its presentation forms in visual order: alef final, beh medial, hah initial, reh final, meem initial.
const std::string kMarhabaShaped = "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";

TEST(BidiShaperTest, ShapesAndReordersArabic) {
    struct Case {
        const char* name;
        std::string logical;
        std::string visual;
    };
    const std::vector<Case> cases = {
        {"joined word", kMarhaba, kMarhabaShaped},
        {"lam-alef becomes one ligature", "\u0644\u0627", "\uFEFB"},
        // sin initial, lam-alef final ligature, meem isolated (alef never joins to the left)
        {"ligature inside a word", "\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
        // ain initial, dal final, dal isolated; the number keeps its reading order
        {"digits keep their order", "\u0639\u062F\u062F 123", "123 \uFEA9\uFEAA\uFECB"},
        {"brackets are mirrored", "(" + kMarhaba + ")", "(" + kMarhabaShaped + ")"},
        {"each line on its own", kMarhaba + "\n\u0644\u0627", kMarhabaShaped + "\n\uFEFB"},
        {"latin alone is unchanged", "abc def", "abc def"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BidiShaper::Shape(c.logical), c.visual) << c.name;
    }
}

TEST(BidiShaperTest, KeepsRichTextTagsIntact) {
    struct Case {
        const char* name;
        std::string logical;
        std::string visual;
        bool keepTags;
    };
    const std::vector<Case> cases = {
        {"pair around a word", "<color=#ff0000>" + kMarhaba + "</color> 5",
         "5 <color=#ff0000>" + kMarhabaShaped + "</color>", true},
        // The bold part ends up in two places: each piece gets the pair.
        {"pair split by reordering", "<b>\u0645\u0631 abc</b> xyz", "<b>abc</b> xyz<b> \uFEAE\uFEE3</b>",
         true},
        {"tag with no text stays in one piece", kMarhaba + "<b></b>", "<b></b>" + kMarhabaShaped, true},
        {"unknown markup is text", "<a \u0645>", "<\uFEE1 a>", true},
        {"unpaired tags move as one piece", "<sprite=3>" + kMarhaba, kMarhabaShaped + "<sprite=3>", true},
        {"kept pair", "<b>\u0645</b>", "<b>\uFEE1</b>", true},
        {"tags reordered as text when not kept", "<b>\u0645</b>", "<b/>\uFEE1<b>", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BidiShaper::Shape(c.logical, c.keepTags), c.visual) << c.name;
    }
}

TEST(BidiShaperTest, LettersAcrossATagStillJoin) {
    // meem and reh are apart in the markup but neighbours in the text: meem keeps its initial form.
    EXPECT_EQ(BidiShaper::Shape("<b>\u0645</b>\u0631"), "\uFEAE<b>\uFEE3</b>");
}

TEST(BidiShaperTest, DetectsRightToLeftLetters) {
    EXPECT_TRUE(BidiShaper::ContainsRightToLeft("Level " + kMarhaba));
    EXPECT_TRUE(BidiShaper::ContainsRightToLeft("\u05E9\u05DC\u05D5\u05DD"));  // Hebrew
    EXPECT_FALSE(BidiShaper::ContainsRightToLeft("Level 5 \u0660\u0661"));     // Arabic-Indic digits only
    EXPECT_FALSE(BidiShaper::ContainsRightToLeft("\xD0\xAF\x80"));
}

TEST(BidiShaperTest, BrokenUtf8IsShapedAsReplacement) {
    EXPECT_EQ(BidiShaper::Shape("\x80" + kMarhaba), kMarhabaShaped + "\uFFFD");
}

}  // namespace
}  // namespace tobrins::platform::text
