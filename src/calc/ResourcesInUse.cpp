#include "calc/ResourcesInUse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/DataFolder.h"
#include "quota/EnterpriseResources.h"
#include "quota/LineTable.h"
#include "quota/MachineTableFile.h"
#include "quota/MixTableFile.h"
#include "quota/QuotaDataFile.h"
#include "quota/QuotaLibraries.h"
#include "quota/VehicleFeeStandardFile.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

// A failure met while a quota row is scanned: its own message names the row.
struct RowScanFailure {
  int row;
};
// Any other failure of the collection.
struct CollectionFailure {};

constexpr std::string_view kRoadFeeFiles[] = {"sjwjb\\车船养路费\\浙江养路费标准.vfst",
                                              "sjwjb\\车船养路费\\浙江车船使用税标准.vfst"};

double RoundCents(double x) { return vb::Int(x * 100 + 0.50001) / 100; }

// A rate text the scan writes, told in a cell by its length and two words: a rate cell holds a
// few characters, and nearly always this text. Of a text of four to eight characters the words
// are its first and last four, of a shorter one its first, middle and last character: together
// every character, read without a byte past the text. A longer text is compared whole.
class RateText {
 public:
  explicit RateText(std::string text) : text_(std::move(text)) { Words(text_, first_, last_); }
  const std::string& Text() const { return text_; }
  [[gnu::always_inline]] bool In(std::string_view cell) const {
    if (cell.size() != text_.size()) return false;
    if (cell.size() > 8) [[unlikely]] return cell == text_;
    uint32_t first, last;
    Words(cell, first, last);
    return first == first_ && last == last_;
  }

 private:
  [[gnu::always_inline]] static void Words(std::string_view t, uint32_t& first, uint32_t& last) {
    const char* const p = t.data();
    const std::size_t n = t.size();
    if (n >= 4) {
      std::memcpy(&first, p, 4);
      std::memcpy(&last, p + n - 4, 4);
    } else if (n > 0) {
      first = static_cast<unsigned char>(p[0]) | static_cast<uint32_t>(static_cast<unsigned char>(p[n / 2])) << 8;
      last = static_cast<unsigned char>(p[n - 1]);
    } else {
      first = last = 0;
    }
  }
  std::string text_;
  uint32_t first_ = 0, last_ = 0;
};

// Whether a library tag names the enterprise library, blanks around it aside. A tag of its six
// bytes is the name itself, and a shorter one none: only a longer one is trimmed.
inline bool IsEnterpriseTag(std::string_view tag) {
  constexpr std::string_view kEnterprise = "企业";
  if (tag.size() <= kEnterprise.size())
    return tag.size() == kEnterprise.size() && std::memcmp(tag.data(), kEnterprise.data(), kEnterprise.size()) == 0;
  return TrimmedView(tag) == kEnterprise;
}

// The texts of one row: taken at once where the grid has every column read, else cell by cell.
// A view's data() may be null where it is empty.
class RowReader {
 public:
  // The last column the scan reads.
  static constexpr std::size_t kLastColumn = std::max({col::QuotaNumber, col::FeeClass, col::RowKind, col::LibraryTag,
                                                       col::MeasuresRate, col::SiteFundsRate, col::IndirectRate,
                                                       col::QuotaComposition});
  RowReader(const grid::Grid& sheet, bool wide) : sheet_(sheet), wide_(wide) {}
  void Of(int r) {
    r_ = r;
    if (wide_) texts_ = sheet_.RowTexts(r);
    every_ = wide_ && texts_.size() > kLastColumn;
  }
  [[gnu::always_inline]] std::string_view operator()(int c) const {
    // Nearly every row holds a text for every column the scan reads.
    if (every_) [[likely]] return texts_.Bare(static_cast<std::size_t>(c));
    if (!wide_) return sheet_.TextMatrix(r_, c);
    return static_cast<std::size_t>(c) < texts_.size() ? std::string_view(texts_[static_cast<std::size_t>(c)]) : std::string_view();
  }
  bool Wide() const { return wide_; }
  // The row's texts as Of took them, where the grid is wide.
  const grid::RowTextsView& Texts() const { return texts_; }

