#pragma once
// Ids of the Model screen of File New (500_model.inc).
enum : int {
  IDD_MODEL = 219,
  IDC_MODEL_BAND = 5911,
  IDC_MODEL_PRODUCT_TYPE = 5912,
  IDC_MODEL_LCD_TYPE = 5913,
};
