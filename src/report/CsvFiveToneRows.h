#pragma once
// The export's rows of the 5-tone sections: the first common block from
// the models, the headers of the grids whose cells come from the screens.
#include <string>
#include <vector>

#include "report/LabelRows.h"

class C5ToneGenPage2;
class ToneCommon1;
class ToneCommon2;
class ToneEncode;
class ToneEncodes;

namespace report {

struct Csv5ToneCommon {
  const ToneCommon1& common1;
  const ToneEncodes& encodes;
  int lcdType;
};
LabelRows<Csv5ToneCommon> Csv5ToneCommon1Rows();
bool HasFirstDigit(const ToneEncode& entry);
// "ENC No.%-2d" of call c's (0-4 calls 1-5, 5 the emergency call) encode
// entry, or of the first entry with a first digit when its own has none.
std::string Csv5ToneCallText(const Csv5ToneCommon& source, int call);

// The second common block: flags from the model, the rest as the hidden
// Common 2 page shows them.
struct Csv5ToneCommon2 {
  const ToneCommon2& common2;
  C5ToneGenPage2* page;
  bool handheld;
  bool firstDecodeTone;  // the radio's model takes a first decode tone
};
LabelRows<Csv5ToneCommon2> Csv5ToneCommon2Rows();

std::vector<std::string> Csv5ToneTableHeader();
// Labels of the 18 rows of the 5-tone table section.
std::string Csv5ToneTableLabel(int row);
std::vector<std::string> Csv5ToneSystemHeader();
// The decode grid's 20 column labels; handheld drops the ACC columns,
// mobile the LED columns.
std::vector<std::string> Csv5ToneDecodeHeader(bool handheld);
// Grid columns 0-22 of the 5-Tone Decode screen the section keeps.
std::vector<int> Csv5ToneDecodeColumns(bool handheld);
std::vector<std::string> Csv5ToneEncodeHeader();

}  // namespace report
