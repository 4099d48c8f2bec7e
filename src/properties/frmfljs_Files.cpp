// The fee-rate window's schemes and files: the standard schemes of the shared scheme file, the
// fee-rate files and another project's rates. They change only the window's grid and boxes
// (another project's header fields excepted); the project's rates follow at 确定.
#include <exception>
#include <filesystem>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "properties/FeeRateFiles.h"
#include "properties/FeeRateTexts.h"
#include "properties/FeeSchemeFile.h"
#include "properties/frmfljs.h"
#include "shared/OutsideFiles.h"
#include "shared/SaveTarget.h"
#include "shared/Splitters.h"

namespace hyd {

namespace {

constexpr std::string_view kProblemTitle = "问题提示";

// Which block of the file the list entry at `index` is: the headers before it that read the same.
int OccurrenceOf(const ui::ComboBox& list, int index) {
  int same = 0;
  for (int i = 0; i < index; ++i)
    if (list.List(i) == list.List(index)) ++same;
  return same;
}

// A name typed for a file or a scheme becomes one plain line: no line breaks, no folder parts.
std::string PlainName(std::string name, bool forFile) {
  for (const char* cut : {"\r", "\n"}) name = text::Replace(name, cut, " ");
  if (forFile)
    for (const char* bad : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) name = text::Replace(name, bad, "_");
  return name;
}

}  // namespace

void frmfljs::ListSchemes() {
  const std::string path = properties::FeeSchemeFilePath(App().Path());
  if (!std::filesystem::exists(sys::NativePath(path))) {
    GetHost().MsgBox("文件：" + sys::DisplayPath(path) + "  不存在，请重新安装本软件。", ui::kOkOnly, ui::kExclamation,
                     kProblemTitle);
    return;
  }
  try {
    for (const std::string& header : properties::SchemeHeaders(properties::ReadRateFileLines(path)))
      Combo2.AddItem(header);
  } catch (const std::exception&) {
    GetHost().MsgBox("在读取标准费率时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmfljs::Combo2_Click() {
  try {
    const int index = Combo2.ListIndex();
    if (index < 0) return;
    const std::vector<std::string> lines = properties::ReadRateFileLines(properties::FeeSchemeFilePath(App().Path()));
    std::vector<properties::LoadedClass> classes;
    for (const std::string& line : properties::SchemeClassLines(lines, Combo2.List(index), OccurrenceOf(Combo2, index))) {
      const std::vector<std::string> f = SplitRecord(line, Splitter::Fields20);
      properties::LoadedClass c;
      c.number = std::to_string(classes.size() + 1);
      c.name = text::Trim(FieldOf(f, 1));
      c.rates.assign(f.size() > 1 ? f.begin() + 1 : f.end(), f.end());
      classes.push_back(std::move(c));
    }
    FillClasses(classes);
    // The totals are the components' sums, whatever the file stored.
    Subflbgjs();
  } catch (const std::exception&) {
    GetHost().MsgBox("在读取标准费率时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmfljs::Command3_Click() {
  try {
    if (Text1.Text().empty()) {
      GetHost().MsgBox("请在费率名称中输入方案名称，然后再保存。", ui::kOkOnly, ui::kInformation, kProblemTitle);
      return;
    }
    const std::string header = "{" + std::to_string(properties::NextSchemeNumber(Combo2.Items())) + "}" +
                               text::Trim(PlainName(Text1.Text(), false));
    for (const std::string& item : Combo2.Items()) {
      if (text::Trim(item) == header) {
        GetHost().MsgBox("该费率名称在费率方案中已经存在，请另换名称。", ui::kOkOnly, ui::kInformation, kProblemTitle);
        Text1.SetFocus();
        return;
      }
    }
    std::vector<std::string> lines{header};
    for (int r = 1; r <= ClassRows(); ++r) lines.push_back(properties::NamedRateLine(VSFlexGrid1, r));
    // The whole file is written anew through a temporary file, so a failed save leaves it as it was.
    text::AppendLines(sys::NativePath(properties::FeeSchemeFilePath(App().Path())), lines);
    Combo2.AddItem(header);
    Text1.SetText("");
  } catch (const std::exception& e) {
    GetHost().MsgBox(FailedSaveText(e, sys::DisplayPath(properties::FeeSchemeFilePath(App().Path())),
                                    "在保存为费率模板文件时出错"),
                     ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmfljs::Command6_Click() {
  try {
    if (text::Trim(Combo2.Text()).empty()) return;
    if (Combo2.ListCount() <= 1) {
      GetHost().MsgBox("最后一个费率方案是不能删除的。", ui::kOkOnly, ui::kInformation, kProblemTitle);
      return;
    }
    if (GetHost().MsgBox("要永久地删除本费率方案，确定吗？", ui::kYesNo, ui::kExclamation, kProblemTitle) != ui::kAnswerYes)
      return;
    // The chosen entry's own block goes, not every scheme that happens to share its header.
    const int index = Combo2.ListIndex();
    const std::string header = index >= 0 ? Combo2.List(index) : Combo2.Text();
    const int occurrence = index >= 0 ? OccurrenceOf(Combo2, index) : 0;
    const std::filesystem::path path = sys::NativePath(properties::FeeSchemeFilePath(App().Path()));
    text::WriteLines(path, properties::WithoutScheme(text::ReadLines(path), header, occurrence));
    if (index >= 0) Combo2.RemoveItem(index);
  } catch (const std::exception& e) {
    GetHost().MsgBox(FailedSaveText(e, sys::DisplayPath(properties::FeeSchemeFilePath(App().Path())),
                                    "在删除费率方案时出错。"),
                     ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmfljs::Command12_Click() {
  ui::FileDialog dialog;
  dialog.filter = "费率文件(*.flv)|*.flv";
  dialog.initDir = sys::JoinPath(App().Path(), "项目文件夹");
  const std::string name = text::Trim(pub_.ProjectRecords.ProjectProperties.ProjectName);
  dialog.fileName = (name.empty() ? std::string("新文件") : PlainName(name, true)) + "费率.flv";
  std::string chosen = GetHost().SaveFile(dialog);
  try {
    // Only a name with the fee-rate extension is listed by 打开费率文件; a file there is replaced
    // only when the user agrees.
    if (!ConfirmSaveTarget(GetHost(), chosen, ".flv")) return;
    text::WriteLines(sys::NativePath(chosen),
                     properties::FeeRateFileLines(VSFlexGrid1, ClassRows(), Text2.Text(), Text3.Text(), Text4.Text()));
  } catch (const std::exception& e) {
    GetHost().MsgBox(FailedSaveText(e, sys::DisplayPath(chosen), "在保存为独立费率文件时出错，请再试试。"), ui::kOkOnly,
                     ui::kInformation, kProblemTitle);
  }
}

void frmfljs::Command5_Click() {
  ui::FileDialog dialog;
  const std::string projectPath = pub_.ProjectState.ProjectPath;
  const std::size_t cut = projectPath.find_last_of("\\/");
  dialog.initDir = projectPath.empty() || cut == std::string::npos ? sys::JoinPath(App().Path(), "项目文件夹")
                                                                   : projectPath.substr(0, cut + 1);
  dialog.filter = "费率文件(*.flv;*.qpj)|*.flv;*.qpj|Quarvel费率文件(*.flv)|*.flv|" + std::string(kProductName) +
                  "(*.qpj)|*.qpj|all files(*.*)|*.*";
  const std::string chosen = GetHost().OpenFile(dialog);
  if (chosen.empty()) return;
  try {
    // The file is read and parsed whole before the grid changes, so a damaged file changes nothing.
    const std::vector<std::string> lines = properties::ReadChosenRateFile(chosen);
    FeeRateSet& fees = pub_.ProjectRecords.FeeRateSet;
    if (properties::IsFeeRateFilePath(chosen)) {
      const properties::LoadedRates rates = properties::ReadFeeRateFile(lines);
      FillClasses(rates.classes);
      if (rates.newFee) Text2.SetText(*rates.newFee);
      if (rates.profit) Text3.SetText(*rates.profit);
      if (rates.tax) Text4.SetText(*rates.tax);
    } else {
      const properties::LoadedRates rates = properties::ReadProjectFeeSection(lines);
      if (rates.header) {
        if (rates.header->headerText1) fees.FeeHeaderText1 = *rates.header->headerText1;
        if (rates.header->headerText2) fees.FeeHeaderText2 = *rates.header->headerText2;
        fees.FeeRatesConfirmed = rates.header->ratesConfirmed;
        fees.ChargeUnclassedQuotas = rates.header->chargeUnclassed;
        Text2.SetText(*rates.newFee);
        Text3.SetText(*rates.profit);
        Text4.SetText(*rates.tax);
        Text7.SetText(*rates.otherWorks);
      }
      if (rates.found) FillClasses(rates.classes, rates.openEnded);
    }
    ColourTotals();
    pub_.ProjectState.ProjectModified = 1;
  } catch (const DamagedFileError& e) {
    GetHost().MsgBox("在打开其他费率方案时出错：" + DamageText(e) + "，未采用其中任何数据。", ui::kOkOnly,
                     ui::kInformation, kProblemTitle);
  } catch (const vb::Error& e) {
    GetHost().MsgBox(e.Number() == vb::kOutOfMemory ? FileTooLargeToReadText(sys::DisplayPath(chosen))
                                                    : std::string("在打开其他费率方案时出错，请再试试。"),
                     ui::kOkOnly, ui::kInformation, kProblemTitle);
  } catch (const std::exception&) {
    GetHost().MsgBox("在打开其他费率方案时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

}  // namespace hyd
