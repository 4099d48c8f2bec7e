/*
 * Holds the fixed rate bands and picks the set for a base by its name. Two names can lead to one
 * table, and the caller gets a reference to the stored table, not a copy.
 */
#include "otherfees/ProgressiveTables.h"

namespace hyd::otherfees {

namespace {

// In each of these tables a band starts where the one before it ends, as 500 does here; keep it so
// when a band is changed, or amounts fall into a gap or into two bands.
const std::vector<BandTexts> kConstructionDomestic = {
    {"0", "500", "1.67"},          {"500", "1000", "1.31"},        {"1000", "5000", "0.95"},
    {"5000", "10000", "0.80"},     {"10000", "30000", "0.66"},     {"30000", "50000", "0.55"},
    {"50000", "100000", "0.41"},   {"100000", "150000", "0.33"},   {"150000", "200000", "0.26"},
    {"200000", "99999999", "0.14"}};
const std::vector<BandTexts> kConstructionInternational = {
    {"0", "10000", "0.55"},       {"10000", "30000", "0.55"},     {"30000", "50000", "0.41"},
    {"50000", "100000", "0.33"},  {"100000", "150000", "0.26"},   {"150000", "200000", "0.14"},
    {"200000", "99999999", "0.06"}};
const std::vector<BandTexts> kPartsOneToThree = {
    {"0", "1000", "1.50"},        {"1000", "5000", "1.20"},       {"5000", "10000", "1.00"},
    {"10000", "50000", "0.80"},   {"50000", "100000", "0.50"},    {"100000", "200000", "0.20"},
    {"200000", "99999999", "0.10"}};
const std::vector<BandTexts> kRoadDocument = {
    {"0", "500", "3.48"},          {"500", "1000", "2.73"},        {"1000", "5000", "2.18"},
    {"5000", "10000", "1.84"},     {"10000", "30000", "1.52"},     {"30000", "50000", "1.27"},
    {"50000", "100000", "0.94"},   {"100000", "150000", "0.76"},   {"150000", "200000", "0.59"},
    {"200000", "300000", "0.43"},  {"300000", "99999999", "0.32"}};
// Gives the lookup something lasting to refer to when a base has no table.
const std::vector<BandTexts> kNone;

}  // namespace

// The name must match exactly; a base the user typed himself normally gets the empty table.
const std::vector<BandTexts>& BuiltInBands(std::string_view base) {
  if (base == "定额建安费国内" || base == "建筑安装工程费") return kConstructionDomestic;
  if (base == "定额建安费国际") return kConstructionInternational;
  if (base == "四川交函[2005]180号" || base == "第一二三部分合计") return kPartsOneToThree;
  if (base == "交公路发[2005]230号") return kRoadDocument;
  return kNone;
}

}  // namespace hyd::otherfees
