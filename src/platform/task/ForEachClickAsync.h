#pragma once

#include <functional>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::platform::task {

// Handles the clicks of a button one at a time with an asynchronous handler.
//
// A click that arrives while the handler of an earlier click still runs is dropped, the way a
// button ignores presses while it is busy: nothing is queued, so a burst of taps starts one run.
// The handler starts synchronously inside the click. A failing handler is logged
// (Logger::Exception) and the next click runs it again; a canceled one is not logged.
//
// Disposing the returned handle, or canceling the token, stops taking clicks. A handler that is
// already running is left to finish, so a handler that closes its own window (and thereby
// disposes this) still runs to its end; give it the token if it should stop early.
reactive::Disposable ForEachClickAsync(const reactive::Observable<reactive::Unit>& clicks,
                                       std::function<Task<>()> handler, CancellationToken token = {});

}  // namespace tobrins::platform::task
