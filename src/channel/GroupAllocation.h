#pragma once
// The arithmetic of giving the 32 groups their channel counts: the pool of
// unallotted channels, the priority positions that follow their channel
// records, and the flash blocks that hold newly allotted channels.
#include <cstdint>
#include <string>
#include <vector>

class ChannelTable;

enum class CountCommit { Taken, TooMany };

// Sets group g's count from typed text (leading number, none = 0), within
// 0..max per group and the pool. A count that does not fit keeps the old
// one (TooMany); the last channel of the table is never taken away; a
// count of 0 clears the group's priority.
CountCommit CommitGroupCount(ChannelTable& table, int group, const std::string& text);

// After the counts of the page's groups (firstGroup, 16 of them) changed
// from saved: every priority position moves with its channel record, and
// one whose record left its group is cleared. Sums the used total anew and
// returns it; the pool follows.
int MovePriorities(ChannelTable& table, int firstGroup, const std::uint8_t saved[16]);

// The flash blocks (first block of the channel area + n) that hold a byte
// of the records of channels from to to - 1, in order.
std::vector<int> ChannelFlashBlocks(int from, int to, int firstBlock);
