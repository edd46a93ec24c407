#pragma once

#include "userdata/CardContainer.h"
#include "userdata/ElixirResource.h"
#include "userdata/ElixirResourceCummulative.h"
#include "userdata/JettonResource.h"
#include "userdata/SavedRecord.h"
#include "userdata/SoftResource.h"

namespace tobrins::userdata {

// The resources of one mode. The objects are made once with the record and never replaced
// (reading fills them in place), so a subscription to one lasts as long as its record.
class ResourceContainer : public SavedRecord {
public:
    SoftResource Soft;
    ElixirResource Elixirs;
    ElixirResourceCummulative ElixirsCummulative;
    CardContainer Cards;
    JettonResource Jettons;

protected:
    ResourceContainer() = default;
    ResourceContainer(ResourceContainer&&) = default;
};

}  // namespace tobrins::userdata
