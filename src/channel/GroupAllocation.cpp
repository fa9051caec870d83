/*
 * Keeps the channel pool, the group counts and the priority positions in step. CommitGroupCount
 * changes one count at a time; MovePriorities afterwards compares the counts with a saved copy to
 * find how far each group's start has moved.
 */
#include "channel/GroupAllocation.h"

#include <cctype>

#include "model/ChannelTable.h"
#include "model/RadioImage.h"

namespace {
// Reads "12abc" as 12 and "-5" as -5. Digits are ignored once v reaches 100000, so the result has
// at most six digits and cannot overflow.
int LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long v = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    if (v < 100000) v = v * 10 + (text[i] - '0');
  return static_cast<int>(negative ? -v : v);
}
}  // namespace

CountCommit CommitGroupCount(ChannelTable& t, int g, const std::string& text) {
  int v = LeadingNumber(text);
  const int c = t.groupCounts[g];
  // The group's own channels go back first and so count as available: with pool 3 and count 5,
  // typing 8 fits, while 9 is refused and the pool returns to 3.
  t.pool += c;
  if (v < 0) v = 0;
  if (v > t.maxPerGroup) v = t.maxPerGroup;
  CountCommit result = CountCommit::Taken;
  if (t.pool - v < 0) {
    t.pool -= c;
    result = CountCommit::TooMany;
  } else {
    t.groupCounts[g] = static_cast<std::uint8_t>(v);
    t.pool -= v;
  }
  if (t.pool == t.totalChannels) {
    t.groupCounts[g] = 1;
    t.pool -= 1;
  }
  if (t.groupCounts[g] == 0) t.priority[g] = 0;
  return result;
}

int MovePriorities(ChannelTable& t, int firstGroup, const std::uint8_t saved[16]) {
  int used = 0;
  for (int g = 0; g < kGroups; ++g) used += t.groupCounts[g];
  int shift = 0;
  for (int g = 0; g < kGroups; ++g) {
    const int before = t.priority[g];
    if (before != 0) {
      // shift is how far changes in earlier groups moved this group's start. If group 0 grows from
      // 10 to 12, position 5 of group 1 becomes 3, which is still record 15.
      const int p = before - shift;
      t.priority[g] = (p < 1 || before > t.groupCounts[g]) ? 0 : static_cast<std::uint8_t>(p);
    }
    if (g >= firstGroup && g < firstGroup + 16) shift += t.groupCounts[g] - saved[g - firstGroup];
  }
  t.usedTotal = used;
  t.pool = t.totalChannels - used;
  return used;
}

std::vector<int> ChannelFlashBlocks(int from, int to, int firstBlock) {
  std::vector<int> blocks;
  for (int k = from; k < to; ++k) {
    const int start = ChannelBlockOffset(k) / kPageSize;
    const int end = (ChannelBlockOffset(k) + kChannelBlockSize - 1) / kPageSize;
    // Comparing with the last entry drops a block that neighbouring records share.
    for (int b = start; b <= end; ++b)
      if (blocks.empty() || blocks.back() < firstBlock + b) blocks.push_back(firstBlock + b);
  }
  return blocks;
}
