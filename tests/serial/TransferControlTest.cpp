/*
 * Plays uploads and downloads against the virtual radio and checks how each one ends when a
 * password, the Escape key or a line fault gets in its way. Every test calls Start first, then
 * alters the radio or driver that Start made, queues the windows it expects on the host and runs
 * the transfer. A window that was not queued, or a queued one that never opens, fails the test in
 * TearDown. The return code tells how the transfer ended, and copies taken beforehand show whether
 * the user's data was left alone.
 */
#include <gtest/gtest.h>

#include "SilenceWait.h"
#include "TransferFixture.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTableAccessors.h"
#include "model/ProgPassword.h"
#include "model/SetupAccessors.h"
#include "serial/CloneDownload.h"

namespace {
using Image = std::vector<std::uint8_t>;
constexpr int kPasswordDlg = 146;
constexpr int kPasswordEntry = 1073;

// Call it on the radio's memory and after Start, which copies the document image over that memory.
// The document then lacks the codes, so the two sides differ and the prompt appears.
void SetRadioPassword(std::uint8_t* img) {
  ProgPassword p;
  p.enabled = 1;
  const std::uint8_t digits[] = {1, 2, 10, 11, 14, 15};  // "12AB*#"
  std::memcpy(p.digits, digits, sizeof digits);
  p.StoreToImage(img);
}

// The text is captured by value because the script runs later, when the prompt opens.
std::function<void(Window&)> Typing(std::string text) {
  return [text](Window& w) {
    w.SetDlgItemText(kPasswordEntry, text);
    w.InputClick(IDOK);
  };
}
}  // namespace

struct PasswordCase {
  const char* name;
  std::vector<std::string> typed;  // "" cancels the prompt
  int mismatches;                  // "Password mismatched!" boxes
  int result;
};

class RadioPassword : public TransferTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(RadioPassword, IsAskedUpToThreeTimesBeforeAnyWordIsRead) {
  const PasswordCase& c = GetParam();
  Start(0);
  SetRadioPassword(radio->Memory().data());
  const Image before = image;
  // The gauge is queued before the prompts that open during the transfer. Run would queue it last,
  // so this test calls RunTransferOperation itself.
  host.ExpectModal(IDD_ACCESS_GAUGE, nullptr);
  for (const std::string& t : c.typed) {
    host.ExpectModal(kPasswordDlg,
                     t.empty() ? [](Window& w) { w.InputClick(IDCANCEL); } : Typing(t));
  }
  for (int i = 0; i < c.mismatches; ++i) host.ExpectMessageBox(IDOK, "Password mismatched!");
  if (c.result == IDOK) host.ExpectMessageBox(IDOK, "Upload is completed");
  EXPECT_EQ(RunTransferOperation(kTransferUpload), c.result);
  // A refused password must stop the upload before the first 0xF0 frame, the read command of the
  // EEPROM phase. The radio is still restarted once, and no byte of the document changes.
  if (c.result != IDOK) {
    EXPECT_EQ(radio->CountCommands(0xF0), 0);
    EXPECT_EQ(radio->Restarts(), 1);
    EXPECT_TRUE(image == before);
  }
}

