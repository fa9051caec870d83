#pragma once
// The screens of the "Signalling" menu, registered with the main frame by
// command id.
//
// Where things live: the screens are here; the grid they share
// (Inc/SignalGrid.h) is in Inc because the P25 paging-list pages of channel
// use it too; the signalling models stay in model beside the channel table
// that reads them, and the pickers their cell actions open (CListSelect,
// CTonePickDlg) stay in channel, reached through model/SignalPickers.h.
class ScreenRegistrar;

void RegisterSignalScreens(ScreenRegistrar& frame);

// The sheets, run modally; the modal result.
int RunTwoToneDecode();
int RunTwoToneEncode();
int RunSelectableTone();
