// The field program, P25 and signalling sections of the export. Each loads
// its models from the image (or builds the screen whose texts it copies
// hidden) and writes the rows of its tables in CsvSignalRows.
#include <memory>

#include "Inc/CPtSheetS.h"
#include "Signal/C5ToneDecode.h"
#include "Signal/C5ToneEncode.h"
#include "Signal/C5ToneGenPage2.h"
#include "Signal/C5ToneSystem.h"
#include "Signal/CSg5ToneTable.h"
#include "Signal/CSgStatus.h"
#include "Signal/FiveToneText.h"
#include "Signal/SignalScreens.h"
#include "channel/CP25EmergencyPage.h"
#include "common/CCmFieldProgram.h"
#include "model/ChannelTableAccessors.h"
#include "model/DtmfData.h"
#include "model/P25SystemRecord.h"
#include "model/P25TalkGroupTable.h"
#include "model/RadioImage.h"
#include "model/RadioTypeCodeAccessors.h"
#include "model/SelTones.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneFreqTables.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"
#include "model/ToneTiming.h"
#include "report/CCsvExport.h"
#include "report/CsvFiveToneRows.h"
#include "report/CsvSection.h"
#include "report/CsvSignalRows.h"
#include "report/CsvValues.h"
#include "report/HiddenWindow.h"
#include "report/OptionStateKept.h"

namespace {
using report::CsvCells;

// The braces fill CsvSignalKind by position, and its four members are all int. Reordering either
// the struct or this list would still compile but would hand the row tables the wrong field.
report::CsvSignalKind KindOf(const CCsvExport::Summary& s) {
  return {s.productType, s.lcdType, s.modelVariant, s.signallingFamily};
}

using report::HiddenWindow;

// The 2-tone frequencies by tone code, as the 2-tone screens read them.
report::CsvToneFreqs ToneFreqsFromImage() {
  // The table object is dropped on return. Callers get a plain copy of the frequencies and need
  // not keep the loaded tables alive.
  const auto tables = std::make_unique<ToneFreqTables>();
  tables->LoadFromImage(RadioImage);
  report::CsvToneFreqs freqs;
  // The bound matches the size of tenths, so a tone code indexes the copy exactly as it indexes
  // the loaded table.
  for (int c = 0; c < 16; ++c)
    freqs.tenths[c] = tables->tables[ToneFreqTables::kFrequencyTable].values[c];
  return freqs;
}
}  // namespace

bool CCsvExport::WriteFieldProgram(CExportWriter& writer) {
  // Labels and values both come from the screen object, so rows follow its item order. It is a
  // local and must stay alive until the last item has been read.
  HiddenWindow<CCmFieldProgram> hidden(std::make_unique<CCmFieldProgram>(RadioImage));
  // A failed row ends the section at once and the false goes back to the caller. Rows already
  // handed to the writer are not taken back here.
  if (!WriteRow(writer, {"***Field Program***", ""})) return false;
  for (int i = 0; i < CCmFieldProgram::kItems; ++i)
    if (!WriteRow(writer, {hidden->GetItemLabel(i), hidden->GetItemValue(i)})) return false;
  return WriteSectionEnd(writer);
}

