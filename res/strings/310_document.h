#pragma once
// Ids of the document's and the data files' strings (310_document.inc).
enum : unsigned {
  IDS_OPEN_FAILED = 32,
  IDS_WRITE_FAILED = 33,
  IDS_READ_FAILED = 34,
  IDS_OPEN_FAILED_PATH = 35,
  IDS_WRITE_DEFAULT_FILE = 36,
  IDS_FORMAT_INVALID = 37,
  IDS_FILE_BAND_MISMATCH = 50,
  IDS_READ_ONLY = 51,
  // Main window titles by edition.
  IDS_TITLE = 129,
  IDS_TITLE_K = 139,
  IDS_TITLE_F_K = 141,
  IDS_TITLE_F = 142,
  IDS_TITLE_SP = 1025,
  IDS_TITLE_EX_MDC = 1026,
};
