// The export's last section: the channel table of the image, group by
// group, one row per channel in use.
#include <memory>

#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/RadioImage.h"
#include "report/CCsvExport.h"
#include "report/CsvChannelRows.h"

bool CCsvExport::WriteChannelData(CExportWriter& writer) {
  // Hundreds of kilobytes: never on the stack.
  auto table = std::make_unique<ChannelTable>();
  // The channel records and both user-defined tone lists come from the same image, since tone
  // indexes in the records point into those lists.
  table->LoadFromImage(RadioImage);
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  NonStdCtcss ctcss;
  ctcss.LoadFromImage(RadioImage);

  // Every cell below refers to this object, so it must outlive the loop.
  const report::CsvChannelKind kind{summary_.Handheld(), summary_.lcdType == 1, DeveloperMode == 1,
                                    summary_.versionNumber, summary_.subBandUnit};
  if (!WriteRow(writer, {"***CHANNEL DATA***", ""}) ||
      !WriteRow(writer, {"ID Display format",
                         VocabText(VocabIdFormats, table->idDisplayFormat == 1 ? 1 : 0)}))
    return false;

  // Built once, as its columns depend on the kind alone, and repeated under each group line.
  const ExportRow header = report::CsvChannelHeader(kind);
  for (int g = 0; g < table->groupCount && g < kGroups; ++g) {
    const int count = table->groupCounts[g];
    // A group without channels leaves no trace, not even its group line.
    if (count == 0) continue;
    if (!WriteRow(writer, {report::CsvGroupLine(*table, g)}) || !WriteRow(writer, header))
      return false;
    const int start = table->GroupStart(g);
    // The second limit stops a count that would run past the record array.
    for (int j = start; j < start + count && j < kChannelRecords; ++j) {
      // Skipped records still count, so printed channel numbers may have gaps.
      if (!table->IsUsed(j)) continue;
      const report::CsvChannelCell cell{kind, *table, dcs, ctcss, g, j, table->records[j]};
      if (!WriteRow(writer, report::CsvChannelRow(cell))) return false;
    }
    if (!WriteSectionEnd(writer)) return false;
  }
  return true;
}
