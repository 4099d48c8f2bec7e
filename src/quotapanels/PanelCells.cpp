#include "quotapanels/PanelCells.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"

namespace hyd::quotapanels {

double Number(const grid::Grid& g, int r, int c) { return FieldNumber(g.TextMatrix(r, c)); }

long Code(const grid::Grid& g, int r, int c) { return WholeNumber(g.TextMatrix(r, c)); }

std::string Trimmed(const grid::Grid& g, int r, int c) { return text::Trim(g.TextMatrix(r, c)); }

bool Blank(const grid::Grid& g, int r, int c) { return Trimmed(g, r, c).empty(); }

std::string DecimalText(double x) { return vb::CStr(x); }

std::string PlainNumber(double x) { return vb::StrTrim(x); }

std::string NonZeroText(double x) { return x == 0 ? std::string() : vb::CStr(x); }

int FindLine(const grid::Grid& g, long code) {
  for (int r = 1; r < g.Rows(); ++r) {
    if (Code(g, r, kCode) == code) return r;
  }
  return 0;
}

bool BeginsBracketed(std::string_view text) { return IsBracketed(text); }

std::string ShownConsumption(std::string_view stored) {
  if (BeginsBracketed(stored)) return std::string(stored);
  const double value = FieldNumber(stored);
  if (value > 0 && value < 1) return "0" + vb::StrTrim(value);
  return std::string(stored);
}

}  // namespace hyd::quotapanels
