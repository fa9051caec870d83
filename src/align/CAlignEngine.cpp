/*
 * Holds the working adjustment values of a running alignment and moves them between the radio
 * image, the screen texts and the channel records. Start saves the user's channels, then puts the
 * reference test channels in their place; RestoreImage reverses this. LoadFromImage fills the
 * working values and derives lines and ratios from the test channels, and StoreToImage writes the
 * values back with a fresh checksum. The fine-alignment texts work on currentChannel, so Start or
 * ReloadForFineAlignment must have run first. The failure flag is shared: while it is set, many
 * texts read "Error" instead of a number.
 */
#include "align/CAlignEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "align/AlignServicePort.h"
#include "align/LineArithmetic.h"
#include "model/AlignDataAccessors.h"
#include "model/ChannelBlock.h"
#include "model/Codecs.h"
#include "model/DataFile.h"
#include "model/DefaultImage.h"
#include "model/DtmfAccessors.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionUnitData.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/ShellGlobals.h"
#include "platform/Clock.h"

CAlignEngine* AlignEngine = nullptr;
std::uint8_t AlignRefBuffer[kAlignRefBufferSize] = {};

namespace {
// Pairs an index of work[] with the image field it mirrors, so loading and storing run over the
// same table. Indexes absent from the table, such as 21 and 25, are neither loaded nor stored by
// those loops.
struct WorkingField {
  int byte;
  const ImageField* field;
};
// The working bytes the engine keeps, with their image fields.
const WorkingField kWorkingFields[] = {
    {6, &AlignField::RssiSqlWide},
    {7, &AlignField::TxSaveWide},
    {8, &AlignField::ThNsqWide},
    {9, &AlignField::TiNsqWide},
    {10, &AlignField::RssiSqlNarrow},
    {11, &AlignField::TxSaveNarrow},
    {12, &AlignField::ThNsqNarrow},
    {13, &AlignField::TiNsqNarrow},
    {14, &AlignField::TxPowerLowHigh},
    {15, &AlignField::TxPowerLowMid},
    {16, &AlignField::TxPowerELow},
    {17, &AlignField::TxPowerHigh},
    {18, &AlignField::MaxDevWide},
    {19, &AlignField::MaxDevNarrow},
    {20, &AlignField::MaxDevSuperNarrow},
    {22, &AlignField::AdjustByte22},
    {23, &AlignField::MaxDevDigital},
    {24, &AlignField::AdjustByte24},
    {26, &AlignField::CtcssDevWide},
    {27, &AlignField::CtcssDevNarrow},
    {28, &AlignField::DcsDevWide},
    {29, &AlignField::DcsDevNarrow},
    {30, &AlignField::BattWarnLevel},
    {31, &AlignField::EepromProtectLevel},
    {37, &AlignField::FreqDa},
    {38, &AlignField::SeqToneDev},
};

// Divisor that turns working byte 31 into the figure shown: the default 87 gives about 8.57 before
// rounding.
constexpr double kEepromProtectVolts = 10.15048544;
constexpr int kMergeRecords = 204;

// A line is four ints: reference frequency, value at that frequency, slope above it and slope
// below it. The slopes count per 100 frequency units, as ComputeDeviationRatios applies them. k
// picks the entry where the image holds several lines of one kind.
void GetLine(const AlignLineField& f, const std::uint8_t* img, int line[4], int k = 0) {
  line[0] = static_cast<int>(f.freq.Get(img, k));
  line[1] = static_cast<int>(f.value.Get(img, k));
  line[2] = static_cast<int>(f.slopeAbove.Get(img, k));
  line[3] = static_cast<int>(f.slopeBelow.Get(img, k));
}

void SetLine(const AlignLineField& f, std::uint8_t* img, const int line[4]) {
  f.freq.Set(img, static_cast<unsigned>(line[0]));
  f.value.Set(img, static_cast<unsigned>(line[1]));
  f.slopeAbove.Set(img, static_cast<unsigned>(line[2]));
  f.slopeBelow.Set(img, static_cast<unsigned>(line[3]));
}

int ClampByte(int v) { return std::clamp(v, 0, 255); }
}  // namespace

