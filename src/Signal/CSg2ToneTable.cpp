/*
 * Edits the fifteen 2-tone frequencies and the decode bandwidth, with a catalogue of ready tone
 * groups to copy from. Typed and copied frequencies both pass through SetTone, which limits the
 * value and writes it to a count table and a frequency table. The held lists are loaded when the
 * dialog opens and changed in place. The decoder windows are not updated along the way: OnOK
 * derives them from the final tones and bandwidth and then stores the lists into the radio image.
 */
#include "Signal/CSg2ToneTable.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Inc/HelpRoute.h"
#include "Inc/PasteGuard.h"
#include "dialogs/600_signal.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
constexpr int kToneEdits = 15;   // tones 0-E
constexpr int kGroupTones = 11;  // the chosen group's tones
constexpr double kLowestHz = 288.5;
constexpr double kHighestHz = 3000.0;
constexpr int kNoTone = 0xFFFF;

struct ToneGroup {
  const char* name;
  const char* tones[kGroupTones];  // nullptr: a blank slot
};

// Group numbers start at 1, so group g is at index g - 1. A group that names only ten tones leaves
// its eleventh slot null, because missing initializers become null pointers.
const ToneGroup kToneGroups[CSg2ToneTable::kGroups] = {
    {"MOTOROLA-1",
     {"330.5", "349.0", "368.5", "389.0", "410.8", "433.7", "457.9", "483.5", "510.5", "539.0"}},
    {"MOTOROLA-2",
     {"569.1", "600.9", "634.5", "669.9", "707.3", "746.8", "788.5", "832.5", "879.0", "928.1"}},
    {"MOTOROLA-3",
     {"1092.4", "288.5", "296.5", "304.7", "313.0", "953.7", "979.9", "1006.9", "1034.7",
      "1063.2"}},
    {"MOTOROLA-4",
     {"321.7", "339.6", "358.6", "378.6", "399.8", "422.1", "445.7", "470.5", "496.8", "524.6"}},
    {"MOTOROLA-5",
     {"553.9", "584.8", "617.4", "651.9", "688.3", "726.8", "767.4", "810.2", "855.5", "903.2"}},
    {"MOTOROLA-6",
     {"1122.5", "1153.4", "1185.2", "1217.8", "1251.4", "1285.8", "1321.2", "1357.6", "1395.0",
      "1433.4"}},
    {"MOTOROLA-10",
     {"1472.9", "1513.5", "1555.2", "1598.0", "1642.0", "1687.2", "1733.7", "1781.5", "1830.5",
      "1881.0"}},
    {"MOTOROLA-11",
     {"1930.2", "1989.0", "2043.8", "2094.5", "2155.6", "2212.2", "2271.7", "2334.6", "2401.0",
      "2468.2"}},
    {"GE/99 GRP-A",
     {"682.5", "592.5", "757.5", "802.5", "847.5", "892.5", "937.5", "547.5", "727.5", "637.5",
      "742.5"}},
    {"GE/99 GRP-B",
     {"652.5", "607.5", "787.5", "832.5", "877.5", "922.5", "967.5", "517.5", "562.5", "697.5",
      "742.5"}},
    {"GE/99 GRP-C",
     {"667.5", "712.5", "772.5", "817.5", "862.5", "907.5", "952.5", "532.5", "577.5", "622.5",
      "742.5"}},
    {"REACH GRP-A",
     {"1980.0", "2704.0", "2612.0", "2523.0", "2437.0", "2354.0", "2274.0", "2196.0", "2121.0",
      "2049.0"}},
    {"REACH GRP-B",
     {"1400.0", "1912.0", "1847.0", "1784.0", "1723.0", "1664.0", "1606.0", "1553.0", "1500.0",
      "1449.0"}},
    {"REACH GRP-C",
     {"1177.0", "1608.0", "1553.0", "1500.0", "1449.0", "1400.0", "1352.0", "1306.0", "1261.0",
      "1219.0"}},
    {"REACH GRP-D",
     {"832.0", "1137.0", "1093.0", "1061.0", "1025.0", "990.0", "956.0", "923.0", "892.0",
      "862.0"}},
    {"REACH GRP-E",
     {"588.0", "804.0", "776.0", "750.0", "725.0", "700.0", "676.0", "653.0", "631.0", "609.0"}},
};

