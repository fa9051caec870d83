#pragma once
// The lines of the report's channel pages (page 6 on): which group and
// which channels a page holds, its column header and one line per channel.
#include <cstdint>
#include <string>
#include <vector>

class ChannelTable;
class NonStdCtcss;
class NonStdDcs;

namespace report {

// What a channel line depends on beside the record.
struct ChannelPageRadio {
  const std::uint8_t* img = nullptr;  // key-slot SLN words
  int productType = 0;                // 0 mobile, otherwise a handheld
  int lcdType = 0;
  bool developer = false;
  bool Handheld() const { return productType != 0; }
};

// Where a channel page starts: group (0-based; -1 when the page holds no
// channels), the position within the group of its first printable channel,
// and the number of the group's last page.
struct ChannelPagePlace {
  int group = -1;
  int firstPosition = 0;
  int lastPageOfGroup = 0;
};
ChannelPagePlace FindChannelPage(const ChannelTable& table, int page);

// The five column-header lines and the rule of the radio's variant.
std::vector<std::string> ChannelColumnHeader(const ChannelPageRadio& radio);

// The line of record index of group (0-based).
std::string ChannelLine(const ChannelTable& table, int index, int group,
                        const ChannelPageRadio& radio, const NonStdDcs& dcs,
                        const NonStdCtcss& ctcss);

}  // namespace report
