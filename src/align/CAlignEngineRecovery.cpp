// Recovery of damaged adjustment data in an image read from the radio.
#include <algorithm>
#include <cstring>
#include <memory>

#include "align/CAlignEngine.h"
#include "align/LineArithmetic.h"
#include "dialogs/210_serial.h"
#include "dialogs/700_align.h"
#include "model/AlignDataAccessors.h"
#include "model/Codecs.h"
#include "model/DataFile.h"
#include "model/DataFolders.h"
#include "model/DefaultImage.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"
#include "platform/Host.h"
#include "platform/MessageBox.h"

namespace {
constexpr unsigned kFirmwareTypes[3] = {0x0600, 0x0330, 0x0580};
constexpr int kFirstFlashPage = 512;  // settings area, mobile offset

// Matching one of the known type words serves as the validity test for both the working data and
// the Shipping Default.
bool IsFirmwareType(unsigned w) {
  return std::find(std::begin(kFirmwareTypes), std::end(kFirmwareTypes), w) !=
         std::end(kFirmwareTypes);
}

// Turns a mobile offset into the offset for the layout in use, so the recovery code can write
// mobile offsets throughout.
int Sd(int mobileOffset) { return FieldOffset(Area::StatusAlign, mobileOffset); }
int FirstFlashPage() { return FieldOffset(Area::Settings, kFirstFlashPage); }

// Within one image: count bytes from one offset to another.
void Move(std::uint8_t* img, int to, int from, int count) {
  std::memmove(img + to, img + from, static_cast<size_t>(count));
}

// One run of bytes kept in two places. Byte n of the run is at working + n and at the converted
// shipping offset + n, so byte 506 (502 + 4) pairs with 32024 (32020 + 4), the pair CheckLotNumber
// compares.
struct Copy {
  int working;   // EEPROM offset
  int shipping;  // Shipping Default, mobile offset
  int count;
};
// The working bytes that the Shipping Default keeps a copy of.
constexpr Copy kSettingCopies[] = {{6, 32032, 15}, {22, 32047, 3}, {26, 32050, 6}, {502, 32020, 8}};
}  // namespace

// A matching checksum alone is not enough: bytes 38 and 39 must not be 0xFF, the value of erased
// memory, and the firmware type word must be a known one.
bool CAlignEngine::IsWorkingAdjustValid(const std::uint8_t* img) const {
  return ComputeAdjustChecksum(img) == fgetAdjustChecksum(img) && img[38] != 0xFF &&
         img[39] != 0xFF && IsFirmwareType(AlignField::FirmwareTypeWord.Get(img));
}

bool CAlignEngine::IsShippingDefaultValid(const std::uint8_t* img) const {
  return IsFirmwareType(AlignField::DefaultFirmwareTypeWord.Get(img));
}

// The header counts as present when its first two bytes are not erased and the third is 0x80.
bool CAlignEngine::IsFlashHeaderValid(const std::uint8_t* img) const {
  const std::uint8_t* p = img + FirstFlashPage();
  return p[0] != 0xFF && p[1] != 0xFF && p[2] == 0x80;
}

// Packs the state for RecoverAdjustData: 0 both copies valid, 1 working data damaged, 2 Shipping
// Default damaged, 3 both damaged. The header flag is added only to 0 and 1. In case 2 the
// recovery takes the flash area, header included, from a saved file anyway, and case 3 is not
// repaired.
int CAlignEngine::ClassifyAdjustData(const std::uint8_t* img) const {
  const bool working = IsWorkingAdjustValid(img);
  if (!IsShippingDefaultValid(img)) return working ? 2 : 3;
  const int header = IsFlashHeaderValid(img) ? 0 : kFlashHeaderDamaged;
  return (working ? 0 : 1) | header;
}

// Splits the code from ClassifyAdjustData into its case and its header flag. A false result means
// that nothing could be repaired, the user declined or a step failed; img may already be partly
// changed by then.
bool CAlignEngine::RecoverAdjustData(std::uint8_t* img, int code) {
  const bool headerValid = (code & kFlashHeaderDamaged) == 0;
  switch (code & kAdjustCaseMask) {
    case 0:
      return RecoverWorkingValid(img, headerValid);
    case 1:
      return RecoverWorkingDamaged(img, headerValid);
    case 2:
      return RecoverShippingDefault(img);
    case 3:
      MessageById(IDS_ADJUSTMENT_DEFECTED, MB_OK, MB_ICONEXCLAMATION);
      return false;
    default:
      return false;
  }
}