// ThreeWrong queues three prompts and three mismatch boxes, so a fourth prompt would fail as
// unexpected. RightInOtherCase shows that letter case is ignored.
INSTANTIATE_TEST_SUITE_P(
    Answers, RadioPassword,
    ::testing::Values(PasswordCase{"RightInOtherCase", {"12ab*#"}, 0, IDOK},
                      PasswordCase{"WrongThenRight", {"000000", "12AB*#"}, 1, IDOK},
                      PasswordCase{"ThreeWrong", {"1", "2", "3"}, 3, kGaugeFailed},
                      PasswordCase{"Cancelled", {""}, 0, kGaugeFailed}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TransferTest, NoPasswordPromptInDeveloperModeOrForTheSameCodes) {
  Start(0);
  SetRadioPassword(radio->Memory().data());
  // No prompt is queued, so one that opened would fail the test although the radio holds a
  // password.
  DeveloperMode = 1;
  host.ExpectMessageBox(IDOK, "Upload is completed");
  EXPECT_EQ(Run(kTransferUpload), IDOK);
  // Developer mode is switched off again so that the download can skip the prompt only because the
  // codes match.
  DeveloperMode = 0;
  // The uploaded image carries the radio's codes: a download asks nothing.
  LoadModelFromImage();
  Image backup(RadioImage, RadioImage + kImageSize);
  BackupImage = backup.data();
  // The upload ended by restarting the radio, so it has to announce itself again before the next
  // handshake.
  radio->PowerOn(0x40);
  host.ExpectMessageBox(IDOK, "Download is completed");
  EXPECT_EQ(Run(kTransferDownload), IDOK);
}

struct CancelCase {
  const char* name;
  int operation;
  std::uint8_t command;  // the radio has seen this many frames of it...
  // 0 means Escape during the handshake, and command is then unused.
  int after;             // ...when the user presses Escape
};

class CancelledTransfer : public TransferTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledTransfer, EndsWithCancelAndLeavesTheImage) {
  const CancelCase& c = GetParam();
  Start(0);
  radio->SetLineRate(38400);
  const Image before = image;
  Image backup = image;
  BackupImage = backup.data();
  // The script runs inside Run while the gauge is open, so capturing the locals by reference is
  // fine.
  const int result = Run(c.operation, [&](Window& w) {
    if (c.after == 0) {
      radio->PowerOn(0);  // the radio stays silent
      host.PumpUntil(
          [&] { return w.GetDlgItemText(IDC_GAUGE_STATUS).find("Switch radio OFF") == 0; });
    } else {
      // The radio counts frames while the script polls, so the count may jump past the target
      // between two looks; hence >= and not ==.
      host.PumpUntil([&] { return radio->CountCommands(c.command) >= c.after; }, 20000);
    }
    w.InputKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
  // An upload writes into the document, so the whole image is compared. A download writes into the
  // radio, where bytes 510 and 511 stay 0xFFFF; a completed one leaves 0xA55A there.
  if (c.operation == kTransferUpload) {
    EXPECT_TRUE(image == before);
  } else {
    // The radio keeps the marker of an incomplete download.
    EXPECT_EQ(GetBE(radio->Memory().data(), 510, 2), 0xFFFFu);
    EXPECT_EQ(backup[2], before[2]);
  }
}

// Each count must stay below the number of frames its phase sends, otherwise Escape would come too
// late to hit that phase.
INSTANTIATE_TEST_SUITE_P(
    Phases, CancelledTransfer,
    ::testing::Values(CancelCase{"AtTheHandshake", kTransferUpload, 0, 0},
                      CancelCase{"InTheEepromPhase", kTransferUpload, 0xF0, 30},
                      CancelCase{"InTheFlashPhase", kTransferUpload, 0xF2, 10},
                      CancelCase{"InTheDownloadFlashPhase", kTransferDownload, 0xF3, 5}),
    [](const auto& tp) { return std::string(tp.param.name); });

struct PhaseFault {
  const char* name;
  int operation;
  VirtualRadio::Fault fault;
  const char* message;
  int readTimeoutMs;
};

class FaultInPhase : public TransferTest, public ::testing::WithParamInterface<PhaseFault> {};

TEST_P(FaultInPhase, EndsWithItsMessageAndLeavesTheImage) {
  const PhaseFault& c = GetParam();
  Start(0);
  driver->SetReadTimeout(c.readTimeoutMs);
  // Start has already powered the radio on with an announcement; this second call replaces it. A
  // negative command marks the handshake case.
  if (c.fault.command < 0) radio->PowerOn(0);  // never answers the handshake
  radio->InjectFault(c.fault);
  const Image before = image;
  Image backup = image;
  BackupImage = backup.data();
  host.ExpectMessageBox(IDOK, c.message);
  const int result = Run(c.operation);
  // A failed upload returns kGaugeFailed, but a failed download returns IDOK, so there only the
  // message tells failure from success. The backup check covers bytes 2 to 501, leaving out the
  // version bytes 0 and 1.
  if (c.operation == kTransferUpload) {
    EXPECT_EQ(result, kGaugeFailed);
    EXPECT_TRUE(image == before);
  } else {
    EXPECT_EQ(result, IDOK);
    // Of the download only the lasting changes reach the user's data.
    EXPECT_EQ(std::memcmp(backup.data() + 2, before.data() + 2, 500), 0);
  }
}

// Silence reads "Switch Radio ON." before the handshake and "Communication Time Out!" once pages
// move. A hang-up reads "Problem with COM port" in the download's EEPROM phase and "Communication
// Error!" in the other two cases.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultInPhase,
    ::testing::Values(PhaseFault{"NoHandshake",
                                 kTransferUpload,
                                 {VirtualRadio::FaultKind::Nak, -1, 0, 0},
                                 "Switch Radio ON.",
                                 kSilenceReadMs},
                      PhaseFault{"HangUpInTheEepromPhase",
                                 kTransferUpload,
                                 {VirtualRadio::FaultKind::HangUp, 0xF0, 30, 1, 2},
                                 "Communication Error!",
                                 0},
                      PhaseFault{"StallInTheFlashPhase",
                                 kTransferUpload,
                                 {VirtualRadio::FaultKind::Stall, 0xF2, 5, 1000, 0},
                                 "Communication Time Out!",
                                 kSilenceReadMs},
                      PhaseFault{"HangUpInTheDownloadEepromPhase",
                                 kTransferDownload,
                                 {VirtualRadio::FaultKind::HangUp, 0xF1, 10, 1, 3},
                                 "Problem with COM port",
                                 0},
                      PhaseFault{"HangUpMidPageOfTheDownload",
                                 kTransferDownload,
                                 {VirtualRadio::FaultKind::HangUp, 0xF3, 5, 1, 0},
                                 "Communication Error!",
                                 0}),
    [](const auto& tp) { return std::string(tp.param.name); });
