// The window's controls, their layout and the wiring of its events.
#include <array>

#include "corpnorm/CorpNorm.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/frmcorpnorm.h"
#include "platform/ui/Keys.h"

namespace corp {
namespace {

struct ColumnSpec {
  const char* caption;
  double width;
};

constexpr std::array<ColumnSpec, 7> kResourceColumns{{
    {"序号", 600}, {"代号", 800}, {"工料机名称", 2500}, {"单位", 800}, {"限价", 900}, {"区别", 800}, {"机械数据", 1200}}};
constexpr std::array<ColumnSpec, 8> kQuotaColumns{{{"序号", 600},
                                                   {"代号", 800},
                                                   {"定额名称", 2500},
                                                   {"定额数量", 800},
                                                   {"定额单位", 900},
                                                   {"定额数据", 1500},
                                                   {"定额说明", 1200},
                                                   {"修改数据", 1500}}};
constexpr std::array<ColumnSpec, 6> kCombinationColumns{
    {{"序号", 600}, {"代号", 800}, {"定额名称", 2500}, {"定额组合1", 1200}, {"定额组合2", 1200}, {"定额组合3", 1200}}};

// Grid look shared by the three grids; 9 empty rows until first filled.
void PrepareGrid(grid::Grid& g) {
  g.SetCols(kGridCols);
  g.SetRows(10);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetRowHeightMin(280);
  g.SetAllowUserResizing(grid::kResizeBoth);
  g.SetFontName("宋体");
  g.SetFontSize(9);
  g.SetBackColorBkg(0xE0E0E0);
}

template <std::size_t N>
void SetColumns(grid::Grid& g, const std::array<ColumnSpec, N>& columns, std::initializer_list<int> centred) {
  for (int c = 0; c < kGridCols; ++c) {
    const bool known = c < static_cast<int>(N);
    g.SetTextMatrix(0, c, known ? columns[c].caption : "");
    g.SetColWidth(c, known ? columns[c].width : 0);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
    g.SetColAlignment(c, grid::kAlignGeneral);
  }
  for (int c : centred) g.SetColAlignment(c, grid::kAlignCenterCenter);
}

}  // namespace

frmcorpnorm::frmcorpnorm(CorpNorm& program) : Form(program.App, "frmcorpnorm"), program_(program) {
  SetCaption("企业定额编制");
  Move(0, 0, 12000, 9000);
  BuildControls();
  ConnectHandlers();
}

void frmcorpnorm::BuildControls() {
  for (ui::MenuItem* item : {&yjcdqbglj, &yjcdysglj, &yjcdsep1, &yjcdqyglj, &yjcdsep2, &yjcdshc, &yjcdsep3, &yjcdbj1,
                             &yjcdsep4, &exit})
    yjcd1.Add(*item);
  exit.SetShortcut({'Q', ui::kCtrlMask});
  for (ui::MenuItem* item : {&yjcdjq, &yjcdfz, &yjcdnt, &yjcdsep5, &yjcdchrh, &yjcdsch, &yjcdsep6, &yjcdbj}) yjcd2.Add(*item);
  yjcdjq.SetShortcut({'X', ui::kCtrlMask});
  yjcdfz.SetShortcut({'C', ui::kCtrlMask});
  yjcdnt.SetShortcut({'V', ui::kCtrlMask});
  yjcdchrh.SetShortcut({ui::kKeyF8, 0});
  yjcdsch.SetShortcut({ui::kKeyF9, 0});
  AddMenu(yjcd1);
  AddMenu(yjcd2);

  for (const char* picture : {"document-save", "document-open", "edit-cut", "edit-copy", "edit-paste", "document-properties"})
    imlToolbarIcons.Add(-1, {}, picture);
  Add(imlToolbarIcons);
  Add(Toolbar1);
  Toolbar1.SetImageList(&imlToolbarIcons);
  struct Button {
    const char* key;
    int image;
  };
  for (const Button& b : {Button{"保存", 1}, {"打开", 2}, {"剪切", 3}, {"复制", 4}, {"粘贴", 5}, {"插入行", 0},
                          {"删除行", 0}, {"编辑", 6}, {"退出", 0}})
    Toolbar1.Add(-1, b.key, b.key, ui::kTbrDefault, b.image);

  Add(SSTab1);
  SSTab1.SetTabs(4);
  SSTab1.SetTabsPerRow(4);
  for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, std::array{"工料机", "定额数据", "定额组合"}[t]);
  SSTab1.SetTabVisible(3, false);
  grid::Grid* grids[] = {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3};
  for (int t = 0; t < 3; ++t) {
    Add(*grids[t], &SSTab1);
    SSTab1.Place(*grids[t], t);
    grids[t]->Move(100, 400, 11600, 6500);
    PrepareGrid(*grids[t]);
  }
  SSTab1.SetTab(kResourceTab);

  Add(StatusBar1);
  StatusBar1.Add(-1, "p1");
  StatusBar1.Add(-1, "p2");
  ResizeControls();
}

