/*
 * Runs jobs on threads that start on demand and retire after a rest without a call. Submit queues
 * a job and calls at most one worker; that worker, having taken a job, calls the next while jobs
 * remain. The mutex guards the queue, the resting list and the flags, but is released while a job
 * runs.
 */
#include "platform/server/worker_pool.h"

#include <fmt/core.h>

#include <utility>

#include "platform/base/log.h"

namespace korvel {
namespace {

constexpr std::chrono::seconds kLongestRest{30};

// An exception that left a thread's function would end the process, so a failure is logged and the
// worker carries on.
void Run(std::function<void()> job) {
  try {
    job();
  } catch (const std::exception& error) {
    Log(fmt::format("A job failed: {}", error.what()));
  }
}

}  // namespace

void WorkerPool::Submit(std::function<void()> job) {
  Lock lock(mutex_);
  jobs_.push_back(std::move(job));
  CallWorkerAndUnlock(lock);
}

void WorkerPool::Drain() {
  Lock lock(mutex_);
  draining_ = true;
  for (const auto& worker : resting_) worker->wake.notify_one();
  all_retired_.wait(lock, [this] { return threads_ == 0; });
  // The last worker may still be on its way out after the count reached zero. Joining it also
  // waits for the chain of earlier ones.
  if (last_retired_.joinable()) last_retired_.join();
}

void WorkerPool::CallWorkerAndUnlock(Lock& lock) {
  std::shared_ptr<Worker> worker;
  if (!jobs_.empty() && !worker_on_its_way_) {
    if (!resting_.empty()) {
      worker = std::move(resting_.back());
      resting_.pop_back();
      // Set under the lock, so a worker whose rest runs out just now still sees the call.
      worker->called = worker_on_its_way_ = true;
    } else if (threads_ < most_threads_) {
      StartWorker();
    }
  }
  // Woken under the lock, the worker would only block on it.
  lock.unlock();
  if (worker) worker->wake.notify_one();
}

void WorkerPool::StartWorker() {
  try {
    const auto worker = std::make_shared<Worker>();
    // The new thread first waits for the mutex held here, so worker->thread is assigned before
    // Retire moves it out.
    worker->thread = std::thread(&WorkerPool::Work, this, worker);
    ++threads_;
    worker_on_its_way_ = true;
  } catch (const std::system_error& error) {
    // The job waits for one of the threads that there are.
    Log(fmt::format("Cannot start a thread: {}", error.what()));
  }
}

void WorkerPool::Work(const std::shared_ptr<Worker>& self) {
  Lock lock(mutex_);
  do {
    worker_on_its_way_ = false;
    while (!jobs_.empty()) {
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      CallWorkerAndUnlock(lock);
      Run(std::move(job));
      lock.lock();
    }
  } while (Rest(self, lock));
  Retire(*self, lock);
}

// False when the worker is no longer needed.
bool WorkerPool::Rest(const std::shared_ptr<Worker>& self, Lock& lock) {
  resting_.push_back(self);
  self->wake.wait_for(lock, kLongestRest, [&] { return self->called || draining_; });
  if (std::exchange(self->called, false)) return true;
  // A called worker was already taken off the list by its caller.
  std::erase(resting_, self);
  return false;
}

// A thread cannot join itself, so each joins the one that retired before it.
void WorkerPool::Retire(Worker& self, Lock& lock) {
  std::thread previous = std::exchange(last_retired_, std::move(self.thread));
  if (--threads_ == 0) all_retired_.notify_all();
  lock.unlock();
  if (previous.joinable()) previous.join();
}

}  // namespace korvel
