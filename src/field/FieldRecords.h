#pragma once

#include "field/LevelData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RecordPart.h"

namespace tobrins::field {

// The field's record of one game mode: its levels.
class FieldRecords : public userdata::RecordPart {
public:
    explicit FieldRecords(userdata::UserDataContainerBase& container);

    userdata::IUserDataProxy<field::LevelData>& Level() { return level_; }

private:
    userdata::UserDataProxy<field::LevelData>& level_;
};

}  // namespace tobrins::field
