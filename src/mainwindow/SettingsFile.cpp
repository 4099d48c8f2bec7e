#include "mainwindow/SettingsFile.h"

#include <cmath>
#include <exception>
#include <functional>
#include <unordered_map>
#include <variant>

#include "mainwindow/DisplaySchemes.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace hyd {

namespace {

constexpr std::string_view kFullWidthEquals = "＝";
constexpr std::string_view kFavoritesSectionLine = "[Favorites]";
constexpr std::string_view kOldFavouritesStart = "10 收藏夹文件";
constexpr std::string_view kOldFavouritesEnd = "[20 其他参数]";
constexpr int kLevels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kQuotaRowLevel};
constexpr int kStoredColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 19};

SettingsLineParts SplitAt(std::string_view line, bool fullWidthToo) {
  std::size_t at = line.find('=');
  std::size_t width = 1;
  if (fullWidthToo) {
    const std::size_t wide = line.find(kFullWidthEquals);
    if (wide < at) {
      at = wide;
      width = kFullWidthEquals.size();
    }
  }
  if (at == std::string_view::npos) return {};
  return {std::string(line.substr(0, at)), std::string(line.substr(at + width))};
}

void SplitInto(TextRecordBuffer& buffer, bool fullWidthToo) {
  buffer.FieldArray[1].clear();
  buffer.FieldArray[2].clear();
  SettingsLineParts parts = SplitAt(buffer.LineBuffer, fullWidthToo);
  buffer.FieldArray[1] = std::move(parts.Key);
  buffer.FieldArray[2] = std::move(parts.Value);
}

std::filesystem::path NativeSettingsFile(std::string_view programFolder) {
  return sys::NativePath(SettingsFilePath(programFolder));
}

// ---- reading ------------------------------------------------------------------------------

struct Targets {
  DisplaySettings& display;
  SettingsFileState& state;
};

enum class Conversion {
  Number,        // the leading number; rounded (halves to even) for a whole-number member
  StrictNumber,  // the trimmed value must be a number; rounded to a whole number
  Flag,          // True/False in any case, or a number
  PressedState,  // a strict number, 1 pressed or 0 not
};

using Member = std::variant<double*, int16_t*, int32_t*, bool*>;

