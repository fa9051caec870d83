#pragma once
// Combo lists of the common screens, filled from the display table.
#include "model/DisplayTexts.h"
#include "platform/Control.h"

// The run of a vocabulary in the display table, for a bound list.
const char* const* VocabItems(VocabId vocab);
// The first count entries of a vocabulary (all of it for count -1); the
// item index is the value.
void FillVocab(Control& combo, VocabId vocab, int count = -1);
// "VHF" to "UHF D" with the band as item data (the low bands are not offered).
void FillOfferedBands(Control& combo);
// "Mobile" and the two handhelds with the product type as item data.
void FillProductTypes(Control& combo);
// The item whose data is value, or -1.
int ItemOfData(const Control& combo, int value);
