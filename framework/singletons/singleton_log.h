#pragma once
// The singletons' log lines, kept out of the templates so that their headers stay light.
#include <string_view>

namespace Quorvane::singleton_log {

// "[SingletonComponent] Returning null instance for component of type {0}."
void warnNullInstance(std::string_view typeName);
// "[SingletonComponent] Instance already set for type " + name
void warnInstanceAlreadySet(std::string_view typeName);

}  // namespace Quorvane::singleton_log