struct KeyRule {
  std::string key;
  std::function<Member(Targets&)> member;
  Conversion conversion = Conversion::Number;
  // Whole-number members that a control takes: values it would refuse are rejected here.
  long lowest = INT32_MIN;
  long highest = INT32_MAX;
};

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string IndexedKey(std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

std::vector<KeyRule> MakeRules() {
  using C = Conversion;
  std::vector<KeyRule> rules = {
      {"MainTop", [](Targets& t) -> Member { return &t.state.Placement.Top; }},
      {"MainHeight", [](Targets& t) -> Member { return &t.state.Placement.Height; }},
      {"MainLeft", [](Targets& t) -> Member { return &t.state.Placement.Left; }},
      {"MainWidth", [](Targets& t) -> Member { return &t.state.Placement.Width; }},
      {"xzxm", [](Targets& t) -> Member { return &t.state.ProjectKind; }},
      {"abtpt", [](Targets& t) -> Member { return &t.state.ProjectSubKind; }},
      {"ypdz", [](Targets& t) -> Member { return &t.state.AdjustDialogTab; }},
      {"typdz", [](Targets& t) -> Member { return &t.state.EnvironmentSpareValue; }},
      {"Filegdls", [](Targets& t) -> Member { return &t.state.FixedColumns; }, C::Number, 0},
      {"Filegdxs", [](Targets& t) -> Member { return &t.state.FixedCellLineStyle; }, C::Number, 0,
       13},
      {"Filesxbh", [](Targets& t) -> Member { return &t.state.NumberInOrderChecked; }, C::Flag},
      {"Filesrf", [](Targets& t) -> Member { return &t.state.InputMethodPressed; },
       C::PressedState},
      {"Filezdbm", [](Targets& t) -> Member { return &t.state.AutoNumberingChecked; }, C::Flag},
      {"Ibcshj", [](Targets& t) -> Member { return &t.display.AutosaveMinutes; }},
      {"Rjyxcs", [](Targets& t) -> Member { return &t.state.StartCount; }},
      {"Pdde22", [](Targets& t) -> Member { return &t.display.HideQuotaSearch; }},
      {"Jmsjxs", [](Targets& t) -> Member { return &t.state.OutlineFormChecked; }, C::Flag},
      {"bgystp", [](Targets& t) -> Member { return &t.display.GridBackColor; }, C::StrictNumber},
      {"bgdystp", [](Targets& t) -> Member { return &t.display.GridFixedColor; }, C::StrictNumber},
      {"bgwxystp", [](Targets& t) -> Member { return &t.display.GridLineColor; }, C::StrictNumber},
      {"lflpd", [](Targets& t) -> Member { return &t.display.ShowFeeRatesInFeeMode; }},
      {"Ijjpbh", [](Targets& t) -> Member { return &t.display.ResourceListVariant; }},
      {"Lsjdys", [](Targets& t) -> Member { return &t.display.NodeColor; }},
      {"Bghystp", [](Targets& t) -> Member { return &t.display.SelectedRowColor; }},
      {"Bghyspd", [](Targets& t) -> Member { return &t.display.SelectedRowColorOn; }},
  };
  for (int level : kLevels) {
    rules.push_back({IndexedKey("XMJztys", level),
                     [level](Targets& t) -> Member { return &t.display.LevelTextColor[level]; }});
    rules.push_back({IndexedKey("XMJdqsd", level), [level](Targets& t) -> Member {
                       return &t.display.LevelNameAlignment[level];
                     }});
  }
  for (int column : kStoredColumns)
    rules.push_back({IndexedKey("dBgLk", column),
                     [column](Targets& t) -> Member { return &t.display.ColumnWidths[column]; }});
  return rules;
}

const std::vector<KeyRule>& Rules() {
  static const std::vector<KeyRule> rules = MakeRules();
  return rules;
}

const std::unordered_map<std::string, const KeyRule*>& RulesByKey() {
  static const auto byKey = [] {
    std::unordered_map<std::string, const KeyRule*> map;
    for (const KeyRule& rule : Rules()) map.emplace(rule.key, &rule);
    return map;
  }();
  return byKey;
}

template <class T>
T InRange(T value, const KeyRule& rule) {
  if (value < rule.lowest || value > rule.highest) vb::Raise(vb::kInvalidPropertyValue);
  return value;
}

// Raises vb::Error when the conversion rejects the value.
void Store(const KeyRule& rule, Member member, std::string_view value) {
  std::visit(Overloaded{
                 [&](double* p) { *p = vb::Val(value); },
                 [&](int16_t* p) {
                   const double x = rule.conversion == Conversion::StrictNumber
                                        ? vb::CDblStrict(value)
                                        : vb::Val(value);
                   *p = InRange(vb::CInt(x), rule);
                 },
                 [&](int32_t* p) {
                   const double x = rule.conversion == Conversion::StrictNumber
                                        ? vb::CDblStrict(value)
                                        : vb::Val(value);
                   *p = InRange(vb::CLng(x), rule);
                 },
                 [&](bool* p) {
                   if (rule.conversion == Conversion::Flag) {
                     *p = vb::CBoolText(value);
                     return;
                   }
                   const int32_t pressed = vb::CLng(vb::CDblStrict(value));
                   if (pressed != 0 && pressed != 1) vb::Raise(vb::kInvalidPropertyValue);
                   *p = pressed == 1;
                 },
             },
             member);
}

void ResetToStartValue(const KeyRule& rule, Targets& targets, Targets& startValues) {
  const Member start = rule.member(startValues);
  std::visit([&](auto* p) { *p = *std::get<decltype(p)>(start); }, rule.member(targets));
}

// ---- writing ------------------------------------------------------------------------------

std::string Whole(long value) { return std::to_string(value); }
std::string Flag(bool value) { return value ? "True" : "False"; }
// Texts stay on their one line.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

class LineWriter {
 public:
  explicit LineWriter(std::vector<std::string>& lines) : lines_(lines) {}
  void Section(std::string_view name) {
    lines_.emplace_back();
    lines_.push_back(std::string(name));
  }
  void Key(std::string_view key, std::string_view value) {
    lines_.push_back(std::string(key) + "=" + std::string(value));
  }

 private:
  std::vector<std::string>& lines_;
};

// The old [Project] block, or the built-in one when the file does not begin with it.
std::vector<std::string> ProjectBlock(const std::vector<std::string>& oldLines) {
  if (oldLines.empty() || oldLines.front() != kProjectSectionLine) return BuiltInSchemeBlock();
  std::vector<std::string> block;
  for (const std::string& line : oldLines) {
    if (line == kFavoritesSectionLine) break;
    if (!text::Trim(line).empty()) block.push_back(line);
  }
  return block;
}

void WriteSettings(LineWriter& out, const WindowPlacement& placement) {
  auto value = [&](double x) { return placement.Maximised ? std::string("0") : vb::CStr(x); };
  out.Section("[Settings]");
  out.Key("MainTop", value(placement.Top));
  out.Key("MainHeight", value(placement.Height));
  out.Key("MainLeft", value(placement.Left));
  out.Key("MainWidth", value(placement.Width));
}

void WriteEnvironment(LineWriter& out, const DisplaySettings& display,
                      const SettingsFileState& state) {
  out.Section("[Environment]");
  out.Key("xzxm", Whole(state.ProjectKind));
  out.Key("abtpt", Whole(state.ProjectSubKind));
  out.Key("dbwjm", OneLine(state.ProjectPath));
  out.Key("FileSkip", "1727");
  out.Key("Filesj", "3747");
  out.Key("ypdz", Whole(state.AdjustDialogTab));
  out.Key("typdz", Whole(state.EnvironmentSpareValue));
  out.Key("Filegdls", Whole(state.FixedColumns));
  out.Key("Filegdxs", Whole(state.FixedCellLineStyle));
  out.Key("Filesxbh", Flag(state.NumberInOrderChecked));
  out.Key("Filesrf", state.InputMethodPressed ? "1" : "0");
  out.Key("Filezdbm", Flag(state.AutoNumberingChecked));
  out.Key("Ibcshj", vb::CStr(display.AutosaveMinutes));
  out.Key("Pddexs", "");
  out.Key("Rjyxcs", vb::CStr(state.StartCount));
  out.Key("Pdde22", Whole(display.HideQuotaSearch));
  out.Key("Jmsjxs", Flag(state.OutlineFormChecked));
}

void WriteColorSet(LineWriter& out, const DisplaySettings& display) {
  out.Section("[ColorSet]");
  for (int level : kLevels)
    out.Key(IndexedKey("XMJztys", level), Whole(display.LevelTextColor[level]));
  out.Key("bgystp", Whole(display.GridBackColor));
  out.Key("bgdystp", Whole(display.GridFixedColor));
  out.Key("bgwxystp", Whole(display.GridLineColor));
  for (int level : kLevels)
    out.Key(IndexedKey("XMJdqsd", level), Whole(display.LevelNameAlignment[level]));
  out.Key("Fileqdtplj", OneLine(display.SplashPicturePath));
  out.Key("FiLebcLj", "");
}

void WriteSheetSet(LineWriter& out, const DisplaySettings& display,
                   const SettingsFileState& state) {
  out.Section("[SheetSet]");
  out.Key("lflpd", Whole(display.ShowFeeRatesInFeeMode));
  out.Key("Ijjpbh", Whole(display.ResourceListVariant));
  out.Key("Lsjdys", Whole(display.NodeColor));
  out.Key("Bghystp", Whole(display.SelectedRowColor));
  out.Key("Bghyspd", Whole(display.SelectedRowColorOn));
  // Grid widths are whole twips; a fraction would only come from a caller's arithmetic.
  for (int column : kStoredColumns)
    out.Key(IndexedKey("dBgLk", column), vb::CStr(std::nearbyint(state.ColumnWidths[column])));
}

}  // namespace

