// 附30, the cover of the estimate or tender document: nine lines of text in column 1 of the
// report grid, in the format named by the number in front of Combo1's text. The cover's page
// prints those lines as they stand, so the grid is the only source of the printed cover.
#include <array>
#include <string>
#include <string_view>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 2> kColumns{{
    {"序号", 850, kCentre},
    {"打印内容", 5000, kCentre},
}};

constexpr std::string_view kCrLf = "\r\n";

// The title word of the stage: the document's own name for format 0, the design stage's for
// formats 1 and 2; none for a stage the cover does not know.
std::string StageTitle(const std::string& stage, bool format0) {
  if (stage == "预算项目" || stage.empty()) return format0 ? "水利工程预算书" : "施工图设计预算";
  if (stage == "概算项目") return format0 ? "水利工程概算书" : "初步设计概算";
  if (stage == "可行性研究估算") return format0 ? "水利工程估算书" : "可行性研究估算";
  return {};
}

std::string YuanText(double x) { return Plain(vb::Int(x + 0.50001)) + "元"; }
std::string TenThousandText(double x) { return text::Trim(vb::Format(x / 10000, "##0.0000")) + "万元"; }

// Row 7 of format 0. With 打印编制日期 the compile date goes up to its first blank (a date
// followed by a time); a date typed without a blank is printed whole rather than dropped.
std::string CompileDateLine(const frmdywj& w, const ProjectProperties& p, ui::Host& host) {
  const std::string lead = "        编制日期：";
  if (w.Combo10.Text() != "打印编制日期") return lead + vb::ShortDateText(host.Now());
  const std::string date = text::Trim(p.CompileDate);
  if (date.empty()) return {};
  return lead + date.substr(0, date.find(' '));
}

// Format 2 of an estimate: the amounts of the standard rows by RowId, over every row but the last.
std::string Breakdown(const grid::Grid& ws) {
  std::array<double, 5> sums{};
  for (int r = 1; r <= ws.Rows() - 2; ++r) {
    const long id = LevelOf(ws.TextMatrix(r, col::RowId));  // read as a whole number, halves to even
    const double amount = vb::Val(ws.TextMatrix(r, col::BuildInstallCost));
    if (id >= 82 && id <= 85) sums[0] += amount;
    else if (id >= 96 && id <= 98) sums[1] += amount;
    else if (id == 86) sums[2] += amount;
    else if (id == 8 || id == 19) sums[3] += amount;
    else if (id == 11 || id == 22) sums[4] += amount;
  }
  static constexpr std::array<std::string_view, 5> kLines{
      "              建筑安装工程费：          ", "              淹没或场地征用费用：      ",
      "              工程建设其他费用：        ", "              预留费用：                ",
      "              建设期贷款利息：          "};
  std::string text;
  for (std::size_t k = 0; k < kLines.size(); ++k) {
    if (k > 0) text += std::string(kCrLf) + std::string(kCrLf);
    text += std::string(kLines[k]) + TenThousandText(sums[k]);
  }
  return text + std::string(kCrLf);
}

}  // namespace

void BuildCover60(frmdywj& w) {
  RunTrapped(w, "在显示附表30时出错，请点击计算按钮后再预览或打印。", "信息提示", [&] {
    const ModPubVar& pub = Pub(w);
    const ProjectProperties& p = pub.ProjectRecords.ProjectProperties;
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const bool bill = pub.ProjectState.ProjectKind == 3;
    const int format = w.VariantNumber();
    const std::string stage = text::Trim(p.ProjectStage);
    const double projectTotal = ws.Rows() > 0 ? vb::Val(ws.TextMatrix(ws.Rows() - 1, col::BuildInstallCost)) : 0;

    SetTitle(w, "封  面");
    LayOut(g, 10, kColumns, 1);
    for (int r = 1; r <= 9; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
    const auto line = [&g](int r, const std::string& t) { g.SetTextMatrix(r, 1, t); };

    if (format == 0) {
      line(1, bill ? std::string("水利工程标底书") : StageTitle(stage, true));
      line(2, "        建设单位：" + p.OwnerName);
      line(3, "        工程名称：" + p.ProjectName);
      line(4, "        结构类型：" + p.WorksType);
      // The project records its scale (小（1）型 …), not a floor area: the line is named after what
      // it prints.
      line(5, "        工程规模：" + p.ProjectScale);
      line(6, "        工程造价：" + YuanText(bill ? w.BillTenderPrice : projectTotal));
      line(7, CompileDateLine(w, p, w.GetHost()));
      // The reviewer and the compiler the project names; the project has no one for 主管.
      line(8, "主管：      审核：" + p.ReviewedBy + "      编制：" + p.CompiledBy);
      line(9, "**" + p.CompilingUnit + "**");
    }
    if (format == 1) {
      const std::string title = bill ? std::string("工程量清单") : StageTitle(stage, false);
      line(1, title.empty() ? std::string() : text::Trim(p.ProjectName) + title);
      line(2, "（" + p.CompileScope + "）");
      line(3, "第一册  共一册");
      line(7, "编制人：" + p.CompiledBy);
      line(8, "复核人：" + p.ReviewedBy);
      line(9, p.CompilingUnit);
    }
    if (format == 2 && bill) {
      line(1, p.ProjectName);
      line(2, "工程量清单报价表");
      line(3, "合同编号：" + p.ContractSection);
      line(5, "    投    标    人:___________________");
      line(6, "    法 定 代 表 人\r\n    (或委托代理人):___________________");
      line(7, "    造 价 工 程 师\r\n    及 注 册 证 号:___________________");
      line(8, "    编  制  时  间:___________________");
    }
    if (format == 2 && !bill) {
      const std::string title = StageTitle(stage, false);
      line(1, title.empty() ? std::string() : text::Trim(p.ProjectName) + std::string(kCrLf) + title);
      line(2, "（" + p.CompileScope + "）");
      line(3, "第一册  共一册");
      // The figure is cut to whole yuan, not rounded, before it is shown in ten thousands.
      line(4, "\r\n\r\n\r\n            水利基本造价：              " + TenThousandText(vb::Int(projectTotal)));
      line(5, "            其中：");
      line(6, Breakdown(ws));
      g.SetRowHeight(6, 1500);
      line(7, "编制人：" + p.CompiledBy);
      line(8, "复核人：" + p.ReviewedBy);
      line(9, p.CompilingUnit);
    }
    if (format == 3 && bill) {
      line(1, "投  标  总  价");
      line(3, "    工  程  名  称:_______________________");
      line(4, "    合  同  编  号:_______________________");
      line(5, "    投标总价(小写):_______________________");
      line(6, "            (大写):_______________________");
      line(7, "    投    标    人:_______________________");
      line(8, "    法 定 代 表 人\r\n    (或委托代理人):_______________________");
      line(9, "    编  制  时  间:_______________________");
    }
    w.SetSheetLabels(1, 1);
  });
}

}  // namespace hyd::tables