CAlignEngine::CAlignEngine() : port_(&SerialServicePort()) {}

CAlignEngine::~CAlignEngine() = default;

// The engine keeps only the pointer and does not delete the port, so the port must outlive its use
// here. Null selects the serial link again.
void CAlignEngine::SetServicePort(AlignServicePort* port) {
  port_ = port ? port : &SerialServicePort();
}

bool CAlignEngine::IsHandheld() const { return GetProductType() != 0; }

// The index is not checked, so callers must pass a valid record number. The test channels are in
// these records only after Start has loaded them.
ChannelData& CAlignEngine::Test(int t) const { return TheChannelTable->records[t]; }

void CAlignEngine::Wait(unsigned ms) const { SleepMs(ms); }

const char* CAlignEngine::ReferenceFileName(int productType, int band, int variant) {
  static const char* const kNames[24] = {
#include "align/ReferenceFileNames.inc"
  };
  const int handheld = (productType >> 1) & 1;
  // Twelve names per radio kind, two per band. Bit 1 of the product type selects the second dozen:
  // product type 2, band 3, variant 1 gives 12 + 6 + 1 = 19. The clamp and the mask keep the index
  // within 0-23.
  const int index = 12 * handheld + 2 * std::clamp(band, 0, 5) + (variant & 1);
  return kNames[index];
}

// Gives the working values a known state before an image is loaded. The measured points and test
// frequencies are not reset here; LoadFromImage fills them from the test channels.
void CAlignEngine::SetDefaults() {
  modelVariant = 0;
  std::fill(std::begin(work), std::end(work), 0);
  for (int b : {18, 19, 20, 22, 23, 24}) work[b] = 63;
  work[26] = work[27] = 25;
  work[28] = work[29] = 16;
  work[30] = 105;
  work[31] = 87;
  work[37] = 127;
  work[38] = 15;
  std::fill(std::begin(rxSensLine), std::end(rxSensLine), 0);
  micGain = 0;
  std::memset(tuneCopies, 0, sizeof tuneCopies);
  std::fill(std::begin(subRxSensLine), std::end(subRxSensLine), 0);
  std::fill(std::begin(subVcoLine), std::end(subVcoLine), 0);
  std::fill(std::begin(defaultCopy), std::end(defaultCopy), 0);
  std::fill(std::begin(defaultBytes), std::end(defaultBytes), 0);
  std::memset(lines, 0, sizeof lines);
}

bool CAlignEngine::Start() {
  auto unit = std::make_unique<OptionUnitData>();
  unit->LoadFromImage(RadioImage);
  // The reference file is read before anything changes: a run that cannot
  // start leaves the image as it was.
  const RadioSetup& setup = *TheRadioSetup;
  std::uint8_t reference[kAlignRefBufferSize];
  if (!LoadAlignmentFile(ReferenceFileName(setup.productType, setup.band, setup.txPowerMid),
                         reference))
    return false;
  // SelectGroup sets the record window that FindChannel searches. The failure flag is cleared
  // before that search because FindChannel sets it when the window has no used channel.
  SelectGroup(TheChannelTable->currentGroup);
  failure = changed = 0;
  pendingItem = 0;
  image = RadioImage;
  currentRecord = FindChannel(0);
  currentChannelNumber = 0;
  // FindChannel returns groupEnd when it finds no match, which can lie past the table; the clamp
  // keeps the pointer on a real record.
  currentChannel = &TheChannelTable->records[std::clamp(currentRecord, 0, kChannelRecords - 1)];
  SetDefaults();
  // Must come before the copies below, so that what RestoreImage puts back already includes the
  // merged default pages.
  MergeDefaultChannelPages();
  const int block = FieldOffset(Area::Settings, 640);
  // These two byte ranges are kept apart from the channel copy, and RestoreImage writes them back
  // after it has stored that copy.
  std::memcpy(keptBytes, RadioImage + 60, sizeof keptBytes);
  std::memcpy(keptBlock, RadioImage + block, sizeof keptBlock);
  channelCopy.LoadFromImage(RadioImage);
  std::memcpy(AlignRefBuffer, reference, sizeof reference);
  // The test channels replace the user's in the live table, so channelCopy has to be filled by
  // now. Storing and reading back brings the table and the image into agreement.
  TheChannelTable->LoadAlignChannels(AlignRefBuffer);
  TheChannelTable->StoreToImage(RadioImage);
  TheChannelTable->LoadFromImage(RadioImage);
  return true;
}

