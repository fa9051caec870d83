#pragma once
// The clone handshake: the radio, switched on with the lead attached,
// announces itself with 0x50 (answered with 0x40 and a 1.5 s wait) or 0x40.
#include <cstdint>

#include "platform/Messages.h"

inline constexpr std::uint8_t kModeUpload = 0xF0;
inline constexpr std::uint8_t kModeDownload = 0xF1;

bool RadioHandshake(WindowHandle w, std::uint8_t mode);
bool RadioHandshakeLong(WindowHandle w, std::uint8_t mode);
// Opens the port itself; no window, status texts or cancel.
bool ConnectRadio(std::uint8_t mode);
