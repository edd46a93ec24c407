/*
 * Checks that copying an object tree gives a complete, independent tree. The fixture builds an
 * original with an inactive part, with behaviours that point at each other inside the tree, and
 * with a pointer to an object outside it. Each test copies this original and checks where the
 * pointers of the copy lead, or reads the journal to see when Awake ran and how much of the tree
 * was there. The fixture empties the journal at the end of its setup, so later lines come from
 * copies.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TransformTestSupport.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::Near;

// Settings to copy, a pointer into its own tree and one to a shared object; Awake records what
// it can see, so the test tells whether the tree was complete by then.
class Counter : public Behaviour {
public:
    // The journal is held by pointer, and a copied Counter takes that pointer along, so originals
    // and copies write to the same journal.
    Counter(Journal& journal, int step) : step(step), journal_(&journal) {}

    // Copies every field as it is, so the new Counter still points into the original tree until
    // OnCloned has run.
    std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<Counter>(*this); }
    // Map swaps a pointer into the copied tree for its counterpart and hands back others
    // unchanged: label ends up in the copy, shared stays the same object, and null stays null.
    void OnCloned(const CloneMap& map) override {
        label = map.Map(label);
        shared = map.Map(shared);
        partner = map.Map(partner);
    }

    int step;
    GameObject* label = nullptr;
    GameObject* shared = nullptr;
    Counter* partner = nullptr;

protected:
    // Looks the label up from its own owner. "foreign" would mean that the pointer still leads to
    // another tree or that the children were not in place yet.
    void Awake() override {
        const char* seen = label == nullptr                            ? "none"
                           : label == Owner().FindChild("Panel/Label") ? "own"
                                                                       : "foreign";
        journal_->push_back(Owner().Name() + ":Awake children=" + std::to_string(Owner().Children().size()) +
                            " label=" + seen);
    }

private:
    Journal* journal_;
};

// Does not opt in to copies.
class Fixed : public Behaviour {};

class InstantiateTest : public EngineTest {
protected:
    InstantiateTest() {
        scenes->RegisterScene("Main", [](Scene&) {});
        scenes->LoadScene("Main");
        RunFrames(1);
        scene = scenes->ActiveScene();
        // A template kept inactive out of the way, as a pooled original would be.
        shared = &scene->CreateGameObject("Shared");
        original = &scene->CreateGameObject("Card");
        original->GetTransform().localPosition = {1, 2, 0};
        original->GetTransform().localScale = {2, 2, 1};
        original->SetRenderLayer("UI3D");
        GameObject& panel = original->CreateChild("Panel");
        GameObject& label = panel.CreateChild("Label");
        GameObject& off = original->CreateChild("Off");
        // Deactivated before it gets its Counter, so that Counter does not wake until the object
        // is switched on.
        off.SetActive(false);
        rootCounter = &original->AddComponent<Counter>(journal, 7);
        rootCounter->label = &label;
        rootCounter->shared = shared;
        Counter& labelCounter = label.AddComponent<Counter>(journal, 3);
        // The two partners point at each other across two objects, so whichever is remapped first
        // needs the other's copy to exist already.
        labelCounter.partner = rootCounter;
        rootCounter->partner = &labelCounter;
        off.AddComponent<Counter>(journal, 1);
        // Drops what the originals wrote when they woke, before or after their pointers were set.
        TakeJournal();
    }

    Scene* scene = nullptr;
    GameObject* shared = nullptr;
    GameObject* original = nullptr;
    Counter* rootCounter = nullptr;
};

TEST_F(InstantiateTest, CopiesTheTreeWithItsSettingsAndPointsCopiesIntoTheirOwnTree) {
    GameObject& parent = scene->CreateGameObject("Parent");
    parent.GetTransform().localPosition = {10, 0, 0};

    GameObject* copy = Instantiate(*original, parent);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_EQ(copy->Name(), "Card");
    EXPECT_EQ(copy->RenderLayer(), "UI3D");
    // The local position is kept under the new parent: 10 + 1 gives x = 11, and y stays 2.
    EXPECT_TRUE(Near(copy->GetTransform().Position(), {11, 2, 0}));
    EXPECT_EQ(copy->GetTransform().localScale, (Vector3{2, 2, 1}));
    GameObject* label = copy->FindChild("Panel/Label");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(copy->FindChild("Off"), nullptr);
    EXPECT_FALSE(copy->FindChild("Off")->ActiveSelf());

    auto* counter = copy->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter, rootCounter);
    EXPECT_EQ(counter->step, 7);
    EXPECT_EQ(counter->label, label);
    // Shared lies outside the copied tree, so both Counters use the same object.
    EXPECT_EQ(counter->shared, shared);
    EXPECT_EQ(counter->partner, label->GetComponent<Counter>());
    EXPECT_EQ(label->GetComponent<Counter>()->partner, counter);
    // Copying must leave the original's own pointers and children as they were.
    EXPECT_EQ(rootCounter->label, original->FindChild("Panel/Label"));
    EXPECT_EQ(original->Children().size(), 2u);

    // Awake has run by the time Instantiate returns, but Start waits for the next frame.
    RunFrames(1);
    EXPECT_TRUE(counter->IsStarted());
}

TEST_F(InstantiateTest, AwakeRunsOnceTheWholeCopyIsBuiltAndSkipsInactiveParts) {
    GameObject* copy = Instantiate(*original, *scene);
    ASSERT_NE(copy, nullptr);
    // The parent wakes before its child and already sees both children, so nothing wakes until the
    // tree is built and remapped. Off is inactive and writes nothing.
    EXPECT_EQ(TakeJournal(),
              (Journal{"Card:Awake children=2 label=own", "Label:Awake children=0 label=none"}));
    EXPECT_TRUE(Near(copy->GetTransform().Position(), {1, 2, 0}));

    // Switching the object on wakes its Counter inside the call; no frame runs in between.
    copy->FindChild("Off")->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"Off:Awake children=0 label=none"}));
}

TEST_F(InstantiateTest, ACopyOfAnInactiveOriginalStaysAsleep) {
    original->SetActive(false);
    GameObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    // Without a target, the copy goes into the scene of the original.
    EXPECT_EQ(&copy->GetScene(), scene);
    EXPECT_TRUE(TakeJournal().empty());
    copy->SetActive(true);
    // Card and Label wake. Off is inactive in its own right and sleeps on, which leaves two lines
    // rather than three.
    EXPECT_EQ(TakeJournal().size(), 2u);
}

// The parent is moved and turned, so keeping the local values would put the copy elsewhere. With
// the flag set, the local values are worked out again from the world placement.
TEST_F(InstantiateTest, WorldPositionStaysKeepsTheOriginalsWorldPlacement) {
    GameObject& parent = scene->CreateGameObject("Parent");
    parent.GetTransform().localPosition = {10, 0, 0};
    parent.GetTransform().localRotation = {0, 0, 90};
    GameObject* copy = Instantiate(*original, parent, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Near(copy->GetTransform().Position(), original->GetTransform().Position()));
    EXPECT_TRUE(Near(copy->GetTransform().LossyScale(), {2, 2, 1}));
}

// Passing a behaviour copies the whole object it sits on, then returns the behaviour in the copy
// that matches the one passed.
TEST_F(InstantiateTest, BehaviourFormGivesTheCopysCounterpart) {
    GameObject& parent = scene->CreateGameObject("Parent");
    Counter* counter = Instantiate(*rootCounter, parent);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(&counter->Owner(), parent.Children().front());
    EXPECT_EQ(counter->step, 7);
}

// One behaviour without a copy of its own does not stop the rest: it is logged by name and
// skipped. Counter and Renderer remain, hence a count of 2.
TEST_F(InstantiateTest, BehavioursThatCannotBeCopiedAreLeftOutWithAnError) {
    original->AddComponent<Fixed>();
    original->AddComponent<Renderer>().SetSortingOrder(5);
    log::ScopedLogCapture capture;
    GameObject* copy = Instantiate(*original, *scene);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(capture.Contains("Fixed", log::LogLevel::Error));
    EXPECT_EQ(copy->GetComponent<Fixed>(), nullptr);
    ASSERT_NE(copy->GetComponent<Renderer>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Renderer>()->SortingOrder(), 5);
    EXPECT_EQ(copy->ComponentCount(), 2u);
}

TEST_F(InstantiateTest, NothingIsCopiedFromOrIntoADestroyedObject) {
    GameObject& parent = scene->CreateGameObject("Parent");
    // No frame runs after this, so the parent still exists but is marked, and that is enough for
    // it to be refused.
    Destroy(parent);
    log::ScopedLogCapture capture;
    EXPECT_EQ(Instantiate(*original, parent), nullptr);
    EXPECT_TRUE(capture.Contains("destroyed object 'Parent'", log::LogLevel::Error));

    GameObject* dying = original->FindChild("Panel");
    Destroy(*dying);
    GameObject* copy = Instantiate(*original, *scene);
    ASSERT_NE(copy, nullptr);
    // A child being destroyed is left out while the rest of the tree is copied; as the original
    // itself, it gives null.
    EXPECT_EQ(copy->FindChild("Panel"), nullptr);
    EXPECT_EQ(Instantiate(*dying, *scene), nullptr);
}

}  // namespace
}  // namespace tobrins::platform::engine
