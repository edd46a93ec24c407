#pragma once

#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "common/IInternetReachability.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/Task.h"
#include "server/ClientController.h"
#include "server/ServerContext.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "server/peer/LoopbackGameServer.h"

namespace tobrins::server::testing {

// Reachability as the test sets it.
class SwitchableReachability final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

// The client's whole stack against a loopback peer: HTTP client, client controller, game-server
// client (version "1.2.3"), session state and transaction sender, on the test's own frame loop.
class GameServerFixture : public platform::task::FrameLoopFixture {
protected:
    static constexpr const char* ClientVersion = "1.2.3";
    // Short, so that a test of the time-out is quick; every other answer of the peer is at once.
    static constexpr int RequestTimeoutMilliseconds = 1500;

    // Runs frames (in real time, since the peer answers in real time) until the task is done or
    // the limit has passed; then the task's result, or its failure thrown.
    template <typename T>
    T Await(platform::task::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!task.IsCompleted()) {
            ADD_FAILURE() << "the task did not complete in time";
            throw std::runtime_error("the task did not complete in time");
        }
        return task.GetResult();
    }

    // The failure the task ends with; null when it succeeds.
    template <typename T>
    std::exception_ptr FailureOf(platform::task::Task<T> task) {
        try {
            Await(std::move(task));
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    LoopbackGameServer peer;
    SwitchableReachability reachability;
    platform::http::CurlHttpClient http;
    ClientController client{http, RequestTimeoutMilliseconds};
    TobrinsServer server{client, reachability, TobrinsServerSettings{peer.BaseUri(), ClientVersion}};
    ServerContext context;
    TransactionSender sender;
};

}  // namespace tobrins::server::testing
