#pragma once

namespace tobrins::balance {

// One tobrin as its damage reads it. Field tobrins answer it.
class IWorkerFacts {
public:
    virtual ~IWorkerFacts() = default;

    // The tobrin stands by the wizard.
    virtual bool IsBoostedByWizard() const = 0;

protected:
    IWorkerFacts() = default;
    IWorkerFacts(const IWorkerFacts&) = default;
    IWorkerFacts& operator=(const IWorkerFacts&) = default;
};

}  // namespace tobrins::balance
