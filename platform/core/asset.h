#pragma once
// Asset<T>: a shared, loaded data asset (a gun catalogue, a quest list...) with the path it came from.
#include <memory>
#include <string>

namespace engine {

template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::shared_ptr<T> data, std::string path) : data_(std::move(data)), path_(std::move(path)) {}
  T* get() const { return data_.get(); }
  T* operator->() const { return data_.get(); }
  T& operator*() const { return *data_; }
  explicit operator bool() const { return data_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  std::shared_ptr<T> data_;
  std::string path_;
};

}  // namespace engine
