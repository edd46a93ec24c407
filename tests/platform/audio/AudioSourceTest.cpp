/*
 * Checks AudioSource and AudioClipTable with real time taken out: a source plays into the
 * recording output, and the fixture's clock moves in quarter seconds. Tests set a clip, start it,
 * step the clock and then ask the source whether it still plays and where it stands. What was
 * started is read back from the output's log, and warnings from a log capture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClipTable.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::audio {
namespace {

class AudioSourceTest : public testing::AudioTest {
protected:
    // One second long, so playback times in the tests read directly as fractions of the clip.
    const AudioClip merge{"merge", 1.0};
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthAtThePitchsSpeed) {
    struct Case {
        float pitch;
        double secondsToEnd;
    };
    // The length is divided by the size of the pitch, whatever its sign: 1.0 / 2 = 0.5 seconds for
    // both 2 and -2. Each end time must be a multiple of the clock's 0.25 step, or the two checks
    // below would miss it.
    for (const Case c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.5f, 2.0}, Case{-2.0f, 0.5}}) {
        AudioSource source(output);
        source.SetClip(&merge);
        source.SetPitch(c.pitch);
        source.Play();
        // Stops one step short of the end, so the clip is seen playing just before it and finished
        // exactly on it.
        Advance(c.secondsToEnd - 0.25);
        EXPECT_TRUE(source.IsPlaying()) << "pitch " << c.pitch;
        Advance(0.25);
        EXPECT_FALSE(source.IsPlaying()) << "pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilStoppedOrUntilItsPassEndsWithoutLoop) {
    AudioSource source(output);
    source.SetClip(&merge);
    source.SetLoop(true);
    source.Play();
    // Ten full passes and half of the eleventh; the playback time counts within the pass, hence
    // 0.5 and not 10.5.
    Advance(10.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.5);

    // The pass under way still plays out: half a second is left of it.
    source.SetLoop(false);
    Advance(0.25);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.25);
    EXPECT_FALSE(source.IsPlaying());

    // Stop ends a looping source at once, without waiting for the pass to finish.
    source.SetLoop(true);
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItIs) {
    AudioSource source(output);
    source.SetClip(&merge);
    source.Play();
    Advance(0.5);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Five seconds are far more than the clip has left, so a pause that let time run on would show
    // up here.
    Advance(5.0);
    EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.5);

    source.UnPause();
    // Half a second was left at the pause: one step later the clip still plays, after the second
    // it is over.
    Advance(0.25);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.25);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheOutputRecordsWhatStarted) {
    AudioSource music(output);
    const AudioClip theme{"theme_main", 60.0};
    music.SetClip(&theme);
    music.SetLoop(true);
    music.SetVolume(0.4f);
    music.SetOutputGroup("Music");
    Advance(1.0);
    music.Play();
    Advance(0.5);
    AudioSource tap(output);
    tap.SetClip(&merge);
    tap.SetVolume(7.0f);  // clamped to full volume
    tap.Play();
    tap.Play();  // a restart is heard again

    // Start times are clock times: 1.0 after the first advance, 1.5 after the next. Volume, loop
    // and group are those at the moment of Play, and an unset group is logged as an empty name.
    EXPECT_EQ(output.Log().Entries(), (std::vector<AudioLogEntry>{{"theme_main", 1.0, true, 0.4f, "Music"},
                                                                  {"merge", 1.5, false, 1.0f, ""},
                                                                  {"merge", 1.5, false, 1.0f, ""}}));
    EXPECT_EQ(output.Log().CountOf("merge"), 2u);

    // A source without a clip plays nothing.
    log::ScopedLogCapture capture;
    AudioSource empty(output);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    // Still the three starts from above: the refused one leaves no entry, only a warning.
    EXPECT_EQ(output.Log().Entries().size(), 3u);
    EXPECT_TRUE(capture.Contains("without a clip", log::LogLevel::Warning));
}

TEST_F(AudioSourceTest, ClipTableLogsEachMissingKeyOnceAndKeepsOnlySoundClips) {
    log::ScopedLogCapture capture;
    // Of six entries two keys remain. The empty key, the negative length and the infinite length
    // are dropped, and the second "tap" replaces the first; that makes the four warnings.
    const AudioClipTable table({{"merge", 0.4},
                                {"", 1.0},
                                {"broken", -1.0},
                                {"endless", std::numeric_limits<double>::infinity()},
                                {"tap", 0.2},
                                {"tap", 0.3}});
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 4u);
    ASSERT_NE(table.Find("tap"), nullptr);
    EXPECT_EQ(table.Find("tap")->lengthSeconds, 0.3);
    // Drops the warnings from building the table, so the count below covers lookups alone.
    capture.Clear();

    // Three rounds over two absent keys give two warnings, not six. A key dropped while building
    // counts as missing too, and is reported again on its first lookup.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.Find("jingle"), nullptr);
        EXPECT_EQ(table.Find("broken"), nullptr);
    }
    // Contains asks without logging, so "other" adds nothing to the count of two.
    EXPECT_FALSE(table.Contains("other"));

    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.Contains("jingle"));
    EXPECT_TRUE(capture.Contains("broken"));
}

}  // namespace
}  // namespace tobrins::platform::audio