std::string SettingsFilePath(std::string_view programFolder) {
  return sys::JoinPath(programFolder, kSettingsFileName);
}

bool SettingsFileExists(std::string_view programFolder) {
  return sys::FileExists(SettingsFilePath(programFolder));
}

SettingsLineParts Subfjdh(std::string_view line) { return SplitAt(line, true); }
SettingsLineParts Subfjdhqd(std::string_view line) { return SplitAt(line, false); }
void Subfjdh(TextRecordBuffer& buffer) { SplitInto(buffer, true); }
void Subfjdhqd(TextRecordBuffer& buffer) { SplitInto(buffer, false); }

bool IsSectionLine(std::string_view line) {
  const std::string trimmed = text::Trim(line);
  return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

SettingsFileState ReadSettingsLines(const std::vector<std::string>& lines,
                                    DisplaySettings& display) {
  SettingsFileState state;
  Targets targets{display, state};
  DisplaySettings startDisplay;
  SettingsFileState startState;
  Targets startValues{startDisplay, startState};
  for (const KeyRule& rule : Rules()) ResetToStartValue(rule, targets, startValues);

  const auto& byKey = RulesByKey();
  for (const std::string& line : lines) {
    if (IsSectionLine(line)) continue;
    const SettingsLineParts parts = Subfjdh(line);
    const auto found = byKey.find(text::Trim(parts.Key));
    if (found == byKey.end()) continue;
    const KeyRule& rule = *found->second;
    try {
      Store(rule, rule.member(targets), parts.Value);
    } catch (const vb::Error&) {
      // One damaged value must not cost the rest of the file: it takes its start value.
      ResetToStartValue(rule, targets, startValues);
    }
  }
  state.ColumnWidths = display.ColumnWidths;
  return state;
}

SettingsFileState ReadSettingsFile(std::string_view programFolder, DisplaySettings& display) {
  std::vector<std::string> lines;
  if (SettingsFileExists(programFolder)) lines = text::ReadLines(NativeSettingsFile(programFolder));
  return ReadSettingsLines(lines, display);
}

std::string ReadSplashPicturePath(std::string_view programFolder) noexcept {
  std::string path;
  try {
    if (!SettingsFileExists(programFolder)) return path;
    for (const std::string& line : text::ReadLines(NativeSettingsFile(programFolder))) {
      if (IsSectionLine(line)) continue;
      const SettingsLineParts parts = Subfjdhqd(line);
      if (text::Trim(parts.Key) == "Fileqdtplj") path = text::Trim(parts.Value);
    }
  } catch (const std::exception&) {
    // The start-up window shows its built-in picture instead; no message.
  }
  return path;
}

std::string FavouriteEntry(int number, std::string_view folder) {
  return std::to_string(number) + ")" + std::string(folder);
}

std::string FavouriteFolder(std::string_view entry) {
  const std::size_t bracket = entry.find(')');
  return std::string(bracket == std::string_view::npos ? entry : entry.substr(bracket + 1));
}

FavouritesRead ReadFavouritesLines(const std::vector<std::string>& lines) {
  FavouritesRead result;
  std::vector<std::string> folders;
  enum class Mode { Outside, Favorites, OldFavourites, AfterOldFavourites } mode = Mode::Outside;
  for (const std::string& line : lines) {
    const std::string trimmed = text::Trim(line);
    if (mode == Mode::OldFavourites) {
      if (trimmed == kOldFavouritesEnd) {
        mode = Mode::AfterOldFavourites;
        continue;
      }
      // "n)folder": the folder starts after the number, as written back, and its ")".
      try {
        const long numberLength = text::Len(vb::CStr(vb::Val(line)));
        folders.push_back(text::Trim(text::Mid(line, numberLength + 2)));
      } catch (const vb::Error&) {
        // A number too large to read names no folder.
      }
      continue;
    }
    if (mode == Mode::AfterOldFavourites) {
      const SettingsLineParts parts = Subfjdh(line);
      if (text::Trim(parts.Key) == "Rjyxcs") {
        try {
          result.StartCount = vb::Val(parts.Value);
        } catch (const vb::Error&) {
          // A count beyond any number takes its start value, as in the settings reading.
          result.StartCount = 0;
        }
      }
      continue;
    }
    if (line == kFavoritesSectionLine) {
      mode = Mode::Favorites;
      continue;
    }
    if (trimmed == kOldFavouritesStart) {
      mode = Mode::OldFavourites;
      continue;
    }
    if (IsSectionLine(line)) {
      mode = Mode::Outside;
      continue;
    }
    if (mode == Mode::Favorites) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos && text::Trim(line.substr(0, equals)) == "Files")
        folders.push_back(text::Trim(line.substr(equals + 1)));
    }
  }
  int number = 1;
  for (const std::string& folder : folders)
    if (!folder.empty() && sys::FolderExists(folder))
      result.Entries.push_back(FavouriteEntry(number++, folder));
  return result;
}

