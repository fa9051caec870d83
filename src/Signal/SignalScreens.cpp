/*
 * Builds the tabbed signalling sheets and tells the main frame which screen or sheet belongs to
 * which menu command. Plain dialogs are registered by their class, sheets by a function that makes
 * them. Each maker returns a sheet that already owns its pages, so the caller has one object to
 * keep and release.
 */
#include "Signal/SignalScreens.h"

#include "Inc/ScreenRun.h"
#include "Signal/C2ToneDecPage1.h"
#include "Signal/C2ToneDecPage2.h"
#include "Signal/C2ToneEncPage1.h"
#include "Signal/C2ToneEncPage2.h"
#include "Signal/C2ToneSystem.h"
#include "Signal/C5ToneDecode.h"
#include "Signal/C5ToneEncode.h"
#include "Signal/C5ToneGenPage2.h"
#include "Signal/C5ToneSystem.h"
#include "Signal/CSelTone.h"
#include "Signal/CSg2ToneTable.h"
#include "Signal/CSg5ToneTable.h"
#include "Signal/CSgAni.h"
#include "Signal/CSgDtmf.h"
#include "Signal/CSgDtmfCode.h"
#include "Signal/CSgMdc1200.h"
#include "Signal/CSgNonStdCtcss.h"
#include "Signal/CSgNonStdDcs.h"
#include "Signal/CSgPageCode.h"
#include "Signal/CSgStatus.h"
#include "Signal/CSgType.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"

// The pages are handed over as unique pointers and live as long as the sheet; nothing else here
// keeps a reference to them.
std::unique_ptr<CPtSheetS> MakeTwoToneDecode() {
  auto sheet = std::make_unique<CPtSheetS>("2-Tone Decode");
  sheet->AddOwnedPage(std::make_unique<C2ToneDecPage1>());
  sheet->AddOwnedPage(std::make_unique<C2ToneDecPage2>());
  return sheet;
}

std::unique_ptr<CPtSheetS> MakeTwoToneEncode() {
  auto sheet = std::make_unique<CPtSheetS>("2-Tone Encode");
  sheet->AddOwnedPage(std::make_unique<C2ToneEncPage1>());
  sheet->AddOwnedPage(std::make_unique<C2ToneEncPage2>());
  return sheet;
}

std::unique_ptr<CPtSheetS> MakeSelectableTone() {
  auto sheet = std::make_unique<CPtSheetS>("Selectable Tone");
  // The caption id and the table index advance together, so the caption strings must have
  // consecutive ids. AddOwnedPage gives back the page just added, which lets the index be set in
  // the same statement.
  for (int t = 0; t < 2; ++t)
    sheet
        ->AddOwnedPage(
            std::make_unique<CSelTone>(IDS_SEL_TONE_CAPTION_FIRST + static_cast<unsigned>(t)))
        .SetTableIndex(t);
  return sheet;
}

std::unique_ptr<CPtSheetS> MakeStatusTable() {
  auto sheet = std::make_unique<CPtSheetS>("5-Tone Status Table");
  // Page p takes caption IDS_STATUS_PAGE_FIRST + p and page index p: the fourth page, p = 3,
  // covers statuses 60 to 79. The index is set here because the page loads its names when it is
  // initialised, and without it all pages would show the first 20.
  for (int p = 0; p < CSgStatus::kPages; ++p)
    sheet
        ->AddOwnedPage(
            std::make_unique<CSgStatus>(IDS_STATUS_PAGE_FIRST + static_cast<unsigned>(p)))
        .SetPageIndex(p);
  return sheet;
}

std::unique_ptr<CPtSheetS> MakeFiveToneCommon() {
  auto sheet = std::make_unique<CPtSheetS>("5-Tone Common Parameters");
  // One page is enough for a sheet; returning the same type as the other makers lets SheetKind
  // take this one too.
  sheet->AddOwnedPage(std::make_unique<C5ToneGenPage2>());
  return sheet;
}

void RegisterSignalScreens(ScreenRegistrar& frame) {
  frame.RegisterKind(KindOf<CSgType>(ID_SIGNALLING_TYPE, "SignallingType"));
  frame.RegisterKind(KindOf<CSgMdc1200>(ID_MDC1200, "Mdc1200"));
  frame.RegisterKind(KindOf<CSgNonStdCtcss>(ID_NONSTD_CTCSS, "NonStdCtcss"));
  frame.RegisterKind(KindOf<CSgNonStdDcs>(ID_NONSTD_DCS, "NonStdDcs"));
  frame.RegisterKind(KindOf<CSgAni>(ID_ANI, "Ani"));
  frame.RegisterKind(KindOf<CSgDtmf>(ID_DTMF_SETTING, "DtmfSetting"));
  frame.RegisterKind(KindOf<CSgDtmfCode>(ID_DTMF_CODE, "DtmfCode"));
  frame.RegisterKind(KindOf<CSgPageCode>(ID_PAGING_CODE, "PagingCode"));
  frame.RegisterKind(KindOf<C2ToneSystem>(ID_TWO_TONE_SYSTEM, "TwoToneSystem"));
  frame.RegisterKind(KindOf<CSg2ToneTable>(ID_TWO_TONE_TABLE, "TwoToneTable"));
  // The maker is passed as a function, not called, so no sheet is built by this argument. Each
  // call of it gives a new sheet with fresh pages.
  frame.RegisterKind(SheetKind(ID_TWO_TONE_DECODE, "TwoToneDecode", MakeTwoToneDecode));
  frame.RegisterKind(SheetKind(ID_TWO_TONE_ENCODE, "TwoToneEncode", MakeTwoToneEncode));
  frame.RegisterKind(KindOf<C5ToneSystem>(ID_FIVE_TONE_SYSTEM, "FiveToneSystem"));
  frame.RegisterKind(KindOf<CSg5ToneTable>(ID_FIVE_TONE_TABLE, "FiveToneTable"));
  frame.RegisterKind(KindOf<C5ToneDecode>(ID_FIVE_TONE_DECODE, "FiveToneDecode"));
  frame.RegisterKind(KindOf<C5ToneEncode>(ID_FIVE_TONE_ENCODE, "FiveToneEncode"));
  frame.RegisterKind(SheetKind(ID_STATUS_5TONE, "StatusTable", MakeStatusTable));
  // No command: the report and the export build it hidden.
  frame.RegisterKind(SheetKind(0, "FiveToneCommon", MakeFiveToneCommon));
  // Registered like the other sheets; both of its pages are of one class and differ in caption and
  // table index.
  frame.RegisterKind(SheetKind(ID_SELECTABLE_TONE, "SelectableTone", MakeSelectableTone));
}
