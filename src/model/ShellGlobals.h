#pragma once
#include <cstdint>
#include <string>

// Process-wide settings and document state that the application shell owns
// and the lower layers read (port, grid column groups, file names).

// Serial port of the programming cable (a device path or its stable
// /dev/serial/by-id name) and line-speed index.
extern std::string ComPort;
extern int BaudIndex;
// The eight CONVERT rows as read from the settings file.
extern std::string CharConvRows[8];
// Product type, band index (6: none yet) and LCD type a new document gets.
extern int StartProductType;
extern int StartBand;
extern int StartLcdType;
// Highlight colour of the current grid row (0x00BBGGRR) and frozen columns.
extern std::uint32_t LineColor;
extern int FixedColumns;
extern std::string PrinterName;
extern std::string HelpFilePath;

// Path of the current data file, or "<none>".
extern std::string CurrentFilePath;
// The path before a Save As, while the save runs.
extern std::string PreviousFilePath;
extern int SerialNumberWrite;
extern int PrintingActive;
