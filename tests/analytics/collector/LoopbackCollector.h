#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tobrins::analytics::testing {

// An analytics collector on 127.0.0.1 at a port the system picks: it takes form POSTs of any size
// at "/collect" and answers each from a script of replies (200 once the script is used up).
class LoopbackCollector {
public:
    struct Reply {
        int Status = 200;
        // The connection closes before any answer.
        bool DropConnection = false;
    };

    LoopbackCollector();
    ~LoopbackCollector();
    LoopbackCollector(const LoopbackCollector&) = delete;
    LoopbackCollector& operator=(const LoopbackCollector&) = delete;

    std::string Uri() const;
    void ReplyNext(Reply reply, int count = 1);
    // The "json" form field of every POST so far, oldest first.
    std::vector<std::string> Batches() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tobrins::analytics::testing
