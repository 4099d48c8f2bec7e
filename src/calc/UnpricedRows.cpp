#include "calc/UnpricedRows.h"

#include "platform/text/Str.h"
#include "quota/ResourceKinds.h"

namespace hyd::calc {
namespace {

constexpr const char* kCrLf = "\r\n";
// The message box lists the first rows only, so that it stays on the screen; the report has all.
constexpr std::size_t kRowsInMessage = 10;

std::string CodesText(const std::vector<int>& codes, const ResourceTables& tables) {
  std::string text;
  for (int c : codes) {
    if (!text.empty()) text += "、";
    text += std::to_string(c);
    const std::string name = ResourceTables::IsCode(c) ? text::Trim(tables.ResourceName[c]) : std::string();
    if (!name.empty()) text += " " + name;
  }
  return text;
}

void Add(std::string& reason, const std::string& part) {
  if (!reason.empty()) reason += "；";
  reason += part;
}

std::string RowText(const UnpricedRow& row) {
  return row.name + "  第" + std::to_string(row.row) + "行  定额" + row.quotaNumber + "：" + row.reason;
}

}  // namespace

std::string UnpricedReason(const UnpricedResources& unpriced, bool adjusted, const ResourceTables& tables) {
  std::string reason;
  if (unpriced.noResources)
    Add(reason, adjusted ? "调整后的定额组成中没有工料机" : "定额库中没有该定额的工料机数据");
  std::vector<int> concrete, mortar;
  for (int c : unpriced.placeholders) (quota::IsConcretePlaceholder(c) ? concrete : mortar).push_back(c);
  if (!concrete.empty()) Add(reason, "未选混凝土配合比（" + CodesText(concrete, tables) + "）");
  if (!mortar.empty()) Add(reason, "未选砂浆配合比（" + CodesText(mortar, tables) + "）");
  if (!unpriced.zeroPriced.empty()) Add(reason, "预算单价为零（" + CodesText(unpriced.zeroPriced, tables) + "）");
  if (unpriced.noFeeClass) Add(reason, "未设费率号（按不计综合费率计算）");
  return reason;
}

std::string UnpricedRowsSection(const std::vector<UnpricedRow>& rows) {
  if (rows.empty()) return {};
  std::string text = " 二）、计价不全的行（所列工料机按零计算，其费用未计入）：";
  int n = 1;
  for (const UnpricedRow& row : rows) text += std::string(kCrLf) + "  " + std::to_string(n++) + "、" + RowText(row);
  return text;
}

std::string UnpricedRowsMessage(const std::vector<UnpricedRow>& rows, std::size_t otherProblemRows) {
  std::string text;
  if (!rows.empty()) {
    text = "计算完成，但有" + std::to_string(rows.size()) + "行定额计价不全，所列工料机按零计算，其费用未计入造价：" +
           kCrLf;
    for (std::size_t i = 0; i < rows.size() && i < kRowsInMessage; ++i) text += std::string(kCrLf) + "  " + RowText(rows[i]);
    if (rows.size() > kRowsInMessage) text += std::string(kCrLf) + "  ……共" + std::to_string(rows.size()) + "行";
    text += std::string(kCrLf) + kCrLf + "请选择配合比、输入预算单价、设置费率号或检查定额后再计算。";
    if (otherProblemRows > 0)
      text += std::string(kCrLf) + "另有" + std::to_string(otherProblemRows) + "行未能按要求计算。";
    text += std::string(kCrLf) + "各行详见“计算信息”。";
  } else if (otherProblemRows > 0) {
    text = "计算完成，但有" + std::to_string(otherProblemRows) + "行未能按要求计算，详见“计算信息”。";
  }
  return text;
}

}  // namespace hyd::calc
