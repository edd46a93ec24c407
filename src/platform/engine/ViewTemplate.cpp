/*
 * Builds instances of view templates. Both Instantiate forms lead to Make, which creates the root,
 * runs the template's build function, then the one finishing step shared by the whole process, and
 * gives nullptr when either of the two throws.
 */
#include "platform/engine/ViewTemplate.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/AwakeDeferral.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplateFinishing.h"

namespace tobrins::platform::engine {
namespace {

// A function-local static is made on first use, so the step can be set even during the static
// initialisation of another translation unit.
ViewTemplate::Build& FinishingStep() {
    static ViewTemplate::Build step;
    return step;
}

}  // namespace

void SetViewTemplateFinishingStep(ViewTemplate::Build step) {
    FinishingStep() = std::move(step);
}

ViewTemplate::ViewTemplate(std::string key, Build build) : key_(std::move(key)) {
    // An empty function leaves build_ null, which is what IsEmpty tests.
    if (build) {
        build_ = std::make_shared<const Build>(std::move(build));
    }
}

GameObject* ViewTemplate::Instantiate(GameObject& parent) const {
    return Make(parent.GetScene(), &parent);
}

GameObject* ViewTemplate::Instantiate(Scene& scene) const {
    return Make(scene, nullptr);
}

GameObject* ViewTemplate::Make(Scene& scene, GameObject* parent) const {
    if (IsEmpty()) {
        log::Logger::Error("Engine> Instantiating an empty view template{}",
                           key_.empty() ? std::string() : fmt::format(" '{}'", key_));
        return nullptr;
    }
    if (parent != nullptr && parent->IsDestroyed()) {
        log::Logger::Error(
            "Engine> View template '{}' cannot be instantiated under the destroyed object '{}'", key_,
            parent->Name());
        return nullptr;
    }
    // Declared before the root is made and released on return, so it spans the build, the
    // finishing step and the Destroy of a failed tree.
    const AwakeDeferral deferral(scene.Manager());
    GameObject& root = parent != nullptr ? parent->CreateChild(key_) : scene.CreateGameObject(key_);
    try {
        (*build_)(root);
        if (const Build& finish = FinishingStep()) {
            finish(root);
        }
    } catch (...) {
        log::Logger::Exception(std::current_exception(),
                               fmt::format("Engine> Building view template '{}'", key_));
        Destroy(root);
        return nullptr;
    }
    return &root;
}

}  // namespace tobrins::platform::engine
