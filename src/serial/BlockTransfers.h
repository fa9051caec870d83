#pragma once
// The alignment, recovery and hardware-data transfers: block-range
// procedures, the readers and writers built from them, and their workers
// (TransferOperation 2 to 12).
#include <functional>
#include <string>

#include "platform/Messages.h"
#include "serial/TransferGlobals.h"

// Block ranges; each returns false after a cancel or a reported failure.
bool ReadEepromWords(int first, int last, TransferBlock& block);
bool ReadFlashPages(int first, int last, TransferBlock& block);
bool WriteEepromWords(int first, int last, TransferBlock& block);
bool WriteFlashPages(int first, int last, TransferBlock& block);

bool AlignStartReader(TransferBlock& block);
bool ChFineReader(TransferBlock& block);
bool RecoverReader(TransferBlock& block);
bool HardwareDataReader(TransferBlock& block);
bool AlignStartWriter(TransferBlock& block);
bool ChFineWriter(TransferBlock& block);
bool AlignEndWriter(TransferBlock& block);
bool RecoverWriter(TransferBlock& block, int kind);
bool RecoverFlashWriter(TransferBlock& block);
// Writes the listed page ranges back from the radio's data as read.
void AlignStartRestore(TransferBlock& block);

// The alignment engine's start, run by the alignment start worker after it
// has read the radio: false when the reference file was not found (its name
// in referenceFile). The alignment subsystem installs it.
using AlignStartFunction = std::function<bool(std::string& referenceFile)>;
void SetAlignStartFunction(AlignStartFunction start);

void AlignStartWorker(WindowHandle w);
void AlignEndWorker(WindowHandle w);
void ChFineReadWorker(WindowHandle w);
void ChFineWriteWorker(WindowHandle w);
void RecoverReadWorker(WindowHandle w);
void RecoverWrite0Worker(WindowHandle w);
void RecoverWrite1Worker(WindowHandle w);
void RecoverFlashWriteWorker(WindowHandle w);
void RawWriteWorker(WindowHandle w);
void FlashBlock0Worker(WindowHandle w);
void HardwareDataReadWorker(WindowHandle w);
