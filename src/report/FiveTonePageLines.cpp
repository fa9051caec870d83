/*
 * Builds the text lines of the 5-tone sections: common parameters, decode, encode, tone table,
 * system and status. The values come from two sources: models loaded from the radio image, and
 * hidden screens created so that their cell, combo and edit texts can be read back. A section
 * whose screen cannot be created returns its headings alone. The common parameters are laid out in
 * two columns through ReportColumns, while the other sections join their cells or names straight
 * into lines under fixed headings.
 */
#include <memory>
#include <span>

#include "Inc/CPtSheetS.h"
#include "Signal/C5ToneDecode.h"
#include "Signal/C5ToneEncode.h"
#include "Signal/C5ToneGenPage2.h"
#include "Signal/C5ToneSystem.h"
#include "Signal/CSg5ToneTable.h"
#include "Signal/CSgStatus.h"
#include "Signal/SignalScreens.h"
#include "model/RadioTypeCodeAccessors.h"
#include "model/ToneCommon1.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "report/HiddenWindow.h"
#include "report/ReportColumns.h"
#include "report/SignalPageLines.h"

namespace report {

namespace {

constexpr auto kEnableDisable = VocabSpan(VocabEnableDisable);
constexpr auto kDisableEnable = VocabSpan(VocabDisableEnable);

// A left line of the common blocks is 50 characters wide.
std::string Left(const std::string& label, const std::string& value) {
  // PaddedTo never cuts, so an overlong label or value stays whole here; ReportColumns::Row
  // squeezes out spare blanks later.
  return PaddedTo(SignalItemLine(label, value), kLeftColumnWidth);
}

// The tone is printed in hex, left-aligned in two characters, then TONE and 14 blanks, 20
// characters in all: 10 gives "A TONE" and the blanks.
std::string ToneValue(int tone) { return Printf("%-2XTONE%14s", unsigned(tone), ""); }

// An entry counts as having a code when its first character is neither a blank nor the terminator;
// the later characters are not looked at.
bool HasFirstTone(const ToneEncode& e) { return e.code[0] != ' ' && e.code[0] != '\0'; }

// A call's entry without a code shows as the first entry that has one.
std::string CallEncodeValue(const ToneEncodes& encodes, int stored) {
  // number is the one-based entry to print, and 0 means that none has been found yet.
  int number = 0;
  // The range is tested before the entry is read, because stored comes from the image and may lie
  // outside the table.
  if (stored >= 0 && stored < ToneEncodes::kCount && HasFirstTone(encodes.entries[stored]))
    number = stored + 1;
  // Runs only while number is 0, so a usable stored entry wins. With stored 4 lacking a code and
  // entry 2 the first that has one, number becomes 3 and the text starts "ENC No.3".
  for (int e = 0; number == 0 && e < ToneEncodes::kCount; ++e)
    if (HasFirstTone(encodes.entries[e])) number = e + 1;
  // Reached when no entry at all has a code, whatever was stored.
  if (number == 0) return Field20(kNotApplicable);
  return Printf("ENC No.%-2d%10s", number, "");
}

// Called once both columns are complete, because the row count is that of the longer column and
// each row joins its left and right line.
void AddBlock(Lines& lines, const ReportColumns& columns) {
  for (int r = 0; r < columns.RowCount(); ++r) lines.push_back(columns.Row(r));
}

}  // namespace

// The first block prints values of the two models loaded here; the second prints the sheet's own
// ToneCommon2 and the texts of its controls. encodes is needed just to turn the stored call
// entries into ones that have a code.
Lines FiveToneCommonLines(const SignalPageRadio& radio) {
  ToneCommon1 common1;
  ToneEncodes encodes;
  common1.LoadFromImage(radio.img);
  encodes.LoadFromImage(radio.img);
  Lines lines = {"", "---5-Tone Common Paramerters---"};
  // Destroys the window on every way out of the function. The page reference below points into
  // this sheet, so it must not be used after the sheet is gone.
  const HiddenWindow<CPtSheetS> sheet(MakeFiveToneCommon());
  if (!sheet.Created()) return lines;
  // The reference form of the cast throws std::bad_cast if page 0 is of another class, where the
  // pointer form would give null.
  auto& page = dynamic_cast<C5ToneGenPage2&>(*sheet->GetPage(0));
  const ToneCommon2& common2 = page.Common2();

  // With lcdType 0 the stored flag is ignored and the not-applicable text is printed instead.
  const auto shown = [&](int flag) {
    return Field20(radio.lcdType != 0 ? PickText(kEnableDisable, flag) : kNotApplicable);
  };
  ReportColumns block1(40, ReportColumns::Start::Blanks);
  block1.AddLeft(Left("Tag Display", shown(common1.tagDisplay)));
  block1.AddLeft(Left("ANI Display", shown(common1.aniDisplay)));
  for (int i = 0; i < 8; ++i)
    block1.AddLeft(Left(Printf("Display Digit %2d", i + 1), shown(common1.displayDigit[i])));
  block1.AddLeft(Left("Group Tone", ToneValue(common1.groupTone)));
  block1.AddLeft(Left("Repeat Tone", ToneValue(common1.repeatTone)));
  // lastTone is stored one higher than the tone, so that 0 can mean no tone: 1 prints as tone 0
  // and 11 as tone A. Both forms are 20 characters wide.
  block1.AddLeft(Left("Last Tone", common1.lastTone == 0 ? Printf("NO TONE%13s", "")
                                                         : ToneValue(common1.lastTone - 1)));
  // Brings the left column to 14 lines (2 + 8 + 3 + this blank), level with the 14 on the right (8
  // + 5 + 1).
  block1.AddLeft(Printf("%50s", ""));
  for (int i = 0; i < 8; ++i)
    block1.AddRight(SignalItemLine(Printf("Compare Digit %2d", i + 1),
                                   Field20(PickText(kEnableDisable, common1.compareDigit[i]))));
  for (int k = 0; k < 5; ++k)
    block1.AddRight(SignalItemLine(Printf("Call %-3d Encode Code", k + 1),
                                   CallEncodeValue(encodes, common1.callEncode[k])));
  // The sixth stored call, index 5, has a name instead of a number, so it stays outside the loop
  // over the first five.
  block1.AddRight(
      SignalItemLine("Call EMG Encode Code", CallEncodeValue(encodes, common1.callEncode[5])));
  AddBlock(lines, block1);

  // Both helpers read the page's controls by index, so the numbers used below are tied to the
  // page's own numbering and must change along with it.
  const auto combo = [&](int i) { return Field20(page.GetComboText(i)); };
  const auto edit = [&](int i) { return Field20(page.GetEditText(i)); };
  ReportColumns block2(40, ReportColumns::Start::Blanks);
  block2.AddLeft(
      Left("Clear to Transpond", Field20(PickText(kEnableDisable, common2.clearToTranspond))));
  block2.AddLeft(Left("PTT Call", Field20(PickText(kEnableDisable, common2.pttCall))));
  block2.AddLeft(Left("Auto Reset Beep", Field20(PickText(kEnableDisable, common2.autoResetBeep))));
  // The ACC flags are looked up in kDisableEnable and the other flags of this block in
  // kEnableDisable; each value has to stay with its own list.
  block2.AddLeft(Left("5T_ACC Backup", Field20(PickText(kDisableEnable, common2.accBackup))));
  for (int p = 0; p < 4; ++p)
    block2.AddLeft(Left(Printf("5T_ACC Default(port%d)", p + 1),
                        Field20(PickText(kDisableEnable, common2.accPortBackup[p]))));
  block2.AddLeft(Left("Periodic ANI", combo(0)));
  block2.AddLeft(Left("ANI Lockout Period", combo(1)));
  block2.AddLeft(Left("Extended 1st", edit(0)));
  block2.AddLeft(Left("2nd Last Gap", edit(1)));
  block2.AddLeft(Left("Last Gap", edit(2)));
  block2.AddRight(SignalItemLine("Lead In Delay", edit(3)));
  block2.AddRight(SignalItemLine("Lead Out Delay", edit(4)));
  block2.AddRight(SignalItemLine("Transpond Delay", edit(5)));
  // Only a model that takes a first decode tone has one.
  if (fgetModelCode(radio.img) == 0 && (fgetModelOptions(radio.img) & 1) != 0)
    block2.AddRight(SignalItemLine("1st Decode Tone", combo(7)));
  block2.AddRight(SignalItemLine("Clear to Transpond Time", combo(2)));
  block2.AddRight(SignalItemLine("Auto Rest Time", edit(6)));
  block2.AddRight(SignalItemLine("Beep Repeat", combo(3)));
  block2.AddRight(SignalItemLine("Beep Repeat Interval", edit(7) + " "));
  block2.AddRight(SignalItemLine("Ack Retries", combo(4) + " "));
  block2.AddRight(SignalItemLine("Ack Decode Times", edit(9) + " "));
  block2.AddRight(SignalItemLine("Auto Tx Times", edit(10) + " "));
  block2.AddRight(SignalItemLine("Min Decode Digit", combo(5) + " "));
  block2.AddRight(SignalItemLine("Signalling Monitor", combo(6) + " "));
  AddBlock(lines, block2);
  return lines;
}

// The cell texts come from a static function of the decode screen that works on the loaded model,
// so no window is created. Cells are joined without separators, which means the headings line up
// only while the cells keep their widths.
Lines FiveToneDecodeLines(const SignalPageRadio& radio) {
  ToneDecodes decodes;
  decodes.LoadFromImage(radio.img);
  Lines lines = {
      "",
      "---5-Tone Decode---                                          BT              A    E  P  S "
      "               ",
      "                                                             eo              u  E mO TI TR"
      "               ",
      "                                           CALL  Mute        en              tT m gf TN  e"
      "  ACC Control  ",
      "No   Code       TAG      Transpond   ID    Disp  Mode  Scan  pe Mode   Stun  oX g  f  H  q"
      " 1   2   3   4 ",
  };
  const auto text = [&](int row, int column) {
    return C5ToneDecode::GetCellText(decodes, row, column, radio.lcdType, radio.productType);
  };
  for (int row = 0; row < ToneDecodes::kCount; ++row) {
    // Column 1 decides whether an entry is in use. The kGroupEntry row is printed even when that
    // column is empty.
    if (row != ToneDecodes::kGroupEntry && text(row, 1).empty()) continue;
    std::string line;
    for (int column = 0; column < 20; ++column) line += text(row, column);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Works like the decode section, from the model and a static cell function, but without a row that
// is printed regardless.
Lines FiveToneEncodeLines(const SignalPageRadio& radio) {
  ToneEncodes encodes;
  encodes.LoadFromImage(radio.img);
  Lines lines = {
      "",
      "---5-Tone Encode---       Mute  1st Over   Tran  Grp    Input Digit  ",
      "No  Code       TAG        Mode  Ext Wrt Dec Beep Dgt 1 2 3 4 5 6 7 8 ",
  };
  const auto text = [&](int row, int column) {
    return C5ToneEncode::GetCellText(encodes, row, column, radio.lcdType);
  };
  for (int row = 0; row < ToneEncodes::kCount; ++row) {
    if (text(row, 1).empty()) continue;
    std::string line;
    // Column 4 is left out of the printed line, so 17 of the 18 cells are joined; the headings
    // above have no place for it.
    for (int column = 0; column < 18; ++column)
      if (column != 4) line += text(row, column);
    lines.push_back(std::move(line));
  }
  return lines;
}

// The radio argument is unused because the screen itself supplies the finished lines.
Lines FiveToneTableLines(const SignalPageRadio&) {
  Lines lines = {"---5-Tone Table---"};
  const HiddenWindow<CSg5ToneTable> screen(std::make_unique<CSg5ToneTable>());
  if (!screen.Created()) return lines;
  for (int row = 0; row < 18; ++row) lines.push_back(screen->GetPrintLine(row, 12));
  return lines;
}

Lines FiveToneSystemLines(const SignalPageRadio&) {
  Lines lines = {
      "",
      "---5-Tone System---",
      "               P    Repeater     Call    ID               A        Status                  "
      "               ",
      "               T           T         T B T                u  C D                      "
      "Decode "
      "             ",
      "               T           o         o a o                tR o u         D                  "
      " "
      "             ",
      "   Moni    CH  S           n         n c n           ANI  os m t         g                  "
      " "
      "  1 1 1 1 1 1",
      "No  SW     SW  W Enc Tbl   e   Tbl   e k e  Flow    Trans  t p y   Mode  t 1 2 3 4 5 6 7 8 "
      "9 "
      "0 1 2 3 4 5 6",
  };
  const HiddenWindow<C5ToneSystem> screen(std::make_unique<C5ToneSystem>());
  if (!screen.Created()) return lines;
  // All 16 rows are printed, empty or not, each as 34 cells side by side that have to match the
  // headings above.
  for (int row = 0; row < 16; ++row) {
    std::string line;
    for (int column = 0; column < 34; ++column) line += screen->GetCellText(row, column);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Names are gathered sheet page by sheet page, then printed across, one column for each page.
Lines FiveToneStatusLines(const SignalPageRadio& radio) {
  constexpr int kPerPage = 20;
  Lines lines = {"---5-Tone Status---"};
  // Holds every name until the sheet is gone: a page must be active while it is read, yet each
  // printed line needs a name from every page. The inner block ends the window's life before the
  // lines are formatted.
  std::string names[CSgStatus::kPages * kPerPage];
  {
    const HiddenWindow<CPtSheetS> sheet(MakeStatusTable());
    if (!sheet.Created()) return lines;
    // Each page shows its names once the sheet has activated it.
    for (int p = 0; p < CSgStatus::kPages; ++p) {
      auto* page = sheet.PageAt<CSgStatus>(p);
      for (int i = 0; i < kPerPage; ++i)
        names[p * kPerPage + i] = radio.lcdType == 1 ? page->GetStatusText(i) : kNotApplicable;
    }
  }
  for (int k = 0; k < kPerPage; ++k) {
    std::string line;
    for (int p = 0; p < CSgStatus::kPages; ++p) {
      // Numbers run down the columns: row 3 starts with entry 3, and the next column shows 3 + 20
      // = 23.
      const int n = k + p * kPerPage;
      // The last column is padded to 13 characters and the others to 18. The width is a minimum,
      // so a longer name would push the columns after it to the right.
      line +=
          Printf(p + 1 < CSgStatus::kPages ? "%-2d: %-18s" : "%-2d: %-13s", n, names[n].c_str());
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace report
