#include "mainwindow/CommandTable.h"

namespace hyd {

void CommandTable::Register(std::string name, Command command) {
  commands_[std::move(name)] = std::move(command);
}

bool CommandTable::Has(std::string_view name) const { return commands_.find(name) != commands_.end(); }

bool CommandTable::Run(std::string_view name) const {
  const auto it = commands_.find(name);
  if (it == commands_.end() || !it->second) return false;
  // A copy, so that a command that registers commands cannot pull its own function away.
  const Command command = it->second;
  command();
  return true;
}

std::vector<std::string> CommandTable::Names() const {
  std::vector<std::string> names;
  names.reserve(commands_.size());
  for (const auto& [name, command] : commands_) names.push_back(name);
  return names;
}

}  // namespace hyd
