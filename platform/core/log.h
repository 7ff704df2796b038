#pragma once
// Logging set-up: one line per message on standard error, and warnings and errors also recorded
// as events of the active world (automation protocol "events").
namespace engine {

// Installs the game's logger as spdlog's default. `verbose` shows debug lines too.
void installLogging(bool verbose);

}  // namespace engine
