/*
 * Turns a sequence's records into runtime nodes by matching each record's class to a table row
 * that holds a build function. Control runs from CreateSequence through CreateTutorialObject to
 * Instantiate, which passes the stored context and the record to that function. A failure on one
 * record escapes as an exception, so no partial sequence is returned.
 */
#include "tutorial/factory/TutorialNodeFactory.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "tutorial/graph/TutorialObject.h"
#include "tutorial/graph/TutorialObjectData.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/runtime/TutorialSequence.h"

namespace tobrins::tutorial {
namespace {

// The class's full name ("tobrins::tutorial::TutorialStepData").
std::string FullNameOf(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The text is copied before the malloc'd buffer is freed; if demangling fails, the raw type
    // name is used.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

// The table is held by reference and must outlive the factory.
TutorialNodeFactory::TutorialNodeFactory(const std::vector<TutorialNodeTable::Row>& table,
                                         std::string className, TutorialNodeTable::Context context)
    : table_(table), className_(std::move(className)), context_(context) {}

std::unique_ptr<TutorialSequence> TutorialNodeFactory::CreateSequence(const TutorialSequenceData& asset) {
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    nodes.reserve(asset.ObjectData.size());
    for (const std::shared_ptr<const TutorialObjectData>& record : asset.ObjectData) {
        // The node at index i comes from record i; a null record throws instead of leaving a gap.
        nodes.push_back(CreateTutorialObject(record));
    }
    return TutorialSequence::Assemble(asset, std::move(nodes));
}

std::unique_ptr<TutorialObject> TutorialNodeFactory::CreateTutorialObject(
    const std::shared_ptr<const TutorialObjectData>& record) {
    if (record == nullptr) {
        throw std::runtime_error("Can't instantiate a missing record. Context: " + className_);
    }
    const TutorialObjectData& data = *record;
    // typeid on the reference yields the record's runtime class, which is the registry key.
    return Instantiate(std::type_index(typeid(data)), record);
}

std::unique_ptr<TutorialObject> TutorialNodeFactory::Instantiate(
    std::type_index type, const std::shared_ptr<const TutorialObjectData>& record) {
    if (registry_.empty()) {
        InitializeRegistry();
    }
    const auto found = registry_.find(type);
    if (found == registry_.end()) {
        std::string message = "Can't instantiate " + FullNameOf(type) +
                              ". Check Constructor attributes. Context: " + className_ + "\nAvailableTypes:";
        for (const TutorialNodeTable::Row& row : table_) {
            message.append("\n").append(row.name);
        }
        throw std::runtime_error(message);
    }
    return found->second->build(context_, record);
}

void TutorialNodeFactory::InitializeRegistry() {
    for (const TutorialNodeTable::Row& row : table_) {
        // Stores addresses of the table's own rows, so the vector must not reallocate afterwards.
        // If two rows share a type, the later one wins.
        registry_.insert_or_assign(row.type, &row);
    }
}

}  // namespace tobrins::tutorial
