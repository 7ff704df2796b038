#include "platform/physics/unchanged_bounds.h"

namespace engine {

// The broadphase's own update skips nothing for an unchanged box only while it does not compare
// boxes before updating.
static_assert(DBVT_BP_PREVENTFALSEUPDATE == 0);

namespace {

// The stage lists are the broadphase's doubly linked lists: links[0] towards the head.
void unlink(btDbvtProxy* proxy, btDbvtProxy*& head) {
  if (proxy->links[0]) proxy->links[0]->links[1] = proxy->links[1];
  else head = proxy->links[1];
  if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
}

void pushFront(btDbvtProxy* proxy, btDbvtProxy*& head) {
  proxy->links[0] = nullptr;
  proxy->links[1] = head;
  if (head) head->links[0] = proxy;
  head = proxy;
}

}  // namespace

bool refileUnchangedBounds(btDbvtBroadphase& broadphase, btBroadphaseProxy* handle) {
  auto* proxy = static_cast<btDbvtProxy*>(handle);
  if (proxy->stage == btDbvtBroadphase::STAGECOUNT) return false;
  ++broadphase.m_updates_call;
  unlink(proxy, broadphase.m_stageRoots[proxy->stage]);
  proxy->stage = broadphase.m_stageCurrent;
  pushFront(proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
  return true;
}

}  // namespace engine
