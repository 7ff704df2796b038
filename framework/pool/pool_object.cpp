/*
 * Reflects whether a pooled copy is parked, as its state.
 */
#include "framework/pool/pool_object.h"

#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

void PoolObject::Reflect(engine::TypeBuilder<PoolObject>& t) { t.state("isInPool", &PoolObject::isInPool_); }

}  // namespace Quorvane
