// The quota library browser's library, chapter and section choice and the chapter readers of the
// five libraries.
#include <exception>
#include <memory>

#include "insertion/QuotaBrowserLists.h"
#include "insertion/frmgcxm.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "quota/QuotaNotesFile.h"

namespace hyd {

namespace {

constexpr const char* kProblemTitle = "问题提示";
// Shown with the enterprise library as soon as it is chosen, not only with a chapter. An added
// enterprise quota brings its enterprise resources along, so nothing has to be added first.
constexpr const char* kEnterpriseHint =
    "    企业定额及其工料机在企业定额程序中编辑；添加企业定额时，它用到的企业工料机随定额一起加入本工程，不必先在“补充”中添加。";

void Append(ui::ListBox& list, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) list.AddItem(line);
}

}  // namespace

void frmgcxm::SetChapterNumber() {
  const std::vector<std::string>& chapters = Combo2.Items();
  for (std::size_t i = 0; i < chapters.size() && i < chapterNumbers_.size(); ++i) {
    if (chapters[i] == Combo2.Text()) {
      ChapterNumber = static_cast<int16_t>(chapterNumbers_[i]);
      return;
    }
  }
}

void frmgcxm::FillChapters(const insertion::BrowserLibrary& library) {
  Combo2.Clear();
  chapterNumbers_.clear();
  // Without its names file a library offers the one entry; its readers then list nothing.
  std::shared_ptr<const LineTable> names;
  try {
    names = program_.Data.Read(library.files.namesFile);
  } catch (const std::exception&) {
  }
  for (const insertion::ChapterEntry& chapter : insertion::LibraryChapters(library, names.get())) {
    Combo2.AddItem(chapter.text);
    chapterNumbers_.push_back(chapter.number);
  }
  Combo2.SetText(Combo2.List(0));
}

// The chapter readers report nothing: a missing file or a failure ends them with what they listed.
void frmgcxm::ListChosenChapter(std::size_t library) {
  try {
    const insertion::BrowserLibrary& chosen = insertion::BrowserLibraries()[library];
    SetChapterNumber();
    const auto names = program_.Data.Read(chosen.files.namesFile);
    if (!names) return;
    // The enterprise library lists its headings with the quotas and no line that begins with "第".
    const ChapterListing listing = chosen.files.tag == "企业"
                                       ? insertion::ListEnterpriseChapter(*names, ChapterNumber)
                                       : insertion::ListNumeralChapter(*names, ChapterNumber, chosen.files.lastChapterNumeral);
    Append(List1, listing.titles);
    Append(List2, listing.quotas);
  } catch (const std::exception&) {
  }
}

void frmgcxm::Ysqde() { ListChosenChapter(0); }

void frmgcxm::Ysazde() {
  ListChosenChapter(1);
  Text1.SetText("");
}

void frmgcxm::Gsazde() {
  ListChosenChapter(2);
  Text1.SetText("");
}

void frmgcxm::Qyqde() { ListChosenChapter(4); }

void frmgcxm::Bcqde() {
  try {
    const insertion::BrowserLibrary& library = insertion::BrowserLibraries()[3];
    SetChapterNumber();
    if (const auto names = program_.Data.Read(library.files.namesFile))
      Append(List2, insertion::ListSupplementaryChapter(*names, ChapterNumber));
    Text1.SetText("");
  } catch (const std::exception&) {
  }
}

void frmgcxm::Subyszsm() {
  try {
    Text1.SetText("");
    const auto notes = program_.Data.Read(insertion::BrowserLibraries()[0].files.chapterNotesFile);
    if (notes) Text1.SetText(ChapterNote(*notes, ChapterNumber));
  } catch (const std::exception&) {
  }
}

bool frmgcxm::ReadNumeralChapter(std::string_view tag) {
  if (tag == "预算") {
    Ysqde();
    Subyszsm();
  } else if (tag == "安预") {
    Ysazde();  // the installation readers leave no notes
  } else if (tag == "安概") {
    Gsazde();
  } else {
    return false;
  }
  return true;
}

void frmgcxm::Combo1_Click() {
  try {
    List1.Clear();
    Text1.SetText("");
    List2.Clear();
    Combo2.Clear();
    Text2.SetVisible(false);
    if (const insertion::BrowserLibrary* library = ChosenLibrary()) {
      FillChapters(*library);
      const std::string_view tag = library->files.tag;
      if (tag == "补充") {
        // No chapter reader: the whole library, chapter by chapter as the file has it.
        SetChapterNumber();
        if (const auto names = program_.Data.Read(library->files.namesFile))
          Append(List2, insertion::ListSupplementaryLibrary(*names));
      } else if (!ReadNumeralChapter(tag)) {
        Qyqde();
        Text1.SetText(kEnterpriseHint);
      }
    }
    ShowNotesFrame();
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择定额时出错,请再试试", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmgcxm::Combo2_Click() {
  try {
    List1.Clear();
    List2.Clear();
    ShowNotesFrame();
    Text2.SetVisible(false);
    const insertion::BrowserLibrary* library = ChosenLibrary();
    if (!library) return;
    const std::string_view tag = library->files.tag;
    if (tag == "补充") {
      Bcqde();
      Text1.SetText("    补充定额细目可以按章号查找，如果没有的话，请选择章号为《第9章  其他工程》。");
    } else if (!ReadNumeralChapter(tag)) {
      Qyqde();
      Text1.SetText(kEnterpriseHint);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择定额章号时出错,请再试试", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmgcxm::List1_Click() {
  try {
    ShowNotesFrame();
    List2.Clear();
    Text2.SetVisible(false);
    const std::string selected = List1.Text();
    const insertion::BrowserLibrary* library = ChosenLibrary();
    if (library) {
      const auto names = program_.Data.Read(library->files.namesFile);
      if (!names) vb::Raise(53);
      Append(List2, insertion::ListHeadingQuotas(*names, selected));
    }
    const std::string key = insertion::SectionKeyOf(selected);
    Text1.SetText("");
    // Section notes: the budget and the enterprise library only.
    if (library && (library->files.tag == "预算" || library->files.tag == "企业")) {
      const auto notes = program_.Data.Read(library->files.notesFile);
      if (!notes) vb::Raise(53);
      const auto note = library->files.tag == "企业" ? FindEnterpriseSectionNote(*notes, key) : FindSectionNote(*notes, key);
      if (note) Text1.SetText("适用范围和工作内容：\r\n" + *note);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在点击节列表框时出错", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

}  // namespace hyd
