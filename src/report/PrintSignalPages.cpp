/*
 * Prints the three signalling pages. Page 3 holds tones, ANI, DTMF, paging codes and non-standard
 * codes; pages 4 and 5 share the 2-tone or the 5-tone sections, chosen by the signalling family.
 * The page writers decide which sections appear and in what order. Each section method then gets
 * its finished lines from a report function and draws them one by one.
 */
#include "model/RadioImage.h"
#include "report/CPrintReport.h"
#include "report/SignalPageLines.h"

namespace {

constexpr int kPage3 = 3;
constexpr int kPage4 = 4;
constexpr int kPage5 = 5;

}  // namespace

// Each page writer runs for every page and prints only its own; its page
// counter ends one past its page either way.
void CPrintReport::PrintPage3(PrintDC& dc, PrintInfo& info) {
  pageCounter_ = kPage3;
  lineIndex_ = 0;
  // Without an image nothing is drawn, though the counter still moves on. The section methods rely
  // on this test, as they pass RadioImage along unchecked.
  if (int(info.curPage) == kPage3 && RadioImage) {
    DrawLine(dc, PageHeader(kPage3));
    DrawLine(dc, "                ********** Signalling DATA   **********");
    // lcdType and the mobile test select the sections: selectable tones need lcdType 1, DTMF needs
    // that or a mobile, and the non-standard CTCSS list is left out for a mobile.
    if (setup_.lcdType == 1) PrintSelectableTones(dc);
    PrintAni(dc);
    if (IsMobile() || setup_.lcdType == 1) PrintDtmf(dc);
    PrintPagingCodes(dc);
    PrintNonStdDcs(dc);
    if (!IsMobile()) PrintNonStdCtcss(dc);
    DrawLine(dc, "");
    lineIndex_ = 0;
  }
  ++pageCounter_;
}

void CPrintReport::PrintPage4(PrintDC& dc, PrintInfo& info) {
  pageCounter_ = kPage4;
  lineIndex_ = 0;
  if (int(info.curPage) == kPage4 && RadioImage) {
    DrawLine(dc, PageHeader(kPage4));
    // Family 1 selects the 2-tone sections and every other value the 5-tone ones. Page 5 makes the
    // same test, and the two must agree or the report would mix halves of both families.
    if (optionState_.signallingFamily == 1) {
      Print2ToneTable(dc);
      Print2ToneSystem(dc);
      Print2ToneDecode(dc);
    } else {
      Print5ToneCommon(dc);
      Print5ToneTable(dc);
      Print5ToneSystem(dc);
    }
    lineIndex_ = 0;
  }
  ++pageCounter_;
}

void CPrintReport::PrintPage5(PrintDC& dc, PrintInfo& info) {
  pageCounter_ = kPage5;
  lineIndex_ = 0;
  if (int(info.curPage) == kPage5 && RadioImage) {
    DrawLine(dc, PageHeader(kPage5));
    if (optionState_.signallingFamily == 1) {
      Print2ToneEncode(dc);
    } else {
      Print5ToneStatus(dc);
      Print5ToneDecode(dc);
      Print5ToneEncode(dc);
    }
    lineIndex_ = 0;
  }
  ++pageCounter_;
}

namespace {

// Built afresh for each section from the current image pointer and setup, so no section works with
// an older pointer.
report::SignalPageRadio RadioOf(const RadioSetup& setup) {
  return {RadioImage, LayoutProductType(setup.productType), setup.lcdType};
}

}  // namespace

// The lines are complete before the first is drawn, and the loop keeps the returned list alive
// until it ends. The other section methods work the same way.
void CPrintReport::PrintSelectableTones(PrintDC& dc) {
  for (const std::string& line : report::SelectableToneLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::PrintAni(PrintDC& dc) {
  for (const std::string& line : report::AniLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::PrintDtmf(PrintDC& dc) {
  for (const std::string& line : report::DtmfLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::PrintPagingCodes(PrintDC& dc) {
  for (const std::string& line : report::PagingCodeLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::PrintNonStdDcs(PrintDC& dc) {
  for (const std::string& line : report::NonStdDcsLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::PrintNonStdCtcss(PrintDC& dc) {
  for (const std::string& line : report::NonStdCtcssLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::Print2ToneTable(PrintDC& dc) {
  for (const std::string& line : report::TwoToneTableLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::Print2ToneSystem(PrintDC& dc) {
  for (const std::string& line : report::TwoToneSystemLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::Print2ToneDecode(PrintDC& dc) {
  for (const std::string& line : report::TwoToneDecodeLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::Print2ToneEncode(PrintDC& dc) {
  for (const std::string& line : report::TwoToneEncodeLines(RadioOf(setup_))) DrawLine(dc, line);
}

// This builds a hidden property sheet in the middle of printing; if that fails, the section
// shrinks to its heading.
void CPrintReport::Print5ToneCommon(PrintDC& dc) {
  for (const std::string& line : report::FiveToneCommonLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::Print5ToneTable(PrintDC& dc) {
  for (const std::string& line : report::FiveToneTableLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::Print5ToneSystem(PrintDC& dc) {
  for (const std::string& line : report::FiveToneSystemLines(RadioOf(setup_))) DrawLine(dc, line);
}

// The names are real ones for lcdType 1 alone; otherwise each number is printed with the
// not-applicable text.
void CPrintReport::Print5ToneStatus(PrintDC& dc) {
  for (const std::string& line : report::FiveToneStatusLines(RadioOf(setup_))) DrawLine(dc, line);
}

// Prints the entries in use and the group entry, so the section's length varies with the image.
void CPrintReport::Print5ToneDecode(PrintDC& dc) {
  for (const std::string& line : report::FiveToneDecodeLines(RadioOf(setup_))) DrawLine(dc, line);
}

void CPrintReport::Print5ToneEncode(PrintDC& dc) {
  for (const std::string& line : report::FiveToneEncodeLines(RadioOf(setup_))) DrawLine(dc, line);
}
