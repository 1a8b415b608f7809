// Runs slow work on other threads, and hands its results to the game on the main one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>

namespace brindlecove {

class Owner;
class Stage;

class Background {
public:
    /// What the work may do from its own thread.
    class Job {
    public:
        Job(Background& background, std::weak_ptr<const void> life) : background_(background), life_(std::move(life)) {}

        /// Whether nobody waits for the result any more.
        bool abandoned() const;
        /// Has `result` called on the main thread, inside `Stage::dispatch`, if the job's owner is still alive then.
        /// It may refer to what the work captured.
        void post(std::function<void()> result) const;

    private:
        Background& background_;
        std::weak_ptr<const void> life_;
    };
    using Work = std::function<void(const Job&)>;

    /// `wake` is called from any thread when there is something to `deliver`.
    Background(Stage& stage, std::function<void()> wake);
    /// Waits for the work under way and drops its results.
    ~Background();

    void run(Owner& owner, Work work);
    /// Starts only when the work that was last queued this way has ended.
    void runInOrder(Owner& owner, Work work);

    /// Hands over the results that have come.
    void deliver();
    /// Delivers until all work has ended, that which the results start included.
    void drain();

private:
    struct Result {
        std::weak_ptr<const void> life;
        std::function<void()> call;
    };
    /// The work is kept here so that what it captured is destroyed on the main thread.
    struct Task {
        Work work;
        std::shared_future<void> thread{};
        bool ended = false;
    };

    std::shared_future<void> start(Owner& owner, Work work, std::shared_future<void> after);

    Stage& stage_;
    std::function<void()> wake_;
    std::list<Task> tasks_;
    std::shared_future<void> lastInOrder_;

    std::mutex mutex_;  // guards what follows, and `Task::ended`
    std::condition_variable changed_;
    std::deque<Result> results_;
    bool stopping_ = false;
};

}  // namespace brindlecove
