#pragma once
// The "File Data" dialog: the whole radio memory image as hexadecimal
// bytes, 16 to a row. In the developer mode the bytes can be edited in
// place and the image written to the radio as it is (DOWNLOAD).
#include <cstdint>
#include <vector>

#include "Inc/CFilterEdit.h"
#include "platform/Window.h"

class CMSFlexGrid;

class CFileDataDlg : public Window {
 public:
  static constexpr int kBytesPerRow = 16;

  explicit CFileDataDlg(Window* parent = nullptr);
  ~CFileDataDlg() override;
  // Runs the dialog modally over parent; true when it ended with OK (the
  // caller then decodes the model from the image).
  static bool Run(Window* parent);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  void OnGridEvent(int gridId, GridEvent& e) override;
  void OnDestroy() override;

  int DataRows() const { return dataRows_; }
  const std::vector<std::uint8_t>& WorkingCopy() const { return copy_; }
  CMSFlexGrid& Grid() const { return *grid_; }
  // The label of data row r (1-based): an EEPROM word or flash address on
  // the rows that carry one, else empty.
  static std::string RowLabel(int row, int productType);
  // The byte of an editor text: right-justified in two places, each
  // character by its low four bits (letters + 9); blanks count 0.
  static std::uint8_t ParseHexByte(const std::string& text);

 private:
  void FillGrid();
  void StartEdit(const std::string& text, bool typed);
  void Commit();
  void Download();

  CMSFlexGrid* grid_ = nullptr;
  CFilterEdit edit_;
  std::vector<std::uint8_t> copy_;
  int dataRows_ = 0;
  long editRow_ = 0, editCol_ = 0;  // the cell under the open editor, 0 = none
};
