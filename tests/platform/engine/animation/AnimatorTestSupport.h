/*
 * Supplies the animator tests with a manager of their own and a journal of text lines. Behaviours
 * on states and handlers added by Record can append to the same journal, so a test checks their
 * calls in one common order.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/animation/StateMachineBehaviour.h"

namespace tobrins::platform::engine::animation::testing {

using Journal = std::vector<std::string>;

// Writes "enter A", "update A", "exit A" lines for the state it sits on.
class JournalBehaviour : public StateMachineBehaviour {
public:
    explicit JournalBehaviour(Journal* journal) : journal_(journal) {}

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        journal_->push_back("enter " + state.name);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override {
        if (recordUpdates) {
            journal_->push_back("update " + state.name);
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        journal_->push_back("exit " + state.name);
    }

    // Off by default, so that journals of tests with several steps hold just enters and exits.
    bool recordUpdates = false;

private:
    // Not owned, so the journal must outlive the animators that call the behaviour.
    Journal* journal_;
};

// A manager of the test's own, made current, so animators join it.
class AnimatorFixture : public ::testing::Test {
protected:
    AnimatorFixture() { AnimatorManager::SetCurrent(&manager_); }
    // Runs before manager_ is destroyed, so the current manager is not left pointing at a dead
    // object.
    ~AnimatorFixture() override { AnimatorManager::SetCurrent(nullptr); }

    // Writes every firing of the event to the journal as "name@time-in-state".
    void Record(Animator& animator, const std::string& event, int layer = 0) {
        handles_.push_back(animator.AddEventHandler(event, [this, &animator, layer](const AnimationEvent& e) {
            // Read when the event fires, so an entry such as "Tick@Idle" names the state the layer
            // is in at that moment.
            const auto info = animator.GetCurrentAnimatorStateInfo(layer);
            journal_.push_back(e.functionName + "@" + info.name);
        }));
    }

    static AnimatorState StateOf(std::string name, std::string clip = {}) {
        AnimatorState state;
        state.name = std::move(name);
        state.clip = std::move(clip);
        return state;
    }

    AnimatorManager manager_;
    Journal journal_;
    std::vector<reactive::Disposable> handles_;
};

}  // namespace tobrins::platform::engine::animation::testing
