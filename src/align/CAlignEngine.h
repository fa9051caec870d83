#pragma once
#include <cstdint>
#include <string>

#include "model/AlignTableAccessors.h"
#include "model/ChannelTable.h"

class AlignServicePort;
class ChannelData;

// Dialog ids of the two basic alignment pages; items are numbered per page.
constexpr int kAlignPageVco = 199;    // "VCO/Tune/SQL"
constexpr int kAlignPageTxPwr = 200;  // "Tx Pwr/MOD / Others"
constexpr int kAlignRefBufferSize = 1920;
// Radio mode bytes of ChangeMode.
constexpr int kTestMode = 0x30;
constexpr int kCloneMode = 0x40;

// Fine-alignment values of the current channel.
enum FineValue {
  FineRxVcv,
  FineTxVcv,
  FineRxTune,
  FineTxPowerHigh,
  FineTxPowerLow,
  FineMaxDeviation,
  FineSubAudioDeviation,
  FineModBalance,
  kFineValues
};

// Bits of a recovery code: the case in the low nibble, a damaged first
// flash page in bit 7.
constexpr int kAdjustCaseMask = 0x0F;
constexpr int kFlashHeaderDamaged = 0x80;

// The alignment engine of a running Radio command: the working values of
// every alignment item, a copy of the user's channel model, the test-point
// results and the alignment lines, the tuning steps that talk to the radio
// in its test mode, and the recovery of damaged adjustment data.
class CAlignEngine {
 public:
  CAlignEngine();
  virtual ~CAlignEngine();
  CAlignEngine(const CAlignEngine&) = delete;
  CAlignEngine& operator=(const CAlignEngine&) = delete;

  // The link the steps talk through (the serial link unless a test sets one).
  void SetServicePort(AlignServicePort* port);
  // The link itself, for the screens' own commands (transmitter off, status reads).
  AlignServicePort& Port() const { return *port_; }

