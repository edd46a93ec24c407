/*
 * Copies the configured buffer size into the log handler; nothing here waits, so the returned task
 * is already complete, and both referenced objects must outlive the loader.
 */
#include "startup/roots/LogHandlerLoader.h"

#include "startup/LogHandler.h"
#include "state/SpecificConfigContainer.h"

namespace tobrins::startup {

LogHandlerLoader::LogHandlerLoader(const state::SpecificConfigContainer& configs, LogHandler& logHandler)
    : configs_(configs), logHandler_(logHandler) {}

platform::task::Task<> LogHandlerLoader::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    logHandler_.SetBufferSize(configs_.Parameters.LogHandlerBufferSize);
    return platform::task::Task<>::FromResult();
}

}  // namespace tobrins::startup
