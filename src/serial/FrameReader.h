#pragma once
// Service command frames as bytes. Command frame (computer to radio):
// [command][L][L - 1 data][sum of command, L and data]; reply frame (radio
// to computer): [R][R - 1 data][sum of the request's command, R and data].
// A reader answers one of three for the bytes seen so far.
#include <cstddef>
#include <cstdint>
#include <vector>

enum class FrameRead { Invalid, Complete, NeedMore };

inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kNak = 0x15;
// The longest frame: a flash block write (block number and 128 bytes).
inline constexpr unsigned kMaxFrameLength = 0x82;

std::uint8_t FrameSum(std::uint8_t first, std::uint8_t length, const std::uint8_t* data,
                      std::size_t count);
std::vector<std::uint8_t> BuildCommandFrame(std::uint8_t command,
                                            const std::vector<std::uint8_t>& data);
std::vector<std::uint8_t> BuildReplyFrame(std::uint8_t request,
                                          const std::vector<std::uint8_t>& data);

struct CommandFrame {
  std::uint8_t command = 0;
  std::vector<std::uint8_t> data;
};

// used: the bytes the frame took (Complete and Invalid).
FrameRead ReadCommandFrame(const std::uint8_t* bytes, std::size_t count, CommandFrame& out,
                           std::size_t& used);
FrameRead ReadReplyFrame(std::uint8_t request, const std::uint8_t* bytes, std::size_t count,
                         std::vector<std::uint8_t>& data, std::size_t& used);
