// What the calculators leave in the project's records goes into the project file and comes back
// when it is opened again: a mix kept by the composition window, the utility prices' inputs and
// a machine's road-tax row.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "pricing/calculators/frmfsd.h"
#include "pricing/calculators/frmphbzc.h"
#include "pricing/calculators/frmylccsy.h"
#include "quotapanels/QuotaPanelState.h"
#include "platform/text/PathText.h"

namespace {

class CalculatorRecordsTest : public test::PriceWindowFixture {};

TEST_F(CalculatorRecordsTest, KeptThroughSaveAndOpen) {
  Pub().ProjectState.NewProjectType = 1;
  hyd::Xjzjxm(Main());
  host.ClearPrompts();
  for (long c : {2L, 91L, 1040L, 552L}) Tables().ResourceInUse[c] = static_cast<int16_t>(c);
  Tables().ResourceBudgetPrice[2] = 85;
  Tables().ResourceBudgetPrice[91] = 7.1;
  Pub().ProjectState.ProjectCalculated = 1;

  Program().Module<hyd::QuotaPanelState>().CompositionCode = 552;
  host.OnModal<hyd::frmphbzc>("frmphbzc", [](hyd::frmphbzc& w) {
    Type(w.VSFlexGrid1, 4, 4, "0.17");
    w.Command1.UserClick();
  });
  ASSERT_TRUE(Program().Commands.Run("frmphbzc"));
  // The edited mix asks for the resources in use to be collected again; these stand as set.
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
  Pub().ProjectState.ProjectCalculated = 1;
  WithPriceWindow([this](hyd::frmysdj& w) {
    host.OnModal<hyd::frmfsd>("frmfsd", [](hyd::frmfsd& u) {
      Type(u.VSFlexGrid1, 2, 3, "0.8");
      u.Command1.UserClick();
    });
    w.Command16.UserClick();
    host.OnModal<hyd::frmylccsy>("frmylccsy", [](hyd::frmylccsy& r) {
      Type(r.VSFlexGrid1, 1, 2, "23.2");
      r.Command1.UserClick();
    });
    w.Command14.UserClick();
    w.Unload();
  });
  const std::string mix = Tables().MixComposition[hyd::ResourceTables::MixIndex(552)];
  const std::string utilities = Tables().UtilityPriceInputs[1];
  const std::string roadTax = Tables().MachineRoadTaxRow[hyd::ResourceTables::MachineIndex(1040)];
  EXPECT_EQ(mix, "552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.17,-1");
  EXPECT_EQ(roadTax, "1040,23.2,0,0,0,0,10,250");
  // 0.8 / 0.97 / 0.91 + 0.02 = 0.92630 → 0.926 from the grid alone.
  EXPECT_EQ(utilities.substr(0, 9), ".926,.8,3");

  const std::string path = InFolder("项目文件夹/计算器.qpj");
  host.AnswerSaveFile(path);
  Main().baoc.UserClick();
  ASSERT_TRUE(std::filesystem::exists(text::PathOf(path)));
  hyd::Xjzjxm(Main());
  EXPECT_EQ(Tables().UtilityPriceInputs[1], "");
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  EXPECT_EQ(Tables().MixComposition[hyd::ResourceTables::MixIndex(552)], mix);
  EXPECT_EQ(Tables().UtilityPriceInputs[1], utilities);
  EXPECT_EQ(Tables().MachineRoadTaxRow[hyd::ResourceTables::MachineIndex(1040)], roadTax);
  host.OnModal<hyd::frmfsd>("frmfsd", [](hyd::frmfsd& u) {
    EXPECT_EQ(u.VSFlexGrid1.TextMatrix(2, 3), "0.8");
    EXPECT_EQ(u.VSFlexGrid1.TextMatrix(17, 3), "0.926");
    u.UserKey(ui::kKeyEscape);
  });
  ASSERT_TRUE(Program().Commands.Run("frmfsd"));
}

}  // namespace
