#pragma once
// The project-scoped records that only the project file, the project defaults and the windows of
// properties, fees, price adjustments and reports share: one instance, owned by the program object
// (ModPubVar::ProjectRecords). The defaults of a new project are set by ResetProjectDefaults;
// the values below are what a program that has never had a project holds.
#include <cstdint>
#include <string>

#include "platform/vb/Array.h"
#include "shared/RowsSetUp.h"

namespace hyd {

struct ProjectProperties {
  std::string ProjectName, CompileScope, ContractSection, ProjectScale;
  std::string CompiledBy, ReviewedBy, CompileDate;
  std::string ProjectCategory, ProjectStage, NewOrRebuild, WorksType;
  std::string StageCoefficientText;
  std::string BuildingLabourFactorText = "0.85";
  std::string InstallLabourFactorText = "0.85";
  std::string SpareProjectText1, OwnerName;
  std::string RoadFeeStandard = "0,不计养路费";
  std::string CompilingUnit, SpareProjectText2;
  std::string ProjectDescription;  // lines joined by CR LF
  // The clear password: kept only in memory while the project is open; the file holds its code.
  std::string ProjectPassword;
  std::string InputBoxText;  // the text the input box came back with
  int16_t InputBoxMode = 0;
  double StageCoefficient = 1;
  double BuildingLabourFactor = 0.85;
  double OtherWorksRate = 0;
  vb::Array<double> PropertyFileValues = vb::Array<double>(0, 20);
  double AnnualPriceRise = 5;
  double EstimateYear = 2003;
  std::string MachineCostRise;
  int16_t InsuranceSettingsSet = 0;
  int16_t AllowInsertInTreeView = 0;
  std::string CalculationReport;
  int16_t SuspendFormulaRefresh = 0;
};

struct FeeRateSet {
  static constexpr long kMaxClass = 35;
  double NewFeeRate = 0;
  double ProfitRate = 7;
  double TaxRate = 3.41;
  vb::Array<std::string> FeeClassNames = vb::Array<std::string>(0, kMaxClass);
  vb::Array<std::string> FeeClassLines = vb::Array<std::string>(0, kMaxClass);
  // Measures rate of class k at 36 + k, site-fee rate at 72 + k, indirect rate at 108 + k.
  vb::Array<double> FeeRateTable = vb::Array<double>(0, 143);
  std::string FeeHeaderText1, FeeHeaderText2;
  int16_t FeeRatesConfirmed = 0;
  int16_t ChargeUnclassedQuotas = 1;
  int16_t CustomFormulaMode = 0;  // 0 built-in fee chains, 8 custom formulas
  vb::Array<std::string> CustomFormulas = vb::Array<std::string>(0, 15);

  static long MeasuresRateIndex(long k) { return 36 + k; }
  static long SiteRateIndex(long k) { return 72 + k; }
  static long IndirectRateIndex(long k) { return 108 + k; }
};

struct PriceAdjustment {
  double PriceAdjustUnitFactor = 1;
  double PriceAdjustFeeFactor = 1;
  int16_t PricesAdjustedFlag = 1;  // 66 while the adjusted prices are in force
  int16_t FeesAdjustedFlag = 1;    // 66 while the adjusted fee data are in force
  vb::Array<double> AdjustedPrices = vb::Array<double>(0, 6010);
  vb::Array<std::string> AdjustedFeeData = vb::Array<std::string>(0, 35);
  double LabourFactor = 1, MaterialFactor = 1, MachineFactor = 1;
  // The tender price before the adjustment in force, for 调整前金额 once the worksheet shows
  // the adjusted one; 0 when none is known.
  double UnadjustedTotal = 0;
};

struct ReportSettings {
  int16_t TrimLongNames = 1;
  int16_t FormatReportData = 0;
  int16_t ShadeReportHeader = 0;
  int16_t BoldReportHeader = 0;
  int16_t ShowPriceDifference = 1;
  std::string HeaderShadeColor = "0";
  // Report window: live from start to exit, never saved with the project.
  int16_t CurrentReportNo = 1000;  // 1000 while no report is chosen
  int32_t CurrentSheetNo = 0;      // 0 reads as 1
  int32_t SheetCount = 0;
};

struct ProjectRecords {
  hyd::ProjectProperties ProjectProperties;
  hyd::FeeRateSet FeeRateSet;
  hyd::PriceAdjustment PriceAdjustment;
  hyd::ReportSettings ReportSettings;
  int16_t CellSettingSpare1 = 0;
  int16_t CellSettingSpare2 = 0;
  int16_t WorksheetSetUp = 0;  // 1 once a project has been set up in the worksheet
  // What the open's reading put in set up already, for the set-up that follows it (used once).
  RowsSetUp RowsReadSetUp;

  // The files the open and the save work on, kept between the main window's steps.
  std::string OpenedFilePath;
  std::string SaveTargetPath;
  int16_t SaveAddsTreeNode = 0;  // 1 when a save dialog chose a file its folder did not list
  int32_t SavedCurrentRow = 0;   // the current row the opened file stored
};

}  // namespace hyd
