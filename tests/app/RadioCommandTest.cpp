#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "DocumentFixture.h"
#include "HoldClock.h"
#include "VirtualRadio.h"
#include "align/CAlignEngine.h"
#include "app/CMainFrame.h"
#include "app/SerialRadioLink.h"
#include "dialogs/210_serial.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/ModelPasses.h"
#include "serial/NarrowbandRule.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferGlobals.h"

namespace {
// The Radio menu through the real driver against a radio on a
// pseudo-terminal that holds a slightly different image of the same kind.
class RadioCommand : public DocumentTest {
 protected:
  void Start(int productType) {
    doc.CreateModel(0, productType, 1);
    NarrowRuleChannels(RadioImage);
    std::memset(RadioImage + 60, 0, 32);  // twelve channels in group 1
    RadioImage[60] = 12;
    LoadModelFromImage();
    StoreModelToImage();

    radio = std::make_unique<VirtualRadio>(productType == 0 ? 4 : 16);
    auto& m = radio->Memory();
    std::memcpy(m.data(), RadioImage, kImageSize);
    m[0] = 0x01;  // firmware 1.50
    m[1] = 0x50;
    m[2] = 0;
    SetBE(m.data(), 502, 2, 0x0600);
    SetBE(m.data(), 4, 2, WordSum16(m.data() + 6, 17));
    m[2 * 30] ^= 0x11;  // an EEPROM word the upload reads
    radio->PowerOn(0x40);
    clock.HoldWhile([this] { return radio->Behind(); });

    savedPort = ComPort;
    ComPort = radio->Path();
    BaudIndex = 2;
    host.SetModalTimeout(60000);
    frame.Attach(&doc, nullptr);
    frame.SetRadioLink(&link);
    frame.SelectCommandMaskTable();
  }
  ~RadioCommand() override {
    clock.HoldWhile(nullptr);
    ComPort = savedPort;
    BaudIndex = 0;
    DataModified = 0;
  }
  void ExpectGauge() { host.ExpectModal(IDD_ACCESS_GAUGE, nullptr); }

