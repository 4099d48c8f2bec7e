#include "calc/Calculation.h"
#include "mainwindow/HydBudget.h"

namespace hyd::calc {

void Ysdjsx(HydBudget& program) { (void)program; }
void Gcxmjs(HydBudget& program) { (void)program; }

}  // namespace hyd::calc
