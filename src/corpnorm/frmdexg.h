#pragma once
// The quota data editor: the composition (resources and consumptions) and the header of one row
// of the main window's quota grid.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Random.h"
#include "shared/Evaluator.h"

namespace corp {

class frmcorpnorm;
struct ResourceStore;

class frmdexg : public ui::Form {
 public:
  frmdexg(frmcorpnorm& main, const ResourceStore& store);

  ui::TabControl SSTab1{"SSTab1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::CommandButton Command6{"Command6"}, Command5{"Command5"}, Command14{"Command14"}, Command13{"Command13"},
      Command12{"Command12"}, Command7{"Command7"}, Command1{"Command1"}, Command2{"Command2"};
  ui::ComboBox Combo3{"Combo3"};
  ui::Label Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"};
  ui::TextBox Text1{"Text1"}, Text2{"Text2"}, Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"};

  // The after-edit step of the resource grid, also for edits made by code.
  void ResourceCellEdited(int r, int c);

 private:
  void BuildControls();
  void FormLoad();
  void GridClick();
  void AddRow();
  void DeleteRow();
  void MoveRow(int by);
  void FindResources();
  void ChooseResource();
  void Confirm();
  void Restore();
  void ShadeBlankRows();
  // Appends a blank row when no row is blank, then shades the blank rows.
  void EnsureBlankRow();
  bool IsBlank(int r) const;
  std::string EntryOf(long code) const;
  void FillResourceList(const std::string& search);
  void Problem(const std::string& text);
  // Runs a handler; a failure shows its message (information icon) / ends it without one.
  void Trapped(std::string_view failure, std::string_view title, const std::function<void()>& handler);
  void Silently(const std::function<void()>& handler);

  frmcorpnorm& main_;
  const ResourceStore& store_;
  std::string resultText_;
  std::string textBeforeEdit_;  // the cell being edited, as it was
  vb::RandomSequence random_;
  std::unique_ptr<hyd::Evaluator> evaluator_;
};

}  // namespace corp
