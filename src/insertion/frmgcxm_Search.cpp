// The quota library browser's keyword search and the keyword splitter that other windows'
// searches use.
#include <cmath>
#include <exception>
#include <vector>

#include "insertion/QuotaBrowserLists.h"
#include "insertion/frmgcxm.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "quota/LineTable.h"

namespace hyd {

namespace {

constexpr const char* kInfoTitle = "信息提示";

// Zero passes for every divisor, so an entry whose leading number is 0 meets both tests in
// Command4_Click and goes to neither list.
bool WholeMultiple(double v, double of) { return std::fmod(v, of) == 0.0; }

// Returns a copy, so a list can be cleared and refilled from what it held.
std::vector<std::string> Entries(const ui::ListBox& list) { return list.Items(); }

void Fill(ui::ListBox& list, const std::vector<std::string>& entries) {
  list.Clear();
  for (const std::string& entry : entries) list.AddItem(entry);
}

}  // namespace

// Input and result both pass through the shared TextRecordBuffer: the caller sets LineBuffer first
// and finds the keywords in FieldArray 1 to 3, with field 4 left empty. A failure is reported here
// and not passed on, so the caller continues with whatever the fields then hold.
void frmgcxm::Fjwjkg() {
  TextRecordBuffer& buffer = program_.ModPubVar.TextRecordBuffer;
  try {
    for (long k = 1; k <= 4; ++k) buffer.FieldArray[k].clear();
    const std::array<std::string, 3> keywords = insertion::SplitKeywords(buffer.LineBuffer);
    for (long k = 1; k <= 3; ++k) buffer.FieldArray[k] = keywords[static_cast<std::size_t>(k - 1)];
  } catch (const std::exception&) {
    GetHost().MsgBox("在分解细目名称时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmgcxm::Command4_Click() {
  try {
    const std::string typed = text::Trim(Text3.Text());
    TextRecordBuffer& buffer = program_.ModPubVar.TextRecordBuffer;
    buffer.LineBuffer = typed;
    Fjwjkg();
    std::string k1 = text::Trim(buffer.FieldArray[1]);
    const std::string k2 = text::Trim(buffer.FieldArray[2]);
    const std::string k3 = text::Trim(buffer.FieldArray[3]);
    // If the splitter gives no first keyword, the whole typed text serves as one. Blank input ends
    // the search before any list is touched.
    if (k1.empty()) k1 = typed;
    if (k1.empty()) return;

    const std::string library = text::Trim(Combo1.Text());
    const insertion::BrowserLibrary* chosen = insertion::FindBrowserLibrary(library);
    if (chosen) {
      const std::string_view namesFile = chosen->files.namesFile;
      if (const auto names = program_.Data.Read(namesFile)) {
        const std::vector<std::string> hits = insertion::LinesContaining(*names, k1);
        // No hit keeps the list as it was, for the other keywords to narrow.
        if (!hits.empty()) Fill(List2, hits);
      } else {
        GetHost().MsgBox("文件：" + program_.Data.PathText(namesFile) + "  不存在，请重新安装本软件。", ui::kOkOnly,
                         ui::kExclamation, "问题提示");
      }
    }
    // With no library chosen, or its names file absent, the search narrows what List2 already
    // shows.
    std::vector<std::string> result = Entries(List2);
    List4.Clear();
    insertion::NarrowByKeyword(result, k2);
    insertion::NarrowByKeyword(result, k3);
    // List4 keeps the whole result, headings included, before it is divided below.
    Fill(List4, result);

    // Numbered headings of the budget library go to the section list; other multiples of 1000
    // and the untitled lines are dropped.
    List2.Clear();
    bool headingsEmptied = false;
    for (const std::string& entry : result) {
      const double v = LineTable::LeadingNumber(entry);
      // 12345 goes to List2; 12000 goes to List1 in the budget library and is dropped in others;
      // 2000000 is dropped in all of them.
      if (!WholeMultiple(v, 1000)) {
        List2.AddItem(entry);
      } else if (library == "预算定额" && !WholeMultiple(v, 1000000)) {
        // List1 is emptied at the first heading found, so a result without headings leaves the
        // section list as it was.
        if (!headingsEmptied) {
          List1.Clear();
          headingsEmptied = true;
        }
        List1.AddItem(entry);
      }
    }
    if (List1.ListCount() == 0 && List2.ListCount() == 0)
      GetHost().MsgBox("没有查到关于本信息的任何数据，请换数据试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  } catch (const std::exception&) {
    GetHost().MsgBox("在查找定额数据时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

}  // namespace hyd
