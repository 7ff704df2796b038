#pragma once
// The protocol's commands, in groups; each group adds its handlers to the server's table.
#include <map>
#include <string>

#include "app/squadgun/automation/automation_server.h"

namespace squadgun {

struct CommandSet {
  std::map<std::string, AutomationServer::Handler>& handlers;
  GameRuntime& runtime;
  bool& finished;
  void add(const std::string& name, AutomationServer::Handler handler) { handlers[name] = std::move(handler); }
};

void addSessionCommands(CommandSet& set);  // step, state, events, clock, load_scene, draw, screenshot, quit
void addObjectCommands(CommandSet& set);   // get, set, invoke, find, texts
void addStoreCommands(CommandSet& set);    // prefs, set_pref, delete_pref
void addInputCommands(CommandSet& set);    // pointer, click, key

}  // namespace squadgun
