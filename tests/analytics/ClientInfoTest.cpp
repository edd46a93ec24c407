/*
 * Checks how ClientInfo turns the raw facts of a ClientInfoSource into the texts reported to
 * analytics. A test fills a source by hand, builds a ClientInfo from it and compares what the
 * getters return, so the machine running the test does not supply the expected values. Devices,
 * offsets and languages sit in tables that one loop walks, so a further case is one more row.
 * Sources are plain values: a variant is a copy with the differing fields changed.
 */
#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "analytics/ClientInfo.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// Platform and class are fixed to an Android handheld even for the iPhone and iPad rows. Those
// rows still expect IOS, so the system text has to outweigh the platform field.
ClientInfoSource Handheld(std::string model, std::string os, int width, int height, float dpi) {
    ClientInfoSource source;
    source.platform = "Android";
    source.deviceClass = DeviceClass::Handheld;
    source.model = std::move(model);
    source.operatingSystem = std::move(os);
    source.screenWidth = width;
    source.screenHeight = height;
    source.dpi = dpi;
    return source;
}

struct DeviceCase {
    const char* what;
    ClientInfoSource source;
    const char* name;
    const char* type;
    const char* os;
    const char* version;
};

TEST(ClientInfoTest, NamesKindsAndSystemsOfTheListedDevices) {
    // The class says handheld while the expected type is TV, so the platform name has to win over
    // the class here.
    ClientInfoSource tv;
    tv.platform = "tvOS";
    tv.deviceClass = DeviceClass::Handheld;
    tv.model = "AppleTV5,3";
    tv.operatingSystem = "tvOS 16.1";
    ClientInfoSource pc;
    pc.platform = "LinuxPlayer";
    pc.deviceClass = DeviceClass::Desktop;
    pc.model = "ThinkPad X1";
    pc.operatingSystem = "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12)";
    // Platform stays LinuxPlayer, but the class makes the type CONSOLE and the system UNKNOWN. The
    // version is still read from the text, giving 9.00.
    ClientInfoSource console = pc;
    console.deviceClass = DeviceClass::Console;
    console.operatingSystem = "Orbis 9.00";
    ClientInfoSource unknown = pc;
    unknown.deviceClass = DeviceClass::Unknown;
    ClientInfoSource mac = pc;
    mac.platform = "OSXPlayer";
    mac.model = "MacBookPro18,1";
    mac.operatingSystem = "Mac OS X 14.2.1";
    // Differs from the TV by letter case alone. Platform names match exactly, so this one falls
    // back to its handheld class and an UNKNOWN system, while 16.1 is still taken from the system
    // text.
    ClientInfoSource notAPlatform = tv;
    notAPlatform.platform = "tvos";

    // Screen rows follow diagonal pixels divided by dpi: 1200 x 1920 is about 2264 pixels, and
    // 2264 / 224 is about 10.1 inches, a tablet. With dpi 0 there is no size to judge and the
    // handheld counts as a phone. Versions stop at the first character that is neither digit nor
    // dot, so 6.1.0-18-amd64 gives 6.1.0, and a text without digits gives an empty version.
    const DeviceCase cases[] = {
        {"a known iPhone", Handheld("iPhone10,4", "iOS 16.2", 750, 1334, 326), "iPhone 8", "MOBILE_PHONE",
         "IOS", "16.2"},
        {"an iPad by its model, whatever its screen", Handheld("iPad7,5", "iPhone OS 12.1", 100, 100, 0),
         "iPad 6G", "TABLET", "IOS", "12.1"},
        {"a 6.27-inch phone", Handheld("Pixel 7", "Android OS 13 / API-33", 1080, 2400, 420), "Pixel 7",
         "MOBILE_PHONE", "ANDROID", "13"},
        {"a 10-inch tablet", Handheld("SM-X200", "Android OS 12 / API-31", 1200, 1920, 224), "SM-X200",
         "TABLET", "ANDROID", "12"},
        {"a handheld that does not say its dpi", Handheld("Unknown", "Android OS 11", 720, 1280, 0),
         "Unknown", "MOBILE_PHONE", "ANDROID", "11"},
        {"an Amazon tablet", Handheld("Amazon KFDOWI", "Android OS 13 / API-33", 800, 1280, 189),
         "Fire HD 8 (2017)", "TABLET", "FIREOS", "13"},
        {"a TV", tv, "AppleTV5,3", "TV", "TVOS", "16.1"},
        {"a platform name in the wrong case is no platform", notAPlatform, "AppleTV5,3", "MOBILE_PHONE",
         "UNKNOWN", "16.1"},
        {"a desktop", pc, "ThinkPad X1", "PC", "LINUX", "6.1.0"},
        {"a console", console, "ThinkPad X1", "CONSOLE", "UNKNOWN", "9.00"},
        {"an unknown machine", unknown, "ThinkPad X1", "UNKNOWN", "LINUX", "6.1.0"},
        {"a Mac", mac, "MacBookPro18,1", "PC", "OSX", "14.2.1"},
        {"no version", Handheld("BB10", "BlackBerry", 720, 720, 330), "BB10", "MOBILE_PHONE", "BLACKBERRY",
         ""},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClientInfo info(c.source);
        EXPECT_EQ(info.DeviceName(), c.name);
        EXPECT_EQ(info.DeviceType(), c.type);
        EXPECT_EQ(info.OperatingSystem(), c.os);
        EXPECT_EQ(info.OperatingSystemVersion(), c.version);
    }
}

