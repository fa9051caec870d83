#pragma once
#include <cstdint>
#include <string>

#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

class ChannelPicker;
class RadioSetup;

// TheRadioSetup, or a default set-up while none exists.
const RadioSetup& CurrentRadioSetup();

// One channel's settings as typed fields (frequencies in 10 Hz units,
// indices into the display vocabularies, flags).
class ChannelData {
 public:
  ChannelData();
  virtual ~ChannelData() = default;

  void SetDefaults();
  // img is the image whose settings qualify the block (ANI type, sub-band
  // unit, option bits); the block itself may lie elsewhere.
  void LoadFromBlock(const std::uint8_t* block, const std::uint8_t* img = RadioImage);
  // Normalises the P25 fields and recomputes the alignment values from the
  // tables of `tables` first, so the record changes as well.
  void StoreToBlock(std::uint8_t* block, const std::uint8_t* img = RadioImage,
                    const ChannelTable* tables = TheChannelTable);
  void NormalizeP25();
  void SetBandDefault(int band);
  bool operator==(const ChannelData&) const = default;

  // The frequencies a load shows for the codes of a block (decoded, then
  // clamped and snapped), with the step rows and sub band of the block.
  static void ReadFrequencies(const std::uint8_t* block, const std::uint8_t* img, int& rx, int& tx);
  // Step rows, sub band and both frequency codes, as StoreToBlock writes them.
  void StoreFrequencies(std::uint8_t* block) const;
  // The frequencies (kRxChanged, kTxChanged) whose codes in the block hold
  // no frequency (a check word of 0) or do not read back as this record's.
  int ReadBackMismatch(const std::uint8_t* block, const std::uint8_t* img) const;
  // Makes a frequency the radio cannot hold as read storable by the rule of
  // typed frequencies: clamped into the band and snapped to the step grid
  // (the step row following the grid), else the band's default frequency.
  // Returns a bit per frequency changed (kRxChanged, kTxChanged). A
  // frequency no rule fits stays as it was.
  int MakeFrequenciesStorable(const std::uint8_t* img);
  // The frequencies (kRxChanged, kTxChanged) the record cannot store as it holds them.
  int StorableMismatch(const std::uint8_t* img) const;
  static constexpr int kRxChanged = 1;
  static constexpr int kTxChanged = 2;

  void ComputeRxAlignment(int f, const ChannelTable* tables = TheChannelTable);
  void ComputeTxAlignment(int f, const ChannelTable* tables = TheChannelTable);

  bool IsUsed() const { return (flags & 1) != 0; }

  // Texts shared by the grid, the report and the export.
  void GetTagText(std::string& text) const { text = tag; }
  void GetRxFreqText(std::string& text) const;
  void GetTxFreqText(std::string& text) const;
  void GetRxNacText(std::string& text) const;
  void GetTxNacText(std::string& text) const;
  void GetTgidText(std::string& text) const;

  // The text the channel grid shows in a column of this record (a check
  // column: "-" unset, " " set); false for the columns the record cannot
  // fill alone (Chn, Pri) and those that show nothing. img qualifies the
  // texts (key slots, user tones).
  bool GetGridText(int column, std::string& text, const std::uint8_t* img = RadioImage) const;
  // Check columns: the ticked state (1) of the field, and setting it.
  int GetCheckValue(int column) const;
  bool SetCheckValue(int column, int value);

  // Grid cell operations by column of the channel grid.
  bool GetCellText(int column, std::string& text) const;
  // Parses typed text; false when the text is refused (the record is then
  // unchanged). Sets DataModified either way.
  bool SetCellText(int column, const std::string& text);
  void CellAction(int column, ChannelPicker* picker = nullptr, int channelIndex = 0);
  void PickTone(int column, ChannelPicker* picker);
  void RemapDcs(int column);

  int rxFreq = 0;
  int txFreq = 0;
  int txOff = 0;
  int rxPowerSave = 0;
  int txPowerSave = 0;
  int txToneKind = 0;
  int rxToneKind = 0;
  int txCtcss = 0;
  int rxCtcss = 0;
  int txDcs = 0;
  int rxDcs = 0;
  int powerSelect = 0;
  int lowPowerLevel = 0;
  int talkAround = 0;
  int txClockShift = 0;
  int rxClockShift = 0;
  int tot = 0;
  int lockOut = 0;
  int squelchLevel = 0;
  int encryption = 0;
  int dtmfAni = 0;
  int lchk = 0;
  int signalNumber = 0;
  int signalType = 0;
  int flags = 0;  // bit 0 programmed, bits 4-7 scan membership
  int autoScan = 0;
  int bandwidth = 0;
  int reservedFlag6 = 0;
  int reservedFlag7 = 0;
  int rxTune = 0;
  int rxVcv = 0;
  int txVcv = 0;
  int txPowerHigh = 0;
  int txPowerLow = 0;
  int maxDeviation = 0;
  int toneDeviation = 0;
  int modBalance = 0;
  int rxCorrection = 0;
  int txCorrection = 0;
  int rxStep = 0;
  int txStep = 0;
  std::string tag;
  int byte2Nibble = 0;
  int emphasis = 0;
  int compander = 0;
  int flatAudio = 0;
  int extMic = 0;
  int subBand = 0;
  int toneTable = 0;
  int aniMonitor = 0;
  int p25TxMode = 0;
  int p25RxMode = 0;
  std::uint8_t p25Priority = 0;
  std::uint8_t p25Squelch = 0;
  std::uint8_t txLcf = 0;
  std::uint8_t statusSymbol = 0;
  std::uint8_t p25Paging = 0;
  int p25TestMode = 0;
  std::uint8_t p25Monitor = 0;
  int rxNac = 0;
  int txNac = 0;
  int tgid = 0;
  int byte43Nibble = 0;
  int keySlot = 0;
  int otarDisabled = 0;
  int encOption = 0;

 private:
  bool Act(int column, ChannelPicker* picker, int channelIndex);
  bool PickList(ChannelPicker* picker, int column, int& value, int channelIndex);
  void ApplyP25ModeRule();
  void ClearRxTone();
  void ClearTxTone();
  void CopyRxToneToTx();
  void SetRxFreqFromText(const std::string& text);
  void SetTxFreqFromText(const std::string& text);
  // After a typed frequency: true when the radio can hold both codes, else
  // says so and puts the record back as it was.
  bool KeepStorableFrequencies(const ChannelData& before);
};

// The page-code filter of the signalling-number list: a number above 10
// becomes 0 and is accepted; 1-10 are accepted when defined.
bool IsSignalCodeDefined(int& number, const int defined[10]);

// The inverted partner of each DCS index (non-standard indices map to
// themselves).
int DcsPartner(int index);
