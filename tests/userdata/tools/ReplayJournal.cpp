// Does to a data directory what the game's start does first: writes again what the save journal
// of a run that did not end cleanly holds. Lets a test look at a killed run's files as the next
// start will find them, without starting the game on them.
//   tobrins_replay_journal <data directory>

#include <cstdio>
#include <filesystem>

#include "userdata/SaveJournal.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data directory>\n", argv[0]);
        return 2;
    }
    const std::size_t written = tobrins::userdata::SaveJournal::Recover(std::filesystem::path(argv[1]));
    std::printf("%zu files written from the journal\n", written);
    return 0;
}
