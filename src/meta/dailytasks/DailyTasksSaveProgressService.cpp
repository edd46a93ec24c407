/*
 * Turns four event streams of the task and hammer services into calls of one save callback. It
 * keeps nothing but the callback and the two service pointers, and the subscriptions belong to the
 * disposable given to Subscribe.
 */
#include "meta/dailytasks/DailyTasksSaveProgressService.h"

#include <utility>

#include "meta/dailytasks/DailyTasksHammersService.h"
#include "meta/dailytasks/DailyTasksService.h"

namespace tobrins::meta::dailytasks {

DailyTasksSaveProgressService::DailyTasksSaveProgressService(std::function<void()> savePoint,
                                                             DailyTasksService& tasks,
                                                             DailyTasksHammersService& hammers)
    : savePoint_(std::move(savePoint)), tasks_(&tasks), hammers_(&hammers) {}

void DailyTasksSaveProgressService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    const auto save = [this] {
        if (savePoint_) {
            savePoint_();
        }
    };
    disposable.Add(tasks_->ContentClaimed().Subscribe(save));
    // Progress events also come for tasks still under way; a step from 3 to 4 of 10 asks for no
    // save, the one that reaches Completed does.
    disposable.Add(tasks_->TaskUpdated().Subscribe([save](const userdata::DailyTaskItemData& task) {
        if (task.TaskState == userdata::DailyTaskState::Completed) {
            save();
        }
    }));
    disposable.Add(tasks_->TaskDataUpdated().Subscribe(save));
    disposable.Add(hammers_->RewardGiven().Subscribe(save));
}

}  // namespace tobrins::meta::dailytasks
