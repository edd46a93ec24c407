#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "tutorial/factory/TutorialNodeTable.h"
#include "tutorial/runtime/ITutorialSequenceFactory.h"

namespace tobrins::tutorial {

// What both node factories do with their table: a node for every record of a sequence, in record
// order, then the links, then the sequence. The registry is filled from the table on the first
// node asked for and kept for the factory's life.
class TutorialNodeFactory : public ITutorialSequenceFactory {
public:
    std::unique_ptr<TutorialSequence> CreateSequence(const TutorialSequenceData& asset) override;
    std::unique_ptr<TutorialObject> CreateTutorialObject(
        const std::shared_ptr<const TutorialObjectData>& record);
    // The record's exact class is looked up (its bases are not). A class without a row throws
    // std::runtime_error "Can't instantiate {type}. Check Constructor attributes. Context: {factory}",
    // then "AvailableTypes:" and the table's record classes, one per line.
    std::unique_ptr<TutorialObject> Instantiate(std::type_index type,
                                                const std::shared_ptr<const TutorialObjectData>& record);

    // How many record classes the registry holds: none before the first node.
    std::size_t RegistrySize() const { return registry_.size(); }

    TutorialCheckPoint::Activations& CheckPointActivation() const { return context_.checkPointActivation; }
    const TutorialSequenceList& Sequences() const { return context_.sequences; }
    platform::reactive::Subject<struct TutorialEvent>& TutorialEvent() const {
        return context_.tutorialEvent;
    }

protected:
    TutorialNodeFactory(const std::vector<TutorialNodeTable::Row>& table, std::string className,
                        TutorialNodeTable::Context context);

    const TutorialNodeTable::Context& Context() const { return context_; }

private:
    void InitializeRegistry();

    const std::vector<TutorialNodeTable::Row>& table_;
    std::string className_;
    TutorialNodeTable::Context context_;
    std::unordered_map<std::type_index, const TutorialNodeTable::Row*> registry_;
};

}  // namespace tobrins::tutorial
