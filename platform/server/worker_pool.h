#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace korvel {

// Threads for jobs that may block. The pool grows to its bound while jobs wait, and shrinks when idle.
class WorkerPool {
 public:
  explicit WorkerPool(size_t most_threads) : most_threads_(most_threads) {}
  ~WorkerPool() { Drain(); }

  void Submit(std::function<void()> job);
  // Returns when every job, those submitted meanwhile too, is done and the threads have ended.
  void Drain();

 private:
  struct Worker {
    std::thread thread;
    std::condition_variable wake;
    bool called = false;
  };
  using Lock = std::unique_lock<std::mutex>;

  void CallWorkerAndUnlock(Lock& lock);
  void StartWorker();
  void Work(const std::shared_ptr<Worker>& self);
  bool Rest(const std::shared_ptr<Worker>& self, Lock& lock);
  void Retire(Worker& self, Lock& lock);

  const size_t most_threads_;
  std::mutex mutex_;
  std::deque<std::function<void()>> jobs_;
  size_t threads_ = 0;
  // The last one went to rest last: its stack is still in the cache, and the first ones get to retire.
  std::vector<std::shared_ptr<Worker>> resting_;
  // Only one worker is called at a time and calls the next, so a burst of short jobs needs few threads.
  bool worker_on_its_way_ = false;
  bool draining_ = false;
  std::thread last_retired_;
  std::condition_variable all_retired_;
};

}  // namespace korvel
