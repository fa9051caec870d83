#pragma once
// The two messages of the tuning dialogs.

// "Alignment Error" (OK, error icon): a measuring step failed.
void ShowAlignmentError();
// "Save the Aligned Data?" (Yes/No, question icon); true for Yes.
bool AskSaveAlignedData();
