#pragma once
// Counts calls of the global operator new made on this thread while an instance lives.
namespace animtest {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  long count() const { return count_; }

 private:
  long count_ = 0;
  long* previous_;
};

}  // namespace animtest