// Writes the band's fixed frequencies into both the working data and its Shipping Default copy, so
// the two agree. The first column goes into the tuning entries, the second into bytes 32 and 33:
// band 1 gives 4350 and 4351.
void CAlignEngine::SetReferenceFrequencies(int productType, int band, std::uint8_t* img) const {
  // Bands 4 and 5 (low band) take the middle of their band limits.
  static const int kMobile[6][2] = {{1540, 1540}, {4350, 4351}, {4149, 4151},
                                    {4850, 4850}, {348, 348},   {470, 470}};
  static const int kHandheld[6][2] = {{1540, 1541}, {4350, 4351}, {4150, 4151},
                                      {4800, 4801}, {348, 348},   {470, 470}};
  const int(*table)[2] = productType == 0 ? kMobile : kHandheld;
  // A band outside 0 to 5 yields 0 instead of reading past the table.
  const int a = band >= 0 && band < 6 ? table[band][0] : 0;
  const int b = band >= 0 && band < 6 ? table[band][1] : 0;
  // Product types 2 and 3 have a layout of their own here; other types use layout 0.
  const int layout = productType == 2 || productType == 3 ? productType : 0;
  for (int k = 0; k < kTuneEntries; ++k) {
    SetBE(img, 446 + kTuneEntrySize * k, 2, static_cast<unsigned>(a));
    SetBE(img, FieldOffsetByType(Area::StatusAlign, 32056 + kDefaultLineSize * k, layout), 2,
          static_cast<unsigned>(a));
  }
  SetBE(img, 32, 2, static_cast<unsigned>(b));
  SetBE(img, FieldOffsetByType(Area::StatusAlign, 31616, layout), 2, static_cast<unsigned>(b));
}

// Fills lines[0] for receive and lines[1] for transmit in the order that LineValue expects:
// frequency, value, slope above, slope below. RebuildVcvTables depends on this having run.
void CAlignEngine::LoadVcoLinesFromTuningTable(const std::uint8_t* img) {
  for (int side = 0; side < 2; ++side) {
    lines[side][0] = fgetTuneLineFreq(img, side);
    lines[side][1] = fgetTuneLineValue(img, side);
    lines[side][2] = fgetTuneLineSlopeUp(img, side);
    lines[side][3] = fgetTuneLineSlopeDown(img, side);
  }
}

// Takes the same four numbers from the Shipping Default, for the cases where the tuning table was
// damaged or the flash area was replaced from a file.
void CAlignEngine::LoadVcoLinesFromShippingDefault(const std::uint8_t* img) {
  for (int side = 0; side < 2; ++side) {
    lines[side][0] = fgetDefaultLineFreq(img, side);
    lines[side][1] = fgetDefaultLineValue(img, side);
    lines[side][2] = fgetDefaultLineSlopeUp(img, side);
    lines[side][3] = fgetDefaultLineSlopeDown(img, side);
  }
}

// Works out the receive and transmit VCV tables from the two lines at every alignment point. The
// lines and the table's alignment points must be loaded first; other tables are left alone.
void CAlignEngine::RebuildVcvTables() {
  ChannelTable& t = *TheChannelTable;
  for (int i = 0; i < kAlignPoints; ++i)
    for (int side = 0; side < 2; ++side) {
      const int* l = lines[side];
      t.alignTable[side == 0 ? AlignRxVcv : AlignTxVcv][i] =
          LineValue(l[0], l[1], l[2], l[3], t.alignPoints[i], 1.0);
    }
}

void CAlignEngine::LoadSetupFrom(const std::uint8_t* img) {
  RadioSetup& s = *TheRadioSetup;
  s.LoadFromImage(img);
  s.SetupBand(s.band, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit, SubBandHighLimit);
  // The second load comes after SetupBand so that the values from the image are the last ones
  // applied.
  s.LoadFromImage(img);
}

// The flash header check, then both checksums of the repaired image.
bool CAlignEngine::FinishRecovery(std::uint8_t* img, bool headerValid) {
  // Refusing or failing the header repair ends here, before a checksum is written. The checksums
  // have to come after the repair, as they describe the image in its final state.
  if (!headerValid && !RecoverFromDataFile(img)) return false;
  fsetAdjustChecksum(img, ComputeAdjustChecksum(img));
  fsetDefaultChecksum(RadioImage, ComputeDefaultChecksum());
  // The repaired Shipping Default goes to the radio with a matching sum.
  fsetDefaultChecksum(img, ComputeShippingDefaultChecksum(img));
  return true;
}

