// The item insertion window's tabs 添概预 (standard item tables) and 添清单 (tender templates):
// loading the trees and inserting the chosen node as one item row below the current row.
#include <cmath>
#include <exception>
#include <string>

#include "insertion/BoqTemplate.h"
#include "insertion/ItemRows.h"
#include "insertion/frmxmtj.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
constexpr const char* kProblemTitle = "问题提示";

// A data file and the message shown when loading it fails. The index in the table below is the
// choice that Tjxmjslsn, Tjxmjqtsl and Tjxmjymbf pass to LoadCatalogue.
struct CatalogueTab {
  const char* file;
  const char* failure;
};
constexpr CatalogueTab kCatalogueTabs[] = {
    {"sjwjb\\dhsjz\\xmjslsd.dpp", "在加载水利水电枢纽工程时出错"},
    {"sjwjb\\dhsjz\\xmjqtsl.dpp", "在加载其他水利工程时出错"},
    {"sjwjb\\dhsjz\\xmjymzy.dpp", "在加载淹没征用部分时出错"},
};

// The colour of the level from column 1 on and the name's alignment of the level.
void StyleItemRow(grid::Grid& sheet, int row, int level, const DisplaySettings& display) {
  // level indexes the display tables directly, so it must be one they hold. The colour runs to the
  // last column, while the alignment concerns the name cell alone.
  if (sheet.Cols() > 1)
    sheet.SetCell(grid::CellForeColor, row, col::Level, row, sheet.Cols() - 1, display.LevelTextColor[level]);
  sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[level]);
}

}  // namespace

void frmxmtj::Tjxmjslsn() { LoadCatalogue(0); }
void frmxmtj::Tjxmjqtsl() { LoadCatalogue(1); }
void frmxmtj::Tjxmjymbf() { LoadCatalogue(2); }