// Whole groups of five take two records; a remainder of 1 or 2 adds one record, and 3 or 4 adds
// two. So 7 channels need 3 records and 8 need 4.
int CAlignEngine::AllottedRecords(int n) {
  int r = 2 * (n / 5);
  if (n % 5 == 3 || n % 5 == 4) r += 2;
  if (n % 5 == 1 || n % 5 == 2) r += 1;
  return r;
}

// Fills the channel records behind the user's own with default data, leaving the occupied ones
// alone. The model is loaded first because the record count comes from it, and again at the end to
// take in the copied pages.
void CAlignEngine::MergeDefaultChannelPages() {
  LoadModelFromImage();
  const int r = AllottedRecords(TheChannelTable->totalChannels - TheChannelTable->pool);
  const RadioSetup& setup = *TheRadioSetup;
  const bool handheld = (setup.productType & 2) != 0;
  auto local = std::make_unique<ImageBytes>();
  DataFileTrailer trailer;
  bool read = false;
  if (SelectDefaultFile(handheld ? kKindHandheld : kKindMobile, setup.band) && UseDefaultFile) {
    read = ReadDataFile(CurrentFilePath, local->data(), trailer);
    if (read) trailer.ToGlobals();
  }
  // Without a selected, enabled and readable default file, the defaults are built from band and
  // product type, so there is always a source to copy from.
  if (!read) BuildDefaultImage(setup.band, setup.productType, local->data());
  // With r = 200, records 200-203 are copied, from the same offset in the default image. At 204 or
  // more nothing is left to fill, and the check keeps the unsigned size from wrapping.
  if (r < kMergeRecords) {
    const int from = FieldOffset(Area::Channel, kChannelAreaMobile) + r * kPageSize;
    std::memcpy(RadioImage + from, local->data() + from,
                static_cast<size_t>(kMergeRecords - r) * kPageSize);
  }
  LoadModelFromImage();
}

// Needs the three test frequencies and the measured points of the side. The line is also copied to
// tuneCopies, which replaces whatever was loaded there for entries 0 and 1.
void CAlignEngine::BuildVcoLine(int side) {
  LineThrough(lines[side], Fl(), Fc(), Fh(), vcoPoints[side]);
  std::copy(lines[side], lines[side] + 4, tuneCopies[side]);
}

