#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "userdata/SaverTestSupport.h"

namespace tobrins::userdata {
namespace {

using test_support::GlobalSample;
using test_support::ModeSample;

constexpr int RecordCount = 20;

// What every record holds after the batch of that number: each file's contents tell its batch.
std::string BlobOf(std::int32_t batch) {
    // Long and short by turns, so that a rewrite in place grows and shrinks its file, over more
    // than one chunk of a write.
    return std::string(batch % 3 == 0 ? 300 : 150'000 + 37 * batch, static_cast<char>('a' + batch % 26));
}

class SaveBurstKillTest : public test_support::SaverFixture {
protected:
    // Saves every record once per batch, as fast as it can, and tells the parent the number of
    // each batch once it is written; it runs until it is killed.
    [[noreturn]] void SaveInChild(int progress, std::int32_t firstBatch) {
        test_support::FakeAnrManager anr;
        UserDataSaver saver(anr);
        std::vector<std::shared_ptr<GlobalSample>> records;
        for (int index = 0; index < RecordCount; ++index) {
            records.push_back(std::make_shared<GlobalSample>());
            records.back()->fileName = "record" + std::to_string(index) + ".json";
        }
        auto mode = std::make_shared<ModeSample>();
        for (std::int32_t batch = firstBatch;; ++batch) {
            for (const auto& record : records) {
                record->Count = batch;
                record->SetIsDirty(true);
                saver.RequestSave(record);
            }
            mode->Level = batch;
            mode->Blob = BlobOf(batch);
            mode->SetIsDirty(true);
            saver.RequestSave(mode);
            saver.ForceSave();
            if (!saver.UnwrittenRecords().empty() ||
                ::write(progress, &batch, sizeof batch) != sizeof batch) {
                ::_exit(3);
            }
        }
    }

    // The number of the last batch the child reported written.
    static std::int32_t LastWritten(int progress, int atLeast, std::int32_t last) {
        int seen = 0;
        pollfd waiting{progress, POLLIN, 0};
        while (seen < atLeast && ::poll(&waiting, 1, 60'000) == 1) {
            std::int32_t batch = 0;
            if (::read(progress, &batch, sizeof batch) != sizeof batch) {
                break;
            }
            last = batch;
            ++seen;
        }
        return last;
    }
};

// The saver killed at a random moment of a burst of saves, again and again: after the start
// that follows each kill, every record is whole and holds the batch the child last reported
// written or the one after it.
TEST_F(SaveBurstKillTest, EveryRecordHoldsASavedVersionAfterAKillDuringABurstOfSaves) {
    std::random_device seed;
    std::int32_t written = 0;
    for (int round = 0; round < 4; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveInChild(pipeEnds[1], written + 1);
        }
        ::close(pipeEnds[1]);
        written = LastWritten(pipeEnds[0], 10, written);
        const auto delay = std::chrono::microseconds(seed() % 20'000);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // What it reported before it died.
        written = LastWritten(pipeEnds[0], 1'000'000, written);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after batch " + std::to_string(written) +
                     ", " + std::to_string(delay.count()) + " us after the tenth batch");

        // The next start.
        test_support::FakeAnrManager anr;
        UserDataSaver saver(anr);
        saver.RecoverJournal();
        std::int32_t found = -1;
        for (int index = 0; index < RecordCount; ++index) {
            GlobalSample wanted;
            wanted.fileName = "record" + std::to_string(index) + ".json";
            const std::unique_ptr<GlobalSample> record = saver.Load(wanted).GetResult();
            EXPECT_EQ(saver.LastLoadOutcome(), UserDataSaver::LoadOutcome::Read) << wanted.fileName;
            EXPECT_GE(record->Count, written) << wanted.fileName;
            EXPECT_LE(record->Count, written + 1) << wanted.fileName;
            found = record->Count;
        }
        const std::unique_ptr<ModeSample> mode = saver.Load(ModeSample{}).GetResult();
        EXPECT_EQ(saver.LastLoadOutcome(), UserDataSaver::LoadOutcome::Read);
        EXPECT_GE(mode->Level, written);
        EXPECT_LE(mode->Level, written + 1);
        EXPECT_EQ(mode->Blob, BlobOf(mode->Level));
        written = std::max(written, found);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace tobrins::userdata
