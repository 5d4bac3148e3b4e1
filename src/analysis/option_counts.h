#pragma once

namespace qex {

// How many examinees chose each option of every included item, in the whole
// group and in the upper and lower groups, and those counts as proportions of
// N and of the group sizes (0 for an empty group, whose proportions are
// undefined). Puts the items into item order first (SortItems
// mode 1, item_sort_mode 1); expects the examinees in entry order and the
// groups of ComputeGroupsAndDiscrimination. Responses 1..8 count as that
// option, 0 and 9 nowhere; with right/wrong data 1 counts as entry 1 (RIGHT)
// and 0 as entry 2 (WRONG), and entries 3..8 stay 0.
void CountOptions();

}  // namespace qex
