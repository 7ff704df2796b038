/*
 * Builds the default spdlog logger, which sends each accepted message to standard error and to a
 * second sink that records warnings and worse in the active world's event log, stamped with that
 * world's frame count.
 */
#include "platform/core/log.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/core/world.h"

namespace engine {

namespace {

// Forwards warnings and errors to the active world's event log.
class EventSink : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.level < spdlog::level::warn) return;
    World* world = World::active();
    // Messages logged while no world is active reach the console only.
    if (!world) return;
    world->events().record(msg.level >= spdlog::level::err ? "error" : "warning",
                           std::string(msg.payload.data(), msg.payload.size()), world->time().frameCount());
  }
  void flush_() override {}
};

}  // namespace

void installLogging(bool verbose) {
  auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  console->set_pattern("%^%l%$: %v");
  auto events = std::make_shared<EventSink>();
  auto logger = std::make_shared<spdlog::logger>("squadgun", spdlog::sinks_init_list{console, events});
  // Debug lines are dropped here, before either sink sees them, unless verbose is set.
  logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
  spdlog::set_default_logger(logger);
}

}  // namespace engine
