#pragma once
// The "5-Tone Table" screen: the twelve 5-tone tables side by side, each
// column one table with its 16 tones, period and receive gap. The user
// table (every table in developer mode) is typed into or pasted into;
// pasting a table's name onto the user table's name copies that table.
#include <memory>
#include <string>

#include "Inc/CFilterEdit.h"
#include "Inc/GridPromptScreen.h"
#include "Inc/HStatusDialog.h"
#include "Inc/HelpContextSource.h"
#include "Inc/PublishedList.h"
#include "model/FormatTimings.h"
#include "model/ToneFreqTables.h"
#include "model/ToneGlobals.h"
#include "model/ToneTiming.h"

class CMSFlexGrid;

class CSg5ToneTable : public HStatusDialog, public HelpContextSource, public GridPromptScreen {
 public:
  static constexpr int kTables = 12;
  static constexpr int kUserTable = 11;
  static constexpr long kNameRow = 1;
  static constexpr long kFirstToneRow = 2;
  static constexpr long kPeriodRow = 18;
  static constexpr long kGapRow = 19;

  explicit CSg5ToneTable(Window* parent = nullptr);
  ~CSg5ToneTable() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  void OnGridEvent(int gridId, GridEvent& e) override;
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override;
  int PromptGridId() const override;
  unsigned CurrentPrompt() const override;

  // Field row r (0-15 tones, 16 period, 17 gap) of grid column c, without
  // leading blanks.
  std::string GetCellText(int r, int c) const;
  // The report line of field row r of grid column c, 35 characters.
  std::string GetPrintLine(int r, int c) const;

  // Ctrl+C and Ctrl+V on the grid.
  void Copy();
  bool Paste();

  CMSFlexGrid& Grid() const { return *grid_; }
  CFilterEdit& Editor() { return edit_; }
  ToneFreqTables* Tables() const { return tables_.get(); }
  ToneTiming* Timing() const { return timing_.get(); }
  FormatTimings* Timings() const { return formats_.get(); }

 private:
  void FillGrid();
  void WriteTable(int table);
  void WriteTone(int table, int tone);
  void WritePeriod(int table);
  void WriteGap(int table);
  int CurrentTable() const;
  bool MayEdit(long row) const;
  bool PasteInto(int table, long row, const std::string& text);
  void OpenEditor(const std::string& text);
  void CommitEditor();
  bool OnGridKey(Msg& msg);
  bool OnEditorKey(Msg& msg);

  CMSFlexGrid* grid_ = nullptr;
  CFilterEdit edit_;
  long editRow_ = 0;
  int editTable_ = -1;
  PublishedList<ToneFreqTables> tables_{ActiveToneFreqTables};
  PublishedList<FormatTimings> formats_{ActiveFormatTimings};
  PublishedList<ToneTiming> timing_{ActiveToneTiming};
};
