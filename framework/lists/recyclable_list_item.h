#pragma once
// RecyclableListItem<T>: a list item that shows one T and is reused from a pool. Initialize runs
// when a copy is first made for the list, Setup each time it is handed a T to show, Removed when
// the list gives it back.
#include "framework/lists/clickable_list_item.h"

namespace Quorvane {

template <class T>
class RecyclableListItem : public ClickableListItem {
 public:
  virtual void Initialize(const T& data) = 0;
  virtual void Setup(const T& data) = 0;
  virtual void Removed() = 0;
};

}  // namespace Quorvane