void CAlignEngine::LoadFromImage(const std::uint8_t* img) {
  failure = 0;
  pendingItem = 0;
  // Read from RadioImage even when img is another image; StoreToImage writes it there too.
  modelVariant = static_cast<int>(fgetModelVariant(RadioImage));
  for (const WorkingField& w : kWorkingFields) work[w.byte] = static_cast<int>(w.field->Get(img));
  GetLine(AlignField::RxSensLine, img, rxSensLine);
  GetLine(AlignField::TuneLine, img, tuneCopies[0], 0);
  GetLine(AlignField::TuneLine, img, tuneCopies[1], 1);
  GetLine(AlignField::TuneLine, img, tuneCopies[2], 8);
  micGain = static_cast<std::uint8_t>(fgetMicGainByte(img));
  GetLine(AlignField::SubRxSensLine, img, subRxSensLine);
  GetLine(AlignField::SubVcoLine, img, subVcoLine);
  for (int i = 0; i < 3; ++i) defaultCopy[i] = fgetDefaultCopyByte(img, 31631 + i);
  for (int i = 0; i < 28; ++i) defaultBytes[i] = fgetDefaultCopyByte(img, 32028 + i);
  for (int k = 2; k <= 4; ++k) GetLine(AlignField::DefaultLine, img, lines[k], k);
  // Records 0, 1 and 2 are the low, centre and high test channels, while testFreq is ordered
  // centre, high, low. Frequencies are in 10 Hz steps, so 15500000 (155 MHz) becomes 1550. This
  // must precede the line building below.
  testFreq[2] = Test(0).rxFreq / 10000;
  testFreq[0] = Test(1).rxFreq / 10000;
  testFreq[1] = Test(2).rxFreq / 10000;
  for (int p = 0; p < 3; ++p) {
    rxTunePoints[p] = Test(p).rxTune;
    vcoPoints[0][p] = Test(p).rxVcv;
    vcoPoints[1][p] = Test(p).txVcv;
  }
  BuildVcoLine(0);
  BuildVcoLine(1);
  for (int s = 0; s < 2; ++s)
    for (int p = 0; p < 3; ++p) {
      subRxTunePoints[s][p] = Test(28 + 3 * s + p).rxTune;
      subVcoPoints[s][p] = Test(28 + 3 * s + p).rxVcv;
    }
  // Comes last because the ratios need the centre frequency and lines[4], both set above.
  for (int i = 0; i < kAlignPoints; ++i) ComputeDeviationRatios(i);
}

void CAlignEngine::StoreToImage(std::uint8_t* img) {
  fsetModelVariant(RadioImage, static_cast<unsigned>(modelVariant));
  // Model variant 1 also clears the DTMF keypad setting in the image.
  if (modelVariant == 1) fsetDtmfKeypad(RadioImage, 0);
  for (const WorkingField& w : kWorkingFields)
    w.field->Set(img, static_cast<unsigned>(work[w.byte]));
  fsetMicGainByte(img, micGain);
  SetLine(AlignField::SubRxSensLine, img, subRxSensLine);
  SetLine(AlignField::SubVcoLine, img, subVcoLine);
  SetLine(AlignField::RxSensLine, img, rxSensLine);
  fsetProductionCode(img, defaultBytes[0]);
  fsetDefaultByte32029(img, defaultBytes[1]);
  // Computed after the other fields are set, so that it reflects the values just written.
  fsetAdjustChecksum(img, ComputeAdjustChecksum(img));
}

// Brings the whole image up to date with the working values, but sends only the range given here
// to the radio.
void CAlignEngine::WriteAdjustChecksum() {
  StoreToImage(RadioImage);
  fsetAdjustChecksum(RadioImage, ComputeAdjustChecksum(RadioImage));
  port_->EepromWriteRange(2, 2, RadioImage + 4);
}

// Unlike Start, this keeps the channels and reads no reference file. FindChannel has to follow
// LoadFromImage, which clears the failure flag and would otherwise wipe out its result.
bool CAlignEngine::ReloadForFineAlignment() {
  SelectGroup(TheChannelTable->currentGroup);
  failure = changed = 0;
  pendingItem = 0;
  image = RadioImage;
  LoadFromImage(RadioImage);
  currentRecord = FindChannel(0);
  currentChannelNumber = 0;
  currentChannel = &TheChannelTable->records[std::clamp(currentRecord, 0, kChannelRecords - 1)];
  return true;
}

void CAlignEngine::ComputeDeviationRatios(int i) {
  const ChannelTable& t = *TheChannelTable;
  const int f = t.alignPoints[i];
  const int* dev = lines[4];
  // Value of the deviation line at this point, in integer arithmetic. With a centre value of 60
  // and slope 10, a point 50 units above gives 60 + 50 * 10 / 100 = 65; a table entry of 78 then
  // has the ratio 1.2.
  const int l = f < Fc() ? dev[1] - (Fc() - f) * dev[3] / 100 : dev[1] + (f - Fc()) * dev[2] / 100;
  const int base = t.records[i].p25TxMode != 0 ? AlignMaxDevP25Wide : AlignMaxDevWide;
  for (int k = 0; k < 3; ++k)
    // A line through zero gives no ratio: the tables then follow the line.
    deviationRatios[k][i] = l == 0 ? 1.0 : static_cast<double>(t.alignTable[base + k][i]) / l;
}

