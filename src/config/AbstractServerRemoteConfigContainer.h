#pragma once

#include "config/ConfigContainerBase.h"
#include "config/IConfigGroupProvider.h"
#include "config/IServerRemoteConfigContainer.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::config {

class IServerRemoteConfigService;

// The base of the config containers that choose their configs from a nested provider and may offer
// some of them to the game server. The derived container feeds OnInitializedSubject once each of
// its loads is complete; it registers nothing unless it overrides RegisterRemoteConfigs.
template <typename TProvider>
class AbstractServerRemoteConfigContainer : public ConfigContainerBase<TProvider>,
                                            public IServerRemoteConfigContainer {
public:
    explicit AbstractServerRemoteConfigContainer(const IConfigGroupProvider& configGroupProvider)
        : ConfigContainerBase<TProvider>(configGroupProvider) {}

    platform::reactive::Observable<platform::reactive::Unit> OnInitialized() const override {
        return OnInitializedSubject.AsObservable();
    }

    void RegisterRemoteConfigs(IServerRemoteConfigService& /*service*/) override {}

protected:
    // A container not bound to the content.
    AbstractServerRemoteConfigContainer() = default;

    platform::reactive::Subject<platform::reactive::Unit> OnInitializedSubject;
};

}  // namespace tobrins::config
