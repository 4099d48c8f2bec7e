/*
 * Converts the sand of a concrete or mortar mix row and prices the row from its material pairs.
 * ConvertSand finds the present sand kind, rewrites codes and quantities in the grid, and passes
 * the row to PriceMixRow, which reads the changed cells back. The grid row is thus the working
 * copy, while the resource tables receive the price, the difference and the composition text. A
 * refused conversion, or one with nothing to convert, can return before pricing.
 */
#include "pricing/MixPricing.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"

namespace hyd::pricing {

namespace {

enum class Sand { kNone, kPlainCoarse, kGradedCoarse, kMedium, kFine };

bool IsCement(long c) { return c == 11 || c == 12 || c == 13 || c == 301; }
bool IsStone(long c) { return (c >= 305 && c <= 309) || (c >= 315 && c <= 319); }
bool IsWater(long c) { return c == 502; }
// Code 333 is left out here, so a change to medium, fine or another grade does not treat it as
// coarse sand; only the return to plain coarse sand does.
bool IsCoarse(long c) { return c == 325 || (c >= 330 && c <= 332); }

// The kind of the first sand code among the pairs; the restore also counts 333 as a grade.
Sand SandOf(const grid::Grid& g, int r, bool restoreSet) {
  // The first pair with a sand code decides for the whole row, whatever sands follow it.
  for (int p = 0; p < g4::Pairs; ++p) {
    const long c = CodeAt(g, r, g4::CodeCol(p));
    if (c == 325) return Sand::kPlainCoarse;
    if ((c >= 330 && c <= 332) || (restoreSet && c == 333)) return Sand::kGradedCoarse;
    if (c == 326) return Sand::kMedium;
    if (c == 327) return Sand::kFine;
  }
  return Sand::kNone;
}

void Scale(grid::Grid& g, int r, int col, double factor, bool divide) {
  const double q = Num(g, r, col);
  // Results keep three places: 0.4 times 1.07 is stored as 0.428, and dividing that by 1.07 gives
  // 0.4 again.
  g.SetTextMatrix(r, col, vb::CStr(Rounded(divide ? q / factor : q * factor, 3)));
}

void SetCode(grid::Grid& g, int r, int col, long code) { g.SetTextMatrix(r, col, std::to_string(code)); }

// Coarse sand to medium or fine: every pair decided by its code before the change.
void CoarseTo(grid::Grid& g, int r, long target) {
  for (int p = 0; p < g4::Pairs; ++p) {
    const int col = g4::CodeCol(p);
    // Read before SetCode replaces it, so the branch taken depends on the old material.
    const long c = CodeAt(g, r, col);
    if (IsCement(c) || IsWater(c)) {
      // Finer sand takes 7% more cement and water and 2% less sand and stone: cement 0.4 becomes
      // 0.428, sand 0.5 becomes 0.49.
      Scale(g, r, col + 1, 1.07, false);
    } else if (IsCoarse(c)) {
      SetCode(g, r, col, target);
      Scale(g, r, col + 1, 0.98, false);
    } else if (IsStone(c)) {
      Scale(g, r, col + 1, 0.98, false);
    }
  }
}

// Medium or fine sand back to a coarse sand.
void UndoFineness(grid::Grid& g, int r, long target) {
  for (int p = 0; p < g4::Pairs; ++p) {
    const int col = g4::CodeCol(p);
    const long c = CodeAt(g, r, col);
    if (IsCement(c) || IsWater(c)) {
      Scale(g, r, col + 1, 1.07, true);
    } else if (IsStone(c)) {
      Scale(g, r, col + 1, 0.98, true);
    } else if (c == 326 || c == 327) {
      SetCode(g, r, col, target);
      Scale(g, r, col + 1, 0.98, true);
    }
  }
}

}  // namespace

std::string MixCompositionText(const grid::Grid& g, int r) {
  std::string text = std::to_string(CodeAt(g, r, g4::Code)) + "," + text::Trim(g.TextMatrix(r, g4::Name));
  for (int p = 0; p < g4::Pairs; ++p) {
    const int col = g4::CodeCol(p);
    const long c = CodeAt(g, r, col);
    const double q = Num(g, r, col + 1);
    // A pair lacking its code or quantity is dropped and the later ones close up, so the position
    // in the text need not match the grid's pair.
    if (c != 0 && q != 0) text += "," + vb::StrTrim(static_cast<double>(c)) + "," + vb::StrTrim(q);
  }
  return text + ",-1";
}

bool PriceMixRow(grid::Grid& g, int r, ResourceTables& t, bool storeComposition) {
  const long m = CodeAt(g, r, g4::Code);
  // Tested before anything is indexed, because the code also selects the slot in the price tables
  // and the mix compositions.
  if (m < 550 || m > 950) return false;
  double price = 0, difference = 0;
  for (int p = 0; p < g4::Pairs; ++p) {
    const int col = g4::CodeCol(p);
    const long c = CodeAt(g, r, col);
    // Empty pairs are skipped. A code outside the tables raises here, before the stores below, so
    // the mix keeps its former price.
    if (c > 0) AddCappedInput(t, CheckedCode(c), Num(g, r, col + 1), price, difference);
  }
  t.ResourceBudgetPrice[m] = price;
  t.OverLimitDifference[m] = difference;
  if (storeComposition) t.MixComposition[ResourceTables::MixIndex(m)] = MixCompositionText(g, r);
  // The cells show cents while the tables keep full precision, so later calculations do not build
  // on a rounded price.
  g.SetTextMatrix(r, g4::Price, vb::CStr(Rounded(price, 2)));
  g.SetTextMatrix(r, g4::Difference, vb::CStr(Rounded(difference, 2)));
  return true;
}

SandConversion ConvertSand(grid::Grid& g, int r, SandTarget target, ResourceTables& t) {
  SandConversion out;
  switch (target) {
    case SandTarget::kMedium:
    case SandTarget::kFine: {
      const Sand kind = SandOf(g, r, false);
      if (kind == Sand::kMedium) {
        out.refusal = "本配合比采用中砂,换为粗砂再转换.";
        return out;
      }
      if (kind == Sand::kFine) {
        out.refusal = "本配合比采用细砂,换为粗砂再转换.";
        return out;
      }
      // Without a coarse sand there is nothing to convert, and the row is returned unpriced; the
      // grade cases below go on to pricing even then.
      if (kind == Sand::kNone) return out;
      CoarseTo(g, r, target == SandTarget::kMedium ? 326 : 327);
      break;
    }
    case SandTarget::kGradeOne:
    case SandTarget::kGradeTwo:
    case SandTarget::kGradeThree: {
      // Relies on the three grades standing together in SandTarget: kGradeTwo gives 330 + 1 = 331.
      const long grade = 330 + (static_cast<int>(target) - static_cast<int>(SandTarget::kGradeOne));
      const Sand kind = SandOf(g, r, false);
      if (kind == Sand::kPlainCoarse || kind == Sand::kGradedCoarse) {
        // Changing between coarse sands replaces codes only; the quantities stay.
        for (int p = 0; p < g4::Pairs; ++p)
          if (IsCoarse(CodeAt(g, r, g4::CodeCol(p)))) SetCode(g, r, g4::CodeCol(p), grade);
      } else if (kind == Sand::kMedium || kind == Sand::kFine) {
        UndoFineness(g, r, grade);
      }
      break;
    }
    case SandTarget::kPlainCoarse: {
      const Sand kind = SandOf(g, r, true);
      if (kind == Sand::kPlainCoarse) return out;
      if (kind == Sand::kMedium || kind == Sand::kFine) {
        UndoFineness(g, r, 325);
      } else if (kind == Sand::kGradedCoarse) {
        for (int p = 0; p < g4::Pairs; ++p) {
          const long c = CodeAt(g, r, g4::CodeCol(p));
          if (c >= 330 && c <= 333) {
            SetCode(g, r, g4::CodeCol(p), 325);
            // Only the first graded pair becomes 325.
            break;
          }
        }
      }
      break;
    }
  }
  out.priced = PriceMixRow(g, r, t);
  return out;
}

}  // namespace hyd::pricing