// Reads one item table and rebuilds TreeView3 from it, with the second node selected. Every
// failure ends in the message of the chosen table.
void frmxmtj::LoadCatalogue(int choice) {
  const CatalogueTab& tab = kCatalogueTabs[choice];
  try {
    const auto lines = program_.Data.Read(tab.file);
    // Raised before anything is cleared, so a missing file leaves the tree loaded earlier in
    // place.
    if (!lines) vb::Raise(53);
    // The three are emptied together: catalogueNodes_ points into the tree, and entry i of both
    // vectors belongs to the same node.
    TreeView3.Nodes().Clear();
    catalogue_.clear();
    catalogueNodes_.clear();
    insertion::CatalogueFile file = insertion::ReadCatalogue(lines->Lines());
    for (insertion::CatalogueNode& n : file.nodes) {
      // Each level has a pair of pictures: level 0 uses 1 and 2, level 1 uses 3 and 4, level 2
      // uses 5 and 6.
      const int picture = 1 + 2 * static_cast<int>(n.level);
      // The code must stay in front of the comma, because Subsjxmj reads it back from the node's
      // text with Val.
      const std::string text = n.code + "," + n.text;
      ui::Node& node = n.parentKey.empty()
                           ? TreeView3.Nodes().Add(n.key, text, picture, picture + 1)
                           : TreeView3.Nodes().Add(n.parentKey, ui::kTvwChild, n.key, text, picture, picture + 1);
      // The pointer is stored before the entry is moved from; n must not be read after the move.
      catalogueNodes_.push_back(&node);
      catalogue_.push_back(std::move(n));
    }
    // Checked only after the tree is filled, so the nodes of an incomplete file stay visible
    // beside the message. Two nodes are needed because the second one is selected next.
    if (!file.complete || catalogueNodes_.size() < 2) vb::Raise(35600);
    TreeView3.SetSelectedItem(catalogueNodes_[1]);
  } catch (const std::exception&) {
    GetHost().MsgBox(tab.failure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Turns the selected node into one worksheet row. The refusals come before InsertDirectRow, so a
// refused node leaves no row behind.
void frmxmtj::Subsjxmj() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ModPubVar& pub = program_.ModPubVar;
    ProjectState& project = pub.ProjectState;
    // KeptBelow is asked about this row, so it must be the one the user stands on now.
    project.CurrentRow = sheet.Row();
    ui::Node* node = TreeView3.SelectedItem();
    if (!node) vb::Raise(91);
    const double code = vb::Val(node->Text());
    if (insertion::KeptBelow(program_, insertion::InsertionPath::kCatalogue, project.CurrentRow)) return;
    // In a project of kind 3 a code such as 1002000 is refused and 1002003 goes on. The next test
    // refuses multiples of 1000000 in every kind, and also a text without a leading number, which
    // reads as 0.
    if (project.ProjectKind == 3 && std::fmod(code, 1000) == 0) return;
    if (std::fmod(code, 1000000) == 0) return;  // a part

    const insertion::CatalogueRow row = insertion::CatalogueRowOf(node->Text(), 8);
    const int r = insertion::InsertDirectRow(program_);
    sheet.SetTextMatrix(r, col::Level, std::to_string(row.level));
    // The prefix is used twice: NumberAmongSiblings receives it along with the level, and it then
    // stands in front of the number that call returns.
    const std::string& prefix = pub.DisplaySettings.LevelNamePrefix[row.level];
    sheet.SetTextMatrix(r, col::ItemNumber,
                        prefix + insertion::NumberAmongSiblings(program_, r, row.level, prefix, row.number));
    sheet.SetTextMatrix(r, col::Name, text::Trim(row.name));
    sheet.SetTextMatrix(r, col::Unit, text::Trim(row.unit));
    StyleItemRow(sheet, r, row.level, pub.DisplaySettings);
    if (program_.frmzhuct->Menuxsjdxs.Checked()) worksheet::MakeOutlineNode(sheet, r);
    insertion::FinishDirectRow(program_, r, false);
    // Opens the node so that its children are in view for the next choice.
    node->SetExpanded(true);
  } catch (const std::exception&) {
    GetHost().MsgBox("在双击选定项目节时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmxmtj::Tjxmj07b() { LoadTemplate(0); }
void frmxmtj::Tjxmj05b() { LoadTemplate(1); }
void frmxmtj::Tjxmj03b() { LoadTemplate(2); }

// Builds TreeView2 as root, chapters, items and sub-items in one pass, hanging each line under the
// latest line of the level above. A missing file returns silently and keeps the old tree.
void frmxmtj::LoadTemplate(int edition) {
  const auto e = static_cast<insertion::BoqEdition>(edition);
  const insertion::BoqEditionInfo& info = insertion::BoqEditionOf(e);
  try {
    const auto lines = program_.Data.Read(info.file);
    if (!lines) return;
    TreeView2.Nodes().Clear();
    // Subsjqd recognises the root by this key and refuses to insert it.
    TreeView2.Nodes().Add("zs", info.root, 1, 2);
    std::string chapter, item;
    long n = 1;  // the root counts as 1, every line read after it
    for (const std::string& line : lines->Lines()) {
      ++n;
      // The first line gets the key " 2_". Lines of no kind are counted too, so the numbers follow
      // the lines of the file.
      const std::string key = " " + std::to_string(n) + "_";
      switch (insertion::BoqKindOf(line, e)) {
        case insertion::BoqLineKind::kChapter:
          TreeView2.Nodes().Add("zs", ui::kTvwChild, key, line, 3, 4);
          chapter = key;
          // Without this, a sub-item standing before the new chapter's first item would hang under
          // an item of the previous chapter.
          item.clear();
          break;
        case insertion::BoqLineKind::kItem:
          // An item before the first chapter, or a sub-item before the first item, has no place.
          if (chapter.empty()) break;
          TreeView2.Nodes().Add(chapter, ui::kTvwChild, key, line, 7, 8);
          item = key;
          break;
        case insertion::BoqLineKind::kSubItem:
          if (item.empty()) break;
          TreeView2.Nodes().Add(item, ui::kTvwChild, "", line, 9, 10);
          break;
        case insertion::BoqLineKind::kNone: break;
      }
    }
    // With only the root there is nothing to select; node 2 is the first one added after it.
    if (TreeView2.Nodes().Count() < 2) return;
    TreeView2.SetSelectedItem(&TreeView2.Nodes()(2));
  } catch (const std::exception&) {
    // The nodes added so far stay.
  }
}

// Inserts the selected template line as a row, working like Subsjxmj but reading the fields with
// ReadBoqItem.
void frmxmtj::Subsjqd() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ModPubVar& pub = program_.ModPubVar;
    ProjectState& project = pub.ProjectState;
    const DisplaySettings& display = pub.DisplaySettings;
    project.CurrentRow = sheet.Row();
    ui::Node* node = TreeView2.SelectedItem();
    if (!node) vb::Raise(91);
    // Chapter lines are known by their first character. Projects of kind 1 and 3 refuse them;
    // other kinds take them as rows.
    const bool chapter = node->Text().starts_with("第");
    if (insertion::KeptBelow(program_, insertion::InsertionPath::kTemplate, project.CurrentRow)) return;
    if ((project.ProjectKind == 1 || project.ProjectKind == 3) && chapter) return;
    if (node->Key() == "zs") return;

    const int r = insertion::InsertDirectRow(program_);
    const insertion::BoqItem item = insertion::ReadBoqItem(node->Text());
    // Level 0 writes no level cell, yet the prefix, colour and alignment of level 0 still apply
    // below.
    if (item.level > 0) sheet.SetTextMatrix(r, col::Level, std::to_string(item.level));
    std::string number = display.LevelNamePrefix[item.level] + item.code;
    sheet.SetTextMatrix(r, col::ItemNumber, number);
    sheet.SetTextMatrix(r, col::Name, item.name);
    sheet.SetTextMatrix(r, col::Unit, item.unit);
    StyleItemRow(sheet, r, item.level, display);
    // A nine-character bill item of the 2007 list gets its running number among the other rows
    // that carry the same code already (typed, imported or inserted, whatever their level
    // prefix). The number keeps its level's prefix as every other route writes it, so the
    // worksheet shows what the file keeps and a reopened project reads back.
    if (text::Trim(Combo2.Text()) == insertion::BoqEditionOf(insertion::BoqEdition::k2007).choice &&
        text::Len(item.field3) == 9) {
      const double code = vb::Val(item.field3);
      // Counts the other rows whose number starts with this code. With two such rows k is 2 and
      // the new number ends in 002; with twelve it ends in 012.
      long k = 0;
      for (int i = 1; i < sheet.Rows(); ++i)
        if (i != r && vb::Val(text::Left(text::Trim(sheet.TextMatrix(i, col::ItemNumber)), 9)) == code) ++k;
      const std::string serial = std::to_string(k);
      number = display.LevelNamePrefix[item.level] + item.field3 + (k < 10 ? "00" : k < 100 ? "0" : "") + serial;
      // Replaces the plain number written above.
      sheet.SetTextMatrix(r, col::ItemNumber, number);
    }
    if (program_.frmzhuct->Menuxsjdxs.Checked()) worksheet::MakeOutlineNode(sheet, r);
    // A result of 0 means an ordinary row, whose kind cell is left alone.
    if (const int kind = insertion::InsuranceRowKind(item)) sheet.SetTextMatrix(r, col::RowKind, std::to_string(kind));
    insertion::FinishDirectRow(program_, r, true);
    node->SetExpanded(true);
  } catch (const std::exception&) {
    GetHost().MsgBox("在双击选定清单时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

}  // namespace hyd
