#pragma once

#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/IReloadable.h"
#include "common/InitialArguments.h"
#include "platform/task/Task.h"
#include "tutorial/runtime/ITutorialLoader.h"

namespace tobrins::tutorial {

class TutorialRecordTypes;

// Loads every tutorial sequence of the content pack (the assets labelled "tutorial") at start-up
// and again on a whole-game reload, in catalogue order. A sequence that cannot be read is logged
// and left out, so the others still load and the start-up goes on; a pack without any gives an
// empty list, and the game runs without a tutorial.
class TutorialLoader final : public ITutorialLoader,
                             public common::IAsyncInitializable<common::InitialArguments>,
                             public common::IReloadable {
public:
    static constexpr const char* Label = "tutorial";

    // `recordTypes`: the record classes a sequence may name; it outlives the loader.
    explicit TutorialLoader(const TutorialRecordTypes& recordTypes);
    ~TutorialLoader() override;
    TutorialLoader(const TutorialLoader&) = delete;
    TutorialLoader& operator=(const TutorialLoader&) = delete;

    // Reads nothing of its arguments.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    // Empties the list, then loads again.
    platform::task::Task<> Reload() override;
    void Dispose();

    const SequenceList& Sequences() const override { return loadedSequences_; }

private:
    platform::task::Task<> Load();

    const TutorialRecordTypes& recordTypes_;
    SequenceList loadedSequences_;
};

}  // namespace tobrins::tutorial