  // ---- Object, items and values
  bool Start();
  void MergeDefaultChannelPages();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img);
  void WriteAdjustChecksum();
  bool ReloadForFineAlignment();
  void ComputeDeviationRatios(int point);
  // Name of the reference file of a radio kind, band and TX power variant.
  static const char* ReferenceFileName(int productType, int band, int variant);
  // 128-byte records that n channels occupy, five channels to 256 bytes.
  static int AllottedRecords(int n);

  void GetVcoText(int side, int point, std::string& text) const;
  void GetSubVcoText(int set, int point, std::string& text) const;
  void GetFreqDaText(std::string& text) const;
  void GetRxTuneText(int point, std::string& text) const;
  void GetSubRxTuneText(int set, int point, std::string& text) const;
  void GetSqlText(int k, std::string& text) const;
  void GetTxPowerText(int item, std::string& text) const;
  void GetModBalanceText(int item, std::string& text) const;
  void GetDeviationText(int j, std::string& text) const;
  void GetCtcssDevText(int j, std::string& text) const;
  void GetDcsDevText(int j, std::string& text) const;
  void GetMicGainText(std::string& text) const;
  void GetSeqToneDevText(std::string& text) const;
  void GetBattWarnText(std::string& text) const;
  void GetEepromProtectText(std::string& text) const;
  void GetFineText(int value, std::string& text) const;
  void SetFineText(int value, const std::string& text);

  // ---- Tuning steps (user-interface thread, radio in test mode)
  bool PrepareItem(int page, int item);
  bool StoreItemText(int page, int item, const std::string& text);
  int MeasureVcoPoint(int side, int point);
  int MeasureSubVcoPoint(int set, int point);
  void SaveVcoLines();
  void SaveSubVcoLine(int set);
  void SaveVcoToRadio();
  int CheckChannelVco(int side);
  int MeasureRxTunePoint(int point);
  int MeasureSubRxTunePoint(int point);
  void SaveRxSensLine();
  void SaveSubRxSensLine(int set);
  void SaveRxTuneToRadio();
  bool PrepareSquelchItem(int k);
  bool StoreSql(int k, const std::string& text);
  bool PrepareBatteryItem();
  bool WriteBatteryLevels();
  void RecomputeTxPowerTables(int level, int value);
  void RecomputeDeviationTables(int j);
  void DcsDeviationCode(int value, int& first, int& second) const;
  int SearchVcoLock(int point);
  bool SearchRxTunePeak(int point);
  bool SearchSubRxTunePeak(int point);

  // ---- Channel, live values, flash pages and mode changes
  void SelectGroup(int group);
  bool IsChannelUsed(int i) const;
  bool GroupHasChannels(int group) const;
  int FindChannel(int n);
  bool ChangeChannel(int n);
  int SendLiveValue(int page, int item, int value);
  void PrepareFineItem(int item);
  int SendFineValue(int item, int value);
  void WriteTestChannelPages();
  void WriteAlignmentPages();
  void ReenterTestMode();
  void ChangeMode(int mode);
  void RestoreImage();
  int TogglePendingItem(int item);
  int ComputeDefaultChecksum() const;

  void GetBandText(std::string& text) const;
  void GetLowEdgeText(std::string& text) const;
  void GetHighEdgeText(std::string& text) const;
  void GetCenterText(std::string& text) const;
  void GetTestChannelFreqText(int t, std::string& text) const;
  void GetChannelTxFreqText(std::string& text) const;
  void GetChannelRxFreqText(std::string& text) const;
  void GetLowPowerText(std::string& text) const;
  void GetBandwidthText(std::string& text) const;
  void GetRxToneText(std::string& text) const;
  void GetTxToneText(std::string& text) const;
  void GetSubAudioKindText(std::string& text) const;

  // ---- Adjustment data recovery (on the image passed in)
  int ClassifyAdjustData(const std::uint8_t* img) const;
  bool RecoverAdjustData(std::uint8_t* img, int code);
  bool RecoverFromDataFile(std::uint8_t* img);
  void SetReferenceFrequencies(int productType, int band, std::uint8_t* img) const;
  bool IsWorkingAdjustValid(const std::uint8_t* img) const;
  bool IsShippingDefaultValid(const std::uint8_t* img) const;
  bool IsFlashHeaderValid(const std::uint8_t* img) const;
  bool CheckSavedFileModel(const std::uint8_t* file) const;
  bool CheckLotNumber(const std::uint8_t* file) const;
  // Line operations of the recovery.
  void LoadVcoLinesFromTuningTable(const std::uint8_t* img);
  void LoadVcoLinesFromShippingDefault(const std::uint8_t* img);
  void RebuildVcvTables();

  // ---- State (read by the screens)
  int currentRecord = 0;
  int currentChannelNumber = 0;
  int pendingItem = 0;
  int groupEnd = 0;
  std::uint8_t failure = 0;
  std::uint8_t changed = 0;
  std::uint8_t* image = nullptr;
  ChannelData* currentChannel = nullptr;
  int groupBase = 0;
  int modelVariant = 0;
  ChannelTable channelCopy;
  int vcoPoints[2][3] = {};
  int rxTunePoints[3] = {};
  int subVcoPoints[2][3] = {};
  int subRxTunePoints[2][3] = {};
  int testFreq[3] = {};  // centre, high, low (100 kHz units)
  double deviationRatios[3][kAlignPoints] = {};
  int work[40] = {};  // working adjustment bytes by image byte number
  int rxSensLine[4] = {};
  int tuneCopies[3][4] = {};  // tuning-table entries 0, 1 and 8
  std::uint8_t micGain = 0;
  int subRxSensLine[4] = {};
  int subVcoLine[4] = {};
  int defaultCopy[3] = {};    // Shipping Default bytes 31631-31633
  int defaultBytes[28] = {};  // Shipping Default bytes 32028-32055
  int lines[5][4] = {};
  std::uint8_t rssiReading = 0;
  std::uint8_t keptBytes[110] = {};
  std::uint8_t keptBlock[128] = {};

 private:
  int Fc() const { return testFreq[0]; }
  int Fh() const { return testFreq[1]; }
  int Fl() const { return testFreq[2]; }
  bool IsHandheld() const;
  ChannelData& Test(int t) const;
  void SubSetLine(int line[4], int set, const int v[3]) const;
  void FormatValue(std::string& text, int value, bool honourFailure = true) const;
  void SetDefaults();
  void BuildVcoLine(int side);
  void Wait(unsigned ms) const;
  bool StoreAdjustWord(int word, int position, int value);
  void StoreAndChecksum();
  int ServiceWord() const;
  int DeviationOf(const ChannelData& ch, bool digitalCase, bool narrowSn) const;
  bool TxTestState(int t, int first, int vcv);
  bool SweepRxTune(int start, int vcv, int& result);
  bool StoreModBalance(int item, int value);
  bool StoreDeviation(int j, int value);
  bool StoreSubAudio(int item, int value);
  void StoreMicGain(int value);
  void SetModBalTable(int column, const int table[kAlignPoints]);
  bool PickAndReadSavedFile(std::uint8_t* file);
  bool RecoverWorkingValid(std::uint8_t* img, bool headerValid);
  bool RecoverWorkingDamaged(std::uint8_t* img, bool headerValid);
  bool RecoverShippingDefault(std::uint8_t* img);
  bool FinishRecovery(std::uint8_t* img, bool headerValid);
  void LoadSetupFrom(const std::uint8_t* img);
  int ReadModeAnswer();

  AlignServicePort* port_;
};

// The two sub-audio bytes of the modulation D/A command for a deviation:
// clamped to 0-51, 32-51 sent as 44-63, then 0x58 + eighths and 0x60 + rest.
void SubAudioCode(int deviation, int& third, int& fourth);

// The engine of the running Radio command; null outside one.
extern CAlignEngine* AlignEngine;
// The channel area of the reference file: 34 test channels as channel blocks.
extern std::uint8_t AlignRefBuffer[kAlignRefBufferSize];
