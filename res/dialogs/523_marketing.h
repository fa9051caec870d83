#pragma once
// Ids of the Marketing Parameters screen (523_marketing.inc).
enum : int {
  IDD_MARKETING = 164,
  IDC_MKT_MARKET_APP = 2400,
  IDC_MKT_SERIAL = 2401,
  IDC_MKT_SERIAL_WRITE = 2420,
};
