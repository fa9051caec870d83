// A radio that drops an incomplete frame only after 300 ms of silence, and
// a byte the computer sends lost on the way: the retry waits for the quiet
// line and the transfer completes byte-exact.
#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "serial/CloneDownload.h"
#include "serial/PagePlan.h"

namespace {
using FaultKind = VirtualRadio::FaultKind;

constexpr unsigned kRadioFrameSilenceMs = 300;

struct LostByteCase {
  const char* name;
  int operation;
  VirtualRadio::Fault fault;
};

class LostByte : public TransferTest, public ::testing::WithParamInterface<LostByteCase> {};

TEST_P(LostByte, IsSentAgainOnAQuietLineAndTheTransferCompletes) {
  const LostByteCase& c = GetParam();
  Start(0);
  // The quick line's quiet time must outlast the radio's silence, as the
  // real one does: else a resend can meet the radio's half frame.
  MakeLineQuick(*driver, kRadioFrameSilenceMs);
  radio->SetFrameSilenceMs(kRadioFrameSilenceMs);
  radio->InjectFault(c.fault);
  if (c.operation == kTransferUpload) {
    const std::vector<std::uint8_t> radioImage = radio->Memory();
    host.ExpectMessageBox(IDOK, "Upload is completed");
    ASSERT_EQ(Run(kTransferUpload), IDOK);
    const PagePlan plan = PagePlan::Current(RadioImage);
    EXPECT_EQ(std::memcmp(RadioImage, radioImage.data(), 512), 0) << "EEPROM words";
    for (int p = plan.first; p <= plan.HeadEnd(); ++p)
      EXPECT_TRUE(PageEquals(RadioImage, radioImage.data(), p)) << "page " << p;
    return;
  }
  std::vector<std::uint8_t> backup(RadioImage, RadioImage + kImageSize);
  BackupImage = backup.data();
  host.ExpectMessageBox(IDOK, "Download is completed");
  ASSERT_EQ(Run(kTransferDownload), IDOK);
  const auto& m = radio->Memory();
  for (unsigned w = 20; w <= 221; ++w) {
    if (IsDownloadWord(w)) {
      ASSERT_EQ(GetBE(m.data(), 2 * w, 2), GetBE(RadioImage, 2 * w, 2)) << w;
    }
  }
  const PagePlan plan = PagePlan::Current(RadioImage);
  for (int p = plan.first + 1; p < plan.HeadEnd(); ++p)
    EXPECT_TRUE(PageEquals(m.data(), RadioImage, p)) << "page " << p;
  EXPECT_EQ(GetBE(m.data(), 510, 2), 0xA55Au);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, LostByte,
    ::testing::Values(
        LostByteCase{
            "UploadEepromWord", kTransferUpload, {FaultKind::LoseSentByte, 0xF0, 30, 1, 2}},
        LostByteCase{"UploadFlashPage", kTransferUpload, {FaultKind::LoseSentByte, 0xF2, 5, 1, 2}},
        LostByteCase{
            "DownloadEepromWord", kTransferDownload, {FaultKind::LoseSentByte, 0xF1, 10, 1, 3}},
        LostByteCase{
            "DownloadFlashPage", kTransferDownload, {FaultKind::LoseSentByte, 0xF3, 5, 1, 40}}),
    [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace
