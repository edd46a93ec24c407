/*
 * Turns the labelled text assets of the catalogue into parsed sequence records. Load first
 * collects the keys of usable entries, then loads and parses them one at a time, appending each
 * success to loadedSequences_. Initialize and Reload both go through it, and a failure in one
 * asset is logged without ending the loop.
 */
#include "tutorial/runtime/TutorialLoader.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TextAsset.h"
#include "platform/json/DocumentScope.h"
#include "platform/log/Logger.h"
#include "tutorial/graph/TutorialLog.h"
#include "tutorial/graph/TutorialRecordTypes.h"
#include "tutorial/graph/TutorialSequenceData.h"

namespace tobrins::tutorial {

TutorialLoader::TutorialLoader(const TutorialRecordTypes& recordTypes) : recordTypes_(recordTypes) {}

TutorialLoader::~TutorialLoader() = default;

platform::task::Task<> TutorialLoader::Initialize(std::shared_ptr<const common::InitialArguments>) {
    co_await Load();
}

platform::task::Task<> TutorialLoader::Reload() {
    // Load only appends, so without this a reload would list the sequences twice. Until the load
    // ends, Sequences() shows an empty or partly filled list.
    loadedSequences_.clear();
    co_await Load();
}

void TutorialLoader::Dispose() {
    loadedSequences_.clear();
}

platform::task::Task<> TutorialLoader::Load() {
    auto& loader = platform::assets::AssetLoader::Current();
    // Keys are copied out first, so no catalogue entry pointer is held across the awaits below.
    std::vector<std::string> keys;
    for (const platform::assets::AssetEntry* entry : loader.Catalogue().WithLabel(Label)) {
        if (platform::assets::AssetTraits<platform::assets::TextAsset>::Accepts(entry->type)) {
            keys.push_back(entry->key);
        } else {
            TutorialLog::Error(fmt::format("Tutorial sequence \"{}\" is a {}, not a text: left out",
                                           entry->key, entry->type));
        }
    }
    // Awaiting each asset before starting the next keeps the list in catalogue order, however long
    // a single load takes.
    for (const std::string& key : keys) {
        std::shared_ptr<const TutorialSequenceData> sequence;
        std::exception_ptr failure;
        try {
            const std::shared_ptr<platform::assets::TextAsset> text =
                co_await loader.LoadAssetAsync<platform::assets::TextAsset>(key).Completion();
            // A bad value inside a record is a warning that names the file.
            const platform::json::DocumentScope scope(text->File, text->Text, key);
            sequence = std::make_shared<const TutorialSequenceData>(
                TutorialSequenceData::Read(text->Name, text->Text, recordTypes_));
        } catch (...) {
            // Catches failures of both the load and the parse; the error is kept so that it can be
            // described after the handler.
            failure = std::current_exception();
        }
        if (failure) {
            TutorialLog::Error(fmt::format("Tutorial sequence \"{}\" cannot be read, left out: {}", key,
                                           platform::log::DescribeException(failure)));
            continue;
        }
        // Reached only after a successful read, so the list holds no null sequence.
        loadedSequences_.push_back(std::move(sequence));
    }
}

}  // namespace tobrins::tutorial