bool CAlignEngine::RecoverWorkingValid(std::uint8_t* img, bool headerValid) {
  if (MessageById(IDS_ADJUSTMENT_NOT_DEFECTED, MB_YESNO, MB_ICONQUESTION) != IDYES) return false;
  // Bytes 32 to 39 are good in the working data and go to the Shipping Default, whereas the
  // setting copies on the next lines go the other way, back to their shipping values.
  Move(img, Sd(31616), 32, 5);
  Move(img, Sd(31631), 37, 3);
  for (const Copy& c : kSettingCopies) Move(img, c.working, Sd(c.shipping), c.count);
  // Must follow the moves: bytes 32 and 33 were just copied to the Shipping Default, and both
  // places now get the band's reference frequency.
  SetReferenceFrequencies(TheRadioSetup->productType, TheRadioSetup->band, img);
  if (!FinishRecovery(img, headerValid)) return false;
  LoadSetupFrom(img);
  TheChannelTable->LoadForAlignment(img);
  // The working tuning table is valid in this case, so the lines come from it and not from the
  // Shipping Default.
  LoadVcoLinesFromTuningTable(img);
  RebuildVcvTables();
  TheChannelTable->StoreToImage(img);
  return true;
}

bool CAlignEngine::RecoverWorkingDamaged(std::uint8_t* img, bool headerValid) {
  if (MessageById(IDS_ADJUSTMENT_DATA_DEFECTED, MB_YESNO, MB_ICONQUESTION) != IDYES) return false;
  // With the working data damaged, everything flows from the Shipping Default to the working area,
  // including bytes 32 to 39, which RecoverWorkingValid copies in the opposite direction.
  Move(img, 32, Sd(31616), 5);
  Move(img, 37, Sd(31631), 3);
  for (const Copy& c : kSettingCopies) Move(img, c.working, Sd(c.shipping), c.count);
  // Working entries and shipping lines each advance by their own size, but only a shipping line's
  // length is copied; any remaining bytes of a working entry stay as they were.
  for (int k = 0; k < kTuneEntries; ++k)
    Move(img, 446 + kTuneEntrySize * k, Sd(32056 + kDefaultLineSize * k), kDefaultLineSize);
  SetReferenceFrequencies(TheRadioSetup->productType, TheRadioSetup->band, img);
  if (!FinishRecovery(img, headerValid)) return false;
  LoadSetupFrom(img);
  TheChannelTable->LoadForAlignment(img);
  LoadVcoLinesFromShippingDefault(img);
  RebuildVcvTables();
  TheChannelTable->StoreToImage(img);
  // The settings outside the adjustment data come from the band's default.
  // The radio keeps what identifies it (firmware version, model code and
  // options in words 0-1, unless erased; the firmware code just restored in
  // word 251) and its download marker (word 255): a default file, or the
  // built-in image, holds another radio's.
  auto def = std::make_unique<ImageBytes>();
  const int kind = TheRadioSetup->productType != 0 ? kKindHandheld : kKindMobile;
  ReadImageFileOrDefault(DataFolders::FindFile(DefaultFileName(kind, TheRadioSetup->band)),
                         def->data());
  // Offset and length pairs: bytes 40 to 59 and 92 to 443. The ranges leave out the adjustment
  // bytes restored above and the tuning entries, which begin at 446.
  static const int kFromDefault[][2] = {{40, 20}, {92, 352}};
  for (const auto& r : kFromDefault)
    std::memcpy(img + r[0], def->data() + r[0], static_cast<size_t>(r[1]));
  // Words 0 and 1 are treated separately: a word that reads 0xFFFF is erased and takes the
  // default, any other value is kept.
  for (int word = 0; word < 2; ++word)
    if (GetBE(img, 2 * word, 2) == 0xFFFF) std::memcpy(img + 2 * word, def->data() + 2 * word, 2);
  img[444] = img[445] = 0xFF;
  return true;
}

// Shared by both repairs that need a saved file. Cancelling shows the stop message here; a file
// that cannot be read gives false without a message from this method.
bool CAlignEngine::PickAndReadSavedFile(std::uint8_t* file) {
  const bool handheld = TheRadioSetup->productType != 0;
  FileDialogRequest request;
  request.open = true;
  request.filter = handheld ? "KM31 Handheld Files(*.K31h)|*.K31h||" : "KM31 Files(*.K31)|*.K31||";
  request.defaultExt = handheld ? "K31h" : "K31";
  request.fileMustExist = true;
  if (!ShowFileDialog(request) || request.fileName.empty()) {
    MessageById(IDS_STOP_ADJUSTMENT_RECOVERY, MB_OK, MB_ICONSTOP);
    return false;
  }
  return ReadImageFile(request.fileName, file);
}

