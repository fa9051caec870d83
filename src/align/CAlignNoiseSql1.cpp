/*
 * Fills a dialog with the test frequency, level, deviation and modulation for one squelch item;
 * item_ keys both the SquelchItemOf entry and the separate SgLevelText lookup, so the two must use
 * the same item numbering.
 */
#include "align/CAlignNoiseSql1.h"

#include <string>

#include "align/CAlignEngine.h"
#include "align/SgLevelRowSelector.h"
#include "align/SquelchItems.h"
#include "dialogs/700_align.h"

CAlignNoiseSql1::CAlignNoiseSql1(int item, Window* parent)
    : Window(IDD_ALIGN_SQL_SETTING, parent), item_(item) {}

bool CAlignNoiseSql1::OnInitDialog() {
  const SquelchItem& s = SquelchItemOf(item_);
  SetWindowText(s.title);
  std::string freq;
  AlignEngine->GetTestChannelFreqText(s.testChannel, freq);
  SetDlgItemText(IDC_SQL_FREQ, freq);
  SetDlgItemText(IDC_SQL_LEVEL, SgLevelText(item_));
  SetDlgItemText(IDC_SQL_DEVIATION, s.deviation);
  SetDlgItemText(IDC_SQL_MODULATION, s.modulation);
  return true;
}
