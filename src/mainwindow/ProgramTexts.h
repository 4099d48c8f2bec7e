#pragma once
// Texts of the program that the windows share: its name, the help file, the home page and the
// contact lines of the start-up window and the about box. The addresses are this program's own
// sample values.
#include <string_view>

namespace hyd {

inline constexpr std::string_view kProductName = "Quarvelvoze";
inline constexpr std::string_view kHelpFileName = "hydbudget.chm";
inline constexpr std::string_view kHomePageAddress = "https://www.example.com/quarvelvoze/";
inline constexpr std::string_view kContactMail = "support@example.com";
inline constexpr std::string_view kMakerCredit = "Quarvelvoze 开发组 编制";
// Asked when Enter would close a window over entries typed and not yet stored.
inline constexpr std::string_view kDiscardTypingQuestion = "输入的内容还没有保存，是否放弃？";

}  // namespace hyd
