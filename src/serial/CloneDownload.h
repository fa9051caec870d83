#pragma once
// The download of TransferOperation 1: the pre-read and its compatibility
// checks, the data write with its skip rule, and the download markers.
#include <cstdint>

#include "platform/Messages.h"
#include "serial/TransferGlobals.h"

bool PreDownload(TransferBlock& block, std::uint8_t* current);
bool Download(TransferBlock& block, std::uint8_t mode);
bool IsDownloadWord(unsigned word);
void DownloadWorker(WindowHandle w);
// Marks the image's alignment header as not adjusted before it is written.
void ClearAlignmentHeader(std::uint8_t* image);

// The 16-bit sum of the radio's backup copy of the adjustment header.
unsigned AdjustBackupChecksum(const std::uint8_t* image, int base);
