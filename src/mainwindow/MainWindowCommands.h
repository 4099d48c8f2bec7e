#pragma once
// The commands of the main window that other parts of the program run by name (the grid's
// right-click menu, the outline tree's menu, the preview, the worksheet's double-click):
// 工程报表 "gcbb", 添加项目(清单) "cdtjx", 添加定额 "cdtjxm", 定额浏览 "dell", 定额调整 "cddetz" and
// "cdsdetz", 其它费用设置 "cdqtfysz" and "cdsfysz", 总价调整 "menuzjtz", 添加项目节 "menutjxmj",
// 计算器 "cdjsq", 自定义计算式 "menuzdyjss", 打印设置 "cddyjsz", and the options dialog "frmcolor".
namespace hyd {

class HydBudget;

void InstallMainWindowCommands(HydBudget& program);

}  // namespace hyd
