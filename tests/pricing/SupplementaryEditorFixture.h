#pragma once
// The started program with a new estimate and the supplementary library editor opened through
// 定额 > 补充定额, on a copy of the shipped library:
//   bcdecl.dpp  398 草皮 m2 6.5, 399 生态袋 含土料 个 4.2, 2301 长臂液压挖掘机 1.2m3 台班 1600.1
//   bcdejx.dpp  2301,760,2,2.7,91,86
//   bcdemc.dpp  90001 to 90003 and 99001; bcdesj.dpp their compositions; bcdesm.dpp their notes.
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/ProgramFixture.h"
#include "pricing/supplementary/frmbcde.h"

namespace test {

inline constexpr const char* kLibraryFiles[] = {"sjwjb\\bchde\\bcdecl.dpp", "sjwjb\\bchde\\bcdejx.dpp",
                                                "sjwjb\\bchde\\bcdemc.dpp", "sjwjb\\bchde\\bcdesj.dpp",
                                                "sjwjb\\bchde\\bcdesm.dpp"};

class SupplementaryEditorFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    StartNew(1);
  }

  hyd::ResourceTables& Tables() { return Pub().ResourceTables; }

  // 定额 > 补充定额 with `work` done in the open editor; 关闭 afterwards when work left it open.
  void WithEditor(const std::function<void(hyd::frmbcde&)>& work) {
    host.OnModal<hyd::frmbcde>("frmbcde", [work](hyd::frmbcde& w) {
      work(w);
      if (w.IsLoaded()) w.Command2.UserClick();
    });
    Main().MenuQuota.UserClick();
    ASSERT_TRUE(Main().pcde.Enabled());
    Main().pcde.UserClick();
  }

  // The five library files' bytes, to compare a state before and after.
  std::vector<std::string> LibraryBytes() {
    std::vector<std::string> bytes;
    for (const char* f : kLibraryFiles) bytes.push_back(text::ReadFileBytes(ProgramFolder().File(f)));
    return bytes;
  }

  // The list row whose column 1 reads `key`, or -1.
  static int RowOf(const grid::Grid& g, const std::string& key) {
    for (int r = 1; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 1) == key) return r;
    return -1;
  }
  static std::vector<std::string> Column(const grid::Grid& g, int c) {
    std::vector<std::string> out;
    for (int r = 1; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, c));
    return out;
  }

  // Types into a cell of an editable list as the user does: a click, the text, Enter.
  static void Type(grid::Grid& g, int r, int c, const std::string& text) {
    g.UserClick(r, c);
    g.UserTypeText(text);
    g.UserCommit();
  }

  // The quota tab chosen and its boxes filled.
  static void EnterQuota(hyd::frmbcde& w, const char* name, const char* number, const char* unit) {
    w.SSTab1.UserSelectTab(2);
    w.Text7.SetText(name);
    w.Text8.SetText(number);
    w.Combo3.SetText(unit);
  }

  // The material tab's boxes filled and 生效 pressed.
  static void StoreMaterial(hyd::frmbcde& w, const char* name, const char* code, const char* unit, const char* price) {
    w.SSTab1.UserSelectTab(0);
    w.Text1.SetText(name);
    w.Text2.SetText(code);
    w.Combo1.SetText(unit);
    w.Text3.SetText(price);
    w.Command1.UserClick();
  }
};

}  // namespace test