// ---- Value texts

void CAlignEngine::FormatValue(std::string& text, int value, bool honourFailure) const {
  char buf[32];
  // Callers that pass honourFailure as false show their number even after a failed step.
  if (honourFailure && failure)
    std::snprintf(buf, sizeof buf, "%s", "Error");
  else
    std::snprintf(buf, sizeof buf, "%d", value);
  text = buf;
}

void CAlignEngine::GetVcoText(int side, int point, std::string& text) const {
  FormatValue(text, vcoPoints[side & 1][std::clamp(point, 0, 2)]);
}
void CAlignEngine::GetSubVcoText(int set, int point, std::string& text) const {
  FormatValue(text, subVcoPoints[set & 1][std::clamp(point, 0, 2)]);
}
void CAlignEngine::GetFreqDaText(std::string& text) const { FormatValue(text, work[37]); }
void CAlignEngine::GetRxTuneText(int point, std::string& text) const {
  FormatValue(text, rxTunePoints[std::clamp(point, 0, 2)]);
}
void CAlignEngine::GetSubRxTuneText(int set, int point, std::string& text) const {
  FormatValue(text, subRxTunePoints[set & 1][std::clamp(point, 0, 2)]);
}
void CAlignEngine::GetSqlText(int k, std::string& text) const {
  FormatValue(text, work[6 + std::clamp(k, 0, 7)]);
}
// Items run high, low-high, low-mid, extra low, which is not the byte order, hence the table.
void CAlignEngine::GetTxPowerText(int item, std::string& text) const {
  static const int kBytes[4] = {17, 14, 15, 16};
  FormatValue(text, work[kBytes[std::clamp(item, 0, 3)]]);
}
// Items 4-6 select the table, and column 8 stands for the whole table in the text.
void CAlignEngine::GetModBalanceText(int item, std::string& text) const {
  static const int kTables[3] = {AlignModBalWide, AlignModBalNarrow, AlignModBalP25Narrow};
  FormatValue(text, TheChannelTable->alignTable[kTables[std::clamp(item - 4, 0, 2)]][8]);
}
void CAlignEngine::GetDeviationText(int j, std::string& text) const {
  static const int kBytes[3] = {18, 19, 23};
  FormatValue(text, work[kBytes[std::clamp(j, 0, 2)]], false);
}
void CAlignEngine::GetCtcssDevText(int j, std::string& text) const {
  FormatValue(text, work[26 + (j & 1)]);
}
void CAlignEngine::GetDcsDevText(int j, std::string& text) const {
  FormatValue(text, work[28 + (j & 1)], false);
}
void CAlignEngine::GetMicGainText(std::string& text) const { FormatValue(text, micGain, false); }
void CAlignEngine::GetSeqToneDevText(std::string& text) const {
  FormatValue(text, work[38], false);
}
void CAlignEngine::GetBattWarnText(std::string& text) const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", work[30]);
  text = buf;
}
void CAlignEngine::GetEepromProtectText(std::string& text) const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%3.2f", RoundToDecimals(work[31] / kEepromProtectVolts, 1));
  text = buf;
}

// ---- Fine-alignment values of the current channel

namespace {
// Levels other than 1 and 2 fall back to byte 14.
int LowPowerByte(int level) { return level == 2 ? 16 : (level == 1 ? 15 : 14); }
}  // namespace

