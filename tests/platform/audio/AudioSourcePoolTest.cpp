/*
 * Plays clips through a pool of three sources and compares the returned pointers to see which
 * source was chosen. The pool uses a free source if it has one and otherwise cuts the sound that
 * started longest ago. Sources handed out by Take stay out of that choice, even when silent, until
 * Return gives them back. Advance moves the time on, which lets clips end and gives sounds
 * different starting times.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSourcePool.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::audio {
namespace {

class AudioSourcePoolTest : public testing::AudioTest {
protected:
    // The tests count on exactly three sources. The tap ends after half a second, while the theme
    // outlasts every stretch of time used here.
    AudioSourcePool pool{output, "ShortSounds", 3};
    const AudioClip shortTap{"tap", 0.5};
    const AudioClip longTheme{"theme", 10.0};
};

TEST_F(AudioSourcePoolTest, FinishedSourcesAreReusedAndThePoolNeverGrows) {
    AudioSource* first = pool.PlayOneShot(shortTap);
    AudioSource* second = pool.PlayOneShot(shortTap, 0.5f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Volume(), 0.5f);
    EXPECT_EQ(second->OutputGroup(), "ShortSounds");
    EXPECT_EQ(pool.PlayingCount(), 2u);

    // Exactly the length of the clip, so a source must count as finished at the very end of its
    // sound.
    Advance(0.5);
    EXPECT_EQ(pool.PlayingCount(), 0u);
    // The first free source is used again, with nothing left over from its last sound.
    AudioSource* again = pool.PlayOneShot(longTheme);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Volume(), 1.0f);
    EXPECT_EQ(pool.Size(), 3u);
}

TEST_F(AudioSourcePoolTest, AFullPoolCutsTheSoundThatStartedLongestAgo) {
    AudioSource* a = pool.PlayOneShot(longTheme);
    Advance(0.25);
    AudioSource* b = pool.PlayLooped(longTheme);
    AudioSource* c = pool.PlayOneShot(longTheme);

    AudioSource* d = pool.PlayOneShot(shortTap);
    EXPECT_EQ(d, a);
    EXPECT_EQ(d->Clip()->key, "tap");
    // b, c and d all started at 0.25, so the time alone does not decide between them; b was
    // started first and is cut. That it was looping does not protect it.
    AudioSource* e = pool.PlayOneShot(shortTap);
    EXPECT_EQ(e, b);
    EXPECT_FALSE(e->Loop());
    EXPECT_TRUE(c->IsPlaying());
    EXPECT_EQ(pool.PlayingCount(), 3u);
}

TEST_F(AudioSourcePoolTest, TakenSourcesAreLeftAloneUntilReturned) {
    AudioSource* mine = pool.Take();
    ASSERT_NE(mine, nullptr);
    // Taken but silent: still not handed out.
    AudioSource* other = pool.PlayOneShot(shortTap);
    AudioSource* third = pool.PlayOneShot(shortTap);
    // Two sources are busy and the third is taken. The request therefore cuts the older of the two
    // sounds and does not use the silent source.
    AudioSource* cut = pool.PlayOneShot(shortTap);
    EXPECT_NE(other, mine);
    EXPECT_NE(third, mine);
    EXPECT_EQ(cut, other);

    log::ScopedLogCapture capture;
    // The two remaining sources are still playing when they are taken, and the count of 0 below
    // shows that Take silences them. With all three gone, Take and PlayOneShot both return null
    // with a warning.
    ASSERT_NE(pool.Take(), nullptr);
    ASSERT_NE(pool.Take(), nullptr);
    EXPECT_EQ(pool.Take(), nullptr);
    EXPECT_EQ(pool.PlayOneShot(shortTap), nullptr);
    EXPECT_EQ(pool.PlayingCount(), 0u);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);

    mine->SetClip(&longTheme);
    mine->Play();
    // Returning stops the sound its borrower left playing. The source is then the only free one,
    // so the next request must get it.
    pool.Return(*mine);
    EXPECT_FALSE(mine->IsPlaying());
    EXPECT_EQ(pool.PlayOneShot(shortTap), mine);

    // Giving back what was not taken changes nothing.
    AudioSourcePool elsewhere(output, "LongSounds", 1);
    // The first call passes a source of another pool, the second one that was already returned and
    // now plays for this pool. Both log a warning, and the playing sound goes on.
    pool.Return(elsewhere.Source(0));
    pool.Return(*mine);
    EXPECT_TRUE(mine->IsPlaying());
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 4u);
}

TEST_F(AudioSourcePoolTest, StopAllSilencesEverySourceAndTheLogKeepsWhatPlayed) {
    AudioSource* taken = pool.Take();
    taken->SetClip(&longTheme);
    taken->Play();
    pool.PlayLooped(longTheme, 0.25f);
    Advance(0.5);
    pool.PlayOneShot(shortTap);

    pool.StopAll();

    EXPECT_EQ(pool.PlayingCount(), 0u);
    // The sound started directly on the taken source is logged like those of the pool, and StopAll
    // removes no entry. The third field tells the looped theme from the other two.
    EXPECT_EQ(output.Log().Entries(), (std::vector<AudioLogEntry>{{"theme", 0.0, false, 1.0f, "ShortSounds"},
                                                                  {"theme", 0.0, true, 0.25f, "ShortSounds"},
                                                                  {"tap", 0.5, false, 1.0f, "ShortSounds"}}));
    // The taken source is still reserved.
    EXPECT_NE(pool.PlayOneShot(shortTap), taken);
}

}  // namespace
}  // namespace tobrins::platform::audio
