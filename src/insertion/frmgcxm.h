#pragma once
// The quota library browser "定额编号名称": the five quota libraries chapter by chapter, the
// consumptions of a quota, and the chosen quotas that 确定 adds below the current worksheet row
// (add mode), or the quota that 选定 puts into the current quota row (replace mode); browse mode
// only looks. Modal over the main window, which sets the mode and the caption first. Loaded once
// and afterwards only hidden, so the library, chapter and lists are found as they were left.
//
// The procedures are spread over files named after them: frmgcxm_Design.cpp (controls, layout),
// frmgcxm.cpp (load, consumptions, chosen list), frmgcxm_Lists.cpp (library, chapter and section
// choice), frmgcxm_Rows.cpp (确定, 选定, 取消), frmgcxm_Search.cpp (查找 and the keyword splitter).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

namespace insertion {
struct BrowserLibrary;
}

class frmgcxm : public ui::Form {
 public:
  explicit frmgcxm(HydBudget& program);

  ui::Frame Frame1{"Frame1"};  // 选择项目
  ui::Label Label1{"Label1"};
  ui::ComboBox Combo1{"Combo1"};  // the library
  ui::Label Label2{"Label2"};
  ui::ComboBox Combo2{"Combo2"};  // the chapter
  ui::Frame Frame2{"Frame2"};     // 选择节
  ui::ListBox List1{"List1"};     // the chapter's sections
  ui::TextBox Text2{"Text2"};     // work content of a supplementary quota
  ui::Frame Frame3{"Frame3"};     // 选择定额表号
  ui::ListBox List2{"List2"};     // quota lines
  ui::ListBox List4{"List4"};     // scratch list of the search, never shown
  ui::Frame Frame4{"Frame4"};     // 章节说明
  ui::TextBox Text1{"Text1"};     // notes
  ui::Frame Frame7{"Frame7"};     // 定额内容, in Frame4's place
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // consumptions of a quota
  ui::Frame Frame6{"Frame6"};     // 选定的定额表号
  ui::ListBox List3{"List3"};     // chosen quotas: the names-file line, "," and the LibraryTag
  ui::CommandButton Command4{"Command4"};  // 查找
  ui::TextBox Text3{"Text3"};              // search keywords
  ui::CommandButton Command1{"Command1"};  // 确定: add
  ui::CommandButton Command2{"Command2"};  // 选定: replace
  ui::CommandButton Command3{"Command3"};  // 取消

  // The chapter the readers list for 选择章号's text: the chapter's number, 0 for the lines before
  // the first chapter line (a library without chapter lines, or the whole supplementary library);
  // 0 at load.
  int16_t ChapterNumber = 0;

  // ---- Procedures --------------------------------------------------------------------------
  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  // Library, chapter and section choice.
  void Combo1_Click();
  void Combo2_Click();
  void List1_Click();
  // The chapter readers of the five libraries and the budget chapter notes.
  void Ysqde();
  void Ysazde();
  void Gsazde();
  void Qyqde();
  void Bcqde();
  void Subyszsm();
  // A quota line shown, chosen; a chosen quota shown, removed.
  void List2_Click();
  void ChooseQuota();
  void List3_Click();
  void RemoveChosenQuota();
  void VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
  void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  // 确定, 选定, 取消.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  // 查找, and the keyword splitter other windows' searches use: LineBuffer into FieldArray 1..3.
  void Command4_Click();
  void Fjwjkg();

  // Sets the mode's buttons and the caption the main window chose, then shows the window modally
  // over the main window.
  void OpenInMode(int mode, const std::string& caption);

 private:
  void BuildControls();
  void ConnectHandlers();
  // The library named by 选择定额's text, nullptr for any other text.
  const insertion::BrowserLibrary* ChosenLibrary() const;
  // ChapterNumber from the first entry of 选择章号's list equal to its text; kept when none is.
  void SetChapterNumber();
  // 选择章号's list: the chapters of the library's names file, its text the first of them.
  void FillChapters(const insertion::BrowserLibrary& library);
  // The search box is given the whole text on entering it, so typing starts a new search.
  void Text3_GotFocus();
  // The readers the library and the chapter choice share: the budget library with its chapter
  // notes and the two installation libraries. False for the supplementary and enterprise
  // libraries, which each choice reads its own way.
  bool ReadNumeralChapter(std::string_view tag);
  // The chosen chapter of library `library` (its index in BrowserLibraries) into the lists.
  void ListChosenChapter(std::size_t library);
  void ShowNotesFrame();
  void ShowContentsFrame();
  // Fills the consumption grid for a list line from the library's data file.
  void ShowConsumptions(const insertion::BrowserLibrary& library, std::string_view listLine);
  void EmptyConsumptions();
  int16_t Mode() const;

  HydBudget& program_;
  std::vector<int> chapterNumbers_;  // the chapter of each entry of 选择章号's list
};

}  // namespace hyd
