#pragma once

namespace tobrins::field {

// An entity that mines (the tobrin).
class IMiningEntity {
public:
    virtual ~IMiningEntity() = default;

    virtual bool IsMining() const = 0;

protected:
    IMiningEntity() = default;
    IMiningEntity(const IMiningEntity&) = default;
    IMiningEntity& operator=(const IMiningEntity&) = default;
};

}  // namespace tobrins::field
