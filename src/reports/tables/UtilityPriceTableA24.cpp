// Table 附24, the calculation sheet of the construction prices of electricity, water and
// compressed air: each price's formula with the numbers the calculator saved put in, the saved
// result, and a line naming every parameter. Nothing is computed here. Every machine is listed at
// the shift cost the calculator priced it at (saved beside the prices), not at a budget price of
// the project, which a machine that no quota uses does not have; and the water and air prices of
// one supply point are written out, so that the printed figures give the printed prices.
#include <array>
#include <string>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/tables/ResourceTableFrame.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {
namespace {

constexpr std::array<ColumnSpec, 5> kColumns{{
    {"序号", 800, kCentre},
    {"名  称", 2500, kCentre},
    {"计算式", 3000, kCentre},
    {"单价（元）", 1000, kCentre},
    {"备注", 1000, kCentre},
}};

constexpr int kQuotaRecordFields = 7;

// The numbers of one saved line, each written back as a plain number (0.85, never .85).
class Saved {
 public:
  Saved(const std::string& line, int limit) : line_(line), f_(line_, limit) {}
  std::string operator()(int k) const { return Plain(f_.Value(k)); }
  double Value(int k) const { return f_.Value(k); }

 private:
  std::string line_;
  calc::FieldList f_;
};

bool Blank(const std::string& s) { return text::Trim(s).empty(); }

class UtilitySheet {
 public:
  UtilitySheet(const ResourceTables& res, grid::Grid& g) : res_(res), g_(g) {}

  void Write() {
    Fixed(1, "一", "电价");
    Fixed(2, "(一)", "国家电网供电的施工用电电价计算");
    Fixed(4, "(二)", "自备柴油发电机供电");
    Fixed(7, "二", "水价");
    Fixed(10, "三", "风价");
    // The explanation rows show as one cell across the name, formula and price columns, also
    // while no saved line fills them.
    for (int r : {3, 5, 8, 11}) g_.SetMergeRow(r, true);
    Electricity();
    const std::string power = Plain(res_.ResourceBudgetPrice[500]);
    Supply(4, 5, 7, "（" + power + "×0.7+0.04）×1.15+0.02" + "＝", "说明：水价计算采用简化法",
           [](const Saved& w) {
             return "说明：各单机台班出水量之和＝" + w(8) + "m3/时" + "、能量利用系数K＝" + w(9) + "、管路水量损失＝" +
                    w(10) + "%、" + "管路维护摊销费及其他费用＝" + w(11) + "元/m3" + "\r\n";
           },
           "某取水点施工用水价格",
           [](const Saved& w) { return w(1) + "/（1－" + w(10) + "%）/" + w(8) + "/" + w(9) + "+" + w(11) + "＝"; });
    Supply(7, 8, 10, "（" + power + "×0.13+0.02）×1.15+0.002" + " = ", "说明：风价计算采用简化法",
           [](const Saved& a) {
             return "说明：各单机台班出风量之和＝" + a(8) + "立方米/分" + "、能量利用系数K＝" + a(9) + "、管路风量损耗＝" +
                    a(10) + "%、" + "管路维护摊销费＝" + a(11) + "元/m3" + "\r\n";
           },
           "某供风点施工用风价格",
           [](const Saved& a) {
             return "（" + a(1) + "+" + a(4) + "）/（1－" + a(10) + "%）/" + a(8) + "/" + a(9) + "/60+" + a(11) + "＝";
           });
  }

 private:
  void Fixed(int r, std::string_view number, std::string_view name) {
    g_.SetTextMatrix(r, 0, number);
    g_.SetTextMatrix(r, 1, name);
  }

  void Explanation(int r, const std::string& text) {
    for (int c = 1; c <= 3; ++c) g_.SetTextMatrix(r, c, text);
  }

  // The trimmed name of machine `code` and the shift cost the calculator priced it at, in its
  // list form.
  std::string MachineText(double code, const std::string& cost) const {
    const long c = calc::WholeNumber(code);
    if (!ResourceTables::IsCode(c)) throw vb::Error(vb::kSubscriptOutOfRange);
    return text::Trim(res_.ResourceName[c]) + "(" + cost + "元/台班) ";
  }

  // The machines of a saved code line, each after `separator`; machine k was priced in field
  // k + costOffset of the saved price line.
  std::string Machines(int entry, int fields, std::string_view separator, const Saved& prices, int costOffset) const {
    const std::string& line = res_.UtilityPriceInputs[entry];
    if (Blank(line)) return {};
    const Saved codes(line, kQuotaRecordFields);
    std::string text;
    for (int k = 1; k <= fields; ++k)
      if (codes.Value(k) > 0) text += std::string(separator) + MachineText(codes.Value(k), prices(k + costOffset));
    return text;
  }

