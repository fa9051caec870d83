/*
 * Runs whole downloads against a virtual radio and judges them by the message boxes shown and by
 * the radio's memory afterwards. Each parameterised case changes the radio or the current image,
 * queues the expected box with the user's answer, and compares memory with a copy taken before the
 * run. Start must come first, since the tests then alter the radio and RadioImage, and BackupImage
 * must point at a full-size copy before Run. Two further tests read the radio's command log to see
 * which words were written.
 */
#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTableAccessors.h"
#include "model/OtarAccessors.h"
#include "serial/CloneDownload.h"

namespace {
using Image = std::vector<std::uint8_t>;

// Mirrors the header into the radio's backup, then breaks the header
// checksum; keeps or breaks the backup's.
void BreakHeader(Image& m, bool backupGood, int base) {
  // A row holds the source offset in the header, the target offset from base, and the length.
  // Bytes 21 and 25 are in no row and so are not mirrored: the first row ends at byte 20, the
  // second covers 22 to 24, the third starts at 26.
  const int pieces[][3] = {{6, 416, 15}, {22, 431, 3}, {26, 434, 6}, {32, 0, 5}, {37, 15, 3}};
  for (const auto& p : pieces) std::memcpy(m.data() + base + p[1], m.data() + p[0], p[2]);
  // The sum is computed after the copies, so it is taken from the backup as it now stands;
  // flipping its lowest bit is enough to make it wrong.
  SetBE(m.data(), base + 414, 2, AdjustBackupChecksum(m.data(), base) ^ (backupGood ? 0 : 1));
  // This must follow the copies: done earlier, the flipped byte would be mirrored too and the
  // backup would agree with the broken header.
  m[10] ^= 0x01;  // header byte 10 now differs from its backup
}
}  // namespace

struct CheckCase {
  const char* name;
  // Changes the radio (m) or the current image (c) before the download.
  std::function<void(Image& m, std::uint8_t* c)> prepare;
  std::string message;  // the box the check shows
  int answer;           // the user's answer to it
  bool written;         // the download went on
};

