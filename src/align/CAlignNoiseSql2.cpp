/*
 * Supplies the timed-measure base with what differs for squelch, while the base keeps the timing
 * and asks for a sample when one is due.
 */
#include "align/CAlignNoiseSql2.h"

#include "align/AlignMessages.h"
#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "align/SquelchItems.h"
#include "dialogs/700_align.h"

CAlignNoiseSql2::CAlignNoiseSql2(int item, Window* parent)
    : CAlignTimedMeasure(IDD_ALIGN_SQL_MEASURE, item, parent) {}

std::string CAlignNoiseSql2::Caption() const { return SquelchItemOf(item_).title; }
unsigned CAlignNoiseSql2::DoneMessage() const { return WM_SQL_DONE; }
int CAlignNoiseSql2::ReadingId() const { return IDC_SQL_READING; }
int CAlignNoiseSql2::SaveId() const { return IDC_SQL_SAVE; }

int CAlignNoiseSql2::ReadSample() {
  AlignServicePort& port = AlignEngine->Port();
  return SquelchItemOf(item_).readsRssi ? port.ReadRssi() : port.ReadNoiseLevel();
}

// The average passed in is ignored: the text of the reading field is stored, which the base fills
// from the same result when the measurement finishes.
bool CAlignNoiseSql2::Store(int) {
  return AlignEngine->StoreSql(item_, GetDlgItemText(ReadingId()));
}
