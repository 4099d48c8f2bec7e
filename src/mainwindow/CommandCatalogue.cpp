/*
 * Ties the names of the main window's menu items, buttons and tree nodes to commands through four
 * constant tables, one for each kind of control. A caller takes a table from one of the accessors,
 * finds a row in it with FindCommandEntry, and hands that row's `needs` to CommandsAvailable,
 * which asks the CommandTable name by name. Nothing here runs a command or keeps state: `runs` and
 * `failure` are plain data for the caller. The answer on availability can therefore change as
 * commands are registered, while the rows stay fixed.
 */
#include "mainwindow/CommandCatalogue.h"

#include <array>

#include "mainwindow/CommandTable.h"

namespace hyd {

namespace {

// Failure messages that rows in several tables share, so that the same action reports the same
// text from the menu, a tool bar or the tree. This one, for example, belongs to cdtjx, tjx and
// gzgnj2.
constexpr std::string_view kAddItemsFailed = "在添加项目（清单）时出错，请再试试。";
constexpr std::string_view kAddQuotaFailed = "在添加定额时出错，请再试试。";
constexpr std::string_view kOtherCostsFailed = "在设置其他费用时出错，请再试试。";
constexpr std::string_view kFeeRatesFailed = "在打开费率计算时出错，请再试试。";

// The commands the main window's own steps need.
constexpr std::string_view kReportsNeed = "Gcxmjs frmdywj";
// The bar makes these alternatives: with frmgclqd alone registered, the rows using this stay
// available. A blank in its place would demand both, as kReportsNeed does.
constexpr std::string_view kItemPickersNeed = "frmxmjm|frmgclqd";
constexpr std::string_view kOtherCostsNeed = "frmqtfy|frmbxf";

// `runs` and `needs` are separate on purpose: availability is judged from `needs` alone, so a row
// such as dell runs one name but waits for frmgcxm. cddyjsz has an empty `needs` and is available
// whatever is registered. The array size is deduced, so a row can be added without touching a
// count.
constexpr std::array kMenuEntries = std::to_array<CommandEntry>({
    // 文件
    {"szmma", "frmszkl", "frmszkl", "在启动设置密码窗体时出错，请再试试。"},
    {"yulan", "gcbb", kReportsNeed, ""},
    {"dyin", "gcbb", kReportsNeed, ""},
    {"menuqdgs1", "menuqdgs1", "menuqdgs1", ""},
    {"menuqdgs2", "menuqdgs2", "menuqdgs2", ""},
    {"cddyjsz", "cddyjsz", "", ""},
    // 编辑
    {"cdchex", "Subchex", "Subchex", ""},
    {"cdhuif", "Subhuif", "Subhuif", ""},
    {"jianq", "jianq", "jianq", ""},
    {"fuzhi", "fuzhi", "fuzhi", ""},
    {"niant", "niant", "niant", ""},
    {"shch", "shch", "shch", ""},
    {"crx", "crx", "crx", ""},
    {"chrdh", "chrdh", "chrdh", ""},
    {"fzhih", "fzhih", "fzhih", ""},
    {"scx", "scx", "scx", ""},
    {"yjcdbjwb", "yjcdbjwb", "frmbjjd", "在启动编辑文本窗体时出错，请再试试。"},
    {"menudygzt0", "menudygzt0", "menudygzt0", ""},
    {"menudygzt1", "menudygzt1", "menudygzt1", ""},
    {"menudygzt2", "menudygzt2", "menudygzt2", ""},
    {"cdcrtsfh", "cdcrtsfh", "cdcrtsfh", ""},
    // 工程
    {"cdgczy", "frmgczy", "frmgczy", ""},
    {"cdtjx", "cdtjx", kItemPickersNeed, kAddItemsFailed},
    {"cdtjxm", "cdtjxm", "frmgcxm", kAddQuotaFailed},
    {"menutjxmj", "menutjxmj", "frmxmtj frmxmtj.Hide", ""},
    {"ysdjh", "ysdjh", "ysdjh", ""},
    {"gcjs", "Gcxmjs", "Gcxmjs", ""},
    {"gcbb", "gcbb", kReportsNeed, ""},
    {"gcslql", "gcslql", "gcslql", ""},
    {"qcxmfl", "qcxmfl", "qcxmfl", ""},
    {"qcxmtz", "qcxmtz", "qcxmtz", ""},
    {"jshldyx", "jshldyx", "jshldyx", ""},
    // 定额
    {"pcde", "frmbcde", "frmbcde", ""},
    {"demk", "frmdkdemk", "frmdkdemk", "在打开定额模块及添加时出错，请再试试。"},
    {"bjdemk", "frmbjdemk", "frmbjdemk", ""},
    {"dell", "dell", "frmgcxm", ""},
    {"cddetz", "cddetz", "frmdetz", ""},
    {"cdqtfysz", "cdqtfysz", kOtherCostsNeed, kOtherCostsFailed},
    // 取费
    {"fljs", "frmfljs", "frmfljs", kFeeRatesFailed},
    {"fxqf", "frmfxqf", "frmfxqf", ""},
    {"menugxflsz", "frmgxflsz", "frmgxflsz", ""},
    {"zdfxqf", "zdfxqf", "zdfxqf", ""},
    {"cdtjzxzdj", "cdtjzxzdj", "cdtjzxzdj", ""},
    {"cdhsrcwjc", "cdhsrcwjc", "cdhsrcwjc frmcdjsxx", ""},
    {"cdxmslqfjc", "cdxmslqfjc", "cdxmslqfjc frmcdjsxx", ""},
    // 工具
    {"cdjsq", "cdjsq", "frmjsq", ""},
    {"cdlsx", "frmbglsx", "frmbglsx", ""},
    {"menubgldj", "menubgldj", "menubgldj", ""},
    {"cdfhysmc", "cdfhysmc", "cdfhysmc", ""},
    {"cdjsxx", "frmcdjsxx", "frmcdjsxx", ""},
    {"menuzdyjss", "menuzdyjss", "frmzdyjss", ""},
    {"menuzjtz", "menuzjtz", "GcxmjsUnlessCurrent frmzjtz", ""},
    {"cdszbghh", "cdszbghh", "cdszbghh", ""},
    {"menusxjss", "menusxjss", "menusxjss", ""},
    {"cdxjqjjh", "cdxjqjjh", "cdxjqjjh", ""},
    {"fzyssj", "fzyssj", "fzyssj", ""},
    {"dyyssj", "dyyssj", "dyyssj", ""},
    {"bgyssz", "frmcolor", "frmcolor", ""},
    // 帮助
    {"yjhcw", "yjhcw", "yjhcw", ""},
    // 视图
    {"cdych", "cdych", "cdych", ""},
    {"cdxsh", "cdxsh", "cdxsh", ""},
    {"cdqbxs", "cdqbxs", "cdqbxs", ""},
    {"Cdycgjxm1", "Cdycgjxm1", "Cdycgjxm1", ""},
    {"Cdycgjxm2", "Cdycgjxm2", "Cdycgjxm2", ""},
    {"Cdycgjxm3", "Cdycgjxm3", "Cdycgjxm3", ""},
    {"Cdycgjxm4", "Cdycgjxm4", "Cdycgjxm4", ""},
    {"Cdycgjxm5", "Cdycgjxm5", "Cdycgjxm5", ""},
    {"Cdycgjxm6", "Cdycgjxm6", "Cdycgjxm6", ""},
    {"Cdycgjxm7", "Cdycgjxm7", "Cdycgjxm7", ""},
    {"Cdycgjxm8", "Cdycgjxm8", "Cdycgjxm8", ""},
    {"Cdycgjxm9", "Cdycgjxm9", "Cdycgjxm9", ""},
    {"cdycxm", "cdycxm", "cdycxm", ""},
    {"cdycbfe", "cdycbfe", "cdycbfe", ""},
    {"cdxsqbl", "cdxsqbl", "cdxsqbl", ""},
});

// Buttons with an empty `runs` are the window's own (新建, 打开, 保存, 输入法, 扩展, and the
// 新建 drop-down): they need no other part's command.
constexpr std::array kToolbar1Entries = std::to_array<CommandEntry>({
    {"新建", "", "", ""},
    {"打开", "", "", ""},
    {"保存", "", "", ""},
    {"打印", "gcbb", kReportsNeed, ""},
    {"预览", "gcbb", kReportsNeed, ""},
    {"剪切", "jianq", "jianq", ""},
    {"复制", "fuzhi", "fuzhi", ""},
    {"粘贴", "niant", "niant", ""},
    {"插入行", "crx", "crx", ""},
    {"删除行", "", "shchh", ""},
    {"调整", "cddetz", "frmdetz", ""},
    {"费用", "cdqtfysz", kOtherCostsNeed, kOtherCostsFailed},
    {"乘单价", "gljslcdj", "gljslcdj", ""},
    {"计算器", "cdjsq", "frmjsq", ""},
    {"隐藏", "cdych", "cdych", ""},
    {"显示1", "cdxsh", "cdxsh", ""},
    {"显示", "cdqbxs", "cdqbxs", ""},
    {"分析器", "frmfenxq", "frmfenxq", ""},
    {"临时模块", "gjlswlsmk", "gjlswlsmk", ""},
    {"撤消", "Subchex", "Subchex", ""},
    {"恢复", "Subhuif", "Subhuif", ""},
    {"输入法", "", "", ""},
    {"扩展", "", "", ""},
    {"gjlxjys", "", "", ""},
    {"gjlxjgcl", "", "", ""},
    {"zybxjgc", "", "", ""},
    {"GjLycj1", "Cdycgjxm1", "Cdycgjxm1", ""},
    {"GjLycj2", "Cdycgjxm2", "Cdycgjxm2", ""},
    {"GjLycj3", "Cdycgjxm3", "Cdycgjxm3", ""},
    {"GjLycj4", "Cdycgjxm4", "Cdycgjxm4", ""},
    {"GjLycj5", "Cdycgjxm5", "Cdycgjxm5", ""},
    {"GjLycj6", "Cdycgjxm6", "Cdycgjxm6", ""},
    {"GjLycj7", "Cdycgjxm7", "Cdycgjxm7", ""},
    {"GjLycj8", "Cdycgjxm8", "Cdycgjxm8", ""},
    {"GjLycj9", "Cdycgjxm9", "Cdycgjxm9", ""},
    {"GjLycj99", "cdycxm", "cdycxm", ""},
});

// Two keys may carry the same action, as fljs and gjlfljs do; keep such rows alike when changing
// one. Keys such as gcjs and gcbb also occur in the menu table, so a key identifies a row only
// together with its table.
constexpr std::array kToolbar2Entries = std::to_array<CommandEntry>({
    {"gczy", "frmgczy", "frmgczy", ""},
    {"tjx", "cdtjx", kItemPickersNeed, kAddItemsFailed},
    {"tjxm", "cdtjxm", "frmgcxm", kAddQuotaFailed},
    {"fljs", "frmfljs", "frmfljs", kFeeRatesFailed},
    {"ysdj", "ysdjh", "ysdjh", ""},
    {"gcjs", "Gcxmjs", "Gcxmjs", ""},
    {"gcbb", "gcbb", kReportsNeed, ""},
    {"bcde", "frmbcde", "frmbcde", ""},
    {"gjlfljs", "frmfljs", "frmfljs", kFeeRatesFailed},
    {"gjlfxqf", "frmfxqf", "frmfxqf", ""},
    {"gjlzdqf", "zdfxqf", "zdfxqf", ""},
});

// Items with an empty `runs` are the tree's own steps (by key, frmzhuct_FunctionTree.cpp).
constexpr std::array kTreeEntries = std::to_array<CommandEntry>({
    {"gzgnj1", "frmgczy", "frmgczy", ""},
    {"gzgnj2", "cdtjx", kItemPickersNeed, kAddItemsFailed},
    {"gzgnj3", "cdtjxm", "frmgcxm", kAddQuotaFailed},
    {"gzgnj4", "frmfljs", "frmfljs", kFeeRatesFailed},
    {"gzgnj5", "ysdjh", "ysdjh", ""},
    {"gzgnj6", "Gcxmjs", "Gcxmjs", ""},
    {"gzgnj7", "gcbb", kReportsNeed, ""},
    {"gzgnj8", "frmbcde", "frmbcde", ""},
    {"gzgnj22", "frmbjdemk", "frmbjdemk", ""},
    {"gzgnj24", "gjlswlsmk", "gjlswlsmk", ""},
    {"gzgnj25", "", "frmgcxm", ""},
    {"gzgnj26", "", "", ""},
    {"gzgnj27", "", "", ""},
    {"gzgnj30", "cdqtfysz", kOtherCostsNeed, kOtherCostsFailed},
    {"gzgnj31", "gljslcdj", "gljslcdj", ""},
    {"gzgnj32", "cdjsq", "frmjsq", ""},
    {"gzgnj33", "frmfenxq", "frmfenxq", ""},
    {"gzgnj34", "frmcdjsxx", "frmcdjsxx", ""},
    {"gzgnj36", "menutjxmj", "frmxmtj frmxmtj.Hide", ""},
    {"gzgnj37", "frmdkxmmk", "frmdkxmmk", ""},
    {"gzgnj38", "", "", ""},
    {"gzgnj40", "chrdh", "chrdh", ""},
    {"gzgnj41", "fzhih", "fzhih", ""},
    {"gzgnj42", "", "", ""},
    {"gzgnj43", "crx", "crx", ""},
    {"gzgnj44", "shchh", "shchh", ""},
    {"gzgnj45", "cdshdh", "cdshdh", ""},
    {"gzgnj46", "cdxmjfuz", "cdxmjfuz", ""},
    {"gzgnj47", "cdxmjnt", "cdxmjnt", ""},
    {"gzgnj48", "Subhkfuz", "Subhkfuz", ""},
    {"gzgnj49", "Subhknt", "Subhknt", ""},
    {"gzgnj50", "", "Subhkfuz shchh", ""},
    {"gzgnj51", "Subqdhcr", "Subqdhcr", ""},
});

}  // namespace

// The spans view constant arrays with static storage, so they, and pointers to their rows, stay
// valid for the whole run and need no freeing.
std::span<const CommandEntry> MenuCommandEntries() { return kMenuEntries; }
std::span<const CommandEntry> Toolbar1CommandEntries() { return kToolbar1Entries; }
std::span<const CommandEntry> Toolbar2CommandEntries() { return kToolbar2Entries; }
std::span<const CommandEntry> FunctionTreeEntries() { return kTreeEntries; }

// Scans in table order and returns the first exact match, so a second row with the same name would
// never be reached. Case counts: "Cdycgjxm1" is found, "cdycgjxm1" is not. The pointer leads into
// the array behind `entries`, not to a copy, so it lives as long as that array.
const CommandEntry* FindCommandEntry(std::span<const CommandEntry> entries, std::string_view name) {
  for (const CommandEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

// Walks `needs` one blank-separated requirement at a time and splits each at its bars. For "Gcxmjs
// frmdywj" the first pass takes positions 0 to 5 and moves `start` to 7; the second finds no
// further blank, takes the rest, and leaves `start` at 15, past the length of 14, which ends the
// loop.
bool CommandsAvailable(const CommandTable& commands, std::string_view needs) {
  std::size_t start = 0;
  while (start < needs.size()) {
    std::size_t end = needs.find(' ', start);
    // The last requirement has no blank after it. Without this, `end + 1` would wrap round to 0
    // and the loop would begin again at the first name.
    if (end == std::string_view::npos) end = needs.size();
    std::string_view requirement = needs.substr(start, end - start);
    // An empty requirement, as two blanks in a row produce, counts as met, so stray blanks do not
    // disable an entry.
    bool any = requirement.empty();
    while (!requirement.empty() && !any) {
      // Tries the alternatives from left to right and stops at the first one registered. In
      // "frmxmjm|frmgclqd" the bar is at 7, so "frmxmjm" is asked first and "frmgclqd" remains.
      // With no bar left, substr(0, npos) takes the whole remainder, and emptying `requirement`
      // then ends the loop.
      const std::size_t bar = requirement.find('|');
      any = commands.Has(requirement.substr(0, bar));
      requirement = bar == std::string_view::npos ? std::string_view() : requirement.substr(bar + 1);
    }
    // One requirement without a registered alternative settles the answer; later ones are not
    // looked at.
    if (!any) return false;
    // Steps over the blank, so the next name starts at its first letter.
    start = end + 1;
  }
  // Reached at once when `needs` is empty, which is how rows that depend on no registered command
  // come out as available.
  return true;
}

}  // namespace hyd
