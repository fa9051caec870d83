#pragma once
// A grid screen or page over one model list: the list is loaded from the
// image as the screen opens (and published through its Active* pointer
// while the screen is open), the grid's current entry is the list's, OK
// stores it (a dialog's only from the OK button; a page's when its sheet
// says so), and help goes by the template id. A screen adds its template,
// its column table (GridLayout) and its own rules; it holds further lists
// its cells touch with Hold.
#include <string>
#include <vector>

#include "Inc/HeldList.h"
#include "Inc/HeldValue.h"
#include "Inc/HelpContextSource.h"
#include "Inc/HelpRoute.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/RadioImage.h"
#include "platform/OkButton.h"

// Where a further held list goes among the screen's own: some lists
// must be loaded and stored before the grid's.
enum class HeldOrder { BeforeGridList, AfterGridList };

template <class List, class Base>
class ListGridScreen : public SignalGridHost<Base>,
                       public HelpContextSource,
                       protected SignalGridClient {
 public:
  // active: the Active* pointer the list is published through, or null;
  // more: the rest of the base's arguments (a dialog's parent). The grid's
  // help away from the grid is the template's topic.
  template <class... More>
  ListGridScreen(int templateId, List** active, GridLayout layout, More... more)
      : SignalGridHost<Base>(templateId, more...),
        cells_(*this, *this, WithScreenHelp(layout, templateId)),
        held_(list_, active) {}
  ListGridScreen(const ListGridScreen&) = delete;
  ListGridScreen& operator=(const ListGridScreen&) = delete;

  bool OnInitDialog() override {
    Base::OnInitDialog();
    for (HeldList* l : before_) l->LoadHeld();
    list_ = List();
    LoadList(list_);
    held_.Publish();
    for (HeldList* l : after_) l->LoadHeld();
    BeforeAttach();
    // Tone cells show the 2-tone frequencies of the image.
    for (const GridColumn& c : cells_.Layout().columns) {
      if (c.kind != SignalCellKind::Tone) continue;
      cells_.SetToneTableFromImage(RadioImage);
      break;
    }
    cells_.Attach();
    return true;
  }

  void OnDestroy() override {
    held_.FreeHeld();
    for (HeldList* l : before_) l->FreeHeld();
    for (HeldList* l : after_) l->FreeHeld();
    Base::OnDestroy();
  }

  void OnOK() override {
    if (this->Kind() != WindowKind::Page && !OkFromOkButton(*this)) return;
    for (HeldList* l : before_) l->StoreHeld(RadioImage);
    StoreList(list_);
    for (HeldList* l : after_) l->StoreHeld(RadioImage);
    Base::OnOK();
  }

  // A dialog's F1 goes to the frame's help, which asks GetHelpContext; a
  // page leaves it to its sheet unless it answers it itself.
  bool OnHelpInfo(const HelpInfo& info) override {
    if (this->Kind() != WindowKind::Page) {
      RouteHelp(HelpContextOf(this->TemplateId()), this);
      return true;
    }
    if (!answersHelp_) return Base::OnHelpInfo(info);
    OpenHelpTopic(info, this->TemplateId());
    return true;
  }

  unsigned GetHelpContext() override { return cells_.GetHelpContext(); }
  SignalGrid& Cells() override { return cells_; }

 protected:
  void Hold(HeldList& list, HeldOrder order = HeldOrder::AfterGridList) {
    (order == HeldOrder::BeforeGridList ? before_ : after_).push_back(&list);
  }
  // A page that answers F1 itself.
  void AnswerHelpItself() { answersHelp_ = true; }

  virtual void LoadList(List& list) {
    if constexpr (requires { list.LoadFromImage(RadioImage); }) list.LoadFromImage(RadioImage);
  }
  virtual void StoreList(List& list) {
    if constexpr (requires { list.StoreToImage(RadioImage); }) list.StoreToImage(RadioImage);
  }
  // After the lists are loaded, before the grid is filled.
  virtual void BeforeAttach() {}

  // The list's side of the cells, by the column's model code.
  void SetCurrentEntry(int entry) override {
    if constexpr (requires { list_.currentEntry; }) list_.currentEntry = entry;
  }
  bool CanType(int entry, int column) override {
    std::string text;
    if constexpr (requires { list_.GetCellText(entry, column, text); })
      return list_.GetCellText(entry, Code(column), text);
    return false;
  }
  void SetCellText(int entry, int column, const std::string& text) override {
    if constexpr (requires { list_.SetCellText(entry, column, text); })
      list_.SetCellText(entry, Code(column), text);
  }
  void CellAction(int entry, int column) override {
    if constexpr (requires { list_.CellAction(entry, column); })
      list_.CellAction(entry, Code(column));
  }
  int Code(int column) const { return cells_.Column(column).code; }

  SignalGrid cells_;
  List list_;

 private:
  static GridLayout WithScreenHelp(GridLayout layout, int templateId) {
    layout.screenHelp = HelpContextOf(templateId);
    return layout;
  }

  HeldValue<List> held_;
  std::vector<HeldList*> before_, after_;
  bool answersHelp_ = false;
};
