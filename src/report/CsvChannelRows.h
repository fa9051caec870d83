#pragma once
// The export's channel table: one column table gives both the header of a
// group and the cells of each channel row, so a column's label and its
// cell cannot drift apart.
#include <string>
#include <vector>

class ChannelTable;
class ChannelData;
class NonStdDcs;
class NonStdCtcss;

namespace report {

// What decides the channel columns and some of their texts.
struct CsvChannelKind {
  bool handheld = false;
  bool lcd = false;
  bool developer = false;
  int versionNumber = 0;
  int subBandUnit = 0;
};

// One channel as a row reads it: the record, its group and its place.
struct CsvChannelCell {
  const CsvChannelKind& kind;
  const ChannelTable& table;
  const NonStdDcs& dcs;
  const NonStdCtcss& ctcss;
  int group;  // 0-based
  int index;  // record index
  const ChannelData& channel;
};

std::vector<std::string> CsvChannelHeader(const CsvChannelKind& kind);
std::vector<std::string> CsvChannelRow(const CsvChannelCell& cell);
// "GROUP %d:  %s  %s " of the 1-based group, its tag and its scan mode.
std::string CsvGroupLine(const ChannelTable& table, int group);

// The sub-audio cell of a tone kind (0 none, 1 CTCSS, 2 DCS) and index.
std::string CsvSubAudioText(int kind, int index, const CsvChannelCell& cell);

}  // namespace report
