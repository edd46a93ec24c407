/*
 * Runs registered callbacks at most once, in order of registration, or drops them unrun when the
 * state is disposed first. Cancel and Dispose set their flag before doing anything else, so a
 * nested call of the same method returns at once, and both let go of the timer and links before
 * they touch the callbacks.
 */
#include "platform/task/detail/CancellationState.h"

#include <exception>

#include "platform/log/Logger.h"

namespace tobrins::platform::task::detail {

CancellationState::~CancellationState() {
    for (auto& link : links_) {
        link.Dispose();
    }
}

CancellationState::CallbackId CancellationState::Register(Callback callback) {
    if (canceled_) {
        callback();
        return 0;
    }
    if (disposed_) {
        return 0;
    }
    const CallbackId id = nextId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void CancellationState::Unregister(CallbackId id) {
    for (auto it = callbacks_.begin(); it != callbacks_.end(); ++it) {
        if (it->first == id) {
            // Keeps the callback alive past the erase, so its captures are destroyed only after
            // the list has settled.
            const Callback removed = std::move(it->second);
            callbacks_.erase(it);
            return;
        }
    }
}

void CancellationState::Cancel() {
    if (canceled_ || disposed_) {
        return;
    }
    canceled_ = true;
    // A callback may drop the last outside reference to this state, and the loop below still needs
    // its members.
    const auto keep = shared_from_this();
    ReleaseAttachments();
    // Taken one at a time from the live list: a callback may dispose a later registration.
    while (!callbacks_.empty()) {
        const Callback next = std::move(callbacks_.front().second);
        callbacks_.pop_front();
        try {
            next();
        } catch (const std::exception& e) {
            log::Logger::Exception(e, "CancellationToken> a cancellation callback failed");
        } catch (...) {
            log::Logger::Exception(std::current_exception(),
                                   "CancellationToken> a cancellation callback failed");
        }
    }
}

void CancellationState::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    const auto keep = shared_from_this();
    ReleaseAttachments();
    // Destroyed outside the member: a callback's captures may reach back into this state.
    const auto dropped = std::exchange(callbacks_, {});
}

void CancellationState::SetTimer(Task<> timer) {
    if (canceled_ || disposed_) {
        return;
    }
    // The old timer is destroyed on return, when timer_ already holds the new one.
    const Task<> replaced = std::exchange(timer_, std::move(timer));
}

void CancellationState::ReleaseAttachments() {
    const Task<> timer = std::move(timer_);
    // Emptied before the first Dispose, so nothing reached from there finds links_ half processed.
    const auto links = std::exchange(links_, {});
    for (auto link : links) {
        link.Dispose();
    }
}

}  // namespace tobrins::platform::task::detail
