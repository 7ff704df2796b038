/*
 * Each function writes a single spdlog warning with the given type name and returns, so the
 * singleton templates carry on after the report.
 */
#include "framework/singletons/singleton_log.h"

#include <spdlog/spdlog.h>

namespace Quorvane::singleton_log {

void warnNullInstance(std::string_view typeName) {
  spdlog::warn("[SingletonComponent] Returning null instance for component of type {}.", typeName);
}

void warnInstanceAlreadySet(std::string_view typeName) {
  spdlog::warn("[SingletonComponent] Instance already set for type {}", typeName);
}

}  // namespace Quorvane::singleton_log
