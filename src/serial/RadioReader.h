#pragma once
// Reading the radio: the upload read (mode 0xF0) and the pre-read of a
// download (mode 0xF1), with the password step and the radio checks.
#include <cstdint>

#include "platform/Messages.h"
#include "serial/TransferGlobals.h"

bool ReadRadioImage(TransferBlock& block, std::uint8_t mode);
bool CheckModelCode(std::uint8_t* option, WindowHandle w);
bool CheckModelCode(WindowHandle w);
bool CheckFirmwareCode(unsigned* firmware, WindowHandle w);
bool CheckFirmwareType(unsigned firmware, std::uint8_t option, WindowHandle w);
bool CheckEncryption(unsigned firmware, std::uint8_t option, WindowHandle w);
// The programming-password step (outside developer mode); false ends the
// read (the radio was restarted when the password was not given).
bool RadioPasswordStep(TransferBlock& block, std::uint8_t mode, int* flashStatus = nullptr);
// The six password codes as the user types them ("0"-"9", "A"-"D", "*", "#").
void SetExpectedRadioPassword(const std::uint8_t* image);
