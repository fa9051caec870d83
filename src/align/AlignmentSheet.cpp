/*
 * Builds the alignment sheet page by page and runs it. The sheet owns its pages, and the temporary
 * in RunAlignmentSheet keeps the sheet alive until DoModal returns.
 */
#include "align/AlignmentSheet.h"

#include "align/CAlign1.h"
#include "align/CAlign2.h"
#include "align/CAlignSubBand.h"
#include "model/RadioImage.h"
#include "model/SubBandUnit.h"

std::unique_ptr<CPtSheetSal> MakeAlignmentSheet(Window* parent) {
  auto sheet = std::make_unique<CPtSheetSal>("Alignment", parent);
  sheet->AddOwnedPage(std::make_unique<CAlign1>());
  sheet->AddOwnedPage(std::make_unique<CAlign2>());
  if (fgetSubBandUnit(RadioImage)) sheet->AddOwnedPage(std::make_unique<CAlignSubBand>());
  return sheet;
}

int RunAlignmentSheet(Window* parent) { return MakeAlignmentSheet(parent)->DoModal(); }