// Binds the edit field of tone i, whose control ID is the first ID plus i. Both lambdas copy i,
// since they are used long after the loop that passed it has ended.
FieldBinding<CSg2ToneTable::Tables> ToneRow(int i) {
  FieldBinding<CSg2ToneTable::Tables> row;
  row.info.ctrlId = IDC_TONE_EDIT_FIRST + i;
  row.info.kind = BindKind::Entry;
  row.info.charClass = CharClass::Decimal;
  row.info.maxLength = 6;
  row.format = [i](const CSg2ToneTable::Tables& t) {
    char buf[32];
    // Tones are held in tenths of a hertz: 3305 shows as "330.5".
    std::snprintf(buf, sizeof buf, "%5.1f", t.Tone(i) / 10.0);
    return std::string(buf);
  };
  row.parse = [i](CSg2ToneTable::Tables& t, const std::string& text) {
    t.SetTone(i, text);
    // No text is refused, because SetTone turns whatever it gets into a tone within the limits or
    // into no tone.
    return ParseResult::Accepted;
  };
  return row;
}

std::vector<FieldBinding<CSg2ToneTable::Tables>> ToneRows() {
  std::vector<FieldBinding<CSg2ToneTable::Tables>> rows;
  for (int i = 0; i < kToneEdits; ++i) rows.push_back(ToneRow(i));
  return rows;
}

bool IsToneEdit(int id) {
  return id >= IDC_TONE_EDIT_FIRST && id < IDC_TONE_EDIT_FIRST + kToneEdits;
}
}  // namespace

// --- The models --------------------------------------------------------------------

void CSg2ToneTable::Tables::SetTone(int i, const std::string& text) {
  // A comma is taken as the decimal point, so "330,5" and "330.5" give the same tone.
  std::string decimal = text;
  for (char& c : decimal)
    if (c == ',') c = '.';
  double f = std::strtod(decimal.c_str(), nullptr);
  // Written as a negated test so that it also catches NaN, for which every comparison is false.
  if (!(f >= 0.0)) f = 0.0;  // a negative or non-numeric text is no tone
  // Zero means no tone and has to escape the lower limit. Otherwise 100 becomes 288.5 and 5000
  // becomes 3000.0.
  if (f != 0.0 && f < kLowestHz) f = kLowestHz;
  if (f >= kHighestHz) f = kHighestHz;
  // The default unit stands in for a zero or negative one, which would spoil the division below.
  const double unit = freq.toneUnit > 0.0 ? freq.toneUnit : ToneFreqTables::kDefaultToneUnit;
  freq.tables[ToneFreqTables::kCountTable].values[i] =
      static_cast<int>(RoundToDecimals(f / unit, 0));
  // Tenths of a hertz, cut and not rounded: 330.57 gives 3305. The count above is worked out from
  // the full value and rounded to a whole number.
  freq.tables[ToneFreqTables::kFrequencyTable].values[i] = static_cast<int>(f * 10.0);
}

// Each tone owns two neighbouring values in the 2-tone format's entries: tone 3 uses pairs[6] and
// pairs[7]. An empty tone gets 0xFFFF in both and skips the calculation.
void CSg2ToneTable::Tables::DeriveWindows() {
  int* pairs = timings.entries[FormatTimings::kTwoToneFormat];
  for (int i = 0; i < kToneEdits; ++i) {
    if (Tone(i) == 0) {
      pairs[2 * i] = pairs[2 * i + 1] = kNoTone;
      continue;
    }
    // The tone is turned back from tenths into hertz for the calculation, which fills both ends of
    // the pair.
    FormatTimings::DecoderWindow(Tone(i) / 10.0, timing.decodeTick, timing.decodeBandwidth,
                                 pairs[2 * i], pairs[2 * i + 1]);
  }
}

// --- The screen ----------------------------------------------------------------------

CSg2ToneTable::CSg2ToneTable(Window* parent)
    : HStatusDialog(IDD_TWO_TONE_TABLE, parent), fields_(data_, ToneRows()) {}

const char* CSg2ToneTable::GroupName(int group) {
  // Group 0, and any number outside the catalogue, reads "None". The list box has that row first,
  // so its positions equal the group numbers.
  return group >= 1 && group <= kGroups ? kToneGroups[group - 1].name : "None";
}

std::string CSg2ToneTable::GroupToneText(int group, int slot) {
  if (group < 1 || group > kGroups || slot < 0 || slot >= kGroupTones) return {};
  const char* tone = kToneGroups[group - 1].tones[slot];
  char buf[16];
  // Right-aligned to nine places: "330.5" gets four leading blanks. A blank slot gives nine
  // blanks, while a bad group or slot gives an empty string.
  std::snprintf(buf, sizeof buf, "%9s", tone ? tone : "");
  return buf;
}

