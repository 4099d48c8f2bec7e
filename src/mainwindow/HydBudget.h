#pragma once
// The program object of hydbudget: its host, its Application, the shared records and one slot
// per window. A window is built and loaded the first time it is touched. Nothing is global, so a
// test builds a whole program in a temporary program folder and throws it away:
//
//   test::ScriptedHost host;
//   hyd::HydBudget program(host, folder.Path());
//   program.Run();               // shows the start-up window
//   host.AdvanceTime(500);       // its first tick opens the main window
//   program.frmzhuct->StatusBar1 ...
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "mainwindow/CommandTable.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ModPubVar.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmqdct.h"
#include "mainwindow/frmsuom.h"
#include "mainwindow/frmzhuct.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormSlot.h"
#include "quota/DataFolder.h"
#include "quota/LibraryFileCache.h"

namespace hyd {

// The program's version, as the start-up window and the about box show it.
struct ProgramVersion {
  int Major = 0, Minor = 0, Revision = 0;
};
ProgramVersion BuiltVersion();

// "版本：V" + major + "." + minor + "." + revision.
std::string VersionText(const ui::Application& app);

class HydBudget {
  ui::Host& host_;

 public:
  // programFolder: App.Path, the folder holding sjwjb, 示例文件夹, 项目文件夹 and hydbudget.ini.
  HydBudget(ui::Host& host, std::string programFolder);
  ~HydBudget();
  HydBudget(const HydBudget&) = delete;
  HydBudget& operator=(const HydBudget&) = delete;

  // Starts the program: arguments are those after the program's name as the system passes them;
  // the first one, when present, is the project file to open. Shows the start-up window, whose
  // timer then opens the main window.
  void Run(const std::vector<std::string>& arguments = {});

  ui::Host& GetHost() const { return host_; }

  // Declared before the windows, so that they go first.
  ui::Application App;
  hyd::ModPubVar ModPubVar;
  LibraryFileCache LibraryCache;
  DataFolder Data;
  MainWindowServices Services;
  // What the other parts of the program provide to the menus, tool bars and trees.
  CommandTable Commands;
  // Ticks of the start-up window's timer, program-wide.
  int16_t SplashTickCount = 0;

  ui::FormSlot<hyd::frmzhuct> frmzhuct{[this] { return std::make_unique<hyd::frmzhuct>(*this); }};
  ui::FormSlot<hyd::frmqdct> frmqdct{[this] { return std::make_unique<hyd::frmqdct>(*this); }};
  ui::FormSlot<hyd::frmAbout> frmAbout{[this] { return std::make_unique<hyd::frmAbout>(*this); }};
  ui::FormSlot<hyd::frmsuom> frmsuom{[this] { return std::make_unique<hyd::frmsuom>(*this); }};

  // The windows and state of one part of the program (calculation, reports, quota panels…), built
  // on first use from the program object: T(HydBudget&). Parts keep their own windows there, so
  // that the program object does not have to know every window. Dropped before the windows above.
  template <class T>
  T& Module() {
    const std::type_index key(typeid(T));
    auto it = modules_.find(key);
    if (it == modules_.end()) it = modules_.emplace(key, std::make_shared<T>(*this)).first;
    return *static_cast<T*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> modules_;
};

}  // namespace hyd
