#pragma once
// What every menu item, tool-bar button, drop-down item and function-tree entry of the main
// window runs, by name: the command of program.Commands it runs directly, or the commands the
// main window's own steps need. An entry is available (enabled) only while every command it
// needs is registered.
//
// `needs` lists command names separated by blanks, all of them needed; a name may offer
// alternatives separated by "|" (one of them is enough): "Gcxmjs frmdywj", "frmxmjm|frmgclqd".
#include <span>
#include <string_view>

namespace hyd {

class CommandTable;

struct CommandEntry {
  std::string_view name;     // menu item name, button or drop-down key, or tree node key
  std::string_view runs;     // the command run as it stands; empty when the main window's own steps run
  std::string_view needs;    // what must be registered; for a direct command, that command
  std::string_view failure;  // the message of a failure ("" ends silently)
};

// The menu items of the bar (by item name; the level items of 视图 > 隐藏显示 as "Cdycgjxm1"
// … "Cdycgjxm9").
std::span<const CommandEntry> MenuCommandEntries();
// Toolbar1's buttons and drop-down items, by key.
std::span<const CommandEntry> Toolbar1CommandEntries();
// Toolbar2's buttons and drop-down items, by key.
std::span<const CommandEntry> Toolbar2CommandEntries();
// The function tree's items, by node key.
std::span<const CommandEntry> FunctionTreeEntries();

// The entry named, or nullptr.
const CommandEntry* FindCommandEntry(std::span<const CommandEntry> entries, std::string_view name);
// Whether every command in `needs` (format above) is registered.
bool CommandsAvailable(const CommandTable& commands, std::string_view needs);

}  // namespace hyd
