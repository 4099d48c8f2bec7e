// The page head and foot texts of the current report.
#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/ReportPageSource.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {
namespace {

// Writes the six head texts of Text12 and the two foot texts, chosen by report number and filled
// from the project's properties. The page text is taken from the shared report settings, so the
// sheet number and count have to be set before Subbtmcsz runs; Combo11_Click therefore calls it
// after the build. Each call overwrites what the user typed into the boxes it sets.
bool In(int16_t n, std::initializer_list<int16_t> set) {
  for (int16_t v : set)
    if (v == n) return true;
  return false;
}

}  // namespace

void frmdywj::SetFootTexts() {
  const ProjectProperties& p = program_.ModPubVar.ProjectRecords.ProjectProperties;
  if (UsesBidderFoot(Check14.Value() == ui::kChecked, Report().CurrentReportNo, program_.ModPubVar.ProjectState.ProjectKind)) {
    Text9.SetText("投标人：________________");
    Text10.SetText("法定代表人(或委托代理人)：________________");
  } else {
    Text9.SetText("编制：" + p.CompiledBy);
    Text10.SetText("复核：" + p.ReviewedBy);
  }
}

// The foot is set for any report, but a number that no branch below takes, such as 60, leaves the
// head texts of the report before it.
void frmdywj::Subbtmcsz() {
  const bool ok = Trapped([&] {
    const ProjectProperties& p = program_.ModPubVar.ProjectRecords.ProjectProperties;
    hyd::ReportSettings& r = Report();
    const int16_t n = r.CurrentReportNo;
    // Ticked for each report first, so that the untick near the end does not carry over to the
    // next one.
    Check15.SetValue(ui::kChecked);
    SetFootTexts();
    auto set = [this](std::initializer_list<std::string> texts) {
      int i = 0;
      for (const std::string& t : texts) Text12(i++).SetText(t);
    };
    // Sheet 2 of 5 gives "第2页  共5页  ". The numbers are read at the call, after a sheet number of 0
    // has been raised to 1.
    auto pageText = [&r] {
      std::string t("第");
      t += vb::StrTrim(r.CurrentSheetNo);
      t += "页  共";
      t += vb::StrTrim(r.SheetCount);
      t += "页  ";
      return t;
    };
    if (In(n, {2, 3, 4, 7, 11, 13})) {
      if (r.CurrentSheetNo == 0) r.CurrentSheetNo = 1;
      // Pads to two digits: report 3 gives "03表" and report 11 gives "11表".
      std::string number(n < 10 ? "0" : "");
      number += vb::StrTrim(n);
      number += "表    ";
      set({"建设项目名称：", p.ProjectName, "编 制  范 围：", p.CompileScope, pageText(), number});
    } else if (In(n, {23, 24, 25, 31})) {
      if (r.CurrentSheetNo == 0) r.CurrentSheetNo = 1;
      set({"建设项目名称：", p.ProjectName, "编 制  范 围：", p.CompileScope, pageText(), ""});
    } else if (In(n, {1, 5, 6, 8, 9, 10, 12})) {
      if (r.CurrentSheetNo == 0) r.CurrentSheetNo = 1;
      set({"建设项目名称：", p.ProjectName, "", "", "", "单位：元    "});
    } else if (n == 52) {
      set({"合同段：", p.ContractSection, "工料机名称：", "", "单位：", ""});
    } else if (n >= 21 && n <= 55) {
      // Indexes 2 and 3 are left out because they are filled for each report further down.
      for (int i : {0, 1, 4, 5}) Text12(i).SetText("");
      // A variant text that is empty or has no leading number also counts as 0.
      if (n == 21 && (VariantNumber() == 0 || VariantNumber() == 1)) {
        Text12(4).SetText("单位：");
        Text12(5).SetText("元    ");
      }
      // 附09 names its project like the other tender tables, on the page and in its workbook.
      if (program_.ModPubVar.ProjectState.ProjectKind == 3) {
        Text12(0).SetText("合同编号：");
        Text12(1).SetText(p.ContractSection);
        Text12(2).SetText("工程项目：");
      } else {
        Text12(2).SetText("建设项目名称：");
      }
      Text12(3).SetText(p.ProjectName);
      if (n == 32) {
        Text12(4).SetText("单位：");
        Text12(5).SetText("元  ");
      }
      // Has to come after the general texts, since it replaces the project name set there.
      if (n == 43 && Check22.Value() == ui::kChecked) {
        Text12(2).SetText("项目编号:");
        Text12(3).SetText("");
        Text12(4).SetText("计量单位:");
      }
      if (In(n, {29, 30, 44, 45, 46})) Check15.SetValue(ui::kUnchecked);
    }
  });
  if (!ok) Problem("在设置表头名称时出错，请再试试。", "信息提示");
}

}  // namespace hyd
