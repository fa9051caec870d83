#pragma once
// Page landmarks of the transfers. Pages 0-3 are the 256 EEPROM words;
// flash block b is page b + 4 (mobile) or b + 16 (handheld).
#include <cstdint>

#include "model/RadioImage.h"

struct PagePlan {
  bool handheld = false;
  int used = 0;  // channels allotted to groups
  int first = kMobileFirst;

  static constexpr int kMobileFirst = 4;  // the first flash page of a mobile radio
  static constexpr int kHandheldFirst = 16;

  // The layout of a radio kind with no channel allotted.
  static PagePlan Of(bool handheld);
  // The layout of the shared set-up record (GetProductType) and the used
  // count of image.
  static PagePlan Current(const std::uint8_t* image);

  int FlashBlock(int page) const { return page - first; }
  std::uint8_t* Page(std::uint8_t* image, int page) const { return image + page * kPageSize; }
  // The last page holding an allotted channel (five records to two pages).
  int HeadEnd() const;
  // The finer head end of the alignment transfers.
  int HeadEndFine() const;
  int ChannelStart() const { return handheld ? 25 : 14; }
  int TailEnd() const { return handheld ? 268 : 250; }
  int BackupFirst() const { return handheld ? 265 : 247; }
  int BackupBase() const { return handheld ? 33920 : 31616; }
  // The page where the channel area ends and the signalling area begins.
  int ChannelEndPage() const { return handheld ? 229 : 214; }
  // The last page of the alignment test channels.
  int TestChannelEnd() const { return handheld ? 38 : 27; }
  // The first page after the channel area that the alignment start reads.
  int SignallingFirst() const { return handheld ? 229 : 215; }
  // The page whose byte 28 is the radio's production code.
  int ProductionCodePage() const { return handheld ? 256 : 250; }
  bool FullChannelArea() const { return used >= (handheld ? 511 : 501); }
};

// Sum of the 32 group channel counts (image bytes 60-91), at most the
// records of the layout.
int UsedChannelCount(const std::uint8_t* image, bool handheld);