void frmcorpnorm::LayOutGrids() {
  SetColumns(VSFlexGrid1, kResourceColumns, {0, 1, 3, 4, 5, 6});
  SetColumns(VSFlexGrid2, kQuotaColumns, {0, 1, 3, 4});
  SetColumns(VSFlexGrid3, kCombinationColumns, {0, 1, 3, 4});
  VSFlexGrid2.SetEditable(grid::kEditKeyboard);
}

void frmcorpnorm::ResizeControls() {
  constexpr float kToolbarHeight = 420, kStatusHeight = 300;
  Toolbar1.Move(0, 0, Width(), kToolbarHeight);
  float tabWidth = SSTab1.Width(), tabHeight = SSTab1.Height();
  if (Width() - 160 > 0) tabWidth = Width() - 160;
  if (Height() - 1560 > 0) tabHeight = Height() - 1560;
  SSTab1.Move(40, kToolbarHeight + 40, tabWidth, tabHeight);
  float gridWidth = VSFlexGrid1.Width(), gridHeight = VSFlexGrid1.Height();
  if (tabWidth - 200 > 0) gridWidth = tabWidth - 200;
  if (tabHeight - 600 > 0) gridHeight = tabHeight - 600;
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) g->Move(100, 400, gridWidth, gridHeight);
  StatusBar1.Move(0, Height() - 700 - kStatusHeight, Width(), kStatusHeight);
}

void frmcorpnorm::ConnectHandlers() {
  Load.Connect([this] { StartUp(); });
  Resize.Connect([this] { ResizeControls(); });
  QueryUnload.Connect([this](int& cancel, int) { AskBeforeClosing(cancel); });
  // The window closing ends the editor's work on the library: another editor may take it.
  UnloadEvent.Connect([this](int& cancel) {
    if (!cancel) program_.LibraryLock.Release();
  });
  Toolbar1.ButtonClick.Connect([this](ui::ToolbarButton& b) { ToolbarCommand(b.Key()); });

  yjcdqbglj.Click.Connect([this] { ListResources(ResourceList::All); });
  yjcdysglj.Click.Connect([this] { ListResources(ResourceList::Budget); });
  yjcdqyglj.Click.Connect([this] { ListResources(ResourceList::Enterprise); });
  yjcdshc.Click.Connect([this] { DeleteResource(); });
  yjcdbj1.Click.Connect([this] {
    if (VSFlexGrid1.MouseRow() >= 1) VSFlexGrid1.SetRow(VSFlexGrid1.MouseRow());
    EditResourceRow();
  });
  exit.Click.Connect([this] { Unload(); });
  auto onQuotaTab = [this](void (frmcorpnorm::*command)(grid::Grid&)) {
    return [this, command] {
      if (SSTab1.Tab() == kQuotaTab) (this->*command)(VSFlexGrid2);
    };
  };
  // Ctrl+X, Ctrl+C and Ctrl+V act on the cell shown, as the tool bar's buttons do: on the resource
  // tab too, where a name or unit is as often pasted as typed.
  yjcdjq.Click.Connect([this] { ToolbarCommand("剪切"); });
  yjcdfz.Click.Connect([this] { ToolbarCommand("复制"); });
  yjcdnt.Click.Connect([this] { ToolbarCommand("粘贴"); });
  yjcdchrh.Click.Connect(onQuotaTab(&frmcorpnorm::InsertRow));
  yjcdsch.Click.Connect(onQuotaTab(&frmcorpnorm::RemoveRow));
  yjcdbj.Click.Connect([this] {
    if (SSTab1.Tab() == kQuotaTab) OpenQuotaDialog();
  });

  VSFlexGrid1.Click.Connect([this] { ResourceEditRule(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { ResourceEditRule(); });
  VSFlexGrid1.DblClick.Connect([this] { EditResourceRow(); });
  VSFlexGrid1.MouseDown.Connect([this](int button, int, float, float) { GridMouseDown(VSFlexGrid1, &yjcd1, button); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) {
    if (!RefuseSeparators(VSFlexGrid1, r, c) && !RefuseNumber(VSFlexGrid1, r, c)) CellChanged(VSFlexGrid1, r);
  });
  VSFlexGrid2.DblClick.Connect([this] { OpenQuotaDialog(); });
  VSFlexGrid2.MouseDown.Connect([this](int button, int, float, float) { GridMouseDown(VSFlexGrid2, &yjcd2, button); });
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) {
    RefuseSeparators(VSFlexGrid2, r, c);
    QuotaEditEnded();
  });
  VSFlexGrid3.Click.Connect([this] { CombinationEditRule(); });
  VSFlexGrid3.AfterRowColChange.Connect([this](int, int, int, int) { CombinationEditRule(); });
  VSFlexGrid3.DblClick.Connect([this] { OpenCombinationDialog(); });
  VSFlexGrid3.AfterEdit.Connect([this](int, int) { modified_[kCombinationTab] = true; });
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3})
    g->StartEdit.Connect([this, g](int r, int c, bool&) { textBeforeEdit_ = g->TextMatrix(r, c); });
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3})
    g->MouseMove.Connect([this, g](int, int, float, float) { ShowStatus(*g); });
}

}  // namespace corp