bool CCsvExport::WriteP25(CExportWriter& writer) {
  P25SystemRecord record;
  record.LoadFromImage(RadioImage);
  // Read once and passed to both the global rows and the paging list rows, so the two parts show
  // IDs in the same format.
  const int idFormat = static_cast<int>(fgetIdDisplayFormat(RadioImage));
  // CsvP25Global holds a reference to record, not a copy, so record has to outlive this call.
  if (!report::WriteCsvSection<report::CsvP25Global>(*this, writer, report::CsvP25GlobalRows(),
                                                     {record, idFormat}))
    return false;

  {
    // The inner block limits the page's lifetime: it is destroyed before the paging lists are
    // loaded.
    HiddenWindow<CP25EmergencyPage> hidden(std::make_unique<CP25EmergencyPage>());
    if (!WriteRow(writer, {"***RX Emergency***", ""})) return false;
    for (int i = 0; i < CP25EmergencyItems::kItems; ++i)
      if (!WriteRow(writer, {hidden->GetItemLabel(i), hidden->GetItemValue(i)})) return false;
    if (!WriteSectionEnd(writer)) return false;
  }

  // Every edition numbers the entries of all four lists on, 14 a list, as
  // the printed report does.
  for (int n = 1; n <= 4; ++n) {
    // A fresh table for each list, so nothing carries over from the one before. The load counts
    // lists from 0 while the title counts from 1.
    P25TalkGroupTable table;
    table.LoadFromImage(n - 1, RadioImage);
    if (!WriteRow(writer, {report::Printf("***Paging List #%d***", n)}) ||
        !WriteRow(writer, {"NO.", "DID", "TAG", "Paging Group"}))
      return false;
    // Running number: the first entry of list 3 is (3 - 1) * 14 + 0 + 1 = 29. The 14 is written
    // out separately from kEntries, and the numbers join without gap or overlap only while the two
    // are equal.
    for (int k = 0; k < P25TalkGroupTable::kEntries; ++k)
      if (!WriteRow(writer,
                    report::CsvTalkGroupCells(table.entries[k], (n - 1) * 14 + k + 1, idFormat)))
        return false;
    if (!WriteSectionEnd(writer)) return false;
  }
  return true;
}

// Loads nothing from the image: the rows depend on summary_ alone, which therefore has to be
// filled before this runs.
bool CCsvExport::WriteSignallingType(CExportWriter& writer) {
  return report::WriteCsvSection<report::CsvSignalKind>(
      *this, writer, report::CsvSignallingTypeRows(), KindOf(summary_));
}

bool CCsvExport::WriteSelectableTones(CExportWriter& writer) {
  SelTones tables[2];
  for (int t = 0; t < 2; ++t) {
    // The load call takes no table number, so the index is put into the object first. The order of
    // these two lines matters.
    tables[t].tableIndex = t;
    tables[t].LoadFromImage(RadioImage);
  }
  // One set of non-standard DCS codes serves the entries of both tables.
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  if (!WriteRow(writer, {"***Selectable Tone Parameters***", ""}) ||
      !WriteRow(writer, {"Table1", "No", "TAG", "Decode", "Encode", "Table2", "No", "TAG", "Decode",
                         "Encode"}))
    return false;
  // Each output row sets entry k of the first table beside entry k of the second, which is why the
  // heading repeats its five columns.
  for (int k = 0; k < SelTones::kCount; ++k)
    if (!WriteRow(writer, report::CsvSelToneCells(k, tables[0].entries[k], tables[1].entries[k],
                                                  dcs, summary_.Handheld())))
      return false;
  return WriteSectionEnd(writer);
}

bool CCsvExport::WriteAni(CExportWriter& writer) {
  AniSetting ani;
  // The DtmfData object is a temporary used just for loading. The result lands in ani, which
  // outlives it.
  DtmfData().LoadAni(ani, RadioImage);
  return report::WriteCsvSection<AniSetting>(*this, writer, report::CsvAniRows(), ani);
}

bool CCsvExport::WriteDtmfSetting(CExportWriter& writer) {
  DtmfSetting setting;
  DtmfData().LoadDtmfSetting(setting, RadioImage);
  return report::WriteCsvSection<report::CsvDtmf>(*this, writer, report::CsvDtmfSettingRows(),
                                                  {setting, KindOf(summary_)});
}

bool CCsvExport::WriteDtmfCodes(CExportWriter& writer) {
  DtmfCodeList codes;
  DtmfData().LoadDtmfCodes(codes, RadioImage);
  return report::WriteCsvSection<DtmfCodeList>(*this, writer, report::CsvDtmfCodeRows(), codes);
}

