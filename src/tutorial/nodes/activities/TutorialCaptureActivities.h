#pragma once

#include <memory>

#include "common/Int2.h"
#include "common/ShaftType.h"
#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/activities/Tutorial5SelectShaftActivityData.h"
#include "tutorial/nodes/activities/Tutorial5v2PositionActivityData.h"
#include "tutorial/nodes/activities/Tutorial5v2WorkerActivityData.h"
#include "tutorial/nodes/finders/Tutorial5ShaftFinderData.h"

namespace tobrins::field {
class Field;
class ShaftLevelUpInfoProvider;
class ShaftLevelUpService;
}  // namespace tobrins::field

namespace tobrins::tutorial {

// The shaft type a bonus-level lesson chose; First until it is chosen. Not saved.
class Tutorial5ShaftFinder final : public TutorialObjectWithData<Tutorial5ShaftFinderData>,
                                   public ShaftTypeFinder {
public:
    explicit Tutorial5ShaftFinder(std::shared_ptr<const Tutorial5ShaftFinderData> data)
        : TutorialObjectWithData(std::move(data)) {}
    common::ShaftType Get() override { return shaftType_; }
    common::ShaftType ShaftType() const { return shaftType_; }
    void SetShaftType(common::ShaftType type) { shaftType_ = type; }

private:
    common::ShaftType shaftType_ = common::ShaftType::First;
};

// When its step ends, chooses the shaft to teach bonus levels on: the first activated shaft (in
// the field's order) other than the smithy whose bonus level the coins reach, else the smithy when
// it qualifies, else First.
class Tutorial5SelectShaftActivity final : public TutorialActivity<Tutorial5SelectShaftActivityData> {
public:
    Tutorial5SelectShaftActivity(std::shared_ptr<const Tutorial5SelectShaftActivityData> data,
                                 field::ShaftLevelUpService& levelUps, const field::Field& field);
    void Link(const TutorialNodesContainer& nodes) override;
    void Dispose() override;

private:
    common::ShaftType Choose() const;

    field::ShaftLevelUpInfoProvider& levelUpInfo_;
    const field::Field& field_;
    Tutorial5ShaftFinder* finder_ = nullptr;
};

// Copies its cell finder's answer each time its step starts and answers with the copy, (0, 0)
// before the first.
class Tutorial5v2PositionActivity final : public TutorialActivity<Tutorial5v2PositionActivityData>,
                                          public GridCellFinder {
public:
    explicit Tutorial5v2PositionActivity(std::shared_ptr<const Tutorial5v2PositionActivityData> data)
        : TutorialActivity(std::move(data)) {}
    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;
    common::Int2 Get() override { return position_; }

private:
    GridCellFinder* input_ = nullptr;
    common::Int2 position_{0, 0};
};

// Copies its tobrin finder's answer each time its step starts. It answers the copied tobrin, and
// as a cell that tobrin's cell at the time of asking, (0, 0) without a tobrin.
class Tutorial5v2WorkerActivity final : public TutorialActivity<Tutorial5v2WorkerActivityData>,
                                        public TutorialFinderOf<std::shared_ptr<field::Worker>>,
                                        public TutorialFinderOf<common::Int2> {
public:
    explicit Tutorial5v2WorkerActivity(std::shared_ptr<const Tutorial5v2WorkerActivityData> data)
        : TutorialActivity(std::move(data)) {}
    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;

protected:
    std::shared_ptr<field::Worker> Find(FinderKind<std::shared_ptr<field::Worker>> kind) override;
    common::Int2 Find(FinderKind<common::Int2> kind) override;

private:
    WorkerResultFinder* input_ = nullptr;
    std::shared_ptr<field::Worker> worker_;
};

}  // namespace tobrins::tutorial
