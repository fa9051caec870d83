/*
 * Defines the state the radio transfers share, starting at zero with no images set.
 */
#include "serial/TransferGlobals.h"

unsigned ProgressScale = 0;
unsigned TransferTotal = 0;
int ChainedTransfer = 0;
std::string ExpectedRadioPassword;
std::uint8_t* BackupImage = nullptr;
std::uint8_t* SecondImage = nullptr;
int RewriteAdjustHeader = 0;
int RadioHasDisplay = 0;
int AlignedDataChanged = 0;
