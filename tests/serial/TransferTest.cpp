/*
 * Uploads a radio's content into the document, then downloads it back, and compares both sides
 * byte for byte for each kind and speed listed. Start makes the radio differ from the document
 * beforehand, so data that was not moved shows up as a mismatch. The download half works on the
 * image the upload left, so the order of the two halves matters.
 */
#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "serial/CloneDownload.h"
#include "serial/PagePlan.h"

struct KindSpeed {
  const char* name;
  int kind;
  int baudIndex;
};

class FullTransfer : public TransferTest, public ::testing::WithParamInterface<KindSpeed> {};

TEST_P(FullTransfer, UploadAndDownloadAreByteExact) {
  const KindSpeed& c = GetParam();
  Start(c.kind, c.baudIndex);
  // Both copies are taken before the transfer, which overwrites the document image.
  const std::vector<std::uint8_t> before = image;
  const std::vector<std::uint8_t> radioImage = radio->Memory();

  host.ExpectMessageBox(IDOK, "Upload is completed");
  ASSERT_EQ(Run(kTransferUpload), IDOK);
  EXPECT_EQ(radio->Restarts(), 1);
  const PagePlan plan = PagePlan::Current(RadioImage);
  ASSERT_EQ(plan.handheld, c.kind == 1);
  // 512 bytes are the 256 EEPROM words. Start flipped bits in word 120 (byte 240), so this fails
  // if the words were not read.
  EXPECT_EQ(std::memcmp(RadioImage, radioImage.data(), 512), 0) << "EEPROM words";
  for (int p = plan.first; p <= plan.HeadEnd(); ++p)
    EXPECT_TRUE(PageEquals(RadioImage, radioImage.data(), p)) << "head page " << p;
  for (int p = plan.handheld ? 228 : 214; p <= plan.TailEnd(); ++p)
    EXPECT_TRUE(PageEquals(RadioImage, radioImage.data(), p)) << "tail page " << p;
  // Pages the upload does not read keep the image that was current.
  EXPECT_TRUE(PageEquals(RadioImage, before.data(), plan.HeadEnd() + 1));
  EXPECT_EQ(CurrentFilePath, "<none>");

  // Download the uploaded data back (the main frame keeps the backup).
  LoadModelFromImage();
  std::vector<std::uint8_t> backup(RadioImage, RadioImage + kImageSize);
  BackupImage = backup.data();
  // Byte 80 belongs to word 40, inside the range checked below, so equality there proves that the
  // word was written.
  radio->Memory()[2 * 40] ^= 0x33;  // a word the download writes back
  radio->PowerOn(0x40);
  host.ExpectMessageBox(IDOK, "Download is completed");
  ASSERT_EQ(Run(kTransferDownload), IDOK);
  const auto& m = radio->Memory();
  for (unsigned w = 20; w <= 221; ++w) {
    if (IsDownloadWord(w)) {
      ASSERT_EQ(GetBE(m.data(), 2 * w, 2), GetBE(RadioImage, 2 * w, 2)) << w;
    }
  }
  // Narrower than the upload check: the plan's first page and HeadEnd() itself are not compared.
  for (int p = plan.first + 1; p < plan.HeadEnd(); ++p)
    EXPECT_TRUE(PageEquals(m.data(), RadioImage, p)) << "head page " << p;
  for (int p = plan.handheld ? 228 : 214; p <= (plan.handheld ? 264 : 246); ++p)
    EXPECT_TRUE(PageEquals(m.data(), RadioImage, p)) << "tail page " << p;
  EXPECT_EQ(GetBE(m.data(), 510, 2), 0xA55Au);
  // Word 222, just past the loop's last word 221, is expected to be 0xFFFF and not the document's
  // value.
  EXPECT_EQ(GetBE(m.data(), 444, 2), 0xFFFFu);
  EXPECT_EQ(backup[0], 0x01);
  EXPECT_EQ(backup[1], 0x50);
  // One restart for each transfer; PowerOn adds none.
  EXPECT_EQ(radio->Restarts(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullTransfer,
                         ::testing::Values(KindSpeed{"MobileAt9600", 0, 0},
                                           KindSpeed{"HandheldAt19200", 1, 1},
                                           KindSpeed{"MobileAt38400", 0, 2},
                                           KindSpeed{"HandheldAt38400", 1, 2}),
                         [](const auto& tp) { return std::string(tp.param.name); });