void CAlignEngine::GetFineText(int value, std::string& text) const {
  const ChannelData& ch = *currentChannel;
  const bool ctcss = ch.txToneKind == 1;
  int v = 0;
  switch (value) {
    case FineRxVcv:
      v = ch.rxVcv;
      break;
    case FineTxVcv:
      v = ch.txVcv;
      break;
    case FineRxTune:
      v = ch.rxTune;
      break;
    case FineTxPowerHigh:
      v = ch.txPowerHigh + work[17];
      break;
    case FineTxPowerLow:
      v = ch.txPowerLow + work[LowPowerByte(ch.lowPowerLevel)];
      break;
    case FineMaxDeviation:
      v = DeviationOf(ch, true, true);
      break;
    case FineSubAudioDeviation:
      // Any tone kind other than 1 uses the DCS bytes. Bandwidth 0 takes the narrow byte, one
      // above the wide one: 27 or 29.
      v = ch.toneDeviation + work[(ctcss ? 26 : 28) + (ch.bandwidth == 0 ? 1 : 0)];
      break;
    case FineModBalance:
      v = ch.modBalance;
      break;
    default:
      break;
  }
  FormatValue(text, v);
}

void CAlignEngine::SetFineText(int value, const std::string& text) {
  ChannelData& ch = *currentChannel;
  // Text that does not start with a number counts as 0, and the range is limited before any offset
  // is taken.
  int v = ClampByte(std::atoi(text.c_str()));
  // The image block of the same record, so that each case changes the model and the image
  // together.
  std::uint8_t* block =
      ChannelTable::GetBlock(RadioImage + FieldOffset(Area::Channel, kChannelAreaMobile),
                             std::clamp(currentRecord, 0, kChannelRecords - 1));
  const bool ctcss = ch.txToneKind == 1;
  switch (value) {
    case FineRxVcv:
      ch.rxVcv = v;
      fsetChRxVcv(block, static_cast<unsigned>(v));
      break;
    case FineTxVcv:
      ch.txVcv = v;
      fsetChTxVcv(block, static_cast<unsigned>(v));
      break;
    case FineRxTune:
      ch.rxTune = v;
      fsetChRxTune(block, static_cast<unsigned>(v));
      break;
    case FineTxPowerHigh:
      // The channel stores an offset from the working byte: 70 entered with work[17] at 60 stores
      // 10, and GetFineText adds it back.
      ch.txPowerHigh = v - work[17];
      fsetChTxPowerHigh(block, ch.txPowerHigh);
      break;
    case FineTxPowerLow:
      ch.txPowerLow = v - work[LowPowerByte(ch.lowPowerLevel)];
      fsetChTxPowerLow(block, ch.txPowerLow);
      break;
    case FineMaxDeviation:
      if (ch.p25TxMode != 0) {
        ch.maxDeviation = v - work[23];
      } else {
        // Reverses the 4/5 scaling of DeviationOf: 80 entered becomes 100, and with work[18] at 63
        // the stored offset is 37.
        if (ch.bandwidth == 2) v = v * 5 / 4;
        const int b = ch.bandwidth == 0 ? 19 : (ch.bandwidth == 3 ? 20 : 18);
        ch.maxDeviation = v - work[b];
      }
      fsetChMaxDeviation(block, ch.maxDeviation);
      break;
    case FineSubAudioDeviation:
      ch.toneDeviation = v - work[(ctcss ? 26 : 28) + (ch.bandwidth == 0 ? 1 : 0)];
      fsetChCtcssDeviation(block, ch.toneDeviation);
      break;
    case FineModBalance:
      ch.modBalance = v;
      fsetChModBalance(block, static_cast<unsigned>(v));
      break;
    default:
      break;
  }
}

// Maximum deviation of a channel as the fine alignment shows it: the
// channel's offset on the working byte of its kind and bandwidth.
int CAlignEngine::DeviationOf(const ChannelData& ch, bool digitalCase, bool narrowSn) const {
  const int off = ch.maxDeviation;
  // A channel with a P25 transmit mode uses byte 23 whatever its bandwidth, unless the caller
  // turns digitalCase off.
  if (digitalCase && ch.p25TxMode != 0) return off + work[23];
  switch (ch.bandwidth) {
    case 0:
      return off + work[19];
    case 2:
      // Bandwidth 2 has no working byte of its own: it shows four fifths of the wide value, so 37
      // + 63 reads 80.
      return (off + work[18]) * 4 / 5;
    case 3:
      if (narrowSn) return off + work[20];
      return off + work[18];
    default:
      return off + work[18];
  }
}
