#include "tutorial/factory/TutorialNodeTable.h"

#include "tutorial/factory/TutorialNodeRows.h"

namespace tobrins::tutorial {
namespace {

// The one order of the rows, which the failure message lists: the step's row, the activities', the
// checkers', the finders' and the graph's, then the rows of the game scene alone and of the
// adventure alone.
rows::Tables MakeTables() {
    rows::Tables tables;
    rows::AddActivityRows(tables);
    rows::AddCheckerRowsAToL(tables);
    rows::AddCheckerRowsMToZ(tables);
    rows::AddFinderAndGraphRows(tables);
    return tables;
}

const rows::Tables& AllTables() {
    static const rows::Tables tables = MakeTables();
    return tables;
}

}  // namespace

const std::vector<TutorialNodeTable::Row>& TutorialNodeTable::Main() {
    return AllTables().main;
}

const std::vector<TutorialNodeTable::Row>& TutorialNodeTable::Adventure() {
    return AllTables().adventure;
}

const TutorialRecordTypes& TutorialNodeTable::RecordTypes() {
    return AllTables().types;
}

}  // namespace tobrins::tutorial
