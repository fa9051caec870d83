/*
 * Defines the serial link's shared state, which starts without a driver.
 */
#include "serial/SerialGlobals.h"

RsDrv* SerialDriver = nullptr;
LineSettings NextLineSettings;
int AlignmentActive = 0;
int AlignmentStarted = 0;
