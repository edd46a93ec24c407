#include "userdata/BalanceVersionDataExtensions.h"

#include "events/EventsService.h"

namespace tobrins::userdata {

BalanceVersioningDataBase::ReadOnly BalanceVersionDataExtensions::GetCurrentBalance(
    const BalanceVersionData::ReadOnly& view) {
    return events::EventsService::IsMainMode() ? view.CurrentMainBalanceVersion
                                               : view.CurrentEventBalanceVersion;
}

}  // namespace tobrins::userdata
