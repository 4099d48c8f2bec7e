// Bill-of-quantities import, formats 1 and 2, from text and CSV files.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "WorkspaceFixture.h"
#include "platform/text/TextFile.h"
#include "project/workspace/BoqImportFile.h"

namespace {

namespace col = hyd::worksheet_columns;
using ::testing::ElementsAre;

class BoqImport : public test::WorkspaceFixture {
 protected:
  // An import file in the program folder, written as the system writes text (GB18030, CR LF).
  std::string ImportFile(std::string_view name, const std::vector<std::string>& lines) {
    const std::string path = InFolder(name);
    text::WriteLines(path, lines);
    return path;
  }
  // What a row of the worksheet holds that a new bill sets on its standard rows.
  std::vector<std::string> StandardCells(int r) {
    return {Cell(r, col::Level), Cell(r, col::ItemNumber), Cell(r, col::Name), Cell(r, col::RowId),
            Cell(r, col::PriceOverrides)};
  }
  std::vector<std::vector<std::string>> RowsFrom(int first) {
    std::vector<std::vector<std::string>> rows;
    for (int r = first; r < Sheet().Rows(); ++r) rows.push_back(StandardCells(r));
    return rows;
  }
  std::string Names() {
    std::string out;
    for (int r = 1; r < Sheet().Rows(); ++r) out += Cell(r, col::Name) + "|";
    return out;
  }
};

TEST_F(BoqImport, Format2ReplacesTheWorksheetWithChaptersItemsAndQuotas) {
  StartNew(3);
  const std::vector<std::vector<std::string>> newBill = RowsFrom(1);
  ASSERT_EQ(newBill.size(), 14u);
  const std::string path =
      ImportFile("清单.csv", {"项目编号,名称,单位,数量", "第一章,建筑工程,,", "1，土方，m3，100", "3,石方,m3,\"2,400\"", "",
                              "10001,100", "150,土方工程分部,,", "2,按合同条款规定提供建筑工程一切险,项,1", "99001,5",
                              "乱行"});
  host.AnswerOpenFile(path);
  host.AnswerMsgBox("请问现在开始导入工程量清单，确定吗？", ui::kAnswerOk);
  // Seven rows from lines 2 to 9 (the caption line 1 and the blank line 5 give none): the chapter,
  // the items 1, 3, 150 and the insurance line, the quotas 10001 and 99001; line 10 holds a number
  // alone.
  host.AnswerMsgBox(
      "清单导入完成，共导入 7 行：章 1 个，清单项目 4 项，定额 2 条。\r\n\r\n以下 1 行未能读入，没有导入：\r\n"
      "第 10 行：乱行（没有名称）",
      ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs2"));
  grid::Grid& g = Sheet();
  ASSERT_EQ(g.Rows(), 8 + 14);
  EXPECT_EQ(Cell(1, col::Fixed), "第一章");
  EXPECT_EQ(Cell(1, col::Name), "建筑工程");
  EXPECT_EQ(Cell(1, col::Unit), "");
  EXPECT_EQ(Cell(2, col::ItemNumber), "1");
  EXPECT_EQ(Cell(2, col::Name), "土方");
  EXPECT_EQ(Cell(2, col::Unit), "m3");
  EXPECT_EQ(Cell(2, col::Quantity), "100");
  EXPECT_EQ(Cell(3, col::Quantity), "2400");  // "2,400" in quotes: one field, its group comma read
  EXPECT_EQ(Cell(4, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(4, col::Quantity), "100");
  EXPECT_EQ(Cell(4, col::Name), Pub().DisplaySettings.QuotaNamePrefix + "人工挖一般土方 Ⅰ～Ⅱ类土");
  EXPECT_EQ(Cell(4, col::Unit), "m3");
  EXPECT_EQ(Cell(4, col::LibraryTag), "预算");
  EXPECT_EQ(Cell(4, col::QuotaQuantity), "100");
  // Earth work in a project of no category: class 10. 99001 is not looked up and gets none.
  EXPECT_EQ(Cell(4, col::FeeClass), "10 三类土石方工程");
  EXPECT_EQ(Cell(7, col::FeeClass), "");
  EXPECT_EQ(Cell(5, col::Level), "150");
  EXPECT_EQ(Cell(6, col::RowKind), "8001");
  EXPECT_EQ(Cell(7, col::QuotaNumber), "99001");
  EXPECT_EQ(Cell(7, col::Name), "");  // not looked up
  // Below the file's rows the fourteen standard rows of a new bill: its parts 一 to 五 (RowId 20
  // to 24), then 第一至五部分清单合计 (8) to 投标价 (16).
  EXPECT_EQ(RowsFrom(8), newBill);
  EXPECT_EQ(Cell(13, col::Name), "第一至五部分清单合计");
  EXPECT_EQ(Cell(21, col::Name), "投标价");
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(Cell(r, col::RowId), std::to_string(80 + r));
  EXPECT_EQ(Cell(4, col::Serial), "4");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// A quota number that neither the budget nor the supplementary library has is listed as not found
// and gives no row (it would be priced at nothing); the lines are listed in the order of the file.
TEST_F(BoqImport, Format2ListsAnUnknownQuotaNumberAsNotFound) {
  StartNew(3);
  const std::string path = ImportFile("未知.csv", {"1,土方,m3,100", "99999,5", "10001,100", "乱行"});
  host.AnswerOpenFile(path);
  host.AnswerMsgBox("请问现在开始导入工程量清单，确定吗？", ui::kAnswerOk);
  host.AnswerMsgBox(
      "清单导入完成，共导入 2 行：章 0 个，清单项目 1 项，定额 1 条。\r\n\r\n以下 2 行未能读入，没有导入：\r\n"
      "第 2 行：99999,5（定额库中没有定额99999，未导入）\r\n第 4 行：乱行（没有名称）",
      ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs2"));
  EXPECT_EQ(Cell(2, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(3, col::Name), "建筑工程");
}

// A file without data lines leaves the bill a new bill is.
TEST_F(BoqImport, Format2OnAFileWithoutDataLinesLeavesTheStandardRows) {
  StartNew(3);
  const std::vector<std::vector<std::string>> newBill = RowsFrom(1);
  host.AnswerOpenFile(ImportFile("空.txt", {"", "   "}));
  host.AnswerMsgBox(ui::kAnswerOk);
  host.AnswerMsgBox("清单导入完成，共导入 0 行：章 0 个，清单项目 0 项，定额 0 条。", ui::kAnswerOk);
  Program().Commands.Run("menuqdgs2");
  EXPECT_EQ(RowsFrom(1), newBill);
}

TEST_F(BoqImport, AFileThatCannotBeReadOrACancelledQuestionLeavesTheWorksheet) {
  StartNew(3);
  SetRow(2, {{col::Name, "我的清单"}});
  const std::string before = Names();
  host.AnswerOpenFile(InFolder("没有这个文件.txt"));
  Program().Commands.Run("menuqdgs2");
  EXPECT_EQ(Names(), before);
  EXPECT_TRUE(PromptTexts().empty());

  // Yes to the save question, then a cancelled save: the import ends before touching anything.
  Pub().ProjectState.ProjectModified = 1;
  host.AnswerOpenFile(ImportFile("清单.txt", {"1,土方,m3,1"}));
  host.AnswerMsgBox("请问现在开始导入工程量清单，确定吗？", ui::kAnswerOk);
  host.AnswerMsgBox("本项目已改变，是否保存文件？", ui::kAnswerYes);
  host.AnswerSaveFile("");
  Program().Commands.Run("menuqdgs2");
  EXPECT_EQ(Names(), before);
  host.AnswerOpenFile(ImportFile("清单.txt", {"1,土方,m3,1"}));
  host.AnswerMsgBox("请问在当前的工程项目中导入清单吗？", ui::kAnswerNo);
  host.AnswerMsgBox("本项目已改变，是否保存文件？", ui::kAnswerCancel);
  Program().Commands.Run("menuqdgs1");
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

  // Importing into the open project asks no save question.
  host.AnswerOpenFile(ImportFile("清单.txt", {"1,土方,m3,1"}));
  host.AnswerMsgBox("请问在当前的工程项目中导入清单吗？", ui::kAnswerYes);
  host.AnswerMsgBox("清单导入完成，共导入清单项目 1 项。", ui::kAnswerOk);
  Program().Commands.Run("menuqdgs1");
  EXPECT_THAT(Names(), ::testing::HasSubstr("我的清单|"));
  EXPECT_THAT(Names(), ::testing::HasSubstr("土方|"));
}

TEST_F(BoqImport, Format1PutsItemsUnderTheirChapterRows) {
  StartNew(3);
  SetRow(3, {{col::Fixed, "第100章"}});
  const std::string path = ImportFile("清单.txt", {"第100章,总则,,", "101，土方开挖，m3，35.5", "a,零星工作,,0",
                                                   "第200章,不在表中", "102,土方回填,,", "103,按合同条款规定提供第三方责任险,项,1",
                                                   "没有逗号的行", "104,后一项,m3,1"});
  host.AnswerOpenFile(path);
  host.AnswerMsgBox("请问在当前的工程项目中导入清单吗？", ui::kAnswerYes);
  // Six items (lines 2 to 6 and 8); line 7 names no item.
  host.AnswerMsgBox("清单导入完成，共导入清单项目 6 项。\r\n\r\n以下 1 行未能读入，没有导入：\r\n第 7 行：没有逗号的行（没有名称）",
                    ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs1"));
  const hyd::DisplaySettings& d = Pub().DisplaySettings;
  EXPECT_EQ(Cell(4, col::Level), "2");
  EXPECT_EQ(Cell(4, col::ItemNumber), d.LevelNamePrefix[2] + "101");
  EXPECT_EQ(Cell(4, col::Name), "土方开挖");
  EXPECT_EQ(Cell(4, col::Unit), "m3");
  EXPECT_EQ(Cell(4, col::Quantity), "35.5");
  EXPECT_EQ(Cell(5, col::Level), "3");
  EXPECT_EQ(Cell(5, col::ItemNumber), d.LevelNamePrefix[3] + "a");
  EXPECT_EQ(Cell(5, col::Quantity), "");
  // A chapter label no row carries is imported as an item.
  EXPECT_EQ(Cell(6, col::ItemNumber), d.LevelNamePrefix[3] + "第200章");
  EXPECT_EQ(Cell(6, col::Name), "不在表中");
  // Two commas after the name: the third field "," is no unit.
  EXPECT_EQ(Cell(7, col::Name), "土方回填");
  EXPECT_EQ(Cell(7, col::Unit), "");
  EXPECT_EQ(Cell(8, col::RowKind), " 8002");
  // The line without fields leaves no row behind: the next item follows the one before.
  EXPECT_EQ(Cell(9, col::ItemNumber), d.LevelNamePrefix[2] + "104");
  EXPECT_EQ(Cell(9, col::Name), "后一项");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// A file as a spreadsheet saves a bill: a caption line, codes of the template, a quantity with
// its digit-group comma in quotes, and lines the import must not read as something they may not
// be: a quantity that is no number, one beyond any number, and numbers cut by their commas.
TEST_F(BoqImport, Format1SkipsTheCaptionLevelsCodesAsTheTemplateAndListsWhatItCannotRead) {
  StartNew(3);
  SetRow(3, {{col::Fixed, "第100章"}});
  const std::string path =
      ImportFile("清单.csv", {"项目编码 项目名称 单位 数量", "第100章,建筑工程,,", "500101002,一般土方开挖,m3,\"1,045.6\"",
                              "500101004,沟槽土方开挖,m3,1,045.6", "500301001000,坝体混凝土,m3,12,250", "500101,土方开挖,,",
                              " 5001,土方开挖工程,,", "500201001,一般石方开挖,m3,约100", "500201002,石方,m3,1e999",
                              "500201003,后一项,m3,3"});
  host.AnswerOpenFile(path);
  host.AnswerMsgBox("请问在当前的工程项目中导入清单吗？", ui::kAnswerYes);
  host.AnswerMsgBox("清单导入完成，共导入清单项目 4 项。\r\n\r\n以下 4 行未能读入，没有导入：\r\n"
                    "第 4 行：500101004,沟槽土方开挖,m3,1,045.6（数量后的字段也是三位数字，不能断定数量，带千位分隔符的数量请加引号）\r\n"
                    "第 5 行：500301001000,坝体混凝土,m3,12,250（数量后的字段也是三位数字，不能断定数量，带千位分隔符的数量请加引号）\r\n"
                    "第 8 行：500201001,一般石方开挖,m3,约100（数量不是数字）\r\n"
                    "第 9 行：500201002,石方,m3,1e999（数量超出可计算的范围）",
                    ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs1"));
  const hyd::DisplaySettings& d = Pub().DisplaySettings;
  struct Row {
    int row;
    const char* level;
    const char* number;
    const char* quantity;
  };
  // Items (nine digits and more) on level 3 as the template's, its chapters and sections on 2; the
  // line after the one beyond any number is read as any other.
  const Row rows[] = {{4, "3", "500101002", "1045.6"},
                      {5, "2", "500101", ""},
                      {6, "2", "5001", ""},
                      {7, "3", "500201003", "3"}};
  for (const Row& r : rows) {
    EXPECT_EQ(Cell(r.row, col::Level), r.level) << r.number;
    EXPECT_EQ(Cell(r.row, col::ItemNumber), d.LevelNamePrefix[std::stoi(r.level)] + r.number);
    EXPECT_EQ(Cell(r.row, col::Quantity), r.quantity) << r.number;
  }
  for (const char* name : {"沟槽土方开挖", "坝体混凝土", "一般石方开挖", "|石方|"})
    EXPECT_THAT(Names(), ::testing::Not(::testing::HasSubstr(name)));
}

// A file saved with TABs between its fields is not a comma-separated bill: no line of it becomes a
// row whose item number is the whole line, in either format.
TEST_F(BoqImport, ATabSeparatedFileImportsNothingAndSaysWhy) {
  const std::vector<std::string> lines = {"500101001\t土方开挖\tm3\t\"1,045.6\"", "500101002\t石方开挖\tm3\t12",
                                          "10001\t100"};
  const std::string reason = "（行中有制表符：各字段须以逗号分隔）";
  StartNew(3);
  const std::string before = Names();
  host.AnswerOpenFile(ImportFile("清单.txt", lines));
  host.AnswerMsgBox(ui::kAnswerYes);
  host.AnswerMsgBox(ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs1"));
  EXPECT_EQ(Names(), before);
  ASSERT_EQ(PromptTexts().size(), 2u);
  EXPECT_THAT(PromptTexts()[1], ::testing::StartsWith("清单导入完成，共导入清单项目 0 项。\r\n\r\n以下 3 行未能读入"));
  EXPECT_THAT(PromptTexts()[1], ::testing::HasSubstr("第 3 行：10001\t100" + reason));

  const hyd::workspace::Format2File file = hyd::workspace::ParseFormat2(lines);
  EXPECT_TRUE(file.rows.empty());
  ASSERT_EQ(file.unread.size(), 3u);
  for (const hyd::workspace::UnreadLine& u : file.unread) EXPECT_EQ("（" + u.reason + "）", reason) << u.text;
}

TEST_F(BoqImport, Format1WithAChapterAsTheLastLineEndsWithoutAFault) {
  StartNew(3);
  SetRow(3, {{col::Fixed, "第100章"}});
  host.AnswerOpenFile(ImportFile("清单.txt", {"101,土方开挖,m3,1", "第100章"}));
  host.AnswerMsgBox(ui::kAnswerYes);
  host.AnswerMsgBox(ui::kAnswerOk);
  Program().Commands.Run("menuqdgs1");
  EXPECT_THAT(PromptTexts(), ElementsAre("请问在当前的工程项目中导入清单吗？", "清单导入完成，共导入清单项目 1 项。"));
}

TEST_F(BoqImport, Format1IntoAnEstimateStartsANewBillFirst) {
  StartNew(1);
  host.AnswerOpenFile(ImportFile("清单.txt", {"101,土方开挖,m3,2"}));
  host.AnswerMsgBox(ui::kAnswerYes);
  host.AnswerMsgBox("清单导入完成，共导入清单项目 1 项。", ui::kAnswerOk);
  Program().Commands.Run("menuqdgs1");
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_THAT(Names(), ::testing::HasSubstr("土方开挖"));
}

// The shapes of a quantity field, and those refused (see the table beside the reader).
TEST(BoqImportFile, QuantityShapesAndRefusals) {
  namespace ws = hyd::workspace;
  const std::string notANumber = "数量不是数字", beyond = "数量超出可计算的范围",
                    groups = "数量后的字段也是三位数字，不能断定数量，带千位分隔符的数量请加引号";
  struct Case {
    const char* line;  // number, name, unit, quantity
    double quantity;
    std::string refusal;
  };
  const Case cases[] = {
      {"1,土方,m3,35.5", 35.5, ""},
      {"1,土方,m3,35.5m3", 35.5, ""},           // the number a field begins with
      {"1,土方,m3,\"1,045.6\"", 1045.6, ""},     // quoted as a spreadsheet writes it
      {"1,土方,m3,\"12,345,678\"", 12345678, ""},
      {"1,土方,m3,", 0, ""},                      // no quantity
      {"1,土方,m3,12,备注", 12, ""},              // a further field of text is not used
      {"1,土方,m3,12,25.5", 12, ""},              // nor one that is no group of three digits
      {"1,土方,m3,1,04", 1, ""},
      {"1,土方,m3,12,250", 0, groups},            // 12, or 12250 cut by its comma?
      {"1,土方,m3,1,045.6", 0, groups},
      {"1,土方,m3,-1,200", 0, groups},
      {"1,土方,m3,约100", 0, notANumber},
      {"1,土方,m3,1e999", 0, beyond},
      {"1,土方,m3,-1e999", 0, beyond},
      {"1,\"土方,石方\",m3,7", 7, ""},            // a quoted name keeps its comma
  };
  for (const Case& c : cases) {
    const ws::QuantityReading r = ws::ReadQuantity(ws::SplitImportLine(c.line), 4);
    EXPECT_EQ(r.refusal, c.refusal) << c.line;
    if (c.refusal.empty()) EXPECT_EQ(r.value, c.quantity) << c.line;
  }
  EXPECT_THAT(ws::SplitImportLine("1,\"土方,石方\",m3,7"), ElementsAre("1", "土方,石方", "m3", "7"));
  EXPECT_THAT(ws::SplitImportLine("\"说 \"\"明\"\"\",x"), ElementsAre("说 \"明\"", "x"));
  EXPECT_THAT(ws::SplitImportLine("\"未闭,x"), ElementsAre("\"未闭", "x"));  // a quote left open is text
}

// Format 2's line shapes: which become rows, and why the others are listed.
TEST(BoqImportFile, Format2LineShapes) {
  namespace ws = hyd::workspace;
  struct Case {
    const char* line;
    const char* quotaNumber;  // of the row read, "" when none or not a quota
    const char* quantity;
    const char* refusal;      // "" when read
  };
  const Case cases[] = {
      {"10001,12", "10001", "12", ""},
      {"10001,12,m3", "10001", "12", ""},
      {"10001,\"12,100\"", "10001", "12100", ""},
      {"10001,12,100", "", "", "数量后的字段也是三位数字，不能断定数量，带千位分隔符的数量请加引号"},
      {"10001,1e999", "", "", "数量超出可计算的范围"},
      {"5d555,12", "", "", "编号超出可计算的范围"},  // 5 × 10^555: no quota, no item number
      {"1,土方,m3,12", "", "12", ""},
      {"101,土方工程,,", "", "", ""},
      {"101", "", "", "没有名称"},
  };
  for (const Case& c : cases) {
    const ws::Format2File file = ws::ParseFormat2({c.line});
    if (*c.refusal) {
      ASSERT_EQ(file.unread.size(), 1u) << c.line;
      EXPECT_EQ(file.unread[0].reason, c.refusal) << c.line;
      EXPECT_TRUE(file.rows.empty()) << c.line;
      continue;
    }
    ASSERT_EQ(file.rows.size(), 1u) << c.line;
    EXPECT_EQ(file.rows[0].quotaNumber, c.quotaNumber) << c.line;
    EXPECT_EQ(file.rows[0].quantity, c.quantity) << c.line;
  }
}

// The guard against a quantity cut at its thousands comma refuses only where the file leaves it
// open: a caption naming a column after the quantity, or any line whose fifth field is there and is no group of
// three digits (a price of 45.50), shows that the fifth field is a column of its own, so
// "12,250.00" after a quantity of 12 is its price.
TEST(BoqImportFile, TheFilesOwnLinesSettleTheQuantityField) {
  namespace ws = hyd::workspace;
  const std::string groups = "数量后的字段也是三位数字，不能断定数量，带千位分隔符的数量请加引号";
  struct Case {
    std::vector<std::string> lines;
    bool settled;
  } cases[] = {
      {{"1,土方,m3,12,250.00"}, false},
      {{"编码,名称,单位,数量,单价", "1,土方,m3,12,250.00"}, true},
      {{"1,土方,m3,12,250.00", "2,石方,m3,30,45.50"}, true},
      {{"1,土方,m3,12,250", "2,石方,m3,7"}, false},  // a line without a fifth field shows nothing
      {{"编码,名称,单位,数量", "1,土方,m3,12,250"}, false},  // nor a caption of four columns
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ws::QuantityFieldSettled(c.lines), c.settled) << c.lines.back();
    const ws::Format2File file = ws::ParseFormat2(c.lines);
    if (c.settled) {
      ASSERT_FALSE(file.rows.empty());
      EXPECT_EQ(file.rows.front().quantity, "12");
      EXPECT_TRUE(file.unread.empty());
    } else {
      ASSERT_FALSE(file.unread.empty());
      EXPECT_EQ(file.unread.front().reason, groups);
    }
  }
}

// An unquoted name holding "，" is cut there, so the quantity lands in another field: the reason
// says so; a quoted name keeps its "，".
TEST(BoqImportFile, AnUnquotedNameWithAWideCommaIsNamedAsTheCause) {
  namespace ws = hyd::workspace;
  ws::Format2File file = ws::ParseFormat2({"1,土方，石方,m3,7"});
  ASSERT_EQ(file.unread.size(), 1u);
  EXPECT_EQ(file.unread[0].reason, "数量不是数字：行中的“，”被当作字段分隔符，名称中有“，”时请给名称加上引号");
  file = ws::ParseFormat2({"1,\"土方，石方\",m3,7"});
  ASSERT_EQ(file.rows.size(), 1u);
  EXPECT_EQ(file.rows[0].name, "土方，石方");
  EXPECT_EQ(ws::ParseFormat2({"1,土方,m3,约100"}).unread[0].reason, "数量不是数字");
}

TEST(BoqImportFile, CaptionLinesAndLevels) {
  namespace ws = hyd::workspace;
  struct Header {
    const char* line;
    bool caption;
  };
  const Header headers[] = {
      {"项目编码 项目名称 单位 数量", true},
      {"项目编码,项目名称,计量单位,工程量", true},
      {"序号,名称,单位,数量", true},
      {"101,项目名称,单位,数量", false},  // a number first: an item
      {"编码说明,名称,单位,12", false},   // a quantity: an item
      {"名称,单位", false},               // no code column
  };
  for (const Header& h : headers) EXPECT_EQ(ws::IsImportHeader(ws::SplitImportLine(h.line)), h.caption) << h.line;
  struct Level {
    const char* number;
    int level;
  };
  const Level levels[] = {{"101", 2},       {"5001", 2}, {"500101", 2}, {"500101002", 3}, {"500101002000", 3},
                          {"Z00001", 3},    {"a", 3},    {"99", 3},     {"", 3},
                          {"5d555", 3}};  // read as 5 × 10^555, beyond any number: text
  for (const Level& l : levels) EXPECT_EQ(ws::Format1Level(l.number), l.level) << l.number;
}

TEST(BoqImportFile, TheSummaryListsTwentyUnreadLinesAndCountsTheRest) {
  std::vector<hyd::workspace::UnreadLine> unread;
  for (int n = 1; n <= 22; ++n) unread.push_back({n * 2, "行" + std::to_string(n)});
  const std::string text = hyd::workspace::ImportSummary("完成。", unread);
  EXPECT_THAT(text, ::testing::StartsWith("完成。\r\n\r\n以下 22 行未能读入，没有导入：\r\n第 2 行：行1\r\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("\r\n第 40 行：行20\r\n……另有 2 行"));  // line 40 = 20 × 2
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("行21")));
  EXPECT_EQ(hyd::workspace::ImportSummary("完成。", {}), "完成。");
}

TEST(BoqImportFile, Utf8CsvIsReadAsUtf8AndGbkTextAsGbk) {
  test::TempProgramFolder folder(false);
  const std::string utf8 = (folder.Folder() / "utf8.csv").string();
  const std::string gbk = (folder.Folder() / "gbk.txt").string();
  text::WriteFileAtomic(utf8, "\xEF\xBB\xBF" "1,土方,m3,1\n2,石方,m3,2\n");
  text::WriteLines(gbk, {"1,土方,m3,1"});
  EXPECT_THAT(*hyd::workspace::ReadImportLines(utf8), ElementsAre("1,土方,m3,1", "2,石方,m3,2", ""));
  EXPECT_THAT(*hyd::workspace::ReadImportLines(gbk), ElementsAre("1,土方,m3,1"));
  EXPECT_FALSE(hyd::workspace::ReadImportLines((folder.Folder() / "none.txt").string()));
}

}  // namespace

namespace {

// A bill imported in format 2 is priced by F5 to its tender price: the chapter is an item of
// level 1, the lines below it items of level 2 (a line before any chapter one of level 1), so
// that each item takes its quotas' price and the totals reach 第一至五部分清单合计 and 投标价. The
// expected figures are read from the rows as the bill prints them: an item's amount is its
// quantity × its printed unit price, the chapter the sum of its items, and with no day work and
// no contingency 投标价 is the list total.
TEST_F(BoqImport, AFormat2BillIsPricedToItsTenderPrice) {
  StartNew(3);
  host.AnswerOpenFile(
      ImportFile("算.csv", {"0,前言项,项,1", "第一章,建筑工程,,", "1,土方,m3,100", "10001,100", "2,石方,m3,50", "20001,50"}));
  host.AnswerMsgBox("请问现在开始导入工程量清单，确定吗？", ui::kAnswerOk);
  host.AnswerMsgBox(ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs2"));
  EXPECT_EQ(Cell(1, col::Level), "1");  // before any chapter
  EXPECT_EQ(Cell(2, col::Level), "1");  // the chapter
  EXPECT_EQ(Cell(3, col::Level), "2");
  EXPECT_EQ(Cell(4, col::Level), "");  // a quota row
  EXPECT_EQ(Cell(5, col::Level), "2");
  // F5: the questions of unpriced resources and of unset fee rates are answered as they come.
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt&) { return ui::kAnswerYes; });
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt&) { return ui::kAnswerOk; });
  Pub().ProjectState.ProjectCalculated = 0;
  ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
  const auto number = [&](int r, int c) { return std::stod("0" + Cell(r, c)); };
  for (int item : {3, 5}) {
    EXPECT_GT(number(item, col::BuildInstallCost), 0) << item;
    EXPECT_DOUBLE_EQ(number(item, col::BuildInstallCost), number(item, col::Quantity) * number(item, col::UnitPrice)) << item;
  }
  const double chapter = number(3, col::BuildInstallCost) + number(5, col::BuildInstallCost);
  EXPECT_DOUBLE_EQ(number(2, col::BuildInstallCost), chapter);
  ASSERT_EQ(Cell(12, col::RowId), "8");
  EXPECT_DOUBLE_EQ(number(12, col::BuildInstallCost), chapter);
  ASSERT_EQ(Cell(20, col::Name), "投标价");
  EXPECT_DOUBLE_EQ(number(20, col::BuildInstallCost), chapter);
}

}  // namespace
