#pragma once
// What a resource code is. The libraries number their resources by kind: labour 1-9, materials
// 10-999 (the concrete mixes 550-929 and the mortars 930-950 among them), machines 1000-2499 and
// composite items 4001-5999. In a quota's composition 269-273 stand for the concrete and 274-277
// for the mortar still to be chosen. Every table, window and calculation asks these predicates
// instead of writing the bounds again, so a code is the same kind everywhere.
//
// A handful of adjustment rules deliberately reach one code further (their factor tables take
// code 1000 with the materials or 2500 with the machines); those keep their own ranges beside
// the rule that uses them.

namespace hyd::quota {

inline constexpr long kFirstLabourCode = 1;
inline constexpr long kLastLabourCode = 9;
inline constexpr long kFirstMaterialCode = 10;
inline constexpr long kLastMaterialCode = 999;
inline constexpr long kFirstMachineCode = 1000;
inline constexpr long kLastMachineCode = 2499;
inline constexpr long kFirstCompositeCode = 4001;
inline constexpr long kLastCompositeCode = 5999;
inline constexpr long kFirstMixCode = 550;
inline constexpr long kLastConcreteMixCode = 929;
inline constexpr long kFirstMortarMixCode = 930;
inline constexpr long kLastMixCode = 950;

constexpr bool IsLabour(long c) { return c >= kFirstLabourCode && c <= kLastLabourCode; }
// A material proper, mixes and placeholders included; composite items are not.
constexpr bool IsMaterial(long c) { return c >= kFirstMaterialCode && c <= kLastMaterialCode; }
constexpr bool IsComposite(long c) { return c >= kFirstCompositeCode && c <= kLastCompositeCode; }
// What the tables list and price as a material: materials and composite items.
constexpr bool IsMaterialOrComposite(long c) { return IsMaterial(c) || IsComposite(c); }
constexpr bool IsMachine(long c) { return c >= kFirstMachineCode && c <= kLastMachineCode; }
// Labour, material, machine or composite: a code that adds to a row's cost. Every other code
// (0, 2500-4000, 6000 and above) stands for nothing.
constexpr bool IsResource(long c) { return IsLabour(c) || IsMaterialOrComposite(c) || IsMachine(c); }

constexpr bool IsConcreteMix(long c) { return c >= kFirstMixCode && c <= kLastConcreteMixCode; }
constexpr bool IsMortarMix(long c) { return c >= kFirstMortarMixCode && c <= kLastMixCode; }
constexpr bool IsMix(long c) { return c >= kFirstMixCode && c <= kLastMixCode; }

constexpr bool IsConcretePlaceholder(long c) { return c >= 269 && c <= 273; }
constexpr bool IsMortarPlaceholder(long c) { return c >= 274 && c <= 277; }
constexpr bool IsMixPlaceholder(long c) { return IsConcretePlaceholder(c) || IsMortarPlaceholder(c); }

// The machine line 2499 carries the other machines' cost as an amount of its own: it is priced by
// its composition alone and takes no typed price.
inline constexpr long kOtherMachinesCode = 2499;

// Concrete transport and mixing (505-509) are materials of the library, but a row's cost counts
// them with its machines, and so does every table that splits a cost.
constexpr bool IsCostedWithMachines(long c) { return c >= 505 && c <= 509; }

// The part of a row's direct cost a resource adds to.
enum class CostKind { None, Labour, Material, Machine };

constexpr CostKind CostKindOf(long c) {
  if (IsLabour(c)) return CostKind::Labour;
  if (IsCostedWithMachines(c) || IsMachine(c)) return CostKind::Machine;
  if (IsMaterialOrComposite(c)) return CostKind::Material;
  return CostKind::None;
}

}  // namespace hyd::quota