bool CCsvExport::WritePagingCodes(CExportWriter& writer) {
  // The empty braces value-initialise the buffer, so plain members start at zero instead of
  // holding indeterminate values before the load.
  PagingCodeBuffer buffer{};
  DtmfData().LoadPagingCodes(buffer, RadioImage);
  return report::WriteCsvSection<PagingCodeBuffer>(*this, writer, report::CsvPagingCodeRows(),
                                                   buffer);
}

bool CCsvExport::WriteNonStdDcs(CExportWriter& writer) {
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  // The source struct refers to the local dcs and adds the handheld flag, which the row table
  // cannot get from the codes themselves.
  return report::WriteCsvSection<report::CsvNonStdDcs>(*this, writer, report::CsvNonStdDcsRows(),
                                                       {dcs, summary_.Handheld()});
}

bool CCsvExport::WriteNonStdCtcss(CExportWriter& writer) {
  NonStdCtcss ctcss;
  ctcss.LoadFromImage(RadioImage);
  return report::WriteCsvSection<NonStdCtcss>(*this, writer, report::CsvNonStdCtcssRows(), ctcss);
}

bool CCsvExport::Write2ToneTable(CExportWriter& writer) {
  auto tables = std::make_unique<ToneFreqTables>();
  tables->LoadFromImage(RadioImage);
  return report::WriteCsvSection<ToneFreqTables>(*this, writer, report::Csv2ToneTableRows(),
                                                 *tables);
}

bool CCsvExport::Write2ToneSystem(CExportWriter& writer) {
  // Not read again: the object is here for its lifetime. It needs a name, since an unnamed
  // temporary would be gone before the load and the rows below.
  const OptionStateKept family(summary_.signallingFamily);
  ToneSystems systems;
  systems.LoadFromImage(RadioImage);
  if (!WriteRow(writer, {"***2-Tone System***", ""}) ||
      !WriteRow(writer, report::Csv2ToneSystemHeader()))
    return false;
  for (int k = 0; k < ToneSystems::kCount; ++k)
    if (!WriteRow(writer, report::Csv2ToneSystemCells(k, systems.entries[k]))) return false;
  return WriteSectionEnd(writer);
}

// A handheld's decode rows read the same frequency list as its encode rows
// and its 2-tone screens.
bool CCsvExport::Write2ToneDecode(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  ToneDecodes decodes;
  decodes.LoadFromImage(RadioImage);
  ToneCommon2 common2;
  common2.LoadFromImage(RadioImage);
  const report::CsvToneFreqs freqs = ToneFreqsFromImage();
  const report::CsvSignalKind kind = KindOf(summary_);
  if (!WriteRow(writer, {"***2-Tone Decode***", ""}) ||
      !WriteRow(writer, report::Csv2ToneDecodeHeader(kind.Handheld())))
    return false;
  // All 16 entries get a row, including empty ones, unlike the encode section, which leaves out
  // entries without a first tone.
  for (int k = 0; k < 16; ++k)
    if (!WriteRow(writer, report::Csv2ToneDecodeCells(k, decodes.entries[k], freqs, kind)))
      return false;
  // The common settings follow the decode table directly, with no section end written between them
  // here.
  return report::WriteCsvSection<ToneCommon2>(*this, writer, report::Csv2ToneDecodeCommonRows(),
                                              common2);
}

