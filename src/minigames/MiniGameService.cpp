/*
 * Keeps one mini-game alive and moves it between the saved record and the scene. Initialize starts
 * a storage game when the record is empty and loads the saved one otherwise; if loading throws,
 * the unreadable text is copied to a side file before a new game replaces it. A game becomes
 * current only after its New and Save, or its Load, has completed. Visualise and
 * ClearVisualisation act on that current game and do nothing without one.
 */
#include "minigames/MiniGameService.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "minigames/IMiniGameVisualisationFactory.h"
#include "minigames/IMiniGameVisualiser.h"
#include "minigames/MiniGameJettonsSectionController.h"
#include "platform/device/FileSystem.h"
#include "platform/log/Logger.h"

namespace tobrins::minigames {

namespace {

const platform::log::FeatureLog& MiniGameServiceLog() {
    static const platform::log::FeatureLog log("MiniGameService");
    return log;
}

}  // namespace

MiniGameService::MiniGameService(userdata::IUserDataProxy<balance::MiniGameData>& record, GameFactory factory,
                                 MiniGameJettonsSectionController& jettonsSection,
                                 IMiniGameVisualisationFactory* visualisations)
    : record_(record),
      factory_(std::move(factory)),
      jettonsSection_(jettonsSection),
      visualisations_(visualisations) {}

MiniGameService::~MiniGameService() = default;

std::unique_ptr<IMiniGame> MiniGameService::CreateMiniGameOfType(common::MiniGameType type) const {
    // An empty factory counts as knowing no type; both callers turn the null into an exception.
    return factory_ ? factory_(type) : nullptr;
}

platform::task::Task<> MiniGameService::Initialize() {
    const balance::MiniGameData::ReadOnly& saved = record_.ReadOnly();
    const bool empty = !saved.JsonData().has_value() || saved.JsonData()->empty();
    if (empty) {
        co_await StartMiniGame(common::MiniGameType::Storage);
        co_return;
    }
    // C++ does not allow co_await inside a catch handler, so the handler only sets this flag and
    // the recovery runs after it.
    bool damaged = false;
    try {
        co_await LoadMiniGame();
    } catch (const std::exception& error) {
        MiniGameServiceLog().Error("The saved mini-game cannot be read ({}); a new one is started.",
                                   error.what());
        damaged = true;
    }
    if (damaged) {
        // Has to come before StartMiniGame, whose Save overwrites the JsonData that is being kept.
        KeepDamagedRecord();
        co_await StartMiniGame(common::MiniGameType::Storage);
    }
}

platform::task::Task<> MiniGameService::StartMiniGame(common::MiniGameType type) {
    std::unique_ptr<IMiniGame> game = CreateMiniGameOfType(type);
    if (game == nullptr) {
        throw std::invalid_argument(fmt::format("No mini-game of type {}", static_cast<int>(type)));
    }
    co_await game->New();
    co_await game->Save();
    // Assigned last, so if New or Save throws, the previous game stays current and the half-made
    // one is destroyed.
    miniGame_ = std::move(game);
}

platform::task::Task<> MiniGameService::LoadMiniGame() {
    const common::MiniGameType type = record_.ReadOnly().MiniGameType();
    std::unique_ptr<IMiniGame> game = CreateMiniGameOfType(type);
    if (game == nullptr) {
        throw std::invalid_argument(
            fmt::format("the saved mini-game type {} is unknown", static_cast<int>(type)));
    }
    co_await game->Load();
    miniGame_ = std::move(game);
}

void MiniGameService::KeepDamagedRecord() const {
    const balance::MiniGameData::ReadOnly& saved = record_.ReadOnly();
    // The type goes on the first line as a number, since the JSON text alone would not tell which
    // kind of game was being loaded.
    const std::string text = fmt::format("MiniGameType={}\n{}", static_cast<int>(saved.MiniGameType()),
                                         saved.JsonData().value_or(std::string()));
    try {
        const balance::MiniGameData where;
        const std::filesystem::path base = where.DirectoryPath() / where.FileName();
        // The error_code overload does not throw on a file system error; if the directory is
        // missing after this, the write below reports the failure.
        std::error_code ignored;
        std::filesystem::create_directories(base.parent_path(), ignored);
        // Looks for a free name so that copies from earlier damage are not overwritten: .broken
        // first, then .broken1, .broken2 and so on up to .broken999.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::filesystem::path aside = base;
            aside += attempt == 0 ? std::string(".broken") : fmt::format(".broken{}", attempt);
            if (platform::device::FileSystem::Exists(aside)) {
                continue;
            }
            if (platform::device::FileSystem::WriteAllText(aside, text)) {
                MiniGameServiceLog().Warning("The damaged mini-game was kept aside as {}", aside.string());
            } else {
                MiniGameServiceLog().Error("The damaged mini-game could not be kept aside as {}",
                                           aside.string());
            }
            // Only one write is tried. After a failure it does not go on to the next name.
            return;
        }
    } catch (const std::exception& error) {
        MiniGameServiceLog().Error("The damaged mini-game could not be kept aside: {}", error.what());
    }
}

platform::task::Task<> MiniGameService::Visualise(platform::engine::Transform& parent) {
    if (miniGame_ == nullptr || miniGame_->Type() != common::MiniGameType::Storage ||
        visualisations_ == nullptr) {
        co_return;
    }
    IMiniGameVisualiser* visualiser = visualisations_->InstantiateStorageVisualisation(parent);
    if (visualiser == nullptr) {
        MiniGameServiceLog().Error("The mini-game pack has no storage visualisation.");
        co_return;
    }
    // The order matters: the jettons section finds its view through the game's Visualiser(), and
    // would return without binding if that were still null.
    miniGame_->SetVisualiser(*visualiser);
    jettonsSection_.Initialize(*miniGame_);
    miniGame_->SetIsInputBlocked(true);
    co_await miniGame_->Visualise(*visualiser);
    miniGame_->SetIsInputBlocked(false);
}

void MiniGameService::ClearVisualisation() {
    if (miniGame_ == nullptr) {
        return;
    }
    miniGame_->SetIsInputBlocked(true);
    // Clear is not awaited, so the drawing may still be going away when this returns; input is
    // blocked first to cover that time.
    miniGame_->Clear().Forget();
}

void MiniGameService::Dispose() {
    if (miniGame_ != nullptr) {
        miniGame_->Dispose();
    }
}

}  // namespace tobrins::minigames
