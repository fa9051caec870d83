#pragma once
#include <cstdint>

// Globals of the current data set, shared by the document, the screens and
// the workers. The document creates and frees the shared model objects.
//
// Thread rule (here and for the other globals of src/model): they belong to
// the UI thread. A worker reads or writes them only while the UI thread
// sits in the progress dialog's modal loop, which touches none of them
// until the worker has ended; anything else a worker needs goes through a
// message to the UI thread.
class RadioSetup;
class OptionState;
class RadioTypeCode;
class ChannelTable;

extern RadioSetup* TheRadioSetup;
extern OptionState* TheOptionState;
extern RadioTypeCode* TheRadioTypeCode;
extern ChannelTable* TheChannelTable;

// Band and sub-band limits in 10 Hz units, and the automatic TX offset (MHz).
extern int BandLowLimit;
extern int BandHighLimit;
extern int SubBandLowLimit;
extern int SubBandHighLimit;
extern double AutoTxOffset;

// Set by every edit; cleared by a save, a new model and a confirmed upload.
extern int DataModified;
// Set by the Option and signalling-type screens when the option unit changed.
extern int OptionUnitChanged;

// Visibility of the channel grid's column groups (1 shown), kept in the
// settings file.
constexpr int kItemGroupCount = 25;
constexpr int kItemPwrSave = 5;  // the "Pwr Save" RX and TX columns
// Column groups that follow the radio kind along with "Pwr Save".
constexpr int kItemFlatAudio = 18;
constexpr int kItemExtMic = 19;
extern int ItemVisible[kItemGroupCount];

// Name of the help file; the start-up joins it to the program directory.
inline constexpr const char* kHelpFileName = "KM31WIN.chm";

// Where the current image came from: a data file (default or reopened) or a
// radio upload. A built-in default image has neither set.
extern std::uint8_t UseDefaultFile;
extern std::uint8_t ImageFromRadio;

// Start-up modes (command-line switches and access codes).
extern int DeveloperMode;
extern int EditionK;
extern int EditionF;
extern int SerialNumberMode;
extern int ExtendedMdcMode;
