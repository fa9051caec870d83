#pragma once
// The column tables of the report's common data pages (pages 1 and 2). The
// CSV export keeps its own tables: its labels and formats differ.
#include <array>
#include <cstdint>

#include "report/ReportColumns.h"

class ChannelSwitchTable;
class ChannelTable;
class DirectChData;
class DsubPorts;
class EmergencyData;
class KeyFunctions;
class OptionData;
class OptionState;
class OptionUnitData;
class P25SystemRecord;
class P25TalkGroupTable;
class PowerOnPassword;
class ProgPassword;
class RadioSetup;
class ScanData;
class SqcData;

namespace report {

// What the common pages read: the report's decoded models and the shared
// globals they depend on.
struct CommonPageData {
  const RadioSetup& setup;
  const OptionUnitData& optionUnit;
  const ScanData& scan;
  const KeyFunctions& keys;
  const EmergencyData& emergency;
  const OptionData& option;
  const OptionState& optionState;
  const PowerOnPassword& powerOnPassword;
  const ProgPassword& progPassword;
  const DsubPorts& dsubPorts;
  const ChannelSwitchTable& channelSwitch;
  const SqcData& sqc;
  const DirectChData& directCh;
  const P25SystemRecord& p25System;
  const std::array<P25TalkGroupTable, 4>& talkGroups;
  const ChannelTable* channels;  // the shared table: tags and ID format
  std::uint8_t* image;           // for the screens whose lines the page reuses
  double autoTxOffset;
  int bandLowLimit, bandHighLimit;  // 10 Hz units
  bool editionF;

  bool Mobile() const;
  int Lcd() const;
  int ProductType() const;
  // 0 hexadecimal, 1 decimal.
  int IdFormat() const;
};

void AddPage1Left(ReportColumns& columns, const CommonPageData& data);
void AddPage1Right(ReportColumns& columns, const CommonPageData& data);
void AddPage2Left(ReportColumns& columns, const CommonPageData& data);
void AddPage2Right(ReportColumns& columns, const CommonPageData& data);

}  // namespace report
