/*
 * Checks path lookups, sibling order, component searches, render layers and destroy tokens against
 * one small object tree. The fixture builds the tree in a scene setup, runs one frame, and then
 * calls Destroy on one child without running another. Each test therefore starts with an object
 * that is marked for destruction but still sits among its parent's children. The fixture's raw
 * pointers own nothing: the objects belong to the scene and go away in the frame that carries out
 * their destruction.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Renderer.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Journal;

// Carries a tag so that a test can tell which instance a search returned, and in which order.
class Marker : public Behaviour {
public:
    explicit Marker(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
};

// A search for Marker has to find this type too, while a search for SpecialMarker has to pass over
// plain Markers.
class SpecialMarker : public Marker {
public:
    using Marker::Marker;
};

// Keeps the order of the input, so comparing tags also checks the order of the search, and a
// failure prints names instead of addresses.
std::vector<std::string> Tags(const std::vector<Marker*>& markers) {
    std::vector<std::string> tags;
    for (const Marker* marker : markers) {
        tags.push_back(marker->tag);
    }
    return tags;
}

// Root
//   Panel          (first)
//     Title
//   Panel          (second)
//     Button
//       Label
//   Hidden         (inactive)
//     Deep
//   Dying          (being destroyed)
class GameObjectTreeTest : public EngineTest {
protected:
    GameObjectTreeTest() {
        scenes->RegisterScene("Main", [this](Scene& scene) {
            root = &scene.CreateGameObject("Root");
            firstPanel = &root->CreateChild("Panel");
            title = &firstPanel->CreateChild("Title");
            secondPanel = &root->CreateChild("Panel");
            button = &secondPanel->CreateChild("Button");
            label = &button->CreateChild("Label");
            hidden = &root->CreateChild("Hidden");
            deep = &hidden->CreateChild("Deep");
            hidden->SetActive(false);
            dying = &root->CreateChild("Dying");
        });
        // The setup fills the fixture's pointers, so the scene has to be loaded before any of them
        // is used.
        scenes->LoadScene("Main");
        RunFrames(1);
        // Must stay after the last RunFrames: Destroy only marks the object, and another frame
        // would remove it. The tests need it in this in-between state.
        Destroy(*dying);
    }

    GameObject* root = nullptr;
    GameObject* firstPanel = nullptr;
    GameObject* title = nullptr;
    GameObject* secondPanel = nullptr;
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    GameObject* hidden = nullptr;
    GameObject* deep = nullptr;
    GameObject* dying = nullptr;
};

// The first Panel has no Button, so "Panel/Button/Label" is found only if the search goes back and
// tries the second Panel after the first one fails.
TEST_F(GameObjectTreeTest, FindChildFollowsPathsAndBacktracksOverSameNamedSiblings) {
    const struct {
        std::string path;
        GameObject* expected;
    } cases[] = {
        {"", root},
        {"Panel", firstPanel},
        {"Panel/Title", title},
        {"Panel/Button/Label", label},
        {"Hidden/Deep", deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(root->FindChild(c.path), c.expected);
    }
    // Each step matches direct children only, so "Title" fails although it exists one level
    // deeper. A doubled, leading or trailing slash makes an empty step that matches nothing, and
    // an object being destroyed is no longer found.
    for (const std::string path : {"Missing", "Panel/Missing", "Missing/Title", "Panel/Button/Label/More",
                                   "Title", "Panel//Title", "/Panel", "Panel/", "Dying"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(root->FindChild(path), nullptr);
    }
    const GameObject& constRoot = *root;
    EXPECT_EQ(constRoot.FindChild("Panel/Button"), button);
}

// A scene accepts a path that begins at any depth, as "Panel/Button/Label" does here. A leading
// slash ties the first step to a root object, so "/Panel/Title" fails because Panel is not a root.
TEST_F(GameObjectTreeTest, SceneFindTakesNamesPathsAndRootPaths) {
    Scene& scene = *scenes->GetScene("Main");
    EXPECT_EQ(scene.Find("Label"), label);
    EXPECT_EQ(scene.Find("Panel/Button/Label"), label);
    EXPECT_EQ(scene.Find("Root/Panel/Button"), button);
    EXPECT_EQ(scene.Find("/Root/Panel/Title"), title);
    EXPECT_EQ(scene.Find("/Panel/Title"), nullptr);
    EXPECT_EQ(scene.Find("Deep"), deep);
    // The flag limits the search to active objects; without it, inactive parts of the scene are
    // found as well.
    EXPECT_EQ(scene.Find("Deep", true), nullptr);
    EXPECT_EQ(scene.Find("Dying"), nullptr);
    // Unlike FindChild, a scene has no object of its own to give for an empty name.
    EXPECT_EQ(scene.Find(""), nullptr);
}

TEST_F(GameObjectTreeTest, ManagerFindSearchesActiveObjectsOfEveryScene) {
    GameObject& kept = scenes->PersistentScene().CreateGameObject("Kept");
    kept.CreateChild("Label");
    // Both scenes hold a Label at this point, and the one in the loaded scene wins over the
    // persistent one.
    EXPECT_EQ(scenes->Find("Label"), label);
    EXPECT_EQ(scenes->Find("Kept/Label"), kept.FindChild("Label"));
    EXPECT_EQ(scenes->Find("Hidden"), nullptr);
    // Deep is active itself but sits under an inactive parent, which is enough to hide it here.
    EXPECT_EQ(scenes->Find("Root/Hidden/Deep"), nullptr);
    label->SetActive(false);
    EXPECT_EQ(scenes->Find("Label"), kept.FindChild("Label"));
}

TEST_F(GameObjectTreeTest, SiblingOrderCanBeChanged) {
    hidden->SetAsFirstSibling();
    // An object being destroyed keeps its place among the siblings until it is removed, so it
    // counts in every index below.
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{hidden, firstPanel, secondPanel, dying}));
    EXPECT_EQ(hidden->SiblingIndex(), 0u);
    // The index is where the object ends up: moving from 0 to 2 puts two siblings before it.
    hidden->SetSiblingIndex(2);
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{firstPanel, secondPanel, hidden, dying}));
    firstPanel->SetAsLastSibling();
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{secondPanel, hidden, dying, firstPanel}));
    // An index past the end is cut to the last place, which is 3 among four children.
    secondPanel->SetSiblingIndex(99);
    EXPECT_EQ(secondPanel->SiblingIndex(), 3u);
    // A new child goes to the end: root already has four children, so Title gets index 4.
    title->SetParent(root);
    EXPECT_EQ(title->SiblingIndex(), 4u);
    EXPECT_EQ(root->SiblingIndex(), 0u);
}

// The walk is depth first with a parent ahead of its children, and components on one object come
// in the order they were added.
TEST_F(GameObjectTreeTest, ComponentSearchesWalkTheSubtreeInChildOrder) {
    root->AddComponent<Marker>("root");
    title->AddComponent<SpecialMarker>("title");
    label->AddComponent<Marker>("label");
    label->AddComponent<SpecialMarker>("label special");
    deep->AddComponent<Marker>("deep");
    dying->AddComponent<Marker>("dying");

    EXPECT_EQ(Tags(label->GetComponents<Marker>()), (std::vector<std::string>{"label", "label special"}));
    ASSERT_EQ(label->GetComponents<SpecialMarker>().size(), 1u);
    EXPECT_EQ(label->GetComponents<SpecialMarker>()[0]->tag, "label special");
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->tag, "root");
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>()->tag, "title");
    EXPECT_EQ(Tags(root->GetComponentsInChildren<Marker>()),
              (std::vector<std::string>{"root", "title", "label", "label special"}));
    // The flag adds inactive objects but not those being destroyed, so "dying" is missing from
    // both lists.
    EXPECT_EQ(Tags(root->GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"root", "title", "label", "label special", "deep"}));
    // The object asked is held to the same rule as its children: it is inactive, so the plain
    // search finds nothing.
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true)->tag, "deep");
    EXPECT_EQ(root->GetComponentInChildren<Renderer>(true), nullptr);
}

TEST_F(GameObjectTreeTest, RenderLayerIsSetForAWholeSubtree) {
    secondPanel->SetRenderLayerRecursively("UI3D");
    EXPECT_EQ(label->RenderLayer(), "UI3D");
    EXPECT_EQ(secondPanel->RenderLayer(), "UI3D");
    EXPECT_EQ(firstPanel->RenderLayer(), "Default");
}

TEST_F(GameObjectTreeTest, DestroyTokenIsCanceledAfterOnDestroyAndBeforeTheDestroyStream) {
    Journal order;
    auto& recorder = Record(*button, "button");
    recorder.On(BehaviourCallback::OnDestroy,
                [&](testing::RecordingBehaviour&) { order.push_back("OnDestroy"); });
    // The tokens are fetched while the objects are alive and are read again after the frame that
    // destroys Button and Label, when those objects can no longer be asked.
    const auto buttonToken = button->GetCancellationTokenOnDestroy();
    const auto labelToken = label->AddComponent<Marker>("label").GetCancellationTokenOnDestroy();
    const auto rootToken = root->GetCancellationTokenOnDestroy();
    auto registration = buttonToken.Register([&] { order.push_back("token"); });
    button->OnDestroyAsObservable().Subscribe([&](reactive::Unit) {
        order.push_back("stream");
        order.push_back(button->GetCancellationTokenOnDestroy().IsCancellationRequested() ? "canceled"
                                                                                          : "live");
    });

    Destroy(*button);
    // Destroy alone cancels nothing; the teardown in the next frame does.
    EXPECT_FALSE(buttonToken.IsCancellationRequested());
    RunFrames(1);

    EXPECT_TRUE(buttonToken.IsCancellationRequested());
    // Label is never destroyed by name: it goes with its parent, while Root above stays live.
    EXPECT_TRUE(labelToken.IsCancellationRequested());
    EXPECT_FALSE(rootToken.IsCancellationRequested());
    EXPECT_EQ(order, (Journal{"OnDestroy", "token", "stream", "canceled"}));
}

// The token is first asked for when teardown is already under way. It has to arrive canceled, or
// whoever waits on it would wait for a cancellation that has already passed.
TEST_F(GameObjectTreeTest, ATokenAskedForDuringTeardownComesCanceled) {
    bool canceled = false;
    label->OnDestroyAsObservable().Subscribe(
        [&](reactive::Unit) { canceled = label->GetCancellationTokenOnDestroy().IsCancellationRequested(); });
    Destroy(*label);
    RunFrames(1);
    EXPECT_TRUE(canceled);
}

}  // namespace
}  // namespace tobrins::platform::engine