bool CSg2ToneTable::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  // The lists must be loaded before the fields are shown and the bandwidth is selected further
  // down.
  for (HeldList* list : Lists()) list->LoadHeld();
  Bind(fields_);
  groups_.Subclass(*this, IDC_TONE_GROUP_LIST);
  widths_.Subclass(*this, IDC_BAND_WIDTH_LIST);
  Control& width = Item(IDC_BAND_WIDTH_LIST);
  width.ResetContent();
  // Bandwidths are tenths of a percent, so 15 reads "1.5 %". There is one row for each value in
  // ascending order, which lets position and value convert by adding or subtracting
  // kLowestBandWidth.
  for (int v = kLowestBandWidth; v <= kHighestBandWidth; ++v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2.1f %%", v / 10.0);
    width.SetItemData(width.AddString(buf), v);
  }
  fields_.ShowAll();
  // A stored bandwidth outside the list would select a row that does not exist, so the lowest one
  // replaces it in the data as well.
  if (data_.timing.decodeBandwidth < kLowestBandWidth ||
      data_.timing.decodeBandwidth > kHighestBandWidth)
    data_.timing.decodeBandwidth = kLowestBandWidth;
  width.SetCurSel(data_.timing.decodeBandwidth - kLowestBandWidth);
  Control& groups = Item(IDC_TONE_GROUP_LIST);
  groups.ResetContent();
  // One row more than there are groups, because row 0 is "None".
  for (int g = 0; g <= kGroups; ++g) groups.AddString(GroupName(g));
  groups.SetCurSel(0);
  Item(IDC_COPY_BUTTON).SetIcon(Item(IDC_COPY_ICON).GetIcon());
  // Nothing can be copied until a real group is chosen; ShowGroup then enables the button.
  EnableItem(IDC_COPY_BUTTON, false);
  return true;
}

void CSg2ToneTable::ShowGroup(int group) {
  // For "None" or no selection the texts are empty, which clears the slots left by the group shown
  // before.
  for (int k = 0; k < kGroupTones; ++k)
    SetDlgItemText(IDC_GROUP_TONE_FIRST + k, GroupToneText(group, k));
  EnableItem(IDC_COPY_BUTTON, group >= 1 && group <= kGroups);
}

// Tones 0-A from the group's texts; blank slots and tones B-E keep theirs.
void CSg2ToneTable::CopyGroup() {
  const int group = Item(IDC_TONE_GROUP_LIST).GetCurSel();
  if (group < 1 || group > kGroups) return;
  for (int k = 0; k < kGroupTones; ++k) {
    const std::string text = GroupToneText(group, k);
    const auto first = text.find_first_not_of(' ');
    // A blank slot holds only blanks, so the search finds nothing and the tone in that place is
    // kept.
    if (first == std::string::npos) continue;
    data_.SetTone(k, text.substr(first));
    // Set only once a tone is really copied; a call without a valid group leaves the flag alone.
    DataModified = 1;
    // SetTone changes the data only, so the field is shown again with the value as stored.
    fields_.Show(IDC_TONE_EDIT_FIRST + k);
  }
}

bool CSg2ToneTable::OnCommand(int id, unsigned code) {
  if (id == IDC_TONE_GROUP_LIST && code == CBN_SELCHANGE) {
    ShowGroup(Item(IDC_TONE_GROUP_LIST).GetCurSel());
    return true;
  }
  if (id == IDC_BAND_WIDTH_LIST && code == CBN_SELCHANGE) {
    const int pos = Item(IDC_BAND_WIDTH_LIST).GetCurSel();
    // No selection gives a negative position and keeps the old bandwidth. The new value reaches
    // the decoder windows only on OK.
    if (pos >= 0) data_.timing.decodeBandwidth = kLowestBandWidth + pos;
    return true;
  }
  if (id == IDC_COPY_BUTTON && code == BN_CLICKED) {
    CopyGroup();
    return true;
  }
  return HStatusDialog::OnCommand(id, code);
}

// Enter applies a frequency and never reaches OK; no paste and no context
// menu in the frequency fields.
bool CSg2ToneTable::PreTranslateMessage(Msg& msg) {
  if (IsToneEdit(msg.ctrlId)) {
    if (IsRightClickOrPaste(msg)) return true;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
      // Leaving the key to the base would not apply the text, so the field is parsed here through
      // its binding and the message ends.
      fields_.Apply(msg.ctrlId);
      return true;
    }
  }
  return HStatusDialog::PreTranslateMessage(msg);
}

// OK from any control: the decoder windows follow the tones.
void CSg2ToneTable::OnOK() {
  // The windows have to be derived before the lists are stored, or the image would receive those
  // of the earlier tones or bandwidth.
  data_.DeriveWindows();
  for (HeldList* list : Lists()) list->StoreHeld(RadioImage);
  EndDialog(IDOK);
}

bool CSg2ToneTable::OnHelpInfo(const HelpInfo& info) {
  OpenHelpTopic(info, TemplateId());
  return true;
}
