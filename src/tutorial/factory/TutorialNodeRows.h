#pragma once

// The node table's building blocks, shared by the units that add its rows. Private to factory/:
// the rows are split over several units so that each compiles in a reasonable amount of memory.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/reflect/Registry.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/factory/TutorialNodeTable.h"
#include "tutorial/graph/TutorialRecordTypes.h"

namespace tobrins::tutorial::rows {

using Context = TutorialNodeTable::Context;
using Record = std::shared_ptr<const TutorialObjectData>;

// The game scene's table, the adventure's and the record classes of both, filled in the one order.
struct Tables {
    std::vector<TutorialNodeTable::Row> main;
    std::vector<TutorialNodeTable::Row> adventure;
    TutorialRecordTypes types;

    // A row of both tables, at the same place of each.
    template <typename Data>
    void Both(TutorialNodeTable::Builder build) {
        main.push_back(RowOf<Data>(build));
        adventure.push_back(RowOf<Data>(build));
        types.Add<Data>();
    }

    // A row of one table only; these come after every shared row.
    template <typename Data>
    void MainOnly(TutorialNodeTable::Builder build) {
        main.push_back(RowOf<Data>(build));
        types.Add<Data>();
    }
    template <typename Data>
    void AdventureOnly(TutorialNodeTable::Builder build) {
        adventure.push_back(RowOf<Data>(build));
        types.Add<Data>();
    }

    template <typename Data>
    static TutorialNodeTable::Row RowOf(TutorialNodeTable::Builder build) {
        return TutorialNodeTable::Row{std::type_index(typeid(Data)),
                                      platform::reflect::TypeInfoOf<Data>().Name(), build};
    }
};

// The parts of the one order, each added by its own unit: the activities, the checkers from A to L
// and from M to Z, then the finders, the graph's nodes and the rows of one scene alone.
void AddActivityRows(Tables& tables);
void AddCheckerRowsAToL(Tables& tables);
void AddCheckerRowsMToZ(Tables& tables);
void AddFinderAndGraphRows(Tables& tables);

// A node built from its record alone.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildFromRecord(const Context&, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record));
}

// A service the scene's root did not hand over: the node cannot be built, and its sequence is left
// out.
template <typename T>
T& Need(T* service, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string("the tutorial's nodes were given no ") + name);
    }
    return *service;
}

// A function the root must have handed over for the node to be built.
template <typename F>
const F& NeedFunction(const F& function, const char* name) {
    if (!function) {
        throw std::logic_error(std::string("the tutorial's nodes were given no ") + name);
    }
    return function;
}

// A checker or finder that looks at the field alone.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnField(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.Field, "Field"));
}

// A checker or finder that reads the shafts' level-up information.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnLevelUps(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.ShaftLevelUpService, "ShaftLevelUpService"),
                                  Need(context.services.Field, "Field"));
}

// A checker of a shaft's automation.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnAutomation(const Context& context, const Record& record) {
    return std::make_unique<Node>(
        std::static_pointer_cast<const Data>(record), Need(context.services.Field, "Field"),
        Need(context.services.ShaftAutomationInfoCalculator, "ShaftAutomationInfoCalculator"));
}

// A checker of the window stack, the popups and the input blocker.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnWindows(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.Windows, "window stack"));
}

// A checker of one window or popup view class, named by the record.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOfViewKind(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.Windows, "window stack"),
                                  Need(context.services.ViewKinds, "window and popup views"));
}

// The checkers that wait on the tutorial service's other sequences.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnSequences(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record), context.sequences);
}

// A finder that searches the interface's roots.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnUi(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.UIProvider, "UIProvider"));
}

}  // namespace tobrins::tutorial::rows
