#pragma once
// Subgljtj for a build that totals many quota rows: each distinct composition of the worksheet is
// cut and read once while the walk lives (a project repeats its quotas), the project's labour
// factors once; every row's totals, failure and message are Subgljtj's.
#include <cstdint>
#include <memory>

namespace hyd {

class frmdywj;

class ResourceTotalsWalk {
 public:
  explicit ResourceTotalsWalk(frmdywj& w);
  ~ResourceTotalsWalk();
  ResourceTotalsWalk(const ResourceTotalsWalk&) = delete;
  ResourceTotalsWalk& operator=(const ResourceTotalsWalk&) = delete;

  // Subgljtj of worksheet row `row`: the window's ResourceTotalsRow := row, its ItemResourceTotals
  // and ResourceTotalsFailed as that call leaves them.
  void Total(int32_t row);

 private:
  struct Compositions;
  frmdywj& w_;
  std::unique_ptr<Compositions> compositions_;
};

}  // namespace hyd
