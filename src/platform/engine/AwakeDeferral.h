#pragma once

namespace tobrins::platform::engine {

class SceneManager;

// Holds back Awake while a tree of objects is being built, so that every behaviour of the tree
// wakes up with the whole tree in place (a view's Awake may look up its children). While any
// deferral of a manager lives, behaviours that would get Awake are remembered; when the last one
// ends, each remembered object that is still active in the hierarchy and not destroyed wakes its
// subtree, parents before children (depth first in child order), behaviours of one object in the
// order they were added. Instantiate and the view templates use one; a
// scene setup that builds views by hand may too. Deferrals nest.
class AwakeDeferral {
public:
    explicit AwakeDeferral(SceneManager& manager);
    ~AwakeDeferral();
    AwakeDeferral(const AwakeDeferral&) = delete;
    AwakeDeferral& operator=(const AwakeDeferral&) = delete;

private:
    SceneManager& manager_;
};

}  // namespace tobrins::platform::engine
