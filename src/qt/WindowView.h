#pragma once
#include <QFont>
#include <QObject>
#include <QPointer>
#include <vector>

#include "platform/ControlState.h"
#include "qt/DialogUnits.h"

class QWidget;
class Window;
class PaneBar;

// Renders the controls of one platform window onto a container widget, in
// template order at their template places, and keeps them in step with the
// window state. User actions on the widgets go back as the window's Input*
// calls; keys do not come here (the host's event filter takes them).
class WindowView : public QObject {
  Q_OBJECT
 public:
  WindowView(Window& window, QWidget* container);
  ~WindowView() override;

  Window& Win() const { return window_; }
  QWidget* Container() const { return container_; }
  const DialogUnits& Units() const { return units_; }
  QFont DialogFont() const { return font_; }
  // Template size in pixels.
  QSize ContentSize() const;

  // The window's font changed after it was drawn (a sheet's fixed font).
  void ApplyWindowFont();
  // Widgets for every control (again after controls were added).
  void Build();
  void SyncControl(int ctrlId);
  void SyncAll();
  // The widget of control id (the first with that id), nullptr when none.
  QWidget* WidgetFor(int ctrlId) const;
  // The control id of w or of the control widget that contains it.
  bool ControlOf(const QWidget* w, int& ctrlId) const;
  // The window's status bar, made when the window asks for one.
  PaneBar* StatusBar() const { return bar_; }
  PaneBar* EnsureStatusBar(QWidget* parent);
  void SyncStatusBar();
  bool Syncing() const { return syncing_ > 0; }
  // The window is going: its widgets' last signals (a popup closing on
  // hide) must not reach it, nor a grid's queued work its grid.
  void Detach();

 private:
  struct Entry {
    std::size_t index;  // into the window's control list
    QWidget* widget;
    unsigned itemsVersion = ~0u;  // of the list items the widget shows
  };
  QFont WindowFont() const;  // template font, or the one the window set
  QWidget* Make(const ControlState& c);
  void Sync(const ControlState& c, Entry& e);
  void PlaceByPixels(const ControlState& c, QWidget* w);
  // The font w draws with: the container's is inherited unless own is set.
  void UseFont(QWidget* w, const QFont& font, bool own);
  // The text to give w: whole at its font or a smaller one, else elided
  // with the whole text as tool tip (TextFit).
  QString Fitted(QWidget* w, const QFont& font, bool own, const QString& text, int flags);
  // Brings a combo's or list's items up to the state: one insertion is
  // followed as such, anything else compared and rebuilt.
  template <class Widget>
  void SyncItems(const ControlState& c, Entry& e, Widget* w);
  void Connect(int id, ControlKind kind, QWidget* w);

  Window& window_;
  QPointer<QWidget> container_;
  QFont font_;
  DialogUnits units_;
  std::vector<Entry> entries_;
  QPointer<PaneBar> bar_;
  int syncing_ = 0;
};
