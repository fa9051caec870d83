#pragma once
// A handle on one control of a window, addressed by id. Screens use it as
// is (Window::Item(id)) or derive from it to give a control behaviour of its
// own (the edit and combo classes), then attach it with Subclass. The hooks
// see keys and focus changes before the control's default processing and
// before the owner's notifications.
#include <string>

#include "platform/ControlState.h"
#include "platform/Messages.h"

class Window;

class Control {
 public:
  Control() = default;
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Attaches this object to control id of owner (the data-exchange binding).
  // Returns false when the window has no such control.
  bool Subclass(Window& owner, int id);
  void Detach();

  Window* Owner() const { return owner_; }
  int Id() const { return id_; }
  ControlState* State() const;  // nullptr when not attached
  bool IsAttached() const { return State() != nullptr; }

  // Common
  std::string GetWindowText() const;
  void SetWindowText(const std::string& text);
  void EnableWindow(bool enable = true);
  bool IsWindowEnabled() const;
  void ShowWindow(bool show);
  bool IsWindowVisible() const;
  void SetFocus();
  bool HasFocus() const;
  void SetFont(const FontSpec& font);
  void SetColors(COLORREF text, COLORREF back);
  void SetCursorId(int cursorId);
  // The picture shown instead of the text (an icon static's, or one given to
  // a button); 0 = none.
  void SetIcon(int resourceId);
  int GetIcon() const;
  void Invalidate();  // repaint request
  // Places the control in pixels relative to the top-left corner of control
  // anchorId (an in-cell editor over a grid); anchorId 0 = the client area.
  void MoveWindowPixels(int anchorId, int x, int y, int cx, int cy);

  // Edit
  void SetLimitText(int max);
  int GetLimitText() const;
  void SetSel(int start, int end);  // end -1 = to the end; start -1 = no selection
  void GetSel(int& start, int& end) const;
  void ReplaceSel(const std::string& text);
  void SetReadOnly(bool readOnly = true);
  bool IsReadOnly() const;

  // Combo and list box
  void ResetContent();
  int AddString(const std::string& text);
  int InsertString(int index, const std::string& text);
  int DeleteString(int index);
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);             // -1 clears; returns the index or -1
  LPARAM GetItemData(int index) const;  // -1 when out of range
  int SetItemData(int index, LPARAM data);
  std::string GetLBText(int index) const;
  int FindStringExact(int startAfter, const std::string& text) const;
  void ShowDropDown(bool show = true);
  bool GetDroppedState() const;

  // Check box / radio button
  int GetCheck() const;
  void SetCheck(int check);

  // Slider / progress
  void SetRange(int min, int max);
  void SetPos(int pos);
  int GetPos() const;
  void SetPageSize(int size);
  void SetLineSize(int size);
  void SetTicFreq(int freq);

 protected:
  friend class Window;
  // Right after Subclass attached this object (sets an initial look).
  virtual void PreSubclassWindow();
  // Key, character and mouse messages aimed at this control, before the
  // owner window's PreTranslateMessage. Return true to swallow; the message
  // may be rewritten (Enter -> F4).
  virtual bool PreTranslateMessage(Msg& msg);
  // After the default processing of a key or character message.
  virtual void OnAfterMessage(const Msg& msg);
  // Focus arrives / leaves, before the owner's set/kill-focus notification.
  virtual void OnSetFocus();
  virtual void OnKillFocus();
  // A notification of this control, before the owner gets it (reflection);
  // true keeps it from the owner.
  virtual bool OnReflectedNotify(unsigned code);

  void Notify(unsigned code);  // sends WM_COMMAND(id, code) to the owner
  void Changed(Change what);   // tells the host

 private:
  Window* owner_ = nullptr;
  int id_ = 0;
};
