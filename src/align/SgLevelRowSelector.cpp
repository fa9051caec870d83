/*
 * Looks up the signal-generator level text for a dialog. The row comes from the chosen unit plus
 * an offset for the radio kind, the column from the measurement.
 */
#include "align/SgLevelRowSelector.h"

#include <algorithm>

#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"

int SgLevelUnit = 0;

namespace {
// Rows 0-4 follow the order of SgLevelUnit and rows 5-9 repeat it for product type 3, so a new
// unit needs a row in both halves.
constexpr const char* kSgLevelTexts[10][9] = {
    {"+1dBuV", "+15dBuV", "-9dBuV ", "+0dBuV", "+1dBuV", "+15dBuV", "-9dBuV", "-1dBuV", "+10dBuV"},
    {"-5dBu", "+9dBu", "-15dBu", "-6dBu", "-5dBu", "+9dBu", "-15dBu", "-7dBu", "+4dBu"},
    {"1.12uV", "5.62uV", "0.35uV", "1.0uV", "1.12uV", "5.62uV", "0.35uV", "0.89uV", "3.16uV"},
    {"0.56uV", "2.81uV", "0.17uV", "0.5uV", "0.56uV", "2.81uV", "0.17uV", "0.45uV", "1.59uV"},
    {"-112dBm", "-98dBm", "-122dBm", "-113dBm", "-114dBm", "-98dBm", "-122dBm", "-114dBm",
     "-103dBm"},
    {"-1dBuV", "+15dBuV", "-9dBuV", "-3dBuV", "-1dBuV", "+15dBuV", "-9dBuV", "-3dBuV", "+10dBuV"},
    {"-7dBu", "+9dBu", "-15dBu", "-9dBu", "-7dBu", "+9dBu", "-15dBu", "-9dBu", "+4dBu"},
    {"0.89uV", "5.62uV", "0.35uV", "0.7uV", "0.89uV", "5.62uV", "0.35uV", "0.7uV", "3.16uV"},
    {"0.45uV", "2.81uV", "0.17uV", "0.35uV", "0.45uV", "2.81uV", "0.17uV", "0.35uV", "1.59uV"},
    {"-114dBm", "-98dBm", "-122dBm", "-116dBm", "-114dBm", "-98dBm", "-121dBm", "-116dBm",
     "-103dBm"},
};
}  // namespace

int SgLevelRowSelector::GetRowOffset() const {
  return TheRadioSetup && TheRadioSetup->productType == 3 ? 5 : 0;
}

const char* SgLevelText(int column) {
  const SgLevelRowSelector selector;
  // Unit 2 on product type 3 gives row 2 + 5 = 7, where column 8 reads "3.16uV". The clamps keep
  // both indexes inside the table.
  const int row = std::clamp(SgLevelUnit, 0, 4) + selector.GetRowOffset();
  return kSgLevelTexts[row][std::clamp(column, 0, 8)];
}