 private:
  const grid::Grid& sheet_;
  const bool wide_;
  bool every_ = false;
  int r_ = 0;
  grid::RowTextsView texts_;
};

class Collector {
 public:
  explicit Collector(const ResourceCollection& in, CollectionOutcome& out)
      : in_(in), sheet_(in.sheet), res_(in.pub.ResourceTables), out_(out),
        compositions_(in.compositions ? in.compositions : &own_),
        rows_(in.collected ? *in.collected : ownRows_) {}

  void Run() {
    rowsStand_ = in_.pub.ProjectState.ProjectCalculated != 0;
    if (!rowsStand_) ScanRows();
    // Mixes and machines are priced below from their components' prices: 机上人工 of a machine
    // is at its default already when the machine is priced.
    DefaultLabourPrices(false);
    EnterpriseResources();
    SelfProduced();
    Mixes();
    Utilities();
    RoadFees();
    Machines();
    for (long c = 1; c <= 6000; ++c) {
      if (res_.ResourceCodes[c] == 0 && IsBlankText(res_.ResourceName[c])) res_.ResourceSupplementMark[c] = -1;
      if (TrimmedView(res_.ResourceUnit[c]) == "元" && res_.ResourceInUse[c] != 0 && res_.ResourceBudgetPrice[c] == 0)
        res_.ResourceBudgetPrice[c] = 1;
    }
    DefaultLabourPrices(true);
  }

 private:
  // Labour without a price is priced at the default; once the resources in use are known
  // (`final`), labour the project does not use carries no price, so that a price list does not
  // show it as if it did. A price of 0 the user stored stays 0.
  void DefaultLabourPrices(bool final) {
    for (long c = 1; c <= ResourceTables::kLastDefaultedLabour; ++c) {
      double& price = res_.ResourceBudgetPrice[c];
      if (final && res_.ResourceInUse[c] == 0) {
        if (price == ResourceTables::kDefaultLabourPrice) price = 0;
      } else if (price == 0 && !res_.KeepsZeroPrice(c)) {
        price = ResourceTables::kDefaultLabourPrice;
      }
    }
  }

  void Mark(long c) {
    if (!ResourceTables::IsCode(c)) throw vb::Error(vb::kSubscriptOutOfRange);
    if (res_.ResourceInUse[c] == 0) res_.ResourceInUse[c] = static_cast<int16_t>(c);
  }

  std::shared_ptr<const LineTable> Table(std::string_view file) {
    std::shared_ptr<const LineTable> table = in_.data.Read(file);
    if (!table) throw CollectionFailure{};
    return table;
  }

  void ScanRows() {
    try {
      ScanEveryRow();
    } catch (...) {
      rows_.Clear();  // what a failed scan found is no row's
      if (in_.rowNumbers) *in_.rowNumbers = {};
      throw;
    }
    if (in_.keepMarks) rows_.Clear();  // the marks were not read: nothing is known of the rows
    else if (in_.collected) rows_.Stamp(sheet_, in_.pub.ProjectRecords.FeeRateSet.FeeRateTable);
    scanned_ = true;
  }

