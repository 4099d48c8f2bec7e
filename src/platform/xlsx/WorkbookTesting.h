#pragma once
// Test hook for workbook saves: every save fails after its private folder is made, as the
// library's writes fail with `err` (ENOSPC: a full disk). 0 turns it off. Not for program code.

namespace xlsx::testing {

void FailSavesWith(int err);

}  // namespace xlsx::testing
