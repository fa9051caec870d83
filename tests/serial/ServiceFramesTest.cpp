/*
 * Exercises the service commands over a virtual radio's pseudo-terminal: EEPROM words, flash
 * blocks, status replies, raw payloads, and the opening of the port. A test sets the radio's
 * behaviour or injects a fault, makes one call, and then compares the returned status with the
 * commands and answers the radio logged. The fixture has already opened the port and put the radio
 * into clone mode, so faults must be injected before the call they are meant to hit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "QuickLine.h"
#include "RadioLinkFixture.h"
#include "SilenceWait.h"
#include "platform/SerialPort.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferStatus.h"

using Bytes = std::vector<std::uint8_t>;
using Fault = VirtualRadio::Fault;
using FaultKind = VirtualRadio::FaultKind;

class ServiceFrames : public RadioLinkFixture {};

TEST_F(ServiceFrames, EepromWordsTravelHighByteFirstAndOnlyTheLowAddressByteIsSent) {
  const std::uint8_t word[2] = {0x12, 0x34};
  // Word 10 is stored at byte 20, two bytes to a word.
  ASSERT_EQ(EepromWrite(10, word), kTransferOk);
  EXPECT_EQ(radio->Memory()[20], 0x12);
  EXPECT_EQ(radio->Memory()[21], 0x34);
  // Word 300 does not fit in the address byte: 300 - 256 leaves 44, so the radio answers with word
  // 44, which is bytes 88 and 89.
  radio->Memory()[88] = 0xA5;
  radio->Memory()[89] = 0x5A;
  std::uint8_t got[2] = {};
  ASSERT_EQ(EepromRead(300, got), kTransferOk);
  EXPECT_EQ(got[0], 0xA5);
  EXPECT_EQ(got[1], 0x5A);
  EXPECT_EQ(radio->Commands().back().data, (Bytes{44}));
  // A range of zero bytes sends nothing.
  auto before = radio->Commands().size();
  EXPECT_EQ(EepromWriteRange(0, 0, word), kTransferOk);
  EXPECT_EQ(radio->Commands().size(), before);
}

TEST_F(ServiceFrames, FlashBlocksRoundTripThroughTheirPages) {
  std::uint8_t block[128];
  for (int i = 0; i < 128; ++i) block[i] = static_cast<std::uint8_t>(0xA5 ^ i);
  ASSERT_EQ(FlashWriteBlock(3, block), kTransferOk);
  // Flash blocks follow the 512 bytes of EEPROM, which take up four pages of 128, so block 3 is
  // page 7.
  EXPECT_EQ(std::memcmp(radio->Memory().data() + 7 * 128, block, 128), 0);
  // The block number goes in front of the 128 data bytes.
  EXPECT_EQ(radio->Commands().back().data.size(), 129u);
  std::uint8_t back[128] = {};
  ASSERT_EQ(FlashReadBlock(3, back), kTransferOk);
  EXPECT_EQ(std::memcmp(back, block, 128), 0);
}

TEST_F(ServiceFrames, AnAnswerEqualToTheCommandAccepts) {
  // The radio now accepts by sending the command byte back instead of the usual acknowledge, and
  // both a plain command and a read must take that as success.
  radio->SetAckWithCommand(true);
  EXPECT_TRUE(TransmitOn());
  std::uint8_t got[2];
  EXPECT_EQ(EepromRead(1, got), kTransferOk);
}

// ok and answer are separate because a reply can be acknowledged on the line and still be refused
// by the caller's check.
struct StatusCase {
  const char* name;
  Bytes reply;
  bool ok;
  std::uint8_t answer;  // what the computer sends back after the reply
};

class StatusReply : public RadioLinkFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusReply, IsJudgedByLengthAndChecksum) {
  const StatusCase& c = GetParam();
  radio->SetStatusReply(c.reply);
  std::uint8_t status[6];
  EXPECT_EQ(ReadServiceStatus(status), c.ok);
  // Exactly one answer may go back for a status reply, whether it is accepted or refused.
  ASSERT_EQ(radio->ReplyAnswers().size(), 1u);
  EXPECT_EQ(radio->ReplyAnswers()[0], c.answer);
  if (c.ok) {
    EXPECT_EQ(status[0], c.reply[0]);
    // A five-byte reply leaves the sixth byte unfilled, and the caller must find 0 there and not
    // leftover stack contents.
    EXPECT_EQ(status[5], c.reply.size() == 6 ? c.reply[5] : 0);
  }
}

// The checksum decides the answer on the line and the length decides the result: seven bytes with
// a right checksum are acknowledged, but the read still fails.
INSTANTIATE_TEST_SUITE_P(
    Lengths, StatusReply,
    ::testing::Values(StatusCase{"SixBytes", {1, 2, 3, 4, 5, 6}, true, kAck},
                      StatusCase{"FiveBytes", {1, 2, 3, 4, 5}, true, kAck},
                      StatusCase{"SevenBytesAckedButRefused", {1, 2, 3, 4, 5, 6, 7}, false, kAck}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ServiceFrames, AStatusReplyWithAWrongChecksumIsRefusedWithNak) {
  // With no count given, the fault strikes once, so the battery read further down meets a normal
  // radio and shows that the line is still in step.
  radio->InjectFault({FaultKind::BadChecksum, 0x31});
  std::uint8_t status[6];
  EXPECT_FALSE(ReadServiceStatus(status));
  EXPECT_EQ(radio->ReplyAnswers(), (Bytes{kNak}));
  EXPECT_EQ(ReadBatteryLevel(), 10);  // the next read is whole again
}

TEST_F(ServiceFrames, AnEepromReplyWithAWrongChecksumGetsNoAnswerAndIsAskedAgain) {
  radio->InjectFault({FaultKind::BadChecksum, 0xF0});
  std::uint8_t got[2];
  EXPECT_EQ(EepromRead(5, got), kTransferOk);
  // Unlike a status reply, a spoilt EEPROM reply gets no NAK. The command is simply sent a second
  // time, and the second reply is good.
  EXPECT_EQ(radio->CountCommands(0xF0), 2);
  EXPECT_TRUE(radio->ReplyAnswers().empty());
}

TEST_F(ServiceFrames, AByteWithoutItsEchoFails) {
  // Sending a byte counts as done only when the line returns it, so without the echo even a single
  // byte fails.
  radio->SetEcho(false);
  EXPECT_EQ(SendByte(0x55), kTransferError);
}

TEST_F(ServiceFrames, PayloadsKeepTheCallersRunningSum) {
  Bytes payload(35);
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 7);
  unsigned sent = 0;
  // The sum starts at 0xF0, as if a command byte had already gone out, and the payload must be
  // added to it. The 35 bytes add up to 4165, so the total is 4405, whose low byte is 0x35.
  std::uint8_t sum = 0xF0;
  ASSERT_EQ(SendPayload(payload.data(), 35, &sent, &sum), kTransferOk);
  EXPECT_EQ(sent, 35u);
  unsigned expected = 0xF0;
  for (auto b : payload) expected += b;
  EXPECT_EQ(sum, static_cast<std::uint8_t>(expected));
}

TEST_F(ServiceFrames, AReceiveThatTimesOutInItsSecondChunkKeepsTheFirst) {
  Bytes raw(20);
  for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::uint8_t>(i + 1);
  // Only 20 of the 32 bytes asked for are sent. The first chunk of 16 arrives whole, and the
  // second stops after 4 and times out.
  radio->SendRaw(raw);
  std::uint8_t dest[32] = {};
  unsigned received = 0;
  std::uint8_t sum = 0;
  EXPECT_EQ(ReceivePayload(dest, 32, &received, &sum), kTransferTimeout);
  // The count covers whole chunks only, so the 4 bytes of the broken chunk are not reported.
  EXPECT_EQ(received, 16u);
  EXPECT_EQ(std::memcmp(dest, raw.data(), 16), 0);
}

enum class Op { EepromRead, EepromWrite, FlashRead, FlashWrite, DacValue };

// status is the final result after any retries, while sent counts the frames that reached the
// radio whole. The two together tell a recovery from a first-time success.
struct FaultCase {
  const char* name;
  Fault fault;
  Op op;
  int status;
  std::uint8_t command;
  int sent;  // frames of the command the radio saw
  // Zero keeps the driver's default. Cases that have to wait for a time-out set a short value to
  // stay quick.
  int readTimeoutMs = 0;
  unsigned frameSilenceMs = 0;  // the radio drops an incomplete frame after it
};

class InjectedFault : public RadioLinkFixture, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override {
    // This must be set before the base SetUp, which hands it to the driver and opens the port; a
    // later change would have no effect until the next open.
    readTimeoutMs = GetParam().readTimeoutMs;
    RadioLinkFixture::SetUp();
    // The line can be made quick only now, because the driver is created in the base SetUp. The
    // radio's silence is passed along so that a resend waits until an incomplete frame has been
    // dropped.
    MakeLineQuick(*driver, GetParam().frameSilenceMs);
  }
};

// Makes one call under the injected fault, and lets the radio's own count show how often the
// command was repeated.
TEST_P(InjectedFault, EndsWithItsStatusAfterTheAllowedRetries) {
  const FaultCase& c = GetParam();
  radio->SetFrameSilenceMs(c.frameSilenceMs);
  radio->InjectFault(c.fault);
  std::uint8_t word[2] = {1, 2};
  std::uint8_t block[128] = {};
  int status = -1;
  switch (c.op) {
    case Op::EepromRead:
      status = EepromRead(7, word);
      break;
    case Op::EepromWrite:
      status = EepromWrite(7, word);
      break;
    case Op::FlashRead:
      status = FlashReadBlock(2, block);
      break;
    case Op::FlashWrite:
      status = FlashWriteBlock(2, block);
      break;
    case Op::DacValue: {
      const std::uint8_t d[] = {1, 2};
      // Goes straight through the retry layer, which gives up after three sends: two refusals
      // still end well, three do not.
      status = SendFrameRetry(0x32, 3, d);
      break;
    }
  }
  EXPECT_EQ(status, c.status) << TransferStatusText(status);
  EXPECT_EQ(radio->CountCommands(c.command), c.sent);
}

// The fourth value in a fault is how often it strikes, so 1000 outlasts the retries. A hang-up
// ends after one send, because it is an error and not a reason to repeat. In
// PageWriteByteLostOnTheWay the radio counts one frame although two were sent: the first lacked a
// byte and was dropped after 300 ms of silence. In DacAnswerSlow the answer comes after 250 ms,
// later than the short read, and is still taken without another send.
INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFault,
    ::testing::Values(
        FaultCase{"ReadNakOnce", {FaultKind::Nak, 0xF0}, Op::EepromRead, kTransferOk, 0xF0, 2},
        // Five sends per cycle, ten cycles.
        FaultCase{"ReadNakAlways",
                  {FaultKind::Nak, 0xF0, 0, 1000},
                  Op::EepromRead,
                  kTransferRefused,
                  0xF0,
                  50},
        FaultCase{"ReadStallOnce",
                  {FaultKind::Stall, 0xF0},
                  Op::EepromRead,
                  kTransferOk,
                  0xF0,
                  2,
                  kSilenceReadMs},
        FaultCase{"ReadReplyByteLost",
                  {FaultKind::LoseByte, 0xF0, 0, 1, 2},
                  Op::EepromRead,
                  kTransferOk,
                  0xF0,
                  2,
                  kSilenceReadMs},
        FaultCase{"WriteHangUp",
                  {FaultKind::HangUp, 0xF1, 0, 1, 0},
                  Op::EepromWrite,
                  kTransferError,
                  0xF1,
                  1},
        FaultCase{"PageByteLost",
                  {FaultKind::LoseByte, 0xF2, 0, 1, 40},
                  Op::FlashRead,
                  kTransferOk,
                  0xF2,
                  2,
                  kSilenceReadMs},
        FaultCase{
            "PageBadChecksum", {FaultKind::BadChecksum, 0xF2}, Op::FlashRead, kTransferOk, 0xF2, 2},
        FaultCase{"PageHangUpMidway",
                  {FaultKind::HangUp, 0xF2, 0, 1, 60},
                  Op::FlashRead,
                  kTransferError,
                  0xF2,
                  1},
        // A final refusal of a block write is reported as an error.
        FaultCase{"PageWriteNakAlways",
                  {FaultKind::Nak, 0xF3, 0, 1000},
                  Op::FlashWrite,
                  kTransferError,
                  0xF3,
                  10},
        FaultCase{"PageWriteStallAlways",
                  {FaultKind::Stall, 0xF3, 0, 1000},
                  Op::FlashWrite,
                  kTransferTimeout,
                  0xF3,
                  10,
                  kSilenceReadMs},
        FaultCase{
            "DacNakThrice", {FaultKind::Nak, 0x32, 0, 3}, Op::DacValue, kTransferRefused, 0x32, 3},
        FaultCase{"DacNakTwice", {FaultKind::Nak, 0x32, 0, 2}, Op::DacValue, kTransferOk, 0x32, 3},
        // A reply that pauses part-way is taken whole: the page is asked once.
        FaultCase{"PageReplyPausedMidway",
                  {FaultKind::Pause, 0xF2, 0, 1, 40, 150},
                  Op::FlashRead,
                  kTransferOk,
                  0xF2,
                  1},
        FaultCase{"PageWriteByteLostOnTheWay",
                  {FaultKind::LoseSentByte, 0xF3, 0, 1, 40},
                  Op::FlashWrite,
                  kTransferOk,
                  0xF3,
                  1,
                  0,
                  300},
        // Every answer slower than the read: it still counts.
        FaultCase{"DacAnswerSlow",
                  {FaultKind::Pause, 0x32, 0, 1000, 0, 250},
                  Op::DacValue,
                  kTransferOk,
                  0x32,
                  1,
                  kSilenceReadMs,
                  300},
        FaultCase{"DacSilentThrice",
                  {FaultKind::Stall, 0x32, 0, 3},
                  Op::DacValue,
                  kTransferTimeout,
                  0x32,
                  3,
                  kSilenceReadMs}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ServiceFrames, OpenAppliesTheLineSettingsAndSpeedChangesKeepThePortOpen) {
  EXPECT_EQ(radio->Baud(), 38400u);
  EXPECT_EQ(radio->StopBits(), 2);
  EXPECT_TRUE(radio->EightBitsNoParity());
  // Speed index 0 is 9600, 1 is 19200 and 2, which the fixture opened with, is 38400. The change
  // must reach the line without closing the port.
  ASSERT_TRUE(SetPortBaud(0));
  EXPECT_TRUE(driver->IsOpen());
  EXPECT_EQ(radio->Baud(), 9600u);
  // The read override takes effect at the next open.
  EXPECT_EQ(driver->ReadConstantMs(), 500u);
  driver->SetReadTimeout(50);
  EXPECT_EQ(driver->ReadConstantMs(), 500u);
  // Opening again while the port is already open has to work, and it is what brings in the 50 ms
  // set above.
  ASSERT_TRUE(OpenPort(1));
  EXPECT_EQ(radio->Baud(), 19200u);
  EXPECT_EQ(driver->ReadConstantMs(), 50u);
}

// Does without the fixture, since it needs a port that cannot be opened, and so sets and restores
// the global driver and port name itself.
TEST(PortOpen, AMissingOrBusyPortFailsNamingThePortAndTheCause) {
  VirtualRadio radio;
  SerialPort holder;
  // Holding the radio's path open through a second port object is what makes it busy for the
  // driver.
  ASSERT_TRUE(holder.Open(radio.Path()));
  const std::string saved = ComPort;
  RsDrv driver;
  SerialDriver = &driver;
  struct Case {
    std::string port;
    const char* cause;
  } cases[] = {{"/dev/km31-no-such-port", "no such port"},
               {radio.Path(), "in use by another program"}};
  // The busy port has to stay the last case: the loop leaves ComPort at the radio's path, and the
  // open after the holder closes relies on it.
  for (const Case& c : cases) {
    ComPort = c.port;
    EXPECT_FALSE(OpenPort(0)) << c.port;
    EXPECT_FALSE(driver.IsOpen());
    std::string detail = PortErrorDetail(c.port);
    EXPECT_NE(detail.find(c.port), std::string::npos) << detail;
    EXPECT_NE(detail.find(c.cause), std::string::npos) << detail;
  }
  holder.Close();
  EXPECT_TRUE(OpenPort(0));
  // The global pointer is cleared while the local driver still exists, so it never points at a
  // destroyed object.
  SerialDriver = nullptr;
  ComPort = saved;
}
