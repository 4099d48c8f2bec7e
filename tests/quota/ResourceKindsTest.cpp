#include "quota/ResourceKinds.h"

#include <gtest/gtest.h>

namespace hyd::quota {
namespace {

// Each bound of every kind, with the codes just inside and just outside it.
TEST(ResourceKinds, BoundsOfEveryKind) {
  using K = CostKind;
  struct Case {
    long code;
    CostKind kind;
    bool material, composite, mix, concrete, mortar, placeholder;
  };
  const Case cases[] = {
      {0, K::None, false, false, false, false, false, false},
      {1, K::Labour, false, false, false, false, false, false},
      {9, K::Labour, false, false, false, false, false, false},
      {10, K::Material, true, false, false, false, false, false},
      {268, K::Material, true, false, false, false, false, false},
      {269, K::Material, true, false, false, false, false, true},   // first concrete placeholder
      {273, K::Material, true, false, false, false, false, true},   // last concrete placeholder
      {274, K::Material, true, false, false, false, false, true},   // first mortar placeholder
      {277, K::Material, true, false, false, false, false, true},
      {278, K::Material, true, false, false, false, false, false},
      {504, K::Material, true, false, false, false, false, false},
      {505, K::Machine, true, false, false, false, false, false},   // concrete transport
      {508, K::Machine, true, false, false, false, false, false},   // concrete mixing
      {509, K::Machine, true, false, false, false, false, false},
      {510, K::Material, true, false, false, false, false, false},
      {549, K::Material, true, false, false, false, false, false},
      {550, K::Material, true, false, true, true, false, false},
      {929, K::Material, true, false, true, true, false, false},
      {930, K::Material, true, false, true, false, true, false},
      {950, K::Material, true, false, true, false, true, false},
      {951, K::Material, true, false, false, false, false, false},
      {999, K::Material, true, false, false, false, false, false},
      {1000, K::Machine, false, false, false, false, false, false},
      {2499, K::Machine, false, false, false, false, false, false},
      {2500, K::None, false, false, false, false, false, false},
      {4000, K::None, false, false, false, false, false, false},
      {4001, K::Material, false, true, false, false, false, false},
      {5999, K::Material, false, true, false, false, false, false},
      {6000, K::None, false, false, false, false, false, false},
      {-1, K::None, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CostKindOf(c.code), c.kind);
    EXPECT_EQ(IsLabour(c.code), c.kind == K::Labour);
    EXPECT_EQ(IsMaterial(c.code), c.material);
    EXPECT_EQ(IsComposite(c.code), c.composite);
    EXPECT_EQ(IsMaterialOrComposite(c.code), c.material || c.composite);
    EXPECT_EQ(IsMachine(c.code), c.code >= 1000 && c.code <= 2499);
    EXPECT_EQ(IsResource(c.code), c.kind != K::None);
    EXPECT_EQ(IsMix(c.code), c.mix);
    EXPECT_EQ(IsConcreteMix(c.code), c.concrete);
    EXPECT_EQ(IsMortarMix(c.code), c.mortar);
    EXPECT_EQ(IsMixPlaceholder(c.code), c.placeholder);
    EXPECT_EQ(IsConcretePlaceholder(c.code), c.placeholder && c.code <= 273);
    EXPECT_EQ(IsMortarPlaceholder(c.code), c.placeholder && c.code >= 274);
  }
}

}  // namespace
}  // namespace hyd::quota
