#pragma once
// The program's commands by name. The menus, tool bars, the task-pane function tree and the
// worksheet's double-click reach the procedures and windows of other parts of the program through
// it: each part registers what it provides when the program object is built, and a menu item whose
// command nobody registered is shown disabled instead of pretending to work.
//
// Names are the procedure names (a procedure such as "Gcxmjs", "Subasxbh") or, for a window that a
// command opens, the window's name ("frmdywj", "frmcolor"); running a window's name opens that
// window the way its command does (modal or modeless).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hyd {

class CommandTable {
 public:
  using Command = std::function<void()>;

  // A second registration under the same name replaces the first.
  void Register(std::string name, Command command);
  bool Has(std::string_view name) const;
  // Runs the command; false, doing nothing, when none is registered under that name.
  bool Run(std::string_view name) const;
  // The registered names in order, for the lists of what is built.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace hyd
