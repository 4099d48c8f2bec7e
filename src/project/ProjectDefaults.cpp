#include "project/ProjectDefaults.h"

#include <array>

#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/QuotaLibraries.h"
#include "shared/Splitters.h"

namespace hyd {

namespace {
constexpr std::array<std::string_view, 15> kFeeClassNames{
    "0  不计综合费率", "1  一类土石方工程", "2  一类混凝土工程", "3  一类基础处理工程", "4  一类安装工程",
    "5  二类土石方工程", "6  二类混凝土工程", "7  二类基础处理工程", "8  二类疏浚工程", "9  二类安装工程",
    "10 三类土石方工程", "11 三类混凝土工程", "12 三类基础处理工程", "13 三类疏浚工程", "14 三类安装工程"};
}  // namespace

std::string_view DefaultFeeClassName(int feeClass) {
  return feeClass >= 0 && feeClass < static_cast<int>(kFeeClassNames.size()) ? kFeeClassNames[feeClass] : "";
}

std::string SupplementaryListPath(std::string_view programFolder) {
  return sys::JoinPath(programFolder, kSupplementaryResourceFile);
}

bool LoadSupplementaryList(ResourceTables& t, std::string_view programFolder) {
  const std::string list = SupplementaryListPath(programFolder);
  if (!sys::FileExists(list)) return false;
  for (const std::string& line : text::ReadLines(sys::NativePath(list))) {
    const std::vector<std::string> fields = SplitRecord(line, Splitter::QuotaRecord);
    if (fields.empty()) continue;
    const int32_t code = vb::CLng(vb::Val(FieldOf(fields, 1)));
    if (!ResourceTables::IsCode(code)) vb::Raise(9);
    t.ResourceName[code] = FieldOf(fields, 2);
    t.ResourceUnit[code] = FieldOf(fields, 3);
    t.ResourceLimitPrice[code] = vb::Val(FieldOf(fields, 4));
    t.ResourceSupplementMark[code] = vb::CInt(vb::Val(FieldOf(fields, 5)));
    t.ResourceCodes[code] = static_cast<int16_t>(code);
  }
  return true;
}

std::string ResetProjectDefaults(const ProjectData& d, std::string_view programFolder) {
  ProjectState& state = d.State;
  DisplaySettings& display = d.Display;
  ResourceTables& t = d.Resources;
  ProjectProperties& p = d.Records.ProjectProperties;
  FeeRateSet& f = d.Records.FeeRateSet;
  PriceAdjustment& a = d.Records.PriceAdjustment;
  ReportSettings& report = d.Records.ReportSettings;

  if (state.ProjectKind == 1 || state.ProjectKind == 3) state.ProjectSubKind = 0;
  p.InsuranceSettingsSet = 0;
  state.ProjectCalculated = 0;
  t.FixedCostFactor = 1;
  display.RowHeight = 300;
  t.MainMaterialCodes.clear();
  t.MainMachineCodes.clear();
  p.ProjectName.clear();
  p.CompileScope.clear();
  p.ProjectScale.clear();
  f.NewFeeRate = 0;
  f.ProfitRate = 7;
  f.TaxRate = 3.41;
  p.StageCoefficient = 1;
  p.BuildingLabourFactor = 0.85;
  p.OtherWorksRate = 0;
  for (std::string* s : {&p.CompiledBy, &p.ReviewedBy, &p.CompileDate, &p.ContractSection, &p.ProjectDescription,
                         &p.ProjectPassword, &p.InputBoxText, &p.ProjectCategory, &p.ProjectStage, &p.NewOrRebuild,
                         &p.WorksType, &p.StageCoefficientText})
    s->clear();
  p.BuildingLabourFactorText = "0.85";
  p.InstallLabourFactorText = "0.85";
  p.SpareProjectText1.clear();
  p.OwnerName.clear();
  p.RoadFeeStandard = "0,不计养路费";
  p.SpareProjectText2.clear();
  t.ShipCrewLabourPrice = 26;
  t.DiverLabourPrice = 26;
  p.AnnualPriceRise = 5;
  p.EstimateYear = 2003;
  p.MachineCostRise.clear();
  state.ProjectModified = 0;
  p.CalculationReport.clear();
  display.QuotaNamePrefix = "  ";
  display.LevelNamePrefix[1] = "";
  for (long level = 2; level <= 100; ++level) display.LevelNamePrefix[level] = std::string(level <= 10 ? level - 1 : 10, ' ');
  for (long i = 0; i <= 15; ++i) f.CustomFormulas[i].clear();
  f.CustomFormulaMode = 0;
  for (long i = 1; i <= 20; ++i) p.PropertyFileValues[i] = 0;
  for (long i = 1; i <= 20; ++i) t.UtilityPriceInputs[i].clear();

  for (long c = 1; c <= 6000; ++c) {
    t.ResourceBudgetPrice[c] = 0;
    t.SetKeepsZeroPrice(c, false);
    t.OverLimitDifference[c] = 0;
    t.ExtraPriceDifference[c] = 0;
    a.AdjustedPrices[c] = 0;
    if (c <= 1000) {
      t.MaterialPriceBuildUp[c].clear();
      t.SelfProducedRows[c].clear();
      t.TransportCostRows[c].clear();
      t.OriginalPriceRows[c].clear();
    }
    if (c >= 550 && c <= 950) t.MixComposition[ResourceTables::MixIndex(c)].clear();
    if (c <= 35) {
      f.FeeClassLines[c].clear();
      f.FeeClassNames[c].clear();
      a.AdjustedFeeData[c].clear();
    }
    if (c >= 1001 && c <= 2499) {
      const long m = ResourceTables::MachineIndex(c);
      t.MachineRoadTax[m] = 0;
      t.MachineComposition[m].clear();
      t.MachineRoadTaxRow[m].clear();
    }
    const long code = t.ResourceCodes[c];
    if (ResourceTables::IsCode(code) && t.ResourceSupplementMark[code] < 0) t.Undefine(code);
  }
  for (long k = 1; k <= 35; ++k) {
    f.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)] = 0;
    f.FeeRateTable[FeeRateSet::SiteRateIndex(k)] = 0;
    f.FeeRateTable[FeeRateSet::IndirectRateIndex(k)] = 0;
  }
  a.PriceAdjustUnitFactor = 1;
  a.PriceAdjustFeeFactor = 1;
  a.PricesAdjustedFlag = 1;
  a.FeesAdjustedFlag = 1;
  a.LabourFactor = a.MaterialFactor = a.MachineFactor = 1;
  a.UnadjustedTotal = 0;
  f.ChargeUnclassedQuotas = 1;
  for (int k = 0; k < 15; ++k) f.FeeClassNames[k] = std::string(kFeeClassNames[k]);
  t.SelfProducedSiteFeeRate = 0;
  f.FeeHeaderText1.clear();
  f.FeeHeaderText2.clear();
  p.AllowInsertInTreeView = 0;
  report.TrimLongNames = 1;
  report.FormatReportData = report.ShadeReportHeader = report.BoldReportHeader = 0;
  report.ShowPriceDifference = 1;
  report.HeaderShadeColor = "0";
  display.UnitPriceDecimals = display.FeeAmountDecimals = 2;
  display.LockGridRows = display.PriceItemsByUnitPrice = 0;
  d.Records.CellSettingSpare1 = d.Records.CellSettingSpare2 = 0;
  t.SelfProducedExtraDifference = 1;

  std::string missing;
  if (!LoadSupplementaryList(t, programFolder))
    missing = "文件：" + sys::DisplayPath(SupplementaryListPath(programFolder)) + "  不存在，请重新安装本软件。";
  display.WrapItemNames = 0;
  p.SuspendFormulaRefresh = 0;
  return missing;
}

}  // namespace hyd