bool CCsvExport::Write2ToneEncode(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  ToneEncodes encodes;
  encodes.LoadFromImage(RadioImage);
  ToneCommon1 common1;
  common1.LoadFromImage(RadioImage);
  ToneCommon2 common2;
  common2.LoadFromImage(RadioImage);
  ToneTiming timing;
  timing.LoadFromImage(RadioImage);
  const report::CsvToneFreqs freqs = ToneFreqsFromImage();
  const report::CsvSignalKind kind = KindOf(summary_);
  if (!WriteRow(writer, {"***2-Tone Encode***", ""})) return false;
  // The column heading is held back until an entry qualifies. If none does, the title is followed
  // straight by the timing rows.
  bool header = false;
  for (int k = 0; k < ToneEncodes::kCount; ++k) {
    // Skipped entries keep their place in the count because k is passed on: with tones in entries
    // 0 and 2 only, the rows are built for k = 0 and k = 2.
    if (!report::HasFirstTone(encodes.entries[k])) continue;
    // The flag is tested first, so the heading is written at most once, and a failure to write it
    // stops the section.
    if (!header && !WriteRow(writer, report::Csv2ToneEncodeHeader())) return false;
    header = true;
    if (!WriteRow(writer, report::Csv2ToneEncodeCells(k, encodes.entries[k], freqs, kind)))
      return false;
  }
  // The timing rows get the whole encode list, not just the entries written above, because a
  // call's text may have to be taken from another entry than its own.
  return report::WriteCsvSection<report::Csv2ToneEncodeTiming>(
      *this, writer, report::Csv2ToneEncodeTimingRows(), {encodes, common1, common2, timing});
}

bool CCsvExport::Write5ToneCommon(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  ToneCommon1 common1;
  common1.LoadFromImage(RadioImage);
  ToneCommon2 common2;
  common2.LoadFromImage(RadioImage);
  ToneEncodes encodes;
  encodes.LoadFromImage(RadioImage);
  if (!report::WriteCsvSection<report::Csv5ToneCommon>(*this, writer, report::Csv5ToneCommon1Rows(),
                                                       {common1, encodes, summary_.lcdType}))
    return false;

  // The second table takes part of its content from a live page of this sheet. The source below
  // keeps what PageAt returns, so the sheet must exist until the rows are written.
  HiddenWindow<CPtSheetS> hidden(MakeFiveToneCommon());
  // Both conditions must hold: model code 0 and the lowest option bit set. Options 5 (binary 101)
  // passes, options 4 (binary 100) does not.
  const bool firstDecodeTone =
      fgetModelCode(RadioImage) == 0 && (fgetModelOptions(RadioImage) & 1) != 0;
  const report::Csv5ToneCommon2 source{common2, hidden.PageAt<C5ToneGenPage2>(0),
                                       summary_.Handheld(), firstDecodeTone};
  // The title goes out as a one-cell row, and the && keeps the table from being started if that
  // row fails.
  return WriteRow(writer, {"***5-Tone Common Paramerters2***"}) &&
         report::WriteCsvSection<report::Csv5ToneCommon2>(*this, writer,
                                                          report::Csv5ToneCommon2Rows(), source);
}

bool CCsvExport::Write5ToneTable(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  // Declared after the kept state on purpose of order: locals are destroyed in reverse, so the
  // window goes first and the state object outlasts it.
  HiddenWindow<CSg5ToneTable> hidden(std::make_unique<CSg5ToneTable>());
  if (!WriteRow(writer, {"***5-Tone Table***", ""}) ||
      !WriteRow(writer, report::Csv5ToneTableHeader()))
    return false;
  for (int r = 0; r < 18; ++r) {
    // Cell 0 is the row label, so the screen's columns are read from 1 up to and including
    // kTables.
    ExportRow row = {report::Csv5ToneTableLabel(r)};
    for (int c = 1; c <= CSg5ToneTable::kTables; ++c) row.push_back(hidden->GetCellText(r, c));
    if (!WriteRow(writer, row)) return false;
  }
  return WriteSectionEnd(writer);
}

bool CCsvExport::Write5ToneSystem(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  HiddenWindow<C5ToneSystem> hidden(std::make_unique<C5ToneSystem>());
  // The heading also sets how many screen columns are read below. Its entry c must describe screen
  // column c, so a change to one needs a change to the other.
  const ExportRow header = report::Csv5ToneSystemHeader();
  if (!WriteRow(writer, {"***5-Tone System***", ""}) || !WriteRow(writer, header)) return false;
  for (int k = 0; k < ToneSystems::kCount; ++k) {
    // The number is made here from the zero-based index, and the screen's column 0 is not read.
    ExportRow row = {report::Printf("%d", k + 1)};
    for (int c = 1; c < static_cast<int>(header.size()); ++c)
      row.push_back(five_tone::Trimmed(hidden->GetCellText(k, c)));
    if (!WriteRow(writer, row)) return false;
  }
  return WriteSectionEnd(writer);
}

