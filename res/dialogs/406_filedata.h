#pragma once
// Ids of the "File Data" raw image editor (406_filedata.inc).
enum : int {
  IDD_FILE_DATA = 171,
  IDC_FILE_DATA_GRID = 1174,
  IDC_FILE_DATA_EDIT = 5961,
  IDC_FILE_DATA_DOWNLOAD = 6666,
  // "Do you start downloading?"
  IDS_START_DOWNLOAD = 130,
};
