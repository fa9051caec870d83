#pragma once
#include <vector>

#include "ModelTestSupport.h"
#include "model/ChannelData.h"
#include "model/ChannelPicker.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "platform/HeadlessHost.h"

// A current data set for channel tests: a set-up of the given product type,
// band and LCD type, the band's limits, a zero image and an empty channel
// table as TheChannelTable, and an option state without a unit as
// TheOptionState. Restores the globals afterwards.
struct ChannelEnv {
  LayoutGuard layout;
  RadioSetup& setup = layout.setup;
  ImageBytes image{};
  CurrentImage current{image};
  ModelGlobalsGuard globals;
  ChannelTable* table = nullptr;
  OptionState options;

  explicit ChannelEnv(int productType = 0, int band = 0, int lcd = 1, int spacing = -1)
      : layout(productType) {
    setup.SetupBand(band, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                    SubBandHighLimit);
    setup.band = static_cast<std::uint8_t>(band);
    setup.lcdType = static_cast<std::uint8_t>(lcd);
    if (spacing >= 0) setup.spacing = static_cast<std::uint8_t>(spacing);
    table = new ChannelTable;
    TheChannelTable = table;
    TheOptionState = &options;
  }
  ~ChannelEnv() { delete table; }
  ChannelEnv(const ChannelEnv&) = delete;
  ChannelEnv& operator=(const ChannelEnv&) = delete;
};

// Every field of a record, for whole-record comparisons.
inline std::vector<int> Snapshot(const ChannelData& c) {
  return {c.rxFreq,        c.txFreq,       c.txOff,         c.rxPowerSave,   c.txPowerSave,
          c.txToneKind,    c.rxToneKind,   c.txCtcss,       c.rxCtcss,       c.txDcs,
          c.rxDcs,         c.powerSelect,  c.lowPowerLevel, c.talkAround,    c.txClockShift,
          c.rxClockShift,  c.tot,          c.lockOut,       c.squelchLevel,  c.encryption,
          c.dtmfAni,       c.lchk,         c.signalNumber,  c.signalType,    c.flags,
          c.autoScan,      c.bandwidth,    c.reservedFlag6, c.reservedFlag7, c.rxTune,
          c.rxVcv,         c.txVcv,        c.txPowerHigh,   c.txPowerLow,    c.maxDeviation,
          c.toneDeviation, c.modBalance,   c.rxCorrection,  c.txCorrection,  c.rxStep,
          c.txStep,        c.byte2Nibble,  c.emphasis,      c.compander,     c.flatAudio,
          c.extMic,        c.subBand,      c.toneTable,     c.aniMonitor,    c.p25TxMode,
          c.p25RxMode,     c.p25Priority,  c.p25Squelch,    c.txLcf,         c.statusSymbol,
          c.p25Paging,     c.p25TestMode,  c.p25Monitor,    c.rxNac,         c.txNac,
          c.tgid,          c.byte43Nibble, c.keySlot,       c.otarDisabled,  c.encOption};
}

// A chooser that answers every list with a fixed value; its headless host
// records the beeps.
struct FakePicker : ChannelPicker {
  int answer = 1;
  bool ok = true;
  HeadlessHost host;
  int Beeps() const { return static_cast<int>(host.Beeps().size()); }
  int lastKind = -1;
  bool PickList(int kind, int& value, int, int) override {
    lastKind = kind;
    if (ok) value = answer;
    return ok;
  }
  bool PickTone(int kind, int& value, int) override {
    lastKind = kind;
    if (ok) value = answer;
    return ok;
  }
};
