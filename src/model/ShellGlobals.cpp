/*
 * Gives the process-wide settings and document state their storage and the values they hold until
 * other code assigns them.
 */
#include "model/ShellGlobals.h"

std::string ComPort = "/dev/ttyS0";
int BaudIndex = 0;
std::string CharConvRows[8];
int StartProductType = 0;
int StartBand = 6;
int StartLcdType = 0;
std::uint32_t LineColor = 0xFFFFD0;
int FixedColumns = 0;
std::string PrinterName;
std::string HelpFilePath;

std::string CurrentFilePath = "defaultv.k31";
std::string PreviousFilePath;
int SerialNumberWrite = 0;
int PrintingActive = 0;
