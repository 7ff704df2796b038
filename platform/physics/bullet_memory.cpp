#include "platform/physics/bullet_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>

namespace engine::bullet_memory {

namespace {

constexpr std::size_t kHeader = 16;  // in front of every block: its size class and, if unpooled, its base
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 32;  // pooled sizes: 16, 32, ... 512 bytes
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::uint32_t kUnpooled = UINT32_MAX;

struct alignas(kHeader) Header {
  void* base;  // the C library's block, for unpooled blocks
  std::uint32_t sizeClass;
};
static_assert(sizeof(Header) == kHeader);

struct FreeBlock {
  FreeBlock* next;
};

class Pool {
 public:
  void* allocate(std::size_t size, std::size_t alignment) {
    if (alignment > kHeader || size > kClasses * kGrain) return allocateUnpooled(size, alignment);
    const std::uint32_t sizeClass = std::uint32_t(size == 0 ? 0 : (size - 1) / kGrain);
    std::lock_guard lock(mutex_);
    char* block = reinterpret_cast<char*>(free_[sizeClass]);
    if (block) free_[sizeClass] = free_[sizeClass]->next;
    else block = carve(kHeader + (sizeClass + 1) * kGrain);
    if (!block) return nullptr;
    *reinterpret_cast<Header*>(block) = Header{nullptr, sizeClass};
    return block + kHeader;
  }

  void release(void* user) {
    if (!user) return;
    char* block = static_cast<char*>(user) - kHeader;
    const Header header = *reinterpret_cast<const Header*>(block);
    if (header.sizeClass == kUnpooled) {
      std::free(header.base);
      return;
    }
    std::lock_guard lock(mutex_);
    auto* freed = reinterpret_cast<FreeBlock*>(block);
    freed->next = free_[header.sizeClass];
    free_[header.sizeClass] = freed;
  }

 private:
  static void* allocateUnpooled(std::size_t size, std::size_t alignment) {
    alignment = std::max(alignment, kHeader);
    void* base = std::malloc(size + alignment + kHeader);
    if (!base) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(base) + kHeader;
    char* user = reinterpret_cast<char*>((start + alignment - 1) / alignment * alignment);
    *reinterpret_cast<Header*>(user - kHeader) = Header{base, kUnpooled};
    return user;
  }

  // A fresh block from the current chunk, 16-byte aligned; a new chunk when it runs out.
  char* carve(std::size_t bytes) {
    if (chunkLeft_ < bytes) {
      char* chunk = static_cast<char*>(std::aligned_alloc(kHeader, kChunkBytes));
      if (!chunk) return nullptr;
      chunks_.push_back(chunk);
      chunkNext_ = chunk;
      chunkLeft_ = kChunkBytes;
    }
    char* block = chunkNext_;
    chunkNext_ += bytes;
    chunkLeft_ -= bytes;
    return block;
  }

  std::mutex mutex_;
  FreeBlock* free_[kClasses] = {};
  std::vector<char*> chunks_;  // kept for the process's life: freed blocks point into them
  char* chunkNext_ = nullptr;
  std::size_t chunkLeft_ = 0;
};

// Never destroyed: the library may free blocks from static destructors after main returns.
Pool& pool() {
  static Pool* instance = new Pool;
  return *instance;
}

void* libraryAllocate(std::size_t size, int alignment) { return pool().allocate(size, std::size_t(std::max(alignment, 1))); }
void libraryRelease(void* block) { pool().release(block); }

}  // namespace

void install() {
  static std::once_flag installed;
  std::call_once(installed, [] { btAlignedAllocSetCustomAligned(&libraryAllocate, &libraryRelease); });
}

void* allocate(std::size_t size, int alignment) { return libraryAllocate(size, alignment); }
void release(void* block) { libraryRelease(block); }

}  // namespace engine::bullet_memory
