/*
 * Wraps two resource-string message boxes so that the tuning dialogs share wording, buttons and
 * icons.
 */
#include "align/AlignQuestions.h"

#include "dialogs/700_align.h"
#include "model/Codecs.h"
#include "platform/MessageBox.h"

void ShowAlignmentError() { MessageById(IDS_ALIGNMENT_ERROR, MB_OK, MB_ICONSTOP); }

bool AskSaveAlignedData() {
  return MessageById(IDS_SAVE_ALIGNED_DATA, MB_YESNO, MB_ICONQUESTION) == IDYES;
}
