/*
 * Builds the preview window, connects its events and draws the current sheet when it loads. The
 * Load event runs Form_Load, which copies the report's page options into the print document before
 * a layout draws into it. The layout is looked up by report number and variant for each drawing,
 * so it follows the source's current choice. Text1 and Text2 are more than display: ShownSheet and
 * SheetTotal read the sheet shown and the sheet count back from their text, and the button rules
 * rest on them.
 */
#include "reports/preview/frmdyyl.h"

#include <algorithm>
#include <exception>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace hyd {

namespace {

// Reports whose A3 pages take the top, bottom and auxiliary margins as A4 pages do; the others
// keep the print control's initial values there.
bool A3TakesTopMargin(int report) {
  for (int r : {2, 3, 4, 7, 9, 10, 11, 24, 26, 27, 31, 32, 60})
    if (r == report) return true;
  return false;
}

// Single-sheet reports and the bill layouts show the sheet number themselves.
bool LayoutShowsSheet(int report) { return report == 4 || report == 21 || report == 22 || report == 60; }

}  // namespace

frmdyyl::frmdyyl(ui::Application& app, ReportPageSource& source, const PageLayoutTable& layouts)
    : Form(app, "frmdyyl"), vp(app.GetHost(), "vp"), source_(source), layouts_(layouts) {
  SetCaption("打印预览");
  SetShowInTaskbar(false);
  // The form must see keys before the focused control does; otherwise Form_KeyPress would miss
  // them while a button or text box has the focus.
  SetKeyPreview(true);
  Move(0, 0, 9735, 7335);
  BuildControls();
  BuildMenus();
  ConnectHandlers();
  SetWindowState(ui::kWindowMaximized);  // the print control follows the size
}

void frmdyyl::BuildControls() {
  auto place = [this](ui::Control& c, float left, float top, float width, float height, std::string hint) {
    Add(c);
    c.Move(left, top, width, height);
    if (!hint.empty()) c.SetToolTipText(std::move(hint));
  };
  place(Command3, 120, 20, 1095, 315, "设置预览窗");
  Command3.SetCaption("设置");
  place(Command9, 1320, 20, 495, 315, "上一张");
  Command9.SetCaption("<");
  place(Text1, 1920, 30, 495, 285, "第一张");
  place(Text2, 2520, 30, 495, 285, "共计张数");
  // Locked because the code reads these two boxes back as numbers: a typed value would change the
  // sheet that the next step starts from.
  for (ui::TextBox* box : {&Text1, &Text2}) {
    box->SetLocked(true);
    box->SetAlignment(ui::kAlignCenter);
  }
  place(Command10, 3120, 20, 495, 315, "下一张");
  Command10.SetCaption(">");
  place(Command2, 3960, 20, 315, 315, "");
  Command2.SetCaption("<");
  place(Label1, 4320, 30, 315, 285, "");
  Label1.SetAlignment(ui::kAlignCenter);
  place(Command1, 4680, 20, 315, 315, "当本按钮可用时，表示有多页");
  Command1.SetCaption(">");
  place(Command13, 5280, 20, 915, 315, "打印当前页");
  Command13.SetCaption("打印本页");
  place(Command15, 6240, 20, 915, 315, "打印全部页");
  Command15.SetCaption("全部打印");
  place(Text3, 7200, 30, 435, 285, "输入开始页");
  place(Text4, 7680, 30, 435, 285, "输入结束页");
  Text3.SetAlignment(ui::kAlignCenter);
  Text4.SetAlignment(ui::kAlignCenter);
  place(vp, 0, 360, 9615, 6375, "双击鼠标放大");
  Add(StatusBar1);
  StatusBar1.Move(0, 6735, 9615, 300);
  const char* const panels[][2] = {{"zhengy", "整页"}, {"yekuan", "100%"}, {"fangda", "放大"}, {"suoxiao", "缩小"}};
  for (auto& [key, text] : panels) StatusBar1.Add(-1, key, text);
  // The fifth panel has no key, so StatusBar1_PanelClick does nothing for it; Form_Load fills it
  // with the report title through Panels()(5), which counts from 1.
  StatusBar1.Add(-1, "", "");
}

