#pragma once
// A "Paging list" page of the P25 System sheet: one talk-group table in a
// grid of four columns (label, ID, tag, paging group) under two fixed
// rows. The ID and the tag are edited in the cell, the paging group
// through the list picker.
#include <functional>

#include "Inc/HSettingsPage.h"
#include "Inc/ListGridScreen.h"
#include "dialogs/405_p25.h"
#include "model/P25TalkGroupTable.h"

class CMSFlexGrid;

class CP25GroupPage1 : public ListGridScreen<P25TalkGroupTable, HSettingsPage> {
 public:
  static constexpr int kPagingChoices = 17;  // "Disable", "1"-"15", "Global"
  static constexpr int kGlobalChoice = 16;
  static constexpr unsigned kHelpContext = HelpContextOf(IDD_TALK_GROUP);
  // Runs the paging-group picker over the page: choice in, choice out;
  // false when it was cancelled.
  using PagingPicker = std::function<bool(Window& page, int& choice)>;

  explicit CP25GroupPage1(unsigned captionId = 0);

  void SetTableIndex(int index) { tableIndex_ = index; }
  void SetPagingPicker(PagingPicker picker) { picker_ = std::move(picker); }

  bool PreTranslateMessage(Msg& msg) override;

  int RowCount() const { return rowCount_; }
  const P25TalkGroupTable& Table() const { return list_; }
  CMSFlexGrid& Grid() const { return cells_.Grid(); }
  // The name of a paging group as the grid shows it.
  static std::string PagingText(const P25TalkGroup& group);

 protected:
  // The prompt follows the grid's column, not the focused control.
  bool PromptsOnFocus(ControlKind) const override { return false; }

 private:
  // The table of the page's index.
  void LoadList(P25TalkGroupTable& table) override;
  void StoreList(P25TalkGroupTable& table) override;
  void BeforeAttach() override;
  // The grid's questions to the talk-group table.
  CellValue CellOf(int entry, int column) override;
  bool CanType(int entry, int column) override;
  void SetCellText(int entry, int column, const std::string& text) override;
  void CellAction(int entry, int column) override;
  std::string EntryLabel(int entry) override;
  int EntryOfRow(long row) override;
  bool OnGridEnter(long column) override;
  bool OnGridDoubleClick(long column) override;
  int FilterTyped(long column, int ch) override;
  void EditorSetup(long column, int& limit, FilterMode& mode) override;
  void OnHorizontalScroll() override;

  PagingPicker picker_;
  int tableIndex_ = 0;
  int tableCopy_ = 0;
  int rowCount_ = P25TalkGroupTable::kEntries;
};