bool CCsvExport::Write5ToneStatus(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  HiddenWindow<CPtSheetS> hidden(MakeStatusTable());
  if (!WriteRow(writer, {"***5-Tone Status***", ""})) return false;
  for (int p = 0; p < CSgStatus::kPages; ++p) {
    CSgStatus* page = hidden.PageAt<CSgStatus>(p);
    // Status numbers start at 0 and run on across pages: page 2, name 5 gives 2 * 20 + 5 = 45. If
    // a page is missing, its numbers are still written with empty text, so the sequence stays
    // complete.
    for (int s = 0; s < StatusNameList::kNames; ++s)
      if (!WriteRow(writer, {report::Printf("%d", p * 20 + s), page ? page->GetStatusText(s) : ""}))
        return false;
  }
  return WriteSectionEnd(writer);
}

bool CCsvExport::Write5ToneDecode(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  ToneDecodes decodes;
  decodes.LoadFromImage(RadioImage);
  const bool handheld = summary_.Handheld();
  // The column list and the heading are chosen by the same handheld flag. They must agree in count
  // and order, or values would end up under the wrong heading.
  const std::vector<int> columns = report::Csv5ToneDecodeColumns(handheld);
  if (!WriteRow(writer, {"***5-Tone Decode***", ""}) ||
      !WriteRow(writer, report::Csv5ToneDecodeHeader(handheld)))
    return false;
  // The texts come from a static function working on the loaded entries, so no hidden window is
  // built for this section.
  auto text = [&](int row, int column) {
    return C5ToneDecode::GetCellText(decodes, row, column, summary_.lcdType, summary_.productType);
  };
  for (int row = 0; row < ToneDecodes::kCount; ++row) {
    const bool group = row == ToneDecodes::kGroupEntry;
    // Empty text in column 1 marks an entry as unused and drops its row. The group entry is exempt
    // and is written even when blank.
    if (!group && text(row, 1).empty()) continue;
    // Numbers follow the entry's position, not the rows written: if the second entry is empty, the
    // list goes from 1 to 3.
    ExportRow cells = {group ? std::string("Grp") : report::Printf("%d", row + 1)};
    // Column 0 is the number cell already placed above, so it is passed over if listed. The others
    // follow in the order of the list.
    for (int c : columns)
      if (c != 0) cells.push_back(text(row, c));
    if (!WriteRow(writer, cells)) return false;
  }
  return WriteSectionEnd(writer);
}

bool CCsvExport::Write5ToneEncode(CExportWriter& writer) {
  const OptionStateKept family(summary_.signallingFamily);
  ToneEncodes encodes;
  encodes.LoadFromImage(RadioImage);
  const ExportRow header = report::Csv5ToneEncodeHeader();
  if (!WriteRow(writer, {"***5-Tone Encode***", ""}) || !WriteRow(writer, header)) return false;
  for (int row = 0; row < ToneEncodes::kCount; ++row) {
    // Defined inside the loop so that it reads the current row, leaving the column as its one
    // argument.
    auto text = [&](int column) {
      return C5ToneEncode::GetCellText(encodes, row, column, summary_.lcdType);
    };
    // Unused entries are left out by the same test as in the decode section, but here no entry is
    // exempt.
    if (text(1).empty()) continue;
    ExportRow cells = {report::Printf("%d", row + 1)};
    for (int c = 1; c < static_cast<int>(header.size()); ++c) cells.push_back(text(c));
    if (!WriteRow(writer, cells)) return false;
  }
  return WriteSectionEnd(writer);
}
