#pragma once

namespace tobrins::platform::reflect {
class TypeInfo;
}

namespace tobrins::balance {

// A described object that formulas read under a name, given by its description and address. The
// objects over the player's records and the loaded configs belong to the aggregation above the
// features; the engine reads them through their descriptions without knowing their classes.
struct FormulaObject {
    const platform::reflect::TypeInfo* type = nullptr;
    const void* object = nullptr;
};

// What formulas read of the records and configs: "user" (the mode's records), "configs" (the
// mode's configs), "globalData" (the records of every mode) and "globalConfigs".
struct FormulaStateVariables {
    FormulaObject user;
    FormulaObject configs;
    FormulaObject globalData;
    FormulaObject globalConfigs;
};

}  // namespace tobrins::balance