  void Electricity() {
    const std::string& line = res_.UtilityPriceInputs[1];
    if (Blank(line)) return;
    const Saved e(line, calc::kFields50);
    simplified_ = calc::WholeNumber(e.Value(20));
    g_.SetTextMatrix(1, 2, e(1) + "×" + e(18) + "%+" + e(6) + "×" + e(19) + "%＝");
    g_.SetTextMatrix(1, 3, e(17));
    g_.SetTextMatrix(2, 2, e(2) + "/（1－" + e(3) + "%）/（1－" + e(4) + "%）+" + e(5) + "＝");
    g_.SetTextMatrix(2, 3, e(1));
    Explanation(3, "说明：电网电价＝" + e(2) + "元/度、高压变电损耗率＝" + e(3) + "%、" + "场内输变电损耗率＝" + e(4) +
                       "%、" + "场内输变电维护费＝" + e(5) + "元/度" + "\r\n" + "电网供电比例＝" + e(18) + "%");
    g_.SetTextMatrix(4, 2, "（" + e(7) + "+" + e(8) + "）/" + e(9) + "/" + e(10) + "/" + e(11) + "/" + e(12) + "/（1－" +
                               e(13) + "%）/" + "（1－" + e(14) + "%）+" + e(15) + "＝");
    g_.SetTextMatrix(4, 3, e(6));
    Explanation(5, "说明：发电机台班使用费＝" + e(7) + "元/台班、水泵台班使用费＝" + e(8) + "元/台班、发电机容量＝" + e(9) +
                       "千瓦、" + "台班时间＝" + e(10) + "小时、" + "时间利用系数＝" + e(11) + "、发电能量利用系数＝" +
                       e(12) + "、厂用电率＝" + e(13) + "%、" + "场内输变电损耗率＝" + e(14) + "%、" +
                       "场内输变电维护费＝" + e(15) + "元/度" + "\r\n" + "自发电供电比例＝" + e(19) + "%" +
                       Machines(2, 2, "、", e, 6));
  }

  // Water (entries 4 and 5, rows 7 to 9) or air (entries 7 and 8, rows 10 to 12): the combined
  // price, the explanation with the machines, and the price of one supply point.
  template <typename Full, typename Point>
  void Supply(int entry, int machinesEntry, int row, const std::string& simplifiedFormula,
              std::string_view simplifiedNote, Full fullNote, std::string_view pointName, Point pointFormula) {
    const std::string& line = res_.UtilityPriceInputs[entry];
    if (Blank(line)) return;
    const Saved p(line, calc::kFields50);
    g_.SetTextMatrix(row, 3, p(17));
    if (simplified_ == 1) {
      g_.SetTextMatrix(row, 2, simplifiedFormula);
      Explanation(row + 1, std::string(simplifiedNote));
      return;
    }
    g_.SetTextMatrix(row, 2, p(13) + "×" + p(18) + "%+" + p(14) + "×" + p(19) + "%+" + p(15) + "×" + p(20) + "%+" +
                                 p(16) + "×" + p(21) + "%＝");
    // Machine k stands in row k + 1 of the calculator's table, its cost in field k + 1.
    Explanation(row + 1, fullNote(p) + Machines(machinesEntry, 5, "", p, 1));
    g_.SetTextMatrix(row + 2, 1, pointName);
    g_.SetTextMatrix(row + 2, 2, pointFormula(p));
    g_.SetTextMatrix(row + 2, 3, p(12));
  }

  const ResourceTables& res_;
  grid::Grid& g_;
  int32_t simplified_ = 0;
};

}  // namespace

void BuildTableA24(frmdywj& w) {
  RunTrapped(w, "在显示电、水、风价时出错，请再试试。", [&] {
    w.Text8.SetVisible(false);
    w.Combo6.SetText("9");
    SetTitle(w, "电、水、风价计算表");
    grid::Grid& g = w.VSFlexGrid1;
    ShapeGrid(g, 20, 5, 1, 1);
    g.SetRowHeight(0, 400);
    WriteHeaders(g, kColumns);
    UtilitySheet(Pub(w).ResourceTables, g).Write();
    for (int c = 0; c < g.Cols(); ++c) g.SetColAlignment(c, kCentre);
    w.SetSheetLabels(1, SheetCountOf(ReportSheetRule{31, 1}, g.Rows()));
  });
}

}  // namespace hyd::tables
