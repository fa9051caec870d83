/*
 * Checks the building and reading of the serial frames on plain byte arrays, without a port. A
 * command frame is command, length, data and checksum; a reply has no command byte, yet its
 * checksum still counts the request's. The readers are given the bytes received so far and report
 * whether a frame is complete, unfinished or invalid, and how many bytes it used up.
 */
#include <gtest/gtest.h>

#include "serial/FrameReader.h"

using Bytes = std::vector<std::uint8_t>;

TEST(FrameReader, CommandFramesMatchHandMadeBytes) {
  // No data: command, 0x01, command + 1.
  EXPECT_EQ(BuildCommandFrame(0x34, {}), (Bytes{0x34, 0x01, 0x35}));
  // EEPROM read of word 44: sum 0xF0 + 2 + 0x2C wraps.
  EXPECT_EQ(BuildCommandFrame(0xF0, {0x2C}), (Bytes{0xF0, 0x02, 0x2C, 0x1E}));
  // The length is the data size plus one for the checksum: three data bytes give 4. The sum is
  // 0x204, of which the low byte 0x04 is sent.
  EXPECT_EQ(BuildCommandFrame(0xF1, {0x10, 0xA5, 0x5A}),
            (Bytes{0xF1, 0x04, 0x10, 0xA5, 0x5A, 0x04}));
  // One block number and 128 bytes of page data make the longest data part used here, with length
  // byte 0x82.
  Bytes block(129, 0x01);
  Bytes f = BuildCommandFrame(0xF3, block);
  ASSERT_EQ(f.size(), 132u);
  EXPECT_EQ(f[1], 0x82);
  EXPECT_EQ(f.back(), static_cast<std::uint8_t>(0xF3 + 0x82 + 129));
}

TEST(FrameReader, ReplyChecksumCountsTheRequestCommand) {
  // R = 3 with word 0x1234 for request 0xF0: 0xF0 + 3 + 0x12 + 0x34.
  EXPECT_EQ(BuildReplyFrame(0xF0, {0x12, 0x34}), (Bytes{0x03, 0x12, 0x34, 0x39}));
  std::vector<std::uint8_t> data;
  std::size_t used = 0;
  Bytes reply{0x03, 0x12, 0x34, 0x39};
  EXPECT_EQ(ReadReplyFrame(0xF0, reply.data(), reply.size(), data, used), FrameRead::Complete);
  EXPECT_EQ(data, (Bytes{0x12, 0x34}));
  // The same bytes answer another request with a wrong sum.
  EXPECT_EQ(ReadReplyFrame(0xF1, reply.data(), reply.size(), data, used), FrameRead::Invalid);
}

struct ReaderCase {
  const char* name;
  Bytes bytes;
  FrameRead expected;
  std::size_t used;
};

class CommandReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(CommandReader, Outcome) {
  const ReaderCase& c = GetParam();
  CommandFrame f;
  // Starts at a value no case expects, so a reader that leaves it unset fails even where 0 is
  // right.
  std::size_t used = 99;
  EXPECT_EQ(ReadCommandFrame(c.bytes.data(), c.bytes.size(), f, used), c.expected);
  EXPECT_EQ(used, c.used);
}

// An unfinished frame uses nothing, so its bytes stay for the next read. A wrong checksum uses up
// the whole frame, but an impossible length only one byte, since the frame's end is unknown.
// Length 0 cannot even hold the checksum, and 0x83 is one above the longest frame.
INSTANTIATE_TEST_SUITE_P(
    Frames, CommandReader,
    ::testing::Values(
        ReaderCase{"Empty", {}, FrameRead::NeedMore, 0},
        ReaderCase{"CommandOnly", {0xF0}, FrameRead::NeedMore, 0},
        ReaderCase{"NoChecksumYet", {0xF0, 0x02, 0x2C}, FrameRead::NeedMore, 0},
        ReaderCase{"Complete", {0xF0, 0x02, 0x2C, 0x1E}, FrameRead::Complete, 4},
        ReaderCase{"CompleteWithMoreBehind", {0x34, 0x01, 0x35, 0xF0}, FrameRead::Complete, 3},
        ReaderCase{"BadChecksum", {0xF0, 0x02, 0x2C, 0x1F}, FrameRead::Invalid, 4},
        ReaderCase{"ZeroLength", {0xF0, 0x00, 0x00}, FrameRead::Invalid, 1},
        ReaderCase{"LengthBeyondAnyFrame", {0xF3, 0x83}, FrameRead::Invalid, 1}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(FrameReader, AFrameSplitOverManyReadsCompletesOnItsLastByte) {
  Bytes block(129);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(0xA5 ^ i);
  Bytes f = BuildCommandFrame(0xF3, block);
  CommandFrame out;
  std::size_t used = 0;
  // The reader gets the whole prefix from its first byte each time; no call continues from the
  // previous one.
  for (std::size_t n = 0; n < f.size(); ++n)
    ASSERT_EQ(ReadCommandFrame(f.data(), n, out, used), FrameRead::NeedMore) << n;
  ASSERT_EQ(ReadCommandFrame(f.data(), f.size(), out, used), FrameRead::Complete);
  EXPECT_EQ(out.command, 0xF3);
  EXPECT_EQ(out.data, block);
  EXPECT_EQ(used, f.size());

  // A page reply carries no block number, so the first of the 129 bytes is left out.
  Bytes reply = BuildReplyFrame(0xF2, Bytes(block.begin() + 1, block.end()));
  std::vector<std::uint8_t> data;
  for (std::size_t n = 0; n < reply.size(); ++n)
    ASSERT_EQ(ReadReplyFrame(0xF2, reply.data(), n, data, used), FrameRead::NeedMore) << n;
  EXPECT_EQ(ReadReplyFrame(0xF2, reply.data(), reply.size(), data, used), FrameRead::Complete);
  EXPECT_EQ(data.size(), 128u);
}