// The 72-character limit holds for the model, for a name that falls back to the model, and for the
// manufacturer, which goes in with 80 characters.
TEST(ClientInfoTest, ALongModelTextIsCutTo72CharactersAndAFactIsKeptOnceRead) {
    const std::string model(100, 'x');
    ClientInfoSource source = Handheld(model, "Android OS 13", 1080, 2400, 420);
    source.manufacturer = std::string(80, 'm');
    ClientInfo info(source);
    EXPECT_EQ(info.DeviceModel(), model.substr(0, 72));
    EXPECT_EQ(info.DeviceName(), model.substr(0, 72));
    EXPECT_EQ(info.Manufacturer().size(), 72u);
    // Equal addresses show that the getter hands out a stored string. Returning a fresh value per
    // call would break callers that hold on to the reference.
    const std::string& first = info.DeviceType();
    EXPECT_EQ(&first, &info.DeviceType());
}

// The sign has to come from the whole offset, not from its hour part: -30 minutes has 0 hours, and
// a sign taken from the hours would give +00:30. For 5:45 the offset is 20700 seconds, which is 5
// hours with 2700 seconds, or 45 minutes, left over.
TEST(ClientInfoTest, TheTimeZoneOffsetKeepsItsMinutesAndItsSign) {
    struct OffsetCase {
        std::chrono::seconds offset;
        const char* text;
    };
    const OffsetCase cases[] = {
        {hours(5) + minutes(30), "+05:30"},
        {-(hours(9) + minutes(30)), "-09:30"},
        {hours(0), "+00:00"},
        {-minutes(30), "-00:30"},
        {hours(5) + minutes(45), "+05:45"},
        {hours(14), "+14:00"},
        {-hours(3), "-03:00"},
    };
    for (const OffsetCase& c : cases) {
        ClientInfoSource source;
        source.utcOffset = c.offset;
        EXPECT_EQ(ClientInfo(source).TimezoneOffset(), c.text) << c.text;
    }
}

TEST(ClientInfoTest, AZoneThatCannotBeReadGivesUtcWithAWarning) {
    platform::log::ScopedLogCapture capture;
    // A source left at its defaults carries no offset, which is what leads to the UTC fallback and
    // the warning.
    ClientInfo info{ClientInfoSource{}};
    EXPECT_EQ(info.TimezoneOffset(), "+00:00");
    EXPECT_TRUE(capture.Contains("Failed to retrieve timezone offset", platform::log::LogLevel::Warning));
}

TEST(ClientInfoTest, LanguageCodesAndTheLocale) {
    struct LanguageCase {
        const char* iso;
        const char* code;
    };
    // Several codes share one result: nb, nn and no give nn, sh gives sr, and the older iw and in
    // give he and id. A code without a mapping, the empty one included, gives en.
    const LanguageCase cases[] = {
        {"de", "de"}, {"af", "af"}, {"he", "he"}, {"iw", "he"}, {"zh", "zh"}, {"nb", "nn"},
        {"nn", "nn"}, {"no", "nn"}, {"sh", "sr"}, {"sr", "sr"}, {"in", "id"}, {"uk", "uk"},
        {"vi", "vi"}, {"fo", "fo"}, {"hr", "en"}, {"", "en"},   {"xx", "en"}, {"EN", "en"},
    };
    for (const LanguageCase& c : cases) {
        ClientInfoSource source;
        source.languageCode = c.iso;
        ClientInfo info(source);
        EXPECT_EQ(info.LanguageCode(), c.code) << c.iso;
        // The locale is built from the mapped code rather than the input, so iw gives he_ZZ.
        EXPECT_EQ(info.Locale(), std::string(c.code) + "_ZZ") << c.iso;
    }
}

// The square root of 1080² + 2400² is about 2632 pixels, and 2632 / 420 is about 6.27 inches. A
// dpi of 0 gives no value instead of a division by zero.
TEST(ClientInfoTest, TheScreenDiagonal) {
    ClientInfo phone(Handheld("p", "Android", 1080, 2400, 420));
    ASSERT_TRUE(phone.ScreenSizeInches().has_value());
    EXPECT_NEAR(*phone.ScreenSizeInches(), 6.27f, 0.01f);
    EXPECT_FALSE(phone.IsTablet());
    EXPECT_FALSE(ClientInfo(Handheld("p", "Android", 1080, 2400, 0)).ScreenSizeInches().has_value());
}

}  // namespace
}  // namespace tobrins::analytics
