#pragma once
// The screens of the "Signalling" menu, registered with the main frame by
// command id.
//
// Where things live: the screens are here; the grid they share
// (Inc/SignalGrid.h) is in Inc because the P25 paging-list pages of channel
// use it too; the signalling models stay in model beside the channel table
// that reads them, and the pickers their cell actions open (CListSelect,
// CTonePickDlg) stay in channel, reached through model/SignalPickers.h.
#include <memory>

#include "Inc/CPtSheetS.h"

class ScreenRegistrar;

void RegisterSignalScreens(ScreenRegistrar& frame);

// The sheets with their pages, not yet created.
std::unique_ptr<CPtSheetS> MakeTwoToneDecode();
std::unique_ptr<CPtSheetS> MakeTwoToneEncode();
std::unique_ptr<CPtSheetS> MakeSelectableTone();
std::unique_ptr<CPtSheetS> MakeStatusTable();
// "5-Tone Common Parameters" with the Common 2 page, which no command opens.
std::unique_ptr<CPtSheetS> MakeFiveToneCommon();
