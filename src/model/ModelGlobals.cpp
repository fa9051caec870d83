/*
 * Defines the shared globals in their state before any data set exists: model pointers null,
 * limits and modes zero.
 */
#include "model/ModelGlobals.h"

RadioSetup* TheRadioSetup = nullptr;
OptionState* TheOptionState = nullptr;
RadioTypeCode* TheRadioTypeCode = nullptr;
ChannelTable* TheChannelTable = nullptr;

int BandLowLimit = 0;
int BandHighLimit = 0;
int SubBandLowLimit = 0;
int SubBandHighLimit = 0;
double AutoTxOffset = 0.0;

int DataModified = 0;
int OptionUnitChanged = 0;

// Every column group starts visible; an entry left out of this list would be 0 and hidden.
int ItemVisible[kItemGroupCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

std::uint8_t UseDefaultFile = 0;
std::uint8_t ImageFromRadio = 0;

int DeveloperMode = 0;
int EditionK = 0;
int EditionF = 0;
int SerialNumberMode = 0;
int ExtendedMdcMode = 0;
