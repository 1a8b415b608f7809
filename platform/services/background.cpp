/*
 * Runs work on threads of its own and brings the results back to the stage. A job posts into
 * `results_`; `deliver` takes them out and dispatches those whose owner still lives. `mutex_`
 * guards the results, `stopping_` and the `ended` flags, but `start` adds to `tasks_` without it,
 * so starting and delivering belong on one thread.
 */
#include "platform/services/background.h"

#include <algorithm>
#include <utility>

#include "platform/stage/owner.h"
#include "platform/stage/stage.h"

namespace brindlecove {

bool Background::Job::abandoned() const {
    const std::scoped_lock lock(background_.mutex_);
    return background_.stopping_ || life_.expired();
}

void Background::Job::post(std::function<void()> result) const {
    {
        const std::scoped_lock lock(background_.mutex_);
        background_.results_.push_back({life_, std::move(result)});
    }
    background_.changed_.notify_all();
    // Called without the lock, so `wake_` may itself use this object.
    if (background_.wake_) background_.wake_();
}

Background::Background(Stage& stage, std::function<void()> wake) : stage_(stage), wake_(std::move(wake)) {}

Background::~Background() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    // The threads refer to this object and its tasks. Work that never asks `abandoned()` is waited
    // for to its end.
    for (const Task& task : tasks_) task.thread.wait();
}

void Background::run(Owner& owner, Work work) {
    start(owner, std::move(work), {});
}

void Background::runInOrder(Owner& owner, Work work) {
    lastInOrder_ = start(owner, std::move(work), lastInOrder_);
}

std::shared_future<void> Background::start(Owner& owner, Work work, std::shared_future<void> after) {
    // A list keeps its elements in place, so the thread's reference to `task` survives later
    // additions.
    Task& task = tasks_.emplace_back(Task{.work = std::move(work)});
    auto body = [this, &task, job = Job(*this, owner.watch()), after = std::move(after)]() mutable {
        if (after.valid()) std::exchange(after, {}).wait();
        task.work(job);
        const std::scoped_lock lock(mutex_);
        task.ended = true;
        changed_.notify_all();
    };
    task.thread = std::async(std::launch::async, std::move(body));
    return task.thread;
}

void Background::deliver() {
    std::deque<Result> results;
    std::list<Task> ended;  // outlives the results, which may refer to what the work captured
    {
        const std::scoped_lock lock(mutex_);
        // Taking the results out lets them be dispatched without the lock, so a call may start
        // more work.
        results.swap(results_);
        for (auto next = tasks_.begin(); next != tasks_.end();) {
            // `next` moves on first, because splicing carries the task's iterator into the other
            // list.
            if (const auto task = next++; task->ended) ended.splice(ended.end(), tasks_, task);
        }
    }
    for (const Result& result : results) {
        if (!result.life.expired()) stage_.dispatch(result.call);
    }
}

void Background::drain() {
    // Work started by a delivered result is waited for too, as it adds to `tasks_`.
    while (!tasks_.empty()) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !results_.empty() || std::ranges::any_of(tasks_, &Task::ended); });
        }
        deliver();
    }
}

}  // namespace brindlecove
