#pragma once
// Globals of the serial link.
#include "serial/RsDrv.h"

// The one driver of the current radio command (set while primitives run).
extern RsDrv* SerialDriver;
// Line settings for the next open (OpenPort, SetPortBaud).
extern LineSettings NextLineSettings;
// 1 while the alignment screens are open: accepted frames pause 25 ms.
extern int AlignmentActive;
// Set by the alignment start worker when it completed.
extern int AlignmentStarted;

// Line speeds by BaudIndex.
inline constexpr unsigned kLineSpeeds[3] = {9600, 19200, 38400};