  SerialRadioLink link;
  CMainFrame frame;
  HoldClock clock;  // the link's time-outs wait for a radio the scheduler holds up
  std::unique_ptr<VirtualRadio> radio;
  std::string savedPort;
};

TEST_F(RadioCommand, UploadWithUnsavedChangesAsksAndYesReplacesTheImage) {
  Start(0);
  CurrentFilePath = "radio.K31";
  DataModified = 1;
  ExpectGauge();
  host.ExpectMessageBox(IDYES, "The data is changed! Overwrite?");
  host.ExpectMessageBox(IDOK, "Upload is completed");
  frame.OnCommand(ID_UPLOAD, 0);
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(RadioImage[2 * 30], radio->Memory()[2 * 30]);
  EXPECT_EQ(CurrentFilePath, "<none>");
  EXPECT_EQ(SerialDriver, nullptr);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(RadioCommand, UploadWithUnsavedChangesAndNoKeepsTheImage) {
  Start(2);
  CurrentFilePath = "radio.K31h";
  DataModified = 1;
  const std::vector<std::uint8_t> before = CurrentImage();
  ExpectGauge();
  host.ExpectMessageBox(IDNO, "The data is changed! Overwrite?");
  frame.OnCommand(ID_TOOL_UPLOAD, 0);  // the toolbar button
  EXPECT_EQ(CurrentImage(), before);
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(CurrentFilePath, "radio.K31h");
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(RadioCommand, DownloadWritesTheRadioAndKeepsTheCurrentImage) {
  Start(0);
  std::vector<std::uint8_t> before = CurrentImage();
  radio->Memory()[2 * 40] ^= 0x33;  // a word the download writes
  host.ExpectMessageBox(IDYES, "Do you start downloading?");
  ExpectGauge();
  host.ExpectMessageBox(IDOK, "Download is completed");
  frame.OnCommand(ID_DOWNLOAD, 0);
  EXPECT_EQ(radio->Memory()[2 * 40], before[2 * 40]);
  // The radio's firmware version, which the worker keeps in the backup.
  before[0] = 0x01;
  before[1] = 0x50;
  // The download markers went to the radio, not into the current image.
  EXPECT_EQ(GetBE(radio->Memory().data(), 510, 2), 0xA55Au);
  EXPECT_EQ(CurrentImage(), before);
  EXPECT_EQ(BackupImage, nullptr);
  EXPECT_EQ(SerialDriver, nullptr);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(RadioCommand, AFailedDownloadStillRestoresTheImage) {
  Start(2);
  radio.reset();  // nothing answers on the port
  ComPort = dir.File("no-such-port");
  const std::vector<std::uint8_t> before = CurrentImage();
  host.ExpectMessageBox(IDYES, "Do you start downloading?");
  ExpectGauge();
  host.ExpectMessageBox(IDOK, "Problem with COM port");
  frame.OnCommand(ID_DOWNLOAD, 0);
  EXPECT_EQ(CurrentImage(), before);
  EXPECT_EQ(host.ErrorText(), "");
}

// Basic Alignment and CH Fine Alignment have their screens.
TEST_F(RadioCommand, BothAlignmentCommandsAreEnabled) {
  Start(0);
  DeveloperMode = 1;
  for (int id : {ID_BASIC_ALIGNMENT, ID_FINE_ALIGNMENT}) {
    CmdUI cmd;
    cmd.id = id;
    frame.OnUpdateCmdUI(cmd);
    EXPECT_TRUE(cmd.enabled) << id;
    EXPECT_EQ(frame.CommandPrompt(id).find("not available"), std::string::npos) << id;
  }
  DeveloperMode = 0;
}

TEST_F(RadioCommand, ACancelledDownloadStillRestoresTheImage) {
  Start(0);
  const std::vector<std::uint8_t> before = CurrentImage();
  host.ExpectMessageBox(IDYES, "Do you start downloading?");
  host.ExpectModal(IDD_ACCESS_GAUGE, [](Window& gauge) { gauge.InputKey(VK_ESCAPE); });
  frame.OnCommand(ID_DOWNLOAD, 0);
  EXPECT_EQ(CurrentImage(), before);
  EXPECT_NE(GetBE(radio->Memory().data(), 510, 2), 0xA55Au);
  EXPECT_EQ(host.ErrorText(), "");
}

// A radio whose Shipping Default and hardware data are sound.
void MakeSound(std::vector<std::uint8_t>& m, int productType) {
  const bool handheld = productType != 0;
  const int flash0 = handheld ? 2048 : 512;
  m[flash0] = 0x11;
  m[flash0 + 1] = 0x22;
  m[flash0 + 2] = 0x80;
  const int sd = handheld ? 2304 : 0;
  SetBE(m.data(), 32020 + sd, 2, 0x0600);
  m[static_cast<size_t>(31632 + sd)] = 0x10;  // sequential-tone deviation
  m[static_cast<size_t>(31633 + sd)] = m[39];
}

// The working adjustment data is damaged; the Shipping Default restores it
// and the radio keeps what identifies it.
TEST_F(RadioCommand, AdjustmentRecoverRestoresDamagedWorkingData) {
  Start(0);
  auto& m = radio->Memory();
  MakeSound(m, 0);
  m[6] ^= 0xFF;  // the working checksum no longer matches
  const std::vector<std::uint8_t> radioBefore = m;
  ExpectGauge();
  host.ExpectMessageBox(IDYES, "Adjustment Data is defected.");
  ExpectGauge();
  ExpectGauge();
  host.ExpectMessageBox(IDOK, "Upload is completed");
  frame.OnCommand(ID_ADJUSTMENT_RECOVER, 0);
  EXPECT_EQ(host.ErrorText(), "");
  for (int i : {0, 1, 2, 3, 502, 503})
    EXPECT_EQ(m[static_cast<size_t>(i)], radioBefore[static_cast<size_t>(i)]) << "byte " << i;
  EXPECT_EQ(m[6], m[32032]);  // from the Shipping Default
  CAlignEngine engine;
  EXPECT_EQ(engine.ClassifyAdjustData(m.data()), 0);
  // The upload on the open connection brought the repaired radio in.
  EXPECT_EQ(std::vector<std::uint8_t>(RadioImage, RadioImage + 512),
            std::vector<std::uint8_t>(m.begin(), m.begin() + 512));
  EXPECT_EQ(SecondImage, nullptr);
  EXPECT_EQ(SerialDriver, nullptr);
  EXPECT_EQ(ChainedTransfer, 0);
}

// Both recoveries that rewrite the working data word by word: the radio
// keeps its download marker (word 255), which the recovery never read.
struct MarkerRow {
  const char* name;
  bool headerDamaged;  // also flash block 0: loaded from a saved data file
};

class RecoveryKeepsTheMarker : public RadioCommand,
                               public ::testing::WithParamInterface<MarkerRow> {};

TEST_P(RecoveryKeepsTheMarker, OfTheRadio) {
  Start(0);
  auto& m = radio->Memory();
  MakeSound(m, 0);
  SetBE(m.data(), 510, 2, 0xA55A);
  const std::string saved = dir.File("saved.K31");
  std::FILE* f = std::fopen(saved.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(m.data(), 1, kImageSize, f);
  std::fclose(f);
  m[6] ^= 0xFF;  // the working checksum no longer matches
  if (GetParam().headerDamaged) m[512 + 2] = 0;
  CAlignEngine engine;
  ASSERT_EQ(engine.ClassifyAdjustData(m.data()), GetParam().headerDamaged ? 0x81 : 0x01);
  ExpectGauge();
  host.ExpectMessageBox(IDYES, "Adjustment Data is defected.");
  if (GetParam().headerDamaged) {
    host.ExpectMessageBox(IDYES, "Hardware Data is defected.");
    host.ExpectFileDialog(saved);
    ExpectGauge();
  }
  ExpectGauge();
  ExpectGauge();
  host.ExpectMessageBox(IDOK, "Upload is completed");
  frame.OnCommand(ID_ADJUSTMENT_RECOVER, 0);
  EXPECT_EQ(host.ErrorText(), "");
  EXPECT_EQ(engine.ClassifyAdjustData(m.data()), 0);
  EXPECT_EQ(GetBE(m.data(), 510, 2), 0xA55Au);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoveryKeepsTheMarker,
                         ::testing::Values(MarkerRow{"WorkingDataDamaged", false},
                                           MarkerRow{"WorkingDataAndFlashHeaderDamaged", true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The radio's flash block 0 is replaced by the one of a saved data file.
TEST_F(RadioCommand, HardwareDataInitializeWritesFlashBlock0FromASavedFile) {
  Start(2);
  DeveloperMode = 1;
  auto& m = radio->Memory();
  MakeSound(m, 2);
  std::vector<std::uint8_t> saved = m;
  for (int i = 0; i < 128; ++i)
    saved[static_cast<size_t>(2048 + i)] = static_cast<std::uint8_t>(0x40 + i);
  const std::string path = dir.File("saved.K31h");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(saved.data(), 1, saved.size(), f);
  std::fclose(f);

  CmdUI cmd;
  cmd.id = ID_HW_INIT;
  frame.OnUpdateCmdUI(cmd);
  EXPECT_TRUE(cmd.enabled);
  ExpectGauge();
  host.ExpectMessageBox(IDYES, "Hardware Data is defected.");
  host.ExpectFileDialog(path);
  ExpectGauge();
  ExpectGauge();
  host.ExpectMessageBox(IDOK, "Upload is completed");
  frame.OnCommand(ID_HW_INIT, 0);
  EXPECT_EQ(host.ErrorText(), "");
  EXPECT_TRUE(std::equal(m.begin() + 2048, m.begin() + 2048 + 128, saved.begin() + 2048));
  EXPECT_TRUE(std::equal(RadioImage + 2048, RadioImage + 2048 + 128, saved.begin() + 2048));
  EXPECT_EQ(SecondImage, nullptr);
  EXPECT_EQ(SerialDriver, nullptr);
  DeveloperMode = 0;
}

// A recovery or initialisation the user stops: the radio is only restarted.
struct DeclineRow {
  const char* name;
  int command;
  const char* question;
  int answer;
  bool cancelFile;
};
const DeclineRow kDeclines[] = {
    {"RecoverNo", ID_ADJUSTMENT_RECOVER, "Adjustment Data is defected.", IDNO, false},
    {"HardwareNo", ID_HW_INIT, "Hardware Data is defected.", IDNO, false},
    {"HardwareFileCancelled", ID_HW_INIT, "Hardware Data is defected.", IDYES, true},
};
class RadioDecline : public RadioCommand, public ::testing::WithParamInterface<DeclineRow> {};

TEST_P(RadioDecline, WritesNothingAndRestartsTheRadio) {
  const DeclineRow& row = GetParam();
  Start(0);
  DeveloperMode = 1;
  auto& m = radio->Memory();
  MakeSound(m, 0);
  m[6] ^= 0xFF;
  const std::vector<std::uint8_t> radioBefore = m;
  const std::vector<std::uint8_t> before = CurrentImage();
  ExpectGauge();
  host.ExpectMessageBox(row.answer, row.question);
  if (row.cancelFile) {
    host.ExpectFileDialog("");
    host.ExpectMessageBox(IDOK, "Stop adjustment recovery!");
  }
  frame.OnCommand(row.command, 0);
  EXPECT_EQ(host.ErrorText(), "");
  EXPECT_EQ(m, radioBefore);
  EXPECT_EQ(radio->CountCommands(0x38), 1);
  EXPECT_EQ(CurrentImage(), before);
  DeveloperMode = 0;
}

INSTANTIATE_TEST_SUITE_P(Stopped, RadioDecline, ::testing::ValuesIn(kDeclines),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
