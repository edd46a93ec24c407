#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/common/EmitterSettings.h"
#include "ui/common/IEmittersPoolContainer.h"

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::common {

class IconAndTextEmitter;
class IconEmitter;
class TextEmitter;

// The game's emitter pools: icon emitters and icon-and-text emitters, pre-filled under the
// emitter root with their parameter sets' default capacity and keeping at most their maximum;
// an emitter given back to a full pool is destroyed. An emitter goes back to the pool of its own
// class when its kind releases it after a flight.
//
// The emitter root outlives the game scene, so the container destroys every emitter it made,
// idle or in flight, when it goes.
class EmittersPoolContainer final : public IEmittersPoolContainer {
public:
    EmittersPoolContainer(platform::engine::GameObject& emitterRoot, const EmitterSettings& settings,
                          const platform::engine::ViewTemplateRegistry& templates);
    ~EmittersPoolContainer() override;
    EmittersPoolContainer(const EmittersPoolContainer&) = delete;
    EmittersPoolContainer& operator=(const EmittersPoolContainer&) = delete;

    Pool* GetPool(std::type_index emitterClass) override;

    IconEmitter* CreateIconEmitter();
    IconAndTextEmitter* CreateIconAndTextEmitter();
    // From the bonus level-up template; no pool takes text emitters.
    TextEmitter* CreateTextEmitter();

private:
    template <typename T>
    T* Create(const std::string& templateKey);
    void AddPool(std::type_index emitterClass, const EmitterParameters& parameters, std::string name,
                 std::function<Emitter*()> create);
    void HideEmitter(Emitter& emitter);

    platform::engine::GameObject& root_;
    const platform::engine::ViewTemplateRegistry& templates_;
    std::string iconTemplate_;
    std::string iconAndTextTemplate_;
    std::string textTemplate_;
    std::map<std::type_index, std::unique_ptr<Pool>> pools_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> made_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::ui::common
