/*
 * Builds and parses the two service frame forms, both closed by a one-byte sum. The readers work
 * on the bytes gathered so far: a caller adds bytes on NeedMore and drops the used ones on
 * Complete or Invalid. A reply does not carry the request's command, so its reader must be given
 * it to check the sum.
 */
#include "serial/FrameReader.h"

std::uint8_t FrameSum(std::uint8_t first, std::uint8_t length, const std::uint8_t* data,
                      std::size_t count) {
  unsigned sum = first + length;
  for (std::size_t i = 0; i < count; ++i) sum += data[i];
  // Only the low byte is kept: command 0x10 with the data byte 0x20 has length 2 and sum 0x32.
  return static_cast<std::uint8_t>(sum);
}

std::vector<std::uint8_t> BuildCommandFrame(std::uint8_t command,
                                            const std::vector<std::uint8_t>& data) {
  // The length counts the data and the sum, so data may hold at most 254 bytes.
  auto length = static_cast<std::uint8_t>(data.size() + 1);
  std::vector<std::uint8_t> f{command, length};
  f.insert(f.end(), data.begin(), data.end());
  f.push_back(FrameSum(command, length, data.data(), data.size()));
  return f;
}

std::vector<std::uint8_t> BuildReplyFrame(std::uint8_t request,
                                          const std::vector<std::uint8_t>& data) {
  auto length = static_cast<std::uint8_t>(data.size() + 1);
  std::vector<std::uint8_t> f{length};
  f.insert(f.end(), data.begin(), data.end());
  f.push_back(FrameSum(request, length, data.data(), data.size()));
  return f;
}

FrameRead ReadCommandFrame(const std::uint8_t* bytes, std::size_t count, CommandFrame& out,
                           std::size_t& used) {
  used = 0;
  if (count < 2) return FrameRead::NeedMore;
  const unsigned length = bytes[1];
  if (length == 0 || length > kMaxFrameLength) {
    used = 1;  // resynchronise at the next byte
    return FrameRead::Invalid;
  }
  const std::size_t total = length + 2u;
  if (count < total) return FrameRead::NeedMore;
  // A frame with a wrong sum is used up whole and leaves out untouched.
  used = total;
  if (FrameSum(bytes[0], bytes[1], bytes + 2, length - 1) != bytes[total - 1])
    return FrameRead::Invalid;
  out.command = bytes[0];
  out.data.assign(bytes + 2, bytes + 1 + length);
  return FrameRead::Complete;
}

FrameRead ReadReplyFrame(std::uint8_t request, const std::uint8_t* bytes, std::size_t count,
                         std::vector<std::uint8_t>& data, std::size_t& used) {
  used = 0;
  if (count < 1) return FrameRead::NeedMore;
  const unsigned length = bytes[0];
  if (length == 0) {
    used = 1;
    return FrameRead::Invalid;
  }
  // One byte less than a command frame, which also starts with the command.
  const std::size_t total = length + 1u;
  if (count < total) return FrameRead::NeedMore;
  used = total;
  if (FrameSum(request, bytes[0], bytes + 1, length - 1) != bytes[total - 1])
    return FrameRead::Invalid;
  data.assign(bytes + 1, bytes + length);
  return FrameRead::Complete;
}
