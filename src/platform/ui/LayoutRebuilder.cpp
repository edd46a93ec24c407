/*
 * Queues rectangles whose layout is out of date and rebuilds them together in one action posted to
 * the main loop. A mark climbs to the outermost connected layout group, stores that object once as
 * a root and makes sure an action is posted. The run takes the whole queue, drops dead roots and
 * those lying under another root, and gives the rest to ForceRebuild. One static state is shared
 * by all of this without a lock.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

namespace {

// Roots are weak, so a queued object can still go away before the run. The generation numbers the
// postings, and rebuilding is a counter so that passes can nest.
struct Pending {
    std::vector<std::weak_ptr<engine::GameObject>> roots;
    bool posted = false;
    std::uint64_t generation = 0;
    int rebuilding = 0;
};

Pending& State() {
    static Pending pending;
    return pending;
}

// Lives in the posted action: should the scheduler drop the action unrun (it was destroyed, a
// test swapped it), the next mark posts again instead of waiting for a run that never comes.
struct PostedFlag {
    explicit PostedFlag(std::uint64_t posting) : generation(posting) {}
    PostedFlag(const PostedFlag&) = delete;
    PostedFlag& operator=(const PostedFlag&) = delete;
    ~PostedFlag() {
        // Only the newest posting may lower the flag; an older action destroyed late must not make
        // a waiting one look gone.
        if (State().generation == generation) {
            State().posted = false;
        }
    }
    std::uint64_t generation;
};

struct RebuildScope {
    RebuildScope() { ++State().rebuilding; }
    ~RebuildScope() { --State().rebuilding; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;
};

template <typename Action>
void CalculateBottomUp(engine::GameObject& object, const Action& action) {
    if (!IsLive(object) || RectTransform::Find(object) == nullptr) {
        return;
    }
    // Children come first because a group sums up what they report. The index loop reads the size
    // again at each step, so a child list that changes during the walk leaves no stale iterator.
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        CalculateBottomUp(*object.Children()[i], action);
    }
    for (ILayoutElement* element : LayoutUtility::ElementsOf(object)) {
        action(*element);
    }
}

template <typename Action>
void ControlTopDown(engine::GameObject& object, const Action& action) {
    if (!IsLive(object) || RectTransform::Find(object) == nullptr) {
        return;
    }
    // The object's own controllers run before its children are visited, since they set the sizes
    // the children's controllers then work within.
    for (ILayoutController* controller : LayoutUtility::ControllersOf(object)) {
        action(*controller);
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        ControlTopDown(*object.Children()[i], action);
    }
}

bool HasLayoutGroup(const engine::GameObject& object) {
    const auto* group = object.GetComponent<LayoutGroup>();
    return group != nullptr && group->IsActiveAndEnabled();
}

void Post() {
    Pending& state = State();
    if (state.posted) {
        return;
    }
    state.posted = true;
    // Copies of the action share this one flag, so its destructor runs only when the last copy is
    // gone.
    auto flag = std::make_shared<PostedFlag>(++state.generation);
    task::MainLoopScheduler::Current().Post(
        [flag] {
            // Lowered before the run, so a posting made during it gets a new number, which the old
            // flag's destructor then leaves alone.
            if (State().generation == flag->generation) {
                State().posted = false;
            }
            LayoutRebuilder::RebuildPending();
        },
        task::FramePhase::LateUpdate);
}

}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& rect) {
    RebuildScope scope;
    engine::GameObject& root = rect.Owner();
    // Widths are finished before heights are asked for, so a height may depend on the final width,
    // as with wrapped text.
    CalculateBottomUp(root, [](ILayoutElement& element) { element.CalculateLayoutInputHorizontal(); });
    ControlTopDown(root, [](ILayoutController& controller) { controller.SetLayoutHorizontal(); });
    CalculateBottomUp(root, [](ILayoutElement& element) { element.CalculateLayoutInputVertical(); });
    ControlTopDown(root, [](ILayoutController& controller) { controller.SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    Pending& state = State();
    if (state.rebuilding > 0) {
        return;
    }
    // The outermost group above decides where this rectangle goes, so the pass starts there.
    engine::GameObject* root = &rect.Owner();
    // The climb ends at the first parent without an active group. With groups A and B, plain C
    // inside B and D inside C, marking C starts at A, but marking D starts at D.
    while (root->Parent() != nullptr && RectTransform::Find(*root->Parent()) != nullptr &&
           HasLayoutGroup(*root->Parent())) {
        root = root->Parent();
    }
    // An expired entry locks to null and so never matches the root.
    const auto already = std::find_if(state.roots.begin(), state.roots.end(),
                                      [root](const auto& weak) { return weak.lock().get() == root; });
    if (already == state.roots.end()) {
        state.roots.push_back(root->Weak());
    }
    Post();
}

void LayoutRebuilder::RebuildPending() {
    Pending& state = State();
    // The queue is emptied before any pass runs, so later marks go into a fresh list instead of
    // the one being walked.
    auto roots = std::move(state.roots);
    state.roots.clear();
    // A root inside another root's subtree is covered by the outer pass.
    std::vector<std::shared_ptr<engine::GameObject>> live;
    for (const auto& weak : roots) {
        if (auto object = weak.lock(); object != nullptr && !object->IsDestroyed()) {
            // The shared pointers keep these objects in memory until the loop below is done, even
            // if a pass destroys one.
            live.push_back(std::move(object));
        }
    }
    for (const auto& object : live) {
        bool covered = false;
        // The whole parent chain is searched, not just the direct parent: with an object and its
        // grandchild both queued, only the object is rebuilt.
        for (const engine::GameObject* ancestor = object->Parent(); ancestor != nullptr && !covered;
             ancestor = ancestor->Parent()) {
            covered = std::any_of(live.begin(), live.end(),
                                  [ancestor](const auto& other) { return other.get() == ancestor; });
        }
        if (covered) {
            continue;
        }
        if (auto* rect = RectTransform::Find(*object)) {
            ForceRebuild(*rect);
        }
    }
}

std::size_t LayoutRebuilder::PendingCount() {
    // Counts queued entries, including roots that have died since they were marked.
    return State().roots.size();
}

bool LayoutRebuilder::IsRebuilding() {
    return State().rebuilding > 0;
}

}  // namespace tobrins::platform::ui