void frmdyyl::BuildMenus() {
  AddMenu(cdbgczcd);
  cdbgczcd.SetVisible(false);  // a pop-up only
  for (ui::MenuItem* item : {&cdbgdyby, &cdbgqbdy, &Cdbgdyjs, &Cdbgdyos, &cdbgfg1, &cdbgxsff, &cdbgxsbl,
                             &cdbgfg2, &cdbgxyy, &cdbgsyy, &cdbgfg3, &munrtf, &cdbgdysz, &cdbgfg4, &cdbggbyl})
    cdbgczcd.Add(*item);
  for (ui::MenuItem* item : {&cdbgzyxs, &cdbgykxs, &cdbgsyxs, &cdbgzxxs, &cdbglsxs}) cdbgxsff.Add(*item);
  for (ui::MenuItem* item : {&cdbgbl150, &cdbgbl125, &cdbgbl100, &cdbgbl90, &cdbgbl80, &cdbgbl70, &cdbgbl60,
                             &cdbgbl50, &cdbgbl25})
    cdbgxsbl.Add(*item);
}

void frmdyyl::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  UnloadEvent.Connect([this](int& cancel) { Form_Unload(cancel); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command9.Click.Connect([this] { Command9_Click(); });
  Command10.Click.Connect([this] { Command10_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command13.Click.Connect([this] { Command13_Click(); });
  Command15.Click.Connect([this] { Command15_Click(); });
  Text3.Change.Connect([this] { Text3_Change(); });
  Text4.Change.Connect([this] { Text4_Change(); });
  vp.MouseDown.Connect([this](int button, int shift, float x, float y) { vp_MouseDown(button, shift, x, y); });
  StatusBar1.PanelClick.Connect([this](ui::StatusPanel& panel) { StatusBar1_PanelClick(panel); });

  cdbgdyby.Click.Connect([this] { Command13_Click(); });
  cdbgqbdy.Click.Connect([this] { Command15_Click(); });
  Cdbgdyjs.Click.Connect([this] { Cdbgdyjs_Click(); });
  Cdbgdyos.Click.Connect([this] { Cdbgdyos_Click(); });
  const std::pair<ui::MenuItem*, int> modes[] = {{&cdbgzxxs, print::kZoomSmallest}, {&cdbgsyxs, print::kZoomTwoPages},
                                                 {&cdbgzyxs, print::kZoomWholePage}, {&cdbgykxs, print::kZoomPageWidth},
                                                 {&cdbglsxs, print::kZoomStretch}};
  // The init capture copies mode into the handler. The array and the loop variables are gone once
  // ConnectHandlers returns, so a reference would dangle by the time of a click.
  for (auto [item, mode] : modes) item->Click.Connect([this, mode = mode] { SetDisplayMode(mode); });
  const std::pair<ui::MenuItem*, int> zooms[] = {{&cdbgbl150, 150}, {&cdbgbl125, 125}, {&cdbgbl100, 100},
                                                 {&cdbgbl90, 90},   {&cdbgbl80, 80},   {&cdbgbl70, 70},
                                                 {&cdbgbl60, 60},   {&cdbgbl50, 50},   {&cdbgbl25, 25}};
  for (auto [item, percent] : zooms) item->Click.Connect([this, percent = percent] { SetZoomPercent(percent); });
  cdbgxyy.Click.Connect([this] { Command10_Click(); });
  cdbgsyy.Click.Connect([this] { Command9_Click(); });
  munrtf.Click.Connect([this] { munrtf_Click(); });
  cdbgdysz.Click.Connect([this] { cdbgdysz_Click(); });
  cdbggbyl.Click.Connect([this] { Unload(); });

  // The print control asks for its header and footer fonts; no header or footer text is ever set.
  vp.Doc().onHeaderFont = [this](ui::FontSpec& font) {
    const ReportPageOptions o = source_.Options();
    font.bold = o.titleBold;
    font.italic = o.titleItalic;
    font.size = (o.paperA3 || source_.CurrentReportNo() == 22) ? 22 : 16;
    font.name = o.titleFontName;
  };
  vp.Doc().onFooterFont = [this](ui::FontSpec& font) {
    font.bold = false;
    font.size = source_.Options().paperA3 ? 10 : 8;
    font.name = "新宋体";
  };
}

const PageLayout* frmdyyl::Layout() const {
  return layouts_.Find(source_.CurrentReportNo(), source_.Options().variant);
}

void frmdyyl::DrawSheet() {
  if (const PageLayout* layout = Layout()) layout->Draw(*this);
  vp.Refresh();
}

void frmdyyl::DrawSheetAs(std::string_view variant) {
  if (const PageLayout* layout = layouts_.Find(source_.CurrentReportNo(), variant)) layout->Draw(*this);
  vp.Refresh();
}

// The page window must be set first: NextPage and Command2_Click set CurrentPageNo and call
// SetPageWindow before they come here.
void frmdyyl::DrawPage() {
  if (const PageLayout* layout = Layout()) layout->DrawPage(*this);
  vp.Refresh();
}

void frmdyyl::Form_Load() {
  try {
    Command1.SetVisible(false);
    Command2.SetVisible(false);
    Label1.SetVisible(false);
    const ReportPageOptions o = source_.Options();
    const int report = source_.CurrentReportNo();
    print::Document& doc = vp.Doc();
    const double bodySize = vb::Val(o.bodyFontSize);
    auto topAndBottom = [&] {
      doc.marginHeader = 0;
      doc.marginFooter = 0;
      doc.marginTop = vb::Val(o.marginTop);
      doc.marginBottom = 200;
    };
    // The two paper tests are independent. With both options set, the A3 block runs last and
    // decides paper size and PaperScale; with neither, both stay as they are.
    if (o.paperA4) {
      doc.SetPaperSize(print::kPaperA4);
      doc.marginLeft = vb::Val(o.marginLeft);
      doc.marginRight = vb::Val(o.marginRight);
      topAndBottom();
      doc.font.size = bodySize;
      PaperScale = 1.0;
    }
    if (o.paperA3) {
      doc.SetPaperSize(print::kPaperA3);
      doc.marginLeft = vb::Val(o.marginLeft);
      doc.marginRight = vb::Val(o.marginRight);
      if (A3TakesTopMargin(report)) topAndBottom();
      doc.font.size = bodySize;
      // The sides of A3 are about the square root of 2 times those of A4, so a column of 900 twips
      // becomes about 1273 (900 × 1.4142).
      PaperScale = 1.4142;
    }
    doc.SetOrientation(print::kLandscape);
    doc.font.name = o.bodyFontName;
    if (o.tableFormIndex >= 0 && o.tableFormIndex <= 9) doc.tableBorder = o.tableFormIndex;
    if (source_.CurrentSheetNo() == 0) source_.SetCurrentSheetNo(1);
    // A starting value that stays for reports 4, 21, 22 and 60 until their layouts draw; the
    // others get the current sheet number below.
    Text1.SetText("1");
    // At least one sheet: the range rules could not settle on a count of 0.
    Text2.SetText(std::to_string(std::max(source_.SheetCount(), 1)));
    Command9.SetEnabled(false);
    if (SheetTotal() == 1) Command10.SetEnabled(false);

    if (!LayoutShowsSheet(report)) Text1.SetText(std::to_string(source_.CurrentSheetNo()));
    if (IsMultiPage(report)) {
      Command1.SetVisible(true);
      Command2.SetVisible(true);
      Label1.SetVisible(true);
      StartPages(1);  // a dispatcher counts the pages; a sheet without one is one page
    }
    DrawSheet();

    // Decided after the draw, since a layout that shows the sheet number itself may have changed
    // Text1. Sheet 3 of 3 ends with previous on and next off, sheet 1 of 3 the other way round,
    // sheet 1 of 1 with both off.
    if (ShownSheet() > 1) Command9.SetEnabled(true);
    if (ShownSheet() == 1) Command9.SetEnabled(false);
    if (ShownSheet() == SheetTotal()) Command10.SetEnabled(false);
    if (SheetTotal() > ShownSheet()) Command10.SetEnabled(true);
    // Both boxes are emptied before either gets its value, so a Change raised by the "1" does not
    // meet an end sheet from before.
    Text3.SetText("");
    Text4.SetText("");
    Text3.SetText("1");
    Text4.SetText(Text2.Text());
    StatusBar1.Panels()(5).SetText(text::Trim(o.reportTitle));
  } catch (const std::exception&) {
    GetHost().MsgBox("预览表格时发生错误，请稍后试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// Undoes the item choices RedrawShownSheet makes while stepping; its groups of reports and item
// boxes are the same, so a report added there needs its reset here. cancel is left untouched and
// exceptions are swallowed, so a failure does not keep the window open.
void frmdyyl::Form_Unload(int& cancel) {
  try {
    const int report = source_.CurrentReportNo();
    if (report == 12 || report == 28 || (report >= 41 && report <= 43) || report == 52)
      source_.ChooseItem(ItemBox::kCombo9, 0);
    else if (report == 23)
      source_.ChooseItem(ItemBox::kCombo3, 0);
    else if (report == 27)
      source_.ChooseItem(ItemBox::kCombo8, 0);
    source_.SetCurrentSheetNo(1);
  } catch (const std::exception&) {
  }
}

void frmdyyl::Form_Resize() {
  try {
    // The guards keep the sizes positive when the window gets very small. At 9735 by 7335 vp
    // becomes 9635 by 6220 (7335 - 315 - 800).
    if (Width() - 100 > 0) vp.SetWidth(Width() - 100);
    if (const float h = Height() - Command3.Height() - 800; h > 0) vp.SetHeight(h);
  } catch (const std::exception&) {
  }
}

// Comma and full stop share their keys with < and > on a US keyboard, the captions of the two
// sheet buttons. The handlers are called directly, so a disabled button does not block them;
// NextSheet and PreviousSheet check the range, and at either end the same sheet is drawn again.
void frmdyyl::Form_KeyPress(int& keyAscii) {
  try {
    // The key goes on to the control that has the focus.
    if (keyAscii == 27) Unload();
    else if (keyAscii == ',') Command9_Click();
    else if (keyAscii == '.') Command10_Click();
  } catch (const std::exception&) {
  }
}

// Run just before the menu opens, so its items match the boxes at that moment: on sheet 1 of 3,
// next is on and previous off.
void frmdyyl::EnablePopup() {
  cdbgxyy.SetEnabled(vb::Val(Text2.Text()) != vb::Val(Text1.Text()));
  cdbgsyy.SetEnabled(vb::Val(Text1.Text()) != 1);
}

void frmdyyl::vp_MouseDown(int button, int shift, float x, float y) {
  try {
    if (button != 2) return;
    EnablePopup();
    PopupMenu(cdbgczcd);
  } catch (const std::exception&) {
  }
}

void frmdyyl::Command3_Click() {
  try {
    EnablePopup();
    PopupMenu(cdbgczcd);
  } catch (const std::exception&) {
  }
}

// Val gives 0 for an empty text, so an empty box counts as sheet 0; FixTo drops any fraction.
int frmdyyl::ShownSheet() const { return vb::FixTo<int>(vb::Val(Text1.Text())); }
int frmdyyl::SheetTotal() const { return vb::FixTo<int>(vb::Val(Text2.Text())); }

}  // namespace hyd