bool CAlignEngine::CheckSavedFileModel(const std::uint8_t* file) const {
  // A local setup is used so that loading the file does not disturb the global setup of the
  // connected radio it is compared with.
  RadioSetup saved;
  saved.LoadFromImage(file);
  const RadioSetup& radio = *TheRadioSetup;
  if (saved.band == radio.band && saved.productType == radio.productType &&
      saved.txPowerMid == radio.txPowerMid)
    return true;
  MessageById(IDS_PRODUCT_TYPE_MISMATCH, MB_OK, MB_ICONSTOP);
  MessageById(IDS_STOP_ADJUSTMENT_RECOVERY, MB_OK, MB_ICONSTOP);
  return false;
}

// Compares bytes 506 and 507 of the file with the file's own Shipping Default copies. Equal values
// pass silently.
bool CAlignEngine::CheckLotNumber(const std::uint8_t* f) const {
  const int copy506 = f[Sd(32024)], copy507 = f[Sd(32025)];
  if ((f[506] >> 4) == (copy506 >> 4) && (f[506] & 0x0F) == (copy506 & 0x0F) && f[507] == copy507)
    return true;
  // The user is asked only when the byte is more than 10 below its copy: 5 against 20 gives -15
  // and asks, 15 against 20 gives -5 and shows a notice before going on.
  if (f[507] - copy507 < -10)
    return MessageById(IDS_LOT_NUMBER_NG_CONTINUE, MB_YESNO, MB_ICONEXCLAMATION) == IDYES;
  MessageById(IDS_LOT_NUMBER_NG, MB_OK, MB_ICONSTOP);
  return true;
}

bool CAlignEngine::RecoverShippingDefault(std::uint8_t* img) {
  if (MessageById(IDS_SHIPPING_DEFAULT_DEFECTED, MB_YESNO, MB_ICONQUESTION) != IDYES) return false;
  auto file = std::make_unique<ImageBytes>();
  if (!PickAndReadSavedFile(file->data())) return false;
  if (!CheckSavedFileModel(file->data())) return false;
  // Class 0 means that working data, Shipping Default and flash header of the file are all valid,
  // so the file can replace the whole image and no header repair is needed.
  if (ClassifyAdjustData(file->data()) == 0) {
    std::memcpy(img, file->data(), kImageSize);
    RecoverWorkingValid(img, true);
    return true;
  }
  if (!CheckLotNumber(file->data())) return false;
  const int from = FirstFlashPage();
  // Copies from the first settings page to the end of the image. The radio's own adjustment bytes
  // lie below that point and survive, ready to be copied into the new Shipping Default.
  std::memcpy(img + from, file->data() + from, static_cast<size_t>(kImageSize - from));
  // Set before the moves below, so the working bytes they copy already carry the reference
  // frequencies.
  SetReferenceFrequencies(TheRadioSetup->productType, TheRadioSetup->band, img);
  Move(img, Sd(31616), 32, 5);
  Move(img, Sd(31631), 37, 1);
  Move(img, Sd(32030), 4, 17);
  Move(img, Sd(32047), 22, 3);
  Move(img, Sd(32050), 26, 6);
  for (int k = 0; k < kTuneEntries; ++k)
    Move(img, Sd(32056 + kDefaultLineSize * k), 446 + kTuneEntrySize * k, kDefaultLineSize);
  Move(img, Sd(32020), 502, 8);
  // The header counts as valid here because it has just arrived with the file's flash area.
  FinishRecovery(img, true);
  LoadSetupFrom(img);
  TheChannelTable->LoadAlignTables(img);
  LoadVcoLinesFromShippingDefault(img);
  RebuildVcvTables();
  TheChannelTable->StoreAlignTables(img);
  return true;
}

bool CAlignEngine::RecoverFromDataFile(std::uint8_t* img) {
  if (MessageById(IDS_HARDWARE_DATA_DEFECTED, MB_YESNO, MB_ICONQUESTION) != IDYES) return false;
  auto file = std::make_unique<ImageBytes>();
  if (!PickAndReadSavedFile(file->data())) return false;
  if (!CheckSavedFileModel(file->data())) return false;
  const int from = FirstFlashPage();
  // Only the one page holding the header is taken from the file; the rest of the radio's flash
  // data stays.
  std::memcpy(img + from, file->data() + from, kPageSize);
  return true;
}
