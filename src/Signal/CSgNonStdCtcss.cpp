/*
 * Loads the tones from the radio image into one model, edits them through a table of bound text
 * fields, and writes them back when the screen stores. Storing also updates the shared channel
 * table, if there is one, and writes it to the same image.
 */
#include "Signal/CSgNonStdCtcss.h"

#include <string>
#include <vector>

#include "Inc/CTypedEdit.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
constexpr const char* kEmptyTone = "  0.0";

std::vector<FieldBinding<NonStdCtcss>> Rows() {
  std::vector<FieldBinding<NonStdCtcss>> rows;
  for (int i = 0; i < NonStdCtcss::kCount; ++i)
    rows.push_back(bind::Text(IDC_NONSTD_CTCSS_FIRST + i,
                              FieldRef<NonStdCtcss, std::string>{
                                  [i](const NonStdCtcss& m) { return m.tones[i]; },
                                  [i](NonStdCtcss& m, std::string text) {
                                    m.tones[i] = NonStdCtcss::ToneTextOf(text);
                                  }},
                              5)
                       .CharClass(CharClass::Decimal));
  return rows;
}
}  // namespace

CSgNonStdCtcss::CSgNonStdCtcss(Window* parent)
    : CCmScreen(IDD_NONSTD_CTCSS, parent), fields_{tones_, Rows()} {
  RefusePaste();
}

void CSgNonStdCtcss::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

void CSgNonStdCtcss::StoreModels() {
  tones_.StoreToImage(RadioImage);
  if (!TheChannelTable) return;
  // The tone text is compared exactly, leading blanks included. Tone i has channel index 50 + i,
  // so an emptied third tone clears index 52; the DCS argument is -1 here.
  for (int i = 0; i < NonStdCtcss::kCount; ++i)
    if (tones_.tones[i] == kEmptyTone) TheChannelTable->ClearSubAudio(kFirstNonStdIndex + i, -1);
  TheChannelTable->StoreToImage(RadioImage);
}