class DownloadCheck : public TransferTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DownloadCheck, EndsWarnsOrAsks) {
  const CheckCase& c = GetParam();
  Start(0);
  c.prepare(radio->Memory(), RadioImage);
  // Copied after prepare, so that the case's own changes do not count as writes by the download.
  const Image radioBefore = radio->Memory();
  Image backup(RadioImage, RadioImage + kImageSize);
  // The backup starts equal to the prepared image. The download works through this raw pointer, so
  // the vector has to outlive Run.
  BackupImage = backup.data();
  host.ExpectMessageBox(c.answer, c.message);
  if (c.written) host.ExpectMessageBox(IDOK, "Download is completed");
  EXPECT_EQ(Run(kTransferDownload), IDOK);  // the download always ends with done
  const auto& m = radio->Memory();
  if (c.written) {
    // Bytes 510 and 511 are EEPROM word 255, which a finished download leaves at 0xA55A.
    EXPECT_EQ(GetBE(m.data(), 510, 2), 0xA55Au);
  } else {
    EXPECT_TRUE(m == radioBefore) << "the radio was written";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, DownloadCheck,
    ::testing::Values(
        CheckCase{"BandDiffers", [](Image& m, std::uint8_t*) { m[39] ^= 0x20; },
                  "Frequency Band mismatched!", IDOK, false},
        CheckCase{"UnknownModelByte", [](Image& m, std::uint8_t*) { m[2] = 5; },
                  "Model mismatched!", IDOK, false},
        CheckCase{"UnknownFirmware",
                  [](Image& m, std::uint8_t*) { SetBE(m.data(), 502, 2, 0x0581); },
                  "Model mismatched!", IDOK, false},
        CheckCase{"ProductTypeDiffers", [](Image& m, std::uint8_t*) { m[39] |= 0x10; },
                  "Product type mismatched!", IDOK, false},
        CheckCase{"OtarWithoutEncryptionOption",
                  [](Image& m, std::uint8_t* c) {
                    fsetOtarEnable(c, 1);
                    m[3] &= ~0x02;
                  },
                  "Firmware Type mismatched!", IDOK, false},
        CheckCase{"EncryptionTypeDiffersCancelled", [](Image& m, std::uint8_t*) { m[49] |= 0x04; },
                  "Encryption Type mismatched!", IDCANCEL, false},
        CheckCase{"EncryptionTableDiffersAccepted",
                  [](Image& m, std::uint8_t* c) {
                    // Setting the bit on both sides keeps the encryption types equal, so that the
                    // difference in byte 300 is what gets reported.
                    m[49] |= 0x04;
                    c[49] |= 0x04;
                    m[3] &= ~0x02;
                    m[300] ^= 0xFF;
                  },
                  "Encryption table mismatched!", IDOK, true},
        CheckCase{"HeaderAndBackupBad",
                  [](Image& m, std::uint8_t*) { BreakHeader(m, false, 31616); },
                  "Adjustment Data Checksum Error!", IDOK, false},
        CheckCase{"HeaderBadBackupGood",
                  [](Image& m, std::uint8_t*) { BreakHeader(m, true, 31616); },
                  "It will be overwritten", IDOK, true},
        CheckCase{"DisplayBitDiffersNo", [](Image& m, std::uint8_t*) { m[40] ^= 0x08; },
                  "LCD type mismatched!", IDNO, false},
        CheckCase{"DisplayBitDiffersYes", [](Image& m, std::uint8_t*) { m[40] ^= 0x08; },
                  "LCD type mismatched!", IDYES, true},
        CheckCase{"StepOptionMissingInImageWarns", [](Image& m, std::uint8_t*) { m[512] |= 0x40; },
                  "Channel Step mismatched!", IDOK, true},
        CheckCase{"StepOptionMissingInRadioEnds",
                  [](Image& m, std::uint8_t* c) {
                    // The direction matters: here the image has the option and channel 0 uses step
                    // 1, which the radio cannot follow, so the same text ends the download instead
                    // of warning.
                    m[512] &= 0x3F;
                    c[512] |= 0x40;
                    fsetChRxStep(c + ChannelRecordOffset(0), 1);
                  },
                  "Channel Step mismatched!", IDOK, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TransferTest, ARepairedHeaderIsWrittenFromWordTwo) {
  Start(0);
  BreakHeader(radio->Memory(), true, 31616);
  // BreakHeader already flipped 0x01 in this byte, so it now differs by 0x76 from the backup's
  // copy at base + 420.
  radio->Memory()[2 * 5] ^= 0x77;  // a header word only a repaired download writes
  Image backup(RadioImage, RadioImage + kImageSize);
  BackupImage = backup.data();
  host.ExpectMessageBox(IDOK, "It will be overwritten");
  host.ExpectMessageBox(IDOK, "Download is completed");
  Run(kTransferDownload);
  bool word2Written = false;
  for (const auto& f : radio->Commands())
    if (f.command == 0xF1 && f.data[0] == 2) word2Written = true;
  EXPECT_TRUE(word2Written);
  // Word 2 is bytes 4 and 5, the header sum. It has to match the header that the radio holds after
  // the repair.
  EXPECT_EQ(GetBE(radio->Memory().data(), 4, 2), WordSum16(radio->Memory().data() + 6, 17));
  // The flag is back at zero when the download ends, so the repair does not carry over into the
  // next one.
  EXPECT_EQ(RewriteAdjustHeader, 0);
}

TEST_F(TransferTest, ADownloadWritesOnlyItsWordsAndKeepsWhatMustLast) {
  Start(0);
  Image backup(RadioImage, RadioImage + kImageSize);
  BackupImage = backup.data();
  host.ExpectMessageBox(IDOK, "Download is completed");
  Run(kTransferDownload);
  // An EEPROM write carries its word address in one byte, so 256 entries cover every address.
  std::vector<bool> written(256);
  for (const auto& f : radio->Commands())
    if (f.command == 0xF1) written[f.data[0]] = true;
  EXPECT_TRUE(written[159]);
  EXPECT_FALSE(written[160]);
  EXPECT_FALSE(written[2]);
  EXPECT_FALSE(written[253]);  // no serial-number write
  EXPECT_TRUE(written[255]);
  EXPECT_TRUE(written[222]);
  // Flash block 0 is not written outside developer mode.
  for (const auto& f : radio->Commands()) EXPECT_FALSE(f.command == 0xF3 && f.data[0] == 0);
  // What lasts: the radio's firmware version and the narrow-band flag.
  EXPECT_EQ(backup[0], 0x01);
  EXPECT_EQ(backup[1], 0x50);
  EXPECT_EQ(fgetNarrowbandFlag(backup.data()), 1u);
}