FavouritesRead ReadFavourites(std::string_view programFolder) {
  if (!SettingsFileExists(programFolder)) return {};
  return ReadFavouritesLines(text::ReadLines(NativeSettingsFile(programFolder)));
}

void CreateSettingsFile(std::string_view programFolder) {
  text::WriteLines(NativeSettingsFile(programFolder), BuiltInSchemeBlock());
}

std::vector<std::string> RewrittenSettingsLines(const std::vector<std::string>& oldLines,
                                                const DisplaySettings& display,
                                                const SettingsFileState& state) {
  std::vector<std::string> lines = ProjectBlock(oldLines);
  LineWriter out(lines);
  out.Section(kFavoritesSectionLine);
  for (const std::string& entry : state.Favourites) out.Key("Files", OneLine(FavouriteFolder(entry)));
  WriteSettings(out, state.Placement);
  WriteEnvironment(out, display, state);
  WriteColorSet(out, display);
  WriteSheetSet(out, display, state);
  lines.emplace_back();
  return lines;
}

bool RewriteSettingsFile(std::string_view programFolder, const DisplaySettings& display,
                         const SettingsFileState& state) noexcept {
  try {
    if (!SettingsFileExists(programFolder)) return false;
    const std::filesystem::path file = NativeSettingsFile(programFolder);
    text::WriteLines(file, RewrittenSettingsLines(text::ReadLines(file), display, state));
    return true;
  } catch (const std::exception&) {
    // The way out goes on; the atomic write has left the old file as it was.
    return false;
  }
}

}  // namespace hyd