  void ScanEveryRow() {
    if (!in_.keepMarks)
      for (long c = 1; c <= 6000; ++c) res_.ResourceInUse[c] = 0;
    const int last = sheet_.Rows() - 1;
    const FeeRateSet& fees = in_.pub.ProjectRecords.FeeRateSet;
    const bool nothingKept = in_.keepMarks || rows_.Empty();  // every row is read
    if (in_.keepMarks) rows_.Clear();
    else if (in_.collected) rows_.Follow(sheet_);
    // A row found kept holds the rates it was given while the fee table is as it was then.
    const bool ratesStand = rows_.RatesOf(fees.FeeRateTable);
    // The three rate texts of each class, written once for all its rows.
    std::vector<std::optional<std::array<RateText, 3>>> rateTexts(FeeRateSet::kMaxClass + 1);
    const auto writeRates = [&](long k) {
      rateTexts[static_cast<std::size_t>(k)].emplace(
          std::array<RateText, 3>{RateText(NumberText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)])),
                                  RateText(NumberText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)])),
                                  RateText(NumberText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]))});
    };
    const auto ratesOf = [&](long k) -> const std::array<RateText, 3>& {
      std::optional<std::array<RateText, 3>>& texts = rateTexts[static_cast<std::size_t>(k)];
      if (!texts) [[unlikely]] writeRates(k);
      return *texts;
    };
    // A walk marks the same resources for every row of its composition and kind (library or
    // adjusted): its pairs are marked once a scan.
    std::vector<char> marked(rows_.Walks(), 0);
    std::vector<int32_t> walkOf;  // by the run's composition and kind: its walk, -1 not yet known
    // Every column the scan reads is in the grid: a row's texts are taken at once (again after a
    // write to the row, which may move them).
    RowReader row(sheet_, static_cast<std::size_t>(sheet_.Cols()) > RowReader::kLastColumn);
    const auto write = [&](int r, int c, std::string_view t) {
      sheet_.SetTextMatrix(r, c, t);
      row.Of(r);
    };
    // The composition last read for a quota number, tried before the set's look-up: a project
    // repeats its quotas, and a composition's text is compared for less than it is hashed.
    std::vector<const ParsedComposition*> recent(1024, nullptr);  // by a hash of the quota number
    const auto compositionOf = [&](double quota, std::string_view text) -> const ParsedComposition& {
      uint64_t bits;
      std::memcpy(&bits, &quota, sizeof bits);
      const ParsedComposition*& slot = recent[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 54)];
      if (slot && slot->Text() == text) return *slot;
      const ParsedComposition& f = compositions_->Of(text);
      slot = &f;
      return f;
    };
    // Each row's numbers, read with its texts for the run's row cache, while the scan reads every
    // row (none taken as kept); a row with a number beyond a double is read here from its texts as
    // before, where a number fails as it always did.
    ScannedRowNumbers* numbers = in_.rowNumbers && row.Wide() && nothingKept ? in_.rowNumbers : nullptr;
    if (in_.rowNumbers) *in_.rowNumbers = {};
    if (numbers) {
      numbers->rows.reserve(static_cast<std::size_t>(last) + 1);  // no row's numbers move while scanned
      numbers->rows.emplace_back();                                // row 0: the cache reads it
    }
    const auto stopNumbers = [&] {
      *numbers = {};
      numbers = nullptr;
    };
    // Every row read: its composition noted without the list growing row by row.
    if (nothingKept) compositions_->RoomForRows(static_cast<std::size_t>(last) + 1);
    std::size_t unknownLeft = 0;  // rows the scan left kUnknown
    int untilProgress = 1;  // rows to the next report of the progress: rows 1, 257, 513 … and the last
    for (int r = 1; r <= last; ++r) {
      if (--untilProgress == 0 || r == last) [[unlikely]] {
        if (in_.progress) in_.progress(r, last);
        if (untilProgress == 0) untilProgress = 256;
      }
      const int32_t kept = rows_.Found(r);
      const RowNumbers* n = nullptr;
      if (kept == CollectedRows::kNotQuota) {
        if (numbers) stopNumbers();
        continue;
      }
      if (kept == CollectedRows::kUnknown || !ratesStand) {
        row.Of(r);
        if (numbers) {
          RowNumbers& read = numbers->rows.emplace_back();
          ReadRowNumbers(row.Texts(), read);
          if (!read.unreadable) n = &read;
        }
      } else if (numbers) {
        stopNumbers();
      }
      const double quota = kept == CollectedRows::kUnknown ? (n ? n->quotaNumber : NumberOf(row(col::QuotaNumber))) : 0;
      if (kept == CollectedRows::kUnknown && quota < 10000) {
        rows_.SetFound(r, CollectedRows::kNotQuota);
        continue;
      }
      try {
        // Read again (kUnknown) where the row itself gives it no walk of its own to keep.
        bool again = false;
        if (kept == CollectedRows::kUnknown || !ratesStand) {
          const double feeClass = NumberOf(row(col::FeeClass));
          if (feeClass > 0) {
            // A class is a whole number nearly always: then it is its own rounding.
            const long k = feeClass < 2147483647.0 && static_cast<int32_t>(feeClass) == feeClass
                               ? static_cast<int32_t>(feeClass)
                               : WholeNumber(feeClass);
            if (k > FeeRateSet::kMaxClass) {
              // A class the fee table does not have: the row keeps its rates and is reported.
              out_.problemRows.push_back(Name(r) + "  第" + std::to_string(r) + "行（取费类别超出0至35）");
              again = true;
            } else {
              const std::array<RateText, 3>& rates = ratesOf(k);
              constexpr int kRateColumns[] = {col::MeasuresRate, col::SiteFundsRate, col::IndirectRate};
              if (!(rates[0].In(row(kRateColumns[0])) && rates[1].In(row(kRateColumns[1])) &&
                    rates[2].In(row(kRateColumns[2])))) [[unlikely]] {
                for (std::size_t i = 0; i < 3; ++i)
                  if (!rates[i].In(row(kRateColumns[i]))) write(r, kRateColumns[i], rates[i].Text());
              }
            }
          }
        }
        if (in_.keepMarks) continue;
        if (kept != CollectedRows::kUnknown) {
          if (kept >= 0) MarkWalk(kept, marked);
          continue;
        }
        const double kind = n ? n->kind : NumberOf(row(col::RowKind));
        if (row(col::QuotaComposition).empty() && kind == 0) {
          FillComposition(r);
          row.Of(r);
          again = true;  // the library's line, or none: looked up again
        }
        const std::string_view composition = row(col::QuotaComposition);
        int32_t found = CollectedRows::kNoMarks;
        if (!(kind < 0 || (kind == 0 && composition.empty()))) {
          const ParsedComposition& f = compositionOf(quota, composition);
          compositions_->NoteRow(r, f);
          const std::size_t walk = 2 * f.Index() + (kind > 0 ? 1 : 0);
          if (walk >= walkOf.size()) walkOf.resize(2 * walk + 2, -1);
          int32_t& w = walkOf[walk];
          if (w < 0) w = rows_.WalkOf(composition, kind > 0);
          if (w < 0) {
            w = rows_.AddWalk(composition, kind > 0, WalkPairs(f, kind > 0));
            marked.resize(rows_.Walks(), 0);
            marked[static_cast<std::size_t>(w)] = 1;
          } else {
            MarkWalk(w, marked);
          }
          found = w;
        }
        // An enterprise row's codes are walked again by every collection (EnterpriseResources).
        if (IsEnterpriseTag(row(col::LibraryTag))) again = true;
        rows_.SetFound(r, again ? CollectedRows::kUnknown : found);
        unknownLeft += again;
      } catch (const vb::Error& e) {
        if (e.Number() == vb::kSubscriptOutOfRange) throw RowScanFailure{r};
        throw;
      }
    }
    // Every row found what it found, or is left to be read again.
    if (!in_.keepMarks && in_.collected) unknownLeft_ = unknownLeft;
    // The scan's writes (rates, compositions) touch none of the cells the numbers come from.
    if (numbers) numbers->version = sheet_.TextVersion();
    if (in_.progress) in_.progress(0, 0);
  }

  // Marks the resources of the pairs of f with a consumption, and gives their codes in order.
  std::vector<int32_t> WalkPairs(const ParsedComposition& f, bool adjusted) {
    std::vector<int32_t> codes;
    for (int k = adjusted ? 1 : 2; k <= 200; k += 2) {
      if (k > f.Count()) break;  // the end of the record ends the pairs too
      const double c = f.Value(k);
      if (c < 0) break;
      if (k + 1 > 200) throw vb::Error(vb::kSubscriptOutOfRange);  // no field 201
      if (f.Value(k + 1) != 0) {
        const long code = WholeNumber(c);
        Mark(code);
        codes.push_back(static_cast<int32_t>(code));
      }
    }
    return codes;
  }

  // The codes of walk w marked, once a scan.
  void MarkWalk(int32_t w, std::vector<char>& marked) {
    char& done = marked[static_cast<std::size_t>(w)];
    if (done) return;
    for (const int32_t c : rows_.Walk(w)) Mark(c);
    done = 1;
  }

  // An enterprise quota brings its resources when it comes in; a resource the enterprise editor
  // saved after that (while this program ran) is taken now, from the list as it stands, so that it
  // has its name, unit and price without a restart.
  void EnterpriseResources() {
    EnterpriseRowCodes own;
    EnterpriseRowCodes& found = in_.enterpriseCodes ? *in_.enterpriseCodes : own;
    if (!rowsStand_ || !found.known) {
      found = {};
      found.codes = EnterpriseRowCodesNow(scanned_);
      found.known = true;
    }
    std::vector<long> wanted;
    for (long c : found.codes)
      if (EnterpriseQuotaBrings(res_, c)) wanted.push_back(c);
    if (wanted.empty()) return;
    std::map<long, EnterpriseResource> list;
    try {
      list = EnterpriseResourcesByCode(in_.data);
    } catch (const std::exception&) {
      return;  // an unreadable list leaves the codes as they are, as no list does
    }
    for (long c : wanted) {
      const auto it = list.find(c);
      if (it == list.end() || !EnterpriseQuotaBrings(res_, c)) continue;
      const EnterpriseResource& e = it->second;
      TakeEnterpriseResource(res_, c, e.name, e.unit, vb::Val(e.price), e.machineData);
    }
  }

  // The codes of the enterprise quota rows' compositions, each once: a long project without such
  // rows is walked once after an edit, not at every collection.
  // `scanned`: this collection scanned the rows, and a row it found kept is no enterprise row.
  std::vector<long> EnterpriseRowCodesNow(bool scanned) {
    std::vector<long> codes;
    if (scanned && unknownLeft_ == 0) return codes;  // every row known, none of them an enterprise row
    for (int r = 1; r < sheet_.Rows(); ++r) {
      if (scanned && rows_.Found(r) != CollectedRows::kUnknown) continue;
      if (!IsEnterpriseTag(sheet_.TextMatrix(r, col::LibraryTag))) continue;
      if (NumberOf(sheet_.TextMatrix(r, col::QuotaNumber)) < 10000) continue;
      const double kind = NumberOf(sheet_.TextMatrix(r, col::RowKind));
      const FieldList f(sheet_.TextMatrix(r, col::QuotaComposition), kLongRecordFields);
      for (int k = kind > 0 ? 1 : 2; k < f.Count() && k < 200; k += 2) {
        const double c = f.Value(k);
        if (c < 0) break;
        codes.push_back(WholeNumber(c));
      }
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
  }

  void FillComposition(int r) {
    const QuotaLibrary* library = FindQuotaLibrary(TrimmedView(sheet_.TextMatrix(r, col::LibraryTag)));
    if (!library) return;
    const std::shared_ptr<const LineTable> table = Table(library->dataFile);
    const std::optional<std::string> line =
        FindQuotaDataLine(*table, NumberOf(sheet_.TextMatrix(r, col::QuotaNumber)), kQuotaLookupWidth);
    if (line) sheet_.SetTextMatrix(r, col::QuotaComposition, *line);
  }

  void SelfProduced() {
    for (long n = 1; n <= 1000; ++n) {
      const std::string& row = res_.SelfProducedRows[n];
      if (row.empty()) break;
      const FieldList f(row, kLongRecordFields);
      for (int k = 11; k <= 200; k += 2) {
        const long c = WholeNumber(f.Value(k));
        Mark(c);
        if (c == 0) break;
      }
    }
  }

  // Adds q units of component c to the price and over-limit difference of mix or machine m, in
  // the tables themselves: a failure later in the composition leaves the sum so far, and a
  // composition naming m reads that sum.
  void AddComponent(long m, long c, double q) {
    const double limit = res_.ResourceLimitPrice[c];
    const double budget = res_.ResourceBudgetPrice[c];
    if (limit > 0 && budget - limit > 0) {
      res_.ResourceBudgetPrice[m] += q * limit;
      res_.OverLimitDifference[m] += (budget - limit) * q;
    } else {
      res_.ResourceBudgetPrice[m] += q * budget;
    }
  }

  void Mixes() {
    std::shared_ptr<const LineTable> mixes;
    for (long m = 550; m <= 950; ++m) {
      if (res_.ResourceInUse[m] == 0) continue;
      res_.ResourceBudgetPrice[m] = 0;
      res_.OverLimitDifference[m] = 0;
      std::string& stored = res_.MixComposition[ResourceTables::MixIndex(m)];
      if (stored.empty()) {
        if (!mixes) mixes = Table(kMixTableFile);
        if (const std::optional<std::string> line = FindMixLine(*mixes, m)) stored = *line;
      }
      if (LineTable::LeadingNumber(stored) != m) continue;
      const FieldList f(stored, kFields20);
      for (int k = 3; k <= 19; k += 2) {
        const long c = WholeNumber(f.Value(k));
        if (c == -1) break;
        if (c <= 0) continue;
        if (!ResourceTables::IsCode(c)) throw CollectionFailure{};
        res_.ResourceInUse[c] = static_cast<int16_t>(c);
        AddComponent(m, c, f.Value(k + 1));
      }
      res_.ResourceBudgetPrice[m] = RoundCents(res_.ResourceBudgetPrice[m]);
      res_.OverLimitDifference[m] = RoundCents(res_.OverLimitDifference[m]);
    }
  }

  void Utilities() {
    bool any = false;
    for (long i : {2L, 5L, 8L}) {
      const std::string& inputs = res_.UtilityPriceInputs[i];
      if (IsBlankText(inputs)) continue;
      any = true;
      const FieldList f(inputs, kQuotaRecordFields);
      for (int k = 1; k <= 7; ++k) {
        const double c = f.Value(k);
        if (c > 1000 && c < 2500) Mark(WholeNumber(c));
      }
    }
    if (any) {
      for (long c : {500L, 501L, 502L}) Mark(c);
    }
  }

  void RoadFees() {
    const std::string& standard = in_.pub.ProjectRecords.ProjectProperties.RoadFeeStandard;
    const double n = NumberOf(standard);
    if (n < 1) {
      if (!IsBlankText(standard) && n == 0) {
        for (long m = 1000; m <= 2500; ++m) {
          res_.MachineRoadTax[ResourceTables::MachineIndex(m)] = 0;
          res_.MachineRoadTaxRow[ResourceTables::MachineIndex(m)].clear();
        }
      }
      return;
    }
    if (n != 1 && n != 2) throw CollectionFailure{};
    const std::shared_ptr<const LineTable> table = Table(kRoadFeeFiles[n == 1 ? 0 : 1]);
    for (const std::string& line : table->Lines()) {
      const FieldList f(line, kFields20);
      const double c = f.Value(1);
      if (c > 1000 && c < 2500) {
        const long m = WholeNumber(c);
        res_.MachineRoadTax[ResourceTables::MachineIndex(m)] = f.Value(2);
        // Kept in the written form, so a stray "|" or a further field of the shipped line never
        // reaches the project file.
        res_.MachineRoadTaxRow[ResourceTables::MachineIndex(m)] = VehicleFeeLine(ReadVehicleFeeLine(line));
      }
    }
  }

  void Machines() {
    std::shared_ptr<const LineTable> supplementary, standard;
    bool tablesRead = false;
    for (long m = 1000; m <= 2500; ++m) {
      if (res_.ResourceInUse[m] == 0 || TrimmedView(res_.ResourceUnit[m]) == "元") continue;
      const long index = ResourceTables::MachineIndex(m);
      std::string line = res_.MachineComposition[index];
      const long code = res_.ResourceCodes[m];
      if (line.empty()) {
        if (!tablesRead) {
          supplementary = in_.data.Read(kSupplementaryMachineTableFile);
          standard = in_.data.Read(kMachineTableFile);
          if (!supplementary && !standard) throw CollectionFailure{};
          tablesRead = true;
        }
        if (const std::optional<std::string> found = FindMachineLine(supplementary.get(), standard.get(), code))
          line = *found;
      }
      if (line.empty() || LineTable::LeadingNumber(line) != code) continue;
      if (res_.MachineComposition[index].empty()) res_.MachineComposition[index] = line;
      const FieldList f(line, kFields50);
      res_.ResourceBudgetPrice[m] = f.Value(2) * res_.FixedCostFactor;
      res_.OverLimitDifference[m] = 0;
      for (int k = 3; k <= 49; k += 2) {
        const double c = f.Value(k);
        if (!(c > 0)) break;
        const long component = WholeNumber(c);
        if (!ResourceTables::IsCode(component)) throw CollectionFailure{};
        const double q = f.Value(k + 1);
        AddComponent(m, component, q);
        if (q != 0) Mark(component);
      }
      res_.ResourceBudgetPrice[m] = RoundCents(res_.MachineRoadTax[index] + res_.ResourceBudgetPrice[m]);
      res_.OverLimitDifference[m] = RoundCents(res_.OverLimitDifference[m]);
    }
  }

  std::string Name(int r) const { return std::string(TrimmedView(sheet_.TextMatrix(r, col::Name))); }

  const ResourceCollection& in_;
  grid::Grid& sheet_;
  ResourceTables& res_;
  CollectionOutcome& out_;
  ParsedCompositions own_;
  ParsedCompositions* compositions_;
  CollectedRows ownRows_;
  CollectedRows& rows_;
  bool rowsStand_ = false;  // no row changed since the last collection
  bool scanned_ = false;    // the rows were scanned, and rows_ follows them
  // The rows the scan left kUnknown, where rows_ holds what it found for every row (SIZE_MAX where
  // it does not).
  std::size_t unknownLeft_ = SIZE_MAX;
};

}  // namespace

CollectionOutcome CollectResourcesInUse(const ResourceCollection& in) {
  CollectionOutcome out;
  Collector collector(in, out);
  auto message = [&in](const std::string& text) {
    if (in.message) in.message(text);
  };
  try {
    collector.Run();
    in.pub.ProjectState.ProjectCalculated = 1;
    out.completed = true;
  } catch (const RowScanFailure& f) {
    if (in.progress) in.progress(0, 0);
    message("定额数据出错,定额号为\r\n" + in.sheet.TextMatrix(f.row, col::QuotaNumber) + "\r\n第 " +
            std::to_string(f.row) + "行请重新试试");
  } catch (const std::bad_alloc&) {
    if (in.progress) in.progress(0, 0);
    throw;  // no fault of the rows: the command that collects says so
  } catch (...) {
    if (in.progress) in.progress(0, 0);
    message("在筛选材料、机械代号及名称时出错\r\n\r\n请重新试试");
  }
  return out;
}

}  // namespace hyd::calc
