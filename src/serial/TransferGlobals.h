#pragma once
// Globals of the radio transfers. Workers touch them only while the UI
// thread sits in the progress dialog.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Messages.h"

// The parameter record of every transfer procedure.
struct TransferBlock {
  int developerMode = 0;
  int position = 0;  // bytes moved: 2 per EEPROM word, 128 per flash page
  WindowHandle window = 0;
  std::uint8_t* image = nullptr;
  std::vector<int> startPages;  // the page ranges the alignment start changes
  std::vector<int> endPages;
};

extern unsigned ProgressScale;
extern unsigned TransferTotal;
extern int ChainedTransfer;
extern std::string ExpectedRadioPassword;
// The user's image during a download or a raw write, and the radio's image
// of the recovery and hardware-data commands; the command allocates them.
extern std::uint8_t* BackupImage;
extern std::uint8_t* SecondImage;
extern int RewriteAdjustHeader;
extern int RadioHasDisplay;
extern int AlignedDataChanged;

// Radio kinds of the page plans.
inline constexpr int kMobileFirstPage = 4;
inline constexpr int kHandheldFirstPage = 16;
inline constexpr int kMobileBackupBase = 31616;
inline constexpr int kHandheldBackupBase = 33920;
