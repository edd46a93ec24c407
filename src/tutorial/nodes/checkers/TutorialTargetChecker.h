#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "tutorial/graph/TutorialChecker.h"

namespace tobrins::tutorial {

// A missing target (no finder linked, nothing of the kind on the field, a button without its
// component) makes a checker answer false, with one log line per activation: a step that waits
// on it for many frames names the fault once, and again when it is reached anew.
class TutorialMissingTarget {
public:
    // The next missing target is logged again.
    void Reset() { logged_ = false; }
    // Logs the checker and what it misses, unless this activation has already; always false.
    bool Answer(const TutorialObject& checker, std::string_view what);

private:
    bool logged_ = false;
};

// A checker that answers false, logged, when its target is missing. Subclasses that add an
// Initialize of their own call this one's.
template <typename T>
class TutorialTargetChecker : public TutorialChecker<T> {
public:
    void Initialize() override { missing_.Reset(); }

protected:
    explicit TutorialTargetChecker(std::shared_ptr<const T> data) : TutorialChecker<T>(std::move(data)) {}

    bool Missing(std::string_view what) { return missing_.Answer(*this, what); }

private:
    TutorialMissingTarget missing_;
};

}  // namespace tobrins::tutorial
