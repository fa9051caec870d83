/*
 * Turns the state of a platform window's controls into Qt widgets and sends what the user does to
 * them back to the window. Build makes and connects a widget for each control without one, then
 * syncs them all; Sync copies one control's state onto its widget and can be repeated at will. The
 * window's state is the authority: several handlers pass an action on and then sync again, so a
 * refused change disappears from the screen. While syncing_ is above zero, the connected handlers
 * drop the signals that the view's own updates cause.
 */
#include "qt/WindowView.h"

#include <qdrawutil.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabBar>
#include <functional>

#include "DialogTemplate.h"
#include "platform/CMSFlexGrid.h"
#include "platform/Control.h"
#include "platform/Window.h"
#include "qt/GridWidget.h"
#include "qt/PaneBar.h"
#include "qt/ResourceImage.h"
#include "qt/TextFit.h"

namespace {
// Each byte becomes one character, so a position in the state's text is the same position in the
// widget's text.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
// A COLORREF keeps red in its lowest byte: 0x0080FF gives red 255, green 128 and blue 0.
QColor FromColorRef(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A static's "&x" marks a mnemonic and "&&" is one ampersand; a label shows
// plain text, so the marks go.
QString StaticText(const std::string& s) {
  QString out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // "&Name" gives "Name" and "R&&D" gives "R&D", because the character after a mark is copied
    // unseen; a single "&" at the very end stays.
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    out += QChar(static_cast<unsigned char>(s[i]));
  }
  return out;
}

// A static that reports clicks (SS_NOTIFY: the About box's link).
class ClickLabel : public QLabel {
 public:
  ClickLabel(QWidget* parent, std::function<void()> onClick)
      : QLabel(parent), onClick_(std::move(onClick)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // A release outside the label is no click, so the user can still back out by dragging away.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

// A combo box that tells the platform when its list closes by itself.
class DropCombo : public QComboBox {
 public:
  DropCombo(QWidget* parent, std::function<void()> onClosed)
      : QComboBox(parent), onClosed_(std::move(onClosed)) {}
  // Qt calls this when an item is picked or the list loses out to a click elsewhere, and Sync
  // calls it too; the callback has to tell these cases apart.
  void hidePopup() override {
    QComboBox::hidePopup();
    onClosed_();
  }

 protected:
  // As the combo paints itself, but an item wider than the field ends in
  // an ellipsis instead of being cut.
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (!isEditable()) {
      const QRect field =
          style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
      // Only the style option gets the shortened text; currentText() and the items stay whole.
      opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, field.width());
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
  }

 private:
  std::function<void()> onClosed_;
};

// A group box drawn as the templates expect it: the frame's top line runs
// through the middle of the title, so the controls placed just under the
// title are inside the frame.
class FrameBox : public QGroupBox {
 public:
  explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    // With a title 16 pixels high the frame starts at y = 8; without a title it takes the whole
    // rectangle.
    const int titleHeight = title().isEmpty() ? 0 : fontMetrics().height();
    // An etched line, as the templates' own platform draws a group box.
    qDrawShadeRect(&painter, rect().adjusted(0, titleHeight / 2, 0, 0), palette(), true, 1);
    if (titleHeight == 0) return;
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
    label.moveTop(0);
    label.setHeight(titleHeight);
    // Painting the background over the frame line, two pixels wider on each side, opens the gap in
    // which the title stands. It has to come after the frame and before the text.
    painter.fillRect(label.adjusted(-2, 0, 2, 0), palette().window());
    painter.drawItemText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), title(), QPalette::WindowText);
  }
};

// The horizontal names serve vertical controls as well, since in the Windows API both directions
// share their values, SB_LINERIGHT and SB_LINEDOWN for example. Dragging the handle has no case of
// its own and falls to SB_THUMBTRACK.
unsigned ScrollCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return SB_LINERIGHT;
    case QAbstractSlider::SliderSingleStepSub:
      return SB_LINELEFT;
    case QAbstractSlider::SliderPageStepAdd:
      return SB_PAGERIGHT;
    case QAbstractSlider::SliderPageStepSub:
      return SB_PAGELEFT;
    case QAbstractSlider::SliderToMinimum:
      return SB_LEFT;
    case QAbstractSlider::SliderToMaximum:
      return SB_RIGHT;
    default:
      return SB_THUMBTRACK;
  }
}
}  // namespace

// The order of the members in the class matters: WindowFont() reads window_, and units_ is
// computed from font_, so each must be initialised before the next.
WindowView::WindowView(Window& window, QWidget* container)
    : window_(window), container_(container), font_(WindowFont()), units_(font_) {
  container_->setFont(font_);
}

// Later sources override earlier ones: the default template font, then the template's own, then
// the font set on the window, which counts as set when any of face, points or height is given.
QFont WindowView::WindowFont() const {
  QFont font = DialogUnits::TemplateFont(nullptr, 0);
  if (const DialogTemplate* t = window_.Template())
    font = DialogUnits::TemplateFont(t->font, t->pointSize);
  const FontSpec& wf = window_.WindowFont();
  if (!wf.face.empty() || wf.points > 0 || wf.height != 0)
    font = DialogUnits::FromFontSpec(wf, font);
  return font;
}

void WindowView::ApplyWindowFont() {
  // The controls keep their places: the units stay those of the first font.
  font_ = WindowFont();
  if (container_) container_->setFont(font_);
  if (bar_) bar_->setFont(font_);
  SyncAll();
}

WindowView::~WindowView() = default;

void WindowView::Detach() {
  // This count is never taken back, so the handlers that test syncing_ stay silent for the rest of
  // the view's life.
  ++syncing_;
  for (Entry& e : entries_)
    if (auto* grid = qobject_cast<GridWidget*>(e.widget)) grid->Attach(nullptr);
}

QSize WindowView::ContentSize() const {
  const DialogTemplate* t = window_.Template();
  // Without a template there is no size to convert, and the invalid QSize() tells the caller so.
  if (!t) return {};
  return QSize(units_.X(t->cx), units_.Y(t->cy));
}

void WindowView::Build() {
  auto& controls = window_.Controls();
  // Starting at entries_.size() lets Build run again: with 5 entries and 7 controls only controls
  // 5 and 6 get widgets. An entry finds its state by index, so new controls must be appended, not
  // inserted among the old ones.
  for (std::size_t i = entries_.size(); i < controls.size(); ++i) {
    QWidget* w = Make(controls[i]);
    // The version ~0u stands for "no items shown yet" and makes the first sync fill the list.
    entries_.push_back({i, w, ~0u});
    Connect(controls[i].id, controls[i].kind, w);
  }
  // Group boxes are frames behind the controls they surround.
  for (const Entry& e : entries_)
    if (controls[e.index].kind == ControlKind::Group) e.widget->lower();
  // A label's mnemonic is drawn underlined when it names the control after
  // it (the platform moves the focus there on Alt+letter).
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Captions, frames and progress bars are passed over, so in the order label, group box, edit
    // field the label belongs to the edit field. This must be done before SyncAll, because Sync
    // reads buddy() to decide how "&" in the label is treated. A label that found no partner is
    // tried again on the next Build.
    auto* label = qobject_cast<QLabel*>(entries_[i].widget);
    if (!label || label->buddy()) continue;
    for (std::size_t j = i + 1; j < entries_.size(); ++j) {
      const ControlKind k = controls[entries_[j].index].kind;
      if (k == ControlKind::Static || k == ControlKind::Group || k == ControlKind::Progress ||
          k == ControlKind::End)
        continue;
      label->setBuddy(entries_[j].widget);
      break;
    }
  }
  SyncAll();
}

// The callbacks made here capture the id and not c, which refers into the window's control list;
// they look the state up afresh when they run.
QWidget* WindowView::Make(const ControlState& c) {
  QWidget* parent = container_;
  QWidget* w = nullptr;
  const int id = c.id;
  switch (c.kind) {
    case ControlKind::Static:
      if (c.style & SS_NOTIFY)
        w = new ClickLabel(parent, [this, id] { window_.InputClick(id); });
      else
        w = new QLabel(parent);
      // A static shows its text as it stands ("<" is no markup).
      static_cast<QLabel*>(w)->setTextFormat(Qt::PlainText);
      break;
    case ControlKind::Edit:
      if (c.style & ES_MULTILINE) {
        auto* e = new QPlainTextEdit(parent);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        w = e;
      } else {
        auto* e = new QLineEdit(parent);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setDragEnabled(false);
        e->setAcceptDrops(false);
        if (c.style & ES_PASSWORD) e->setEchoMode(QLineEdit::Password);
        if (c.style & ES_RIGHT) e->setAlignment(Qt::AlignRight);
        if (c.style & ES_CENTER) e->setAlignment(Qt::AlignHCenter);
        w = e;
      }
      break;
    case ControlKind::Combo:
    case ControlKind::ComboEdit: {
      auto* combo = new DropCombo(parent, [this, id] {
        // A close that Sync itself ordered is not reported. Otherwise the state still says dropped
        // when the user closes the list, so it is corrected first and the parent is told after. If
        // dropped is already false there is nothing to report, which also covers repeated calls of
        // hidePopup.
        if (syncing_) return;
        const ControlState* s = window_.FindControl(id);
        if (!s || !s->dropped) return;
        window_.Item(id).ShowDropDown(false);
        window_.NotifyParentCommand(id, CBN_CLOSEUP);
      });
      combo->setEditable(c.kind == ControlKind::ComboEdit);
      combo->setMaxVisibleItems(12);
      if (combo->lineEdit()) combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
      w = combo;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setUniformItemSizes(true);  // one line of one font each: long lists lay out at once
      if (c.style & LBS_MULTICOLUMN) {
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
      }
      w = list;
      break;
    }
    case ControlKind::Check: {
      auto* box = new QCheckBox(parent);
      if (c.style & BS_LEFTTEXT) box->setLayoutDirection(Qt::RightToLeft);
      w = box;
      break;
    }
    case ControlKind::Radio: {
      auto* radio = new QRadioButton(parent);
      // All controls share one parent, so Qt's automatic exclusion would treat every radio button
      // in the window as a single group. It would also refuse to clear the checked one, which Sync
      // must be able to do.
      radio->setAutoExclusive(false);
      w = radio;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      // In a QDialog, push buttons are auto-default from the start, and Qt would pick a default
      // button by focus on its own.
      button->setAutoDefault(false);
      button->setDefault(false);
      w = button;
      break;
    }
    case ControlKind::Group:
      w = new FrameBox(parent);
      w->setFocusPolicy(Qt::NoFocus);
      break;
    case ControlKind::Slider:
      w = new QSlider((c.style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
      if (c.style & TBS_AUTOTICKS) static_cast<QSlider*>(w)->setTickPosition(QSlider::TicksBelow);
      break;
    case ControlKind::Spin:
      w = new QScrollBar(Qt::Vertical, parent);
      // A vertical scroll bar normally has its minimum at the top; inverted, the values grow
      // upwards as in a spin control.
      static_cast<QScrollBar*>(w)->setInvertedAppearance(true);
      break;
    case ControlKind::Grid:
      w = new GridWidget(parent);
      break;
    case ControlKind::Progress:
      w = new QProgressBar(parent);
      static_cast<QProgressBar*>(w)->setTextVisible(false);
      break;
    case ControlKind::Tabs: {
      auto* tabs = new QTabBar(parent);
      tabs->setDrawBase(true);
      w = tabs;
      break;
    }
    case ControlKind::End:
      w = new QWidget(parent);
      break;
  }
  // In a dialog template the height of a combo box includes its dropped list. The widget gets its
  // own preferred height instead, or that of 12 dialog units if this is more.
  QRect r = units_.ToPixels(c.x, c.y, c.cx, c.cy);
  if (c.kind == ControlKind::Combo || c.kind == ControlKind::ComboEdit)
    r.setHeight(std::max(w->sizeHint().height(), units_.Y(12)));
  w->setGeometry(r);
  if (c.kind == ControlKind::Static || c.kind == ControlKind::Progress)
    w->setFocusPolicy(Qt::NoFocus);
  else if (c.kind != ControlKind::Group)
    w->setFocusPolicy(Qt::ClickFocus);
  return w;
}

// Kinds not named here send nothing through this method; a clickable static got its callback in
// Make.
void WindowView::Connect(int id, ControlKind kind, QWidget* w) {
  auto resync = [this, id] { SyncControl(id); };
  switch (kind) {
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::Button:
      // Qt has already flipped the check mark when clicked arrives. The resync puts back what the
      // window decided: if its state still says unchecked, the mark goes away again.
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
              [this, id, resync] {
                if (syncing_) return;
                window_.InputClick(id);
                resync();
              });
      break;
    case ControlKind::Combo:
    case ControlKind::ComboEdit:
      // Unlike currentIndexChanged, activated is sent for a user's choice only, and also when the
      // same item is picked again.
      connect(static_cast<QComboBox*>(w), &QComboBox::activated, this,
              [this, id, resync](int index) {
                if (syncing_) return;
                window_.InputSelect(id, index);
                resync();
              });
      break;
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      // This signal also comes from setCurrentRow in Sync, hence the test of syncing_; row -1
      // means that no row is current.
      connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
        if (!syncing_ && row >= 0) window_.InputSelect(id, row);
      });
      connect(list, &QListWidget::itemDoubleClicked, this, [this, id] {
        if (!syncing_) window_.InputDoubleClick(id);
      });
      break;
    }
    case ControlKind::Edit:
      if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // Mouse selection and middle-click paste: the renderer edited itself.
        auto report = [this, id, line] {
          if (syncing_) return;
          // With "ell" selected in "hello" the window gets 1 and 4; with no selection both values
          // are the cursor position. The text goes back as Latin-1, one byte per character, so the
          // positions fit it.
          int start =
              line->hasSelectedText() ? int(line->selectionStart()) : line->cursorPosition();
          int end = line->hasSelectedText() ? start + int(line->selectedText().size()) : start;
          window_.InputEditChanged(id, line->text().toLatin1().toStdString(), start, end);
        };
        connect(line, &QLineEdit::textEdited, this, report);
        connect(line, &QLineEdit::selectionChanged, this, report);
      }
      break;
    case ControlKind::Slider:
    case ControlKind::Spin: {
      auto* slider = static_cast<QAbstractSlider*>(w);
      // When this signal arrives sliderPosition() is already the new place, while value() is still
      // the old one.
      connect(slider, &QAbstractSlider::actionTriggered, this, [this, id, slider](int action) {
        if (syncing_) return;
        window_.InputScroll(id, ScrollCode(action), slider->sliderPosition());
      });
      // The final position goes out before the end of the scroll, and the resync then moves the
      // handle to the position the window kept.
      connect(slider, &QAbstractSlider::sliderReleased, this, [this, id, slider, resync] {
        if (syncing_) return;
        window_.InputScroll(id, SB_THUMBPOSITION, slider->sliderPosition());
        window_.InputScroll(id, SB_ENDSCROLL, slider->sliderPosition());
        resync();
      });
      break;
    }
    case ControlKind::Tabs:
      connect(static_cast<QTabBar*>(w), &QTabBar::currentChanged, this, [this, id, resync](int i) {
        // Adding the first tab or removing the current one in Sync also changes the current index,
        // and -1 is sent when no tab is left.
        if (syncing_ || i < 0) return;
        window_.InputSelect(id, i);
        resync();  // a page that refused to be left keeps its tab
      });
      break;
    default:
      break;
  }
}

void WindowView::UseFont(QWidget* w, const QFont& font, bool own) {
  // WA_SetFont tells whether the widget has a font of its own. A label shrunk from 10 to 8.5
  // points has one; once its text fits again, the empty QFont() clears it and the container's font
  // is inherited as before. Setting a font only when it differs avoids needless layout work on
  // each sync.
  if (own || font != font_) {
    if (!w->testAttribute(Qt::WA_SetFont) || w->font() != font) w->setFont(font);
  } else if (w->testAttribute(Qt::WA_SetFont)) {
    w->setFont(QFont());
  }
}

QString WindowView::Fitted(QWidget* w, const QFont& font, bool own, const QString& text,
                           int flags) {
  // The search starts from the full-size font passed in, not from the one the widget has now, so
  // repeated syncs do not shrink the text further and a shorter text grows back.
  const TextFit fit = TextFit::Of(font, text, TextFit::RoomOf(w).size(), flags);
  UseFont(w, fit.Font(), own);
  QString tip;
  if (fit.Elided()) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      // A tool tip does not know mnemonics, so "&Save && exit" becomes "Save & exit". If nothing
      // was cut the tip stays empty, which also removes one left from an earlier, longer text.
      if ((flags & Qt::TextShowMnemonic) && text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
      tip += text[i];
    }
  }
  if (w->toolTip() != tip) w->setToolTip(tip);
  return fit.Text();
}

void WindowView::SyncAll() {
  auto& controls = window_.Controls();
  for (Entry& e : entries_)
    if (e.index < controls.size()) Sync(controls[e.index], e);
  SyncStatusBar();
}

// Controls may share an id, so the loop goes on after a match and updates each of them, whereas
// WidgetFor stops at the first.
void WindowView::SyncControl(int ctrlId) {
  auto& controls = window_.Controls();
  for (Entry& e : entries_)
    if (e.index < controls.size() && controls[e.index].id == ctrlId) Sync(controls[e.index], e);
}

// A control placed in pixels over another one (the in-cell editor over a
// grid): the anchor's client area, a scroll area's viewport, is the origin.
void WindowView::PlaceByPixels(const ControlState& c, QWidget* w) {
  // Anchor id 0 means the container itself. If the anchor has no widget, the control stays where
  // it is.
  QWidget* anchor = c.anchorId != 0 ? WidgetFor(c.anchorId) : container_.data();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(anchor)) anchor = area->viewport();
  if (!anchor) return;
  // The position counts from the anchor but the geometry from the container: a viewport at (12,
  // 30) and a place of (5, 40) give (17, 70).
  const QPoint origin = anchor->mapTo(container_, QPoint(0, 0));
  // A drop-down list keeps the height the toolkit gave it.
  const bool combo = c.kind == ControlKind::Combo || c.kind == ControlKind::ComboEdit;
  w->setGeometry(origin.x() + c.px, origin.y() + c.py, c.pcx, combo ? w->height() : c.pcy);
  // Only an editor over another control comes to the front; a frame box
  // laid out around the grid must stay behind it and leave it the mouse.
  if (c.anchorId != 0) w->raise();
}

QWidget* WindowView::WidgetFor(int ctrlId) const {
  auto& controls = window_.Controls();
  for (const Entry& e : entries_)
    if (e.index < controls.size() && controls[e.index].id == ctrlId) return e.widget;
  return nullptr;
}

bool WindowView::ControlOf(const QWidget* w, int& ctrlId) const {
  auto& controls = window_.Controls();
  // Walking up the parents finds the control for an inner widget too, such as a grid's viewport or
  // the edit field in a combo box. When the walk ends without a match, ctrlId is left untouched.
  for (; w && w != container_; w = w->parentWidget())
    for (const Entry& e : entries_)
      if (e.widget == w && e.index < controls.size()) {
        ctrlId = controls[e.index].id;
        return true;
      }
  return false;
}

PaneBar* WindowView::EnsureStatusBar(QWidget* parent) {
  // The bar is made once, and the result is null while the window has none. As bar_ is a QPointer,
  // it turns null when the bar is deleted, and a later call makes a new one.
  if (!bar_ && window_.HasStatusBar()) {
    std::vector<std::string> indicators;
    for (int i = 0; i < window_.StatusPaneCount(); ++i) indicators.push_back(window_.StatusText(i));
    bar_ = new PaneBar(indicators, parent);
    bar_->setFont(font_);
  }
  return bar_;
}

void WindowView::SyncStatusBar() {
  if (!bar_) return;
  // The bar keeps the panes it was made with, so both counts limit the loop in case the window's
  // number has changed since.
  for (int i = 0; i < window_.StatusPaneCount() && i < bar_->PaneCount(); ++i)
    bar_->SetPaneText(i, window_.StatusText(i));
}

namespace {
// i must be a valid index. SyncItems also compares against this converted text; with the raw text,
// each list row holding a tab would look changed.
QString ItemText(const ControlState& c, int i) {
  QString text = Latin1(c.items[static_cast<std::size_t>(i)].text);
  if (c.kind == ControlKind::ListBox) text.replace('\t', QStringLiteral("    "));
  return text;
}
// These two overloads hide from SyncItems that a list widget reaches its text through an item
// object.
QString WidgetItemText(QComboBox* w, int i) { return w->itemText(i); }
QString WidgetItemText(QListWidget* w, int i) { return w->item(i)->text(); }
}  // namespace

// If the widget shows version 7 with 3 items and the state is at version 8 with 4, lastInsert
// names the one new row and only that is added. Two versions behind, it would name just the latest
// of the changes, so the items are compared one by one and rebuilt if any differs. A rebuild loses
// the current item, so the caller sets the selection afterwards.
template <class Widget>
void WindowView::SyncItems(const ControlState& c, Entry& e, Widget* w) {
  if (e.itemsVersion == c.itemsVersion) return;
  const int n = static_cast<int>(c.items.size());
  // Only the widget's own signals are held back; those of its model still reach the view, so the
  // new rows appear.
  const QSignalBlocker quiet(w);
  if (c.lastInsert >= 0 && e.itemsVersion + 1 == c.itemsVersion && w->count() + 1 == n) {
    w->insertItem(c.lastInsert, ItemText(c, c.lastInsert));
  } else {
    // Testing the count first keeps the comparison within the widget's rows.
    bool same = w->count() == n;
    for (int i = 0; same && i < n; ++i) same = WidgetItemText(w, i) == ItemText(c, i);
    if (!same) {
      w->clear();
      QStringList texts;
      texts.reserve(n);
      for (int i = 0; i < n; ++i) texts << ItemText(c, i);
      w->addItems(texts);
    }
  }
  e.itemsVersion = c.itemsVersion;
}

// The order matters: enabling, place and font come first, because the texts fitted in the switch
// are measured against the widget's final size.
void WindowView::Sync(const ControlState& c, Entry& e) {
  QWidget* w = e.widget;
  // This is a count and not a flag, so that the end of a nested Sync does not let signals through
  // to the outer one, and so that Detach can hold it up for good.
  ++syncing_;
  w->setEnabled(c.enabled);
  if (c.pixelGeometry) PlaceByPixels(c, w);
  w->setVisible(c.visible);
  // A control without a font of its own inherits the container's: setting
  // that font on each one only costs a font change per widget. A text that
  // does not fit changes it again below.
  const QFont own = c.hasFont ? DialogUnits::FromFontSpec(c.font, font_) : font_;
  UseFont(w, own, c.hasFont);
  if (c.cursorId != 0)
    w->setCursor(Qt::PointingHandCursor);
  else
    w->unsetCursor();
  if (c.customColors) {
    // Widgets differ in the palette role they draw with, so the text colour and the background
    // each go to three roles. Without custom colours the empty palette brings back the inherited
    // one.
    QPalette pal = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      pal.setColor(role, FromColorRef(c.textColor));
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      pal.setColor(role, FromColorRef(c.backColor));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  } else {
    w->setPalette(QPalette());
    w->setAutoFillBackground(false);
  }
  const QString text = Latin1(c.text);
  switch (c.kind) {
    case ControlKind::Static: {
      auto* label = static_cast<QLabel*>(w);
      if (c.style & SS_ICON) {
        const QImage image = ResourceImage::Bitmap(c.icon);
        if (!image.isNull()) {
          label->setPixmap(QPixmap::fromImage(image));
        } else {
          label->setPixmap(label->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
        }
        break;
      }
      Qt::Alignment a = Qt::AlignLeft;
      if (c.style & SS_CENTER) a = Qt::AlignHCenter;
      if (c.style & SS_RIGHT) a = Qt::AlignRight;
      label->setAlignment(a | Qt::AlignTop);
      // The frame is set before the text is measured because it takes space away from
      // contentsRect(), on which both the wrapping and Fitted depend.
      label->setFrameStyle((c.style & SS_SUNKEN) ? QFrame::Panel | QFrame::Sunken
                                                 : QFrame::NoFrame);
      // Words wrap only in a static tall enough for a second line: a
      // one-line static never shows half of one.
      const bool lines = label->contentsRect().height() >= 2 * QFontMetrics(own).height();
      // With a line height of 16 a static 32 pixels high wraps and one of 31 does not. The
      // full-size font decides, even if the text is shrunk later.
      label->setWordWrap(lines);
      // With a buddy the label reads "&x" and "&&" as the platform does.
      const bool mnemonic = label->buddy() != nullptr;
      // Without a buddy the marks are removed and no mnemonic flag is passed, so an "&" that
      // remains is measured and drawn as a plain character.
      label->setText(
          Fitted(w, own, c.hasFont, mnemonic ? Latin1(c.text) : StaticText(c.text),
                 (mnemonic ? Qt::TextShowMnemonic : 0) | (lines ? Qt::TextWordWrap : 0) | int(a)));
      break;
    }
    case ControlKind::Edit:
      if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // Setting the same text again would still reset the cursor and the undo history, so equal
        // text is left alone.
        if (line->text() != text) line->setText(text);
        line->setReadOnly(c.readOnly || (c.style & ES_READONLY));
        // Positions 3 and 3 put the cursor at 3; 2 and 5 select three characters, as setSelection
        // takes a length; 0 and -1 select everything. A negative start puts the cursor at the end.
        if (c.selStart < 0 || c.selStart == c.selEnd)
          line->setCursorPosition(c.selStart < 0 ? int(text.size()) : c.selEnd);
        else
          line->setSelection(c.selStart, (c.selEnd < 0 ? int(text.size()) : c.selEnd) - c.selStart);
      } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        // The editor returns its lines with "\n" only. Compared with "\r\n" the text would differ
        // on every sync, and the user would lose cursor and undo history each time.
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (multi->toPlainText() != shown) multi->setPlainText(shown);
        multi->setReadOnly(c.readOnly || (c.style & ES_READONLY));
      }
      break;
    case ControlKind::Combo:
    case ControlKind::ComboEdit: {
      auto* combo = static_cast<QComboBox*>(w);
      SyncItems(c, e, combo);
      combo->setCurrentIndex(c.curSel);
      // Changing the index writes that item's text into the edit field, so the state's text is put
      // in afterwards and has the last word.
      if (combo->isEditable() && combo->lineEdit() && combo->lineEdit()->text() != text)
        combo->lineEdit()->setText(text);
      // A drop list draws its current item elided when even the smaller
      // size is too narrow for it (see DropCombo).
      if (!combo->isEditable()) Fitted(w, own, c.hasFont, combo->currentText(), 0);
      // The list exists once it has dropped: asking the combo for it would
      // build one for every combo on the screen.
      const auto* list = combo->findChild<QAbstractItemView*>();
      const bool open = list && list->isVisible();
      // The list opens only on a combo that is visible itself. Closing it here runs the DropCombo
      // callback as well, which sees syncing_ and does not report a close by the user.
      if (c.dropped && !open && combo->isVisible())
        combo->showPopup();
      else if (!c.dropped && open)
        combo->hidePopup();
      break;
    }
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      SyncItems(c, e, list);
      // The signal blocker in SyncItems is gone by now, so it is syncing_ that stops this from
      // going back as a user's selection. A curSel of -1 clears the current row.
      list->setCurrentRow(c.curSel);
      break;
    }
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::Button: {
      auto* button = static_cast<QAbstractButton*>(w);
      // A picture replaces the text; the text still names the button.
      const QImage picture = c.icon ? ResourceImage::Bitmap(c.icon) : QImage();
      if (picture.isNull()) {
        button->setIcon(QIcon());
        button->setText(Fitted(w, own, c.hasFont, text, Qt::TextShowMnemonic));
      } else {
        button->setIcon(QIcon(QPixmap::fromImage(picture)));
        // Without this the button would scale a larger picture down to the style's usual icon
        // size.
        button->setIconSize(picture.size());
        button->setText(QString());
        button->setToolTip(StaticText(c.text));
      }
      if (c.kind == ControlKind::Check) {
        // The value 2 is the undecided third state; anything other than 1 or 2 shows as unchecked.
        static_cast<QCheckBox*>(w)->setCheckState(c.check == 2   ? Qt::PartiallyChecked
                                                  : c.check == 1 ? Qt::Checked
                                                                 : Qt::Unchecked);
      } else if (c.kind == ControlKind::Radio) {
        button->setChecked(c.check != 0);
      }
      break;
    }
    case ControlKind::Group:
      // QGroupBox draws "&x" underlined.
      static_cast<QGroupBox*>(w)->setTitle(Fitted(w, own, c.hasFont, text, Qt::TextShowMnemonic));
      break;
    case ControlKind::Slider:
    case ControlKind::Spin: {
      auto* slider = static_cast<QAbstractSlider*>(w);
      // The range goes first because setValue clamps to it: position 80 would end at 50 if an old
      // range of 0 to 50 were still set.
      slider->setRange(c.rangeMin, c.rangeMax);
      slider->setPageStep(c.pageSize);
      slider->setSingleStep(c.lineSize);
      slider->setValue(c.pos);
      if (auto* s = qobject_cast<QSlider*>(w)) s->setTickInterval(c.ticFreq);
      break;
    }
    case ControlKind::Grid: {
      auto* grid = static_cast<GridWidget*>(w);
      // The same grid is only redrawn; Attach is for a different one or for none.
      if (grid->Grid() != c.grid)
        grid->Attach(c.grid);
      else
        grid->Refresh();
      break;
    }
    case ControlKind::Progress: {
      auto* bar = static_cast<QProgressBar*>(w);
      // A progress bar ignores a value outside its range, so here too the range must be set first.
      bar->setRange(c.rangeMin, c.rangeMax);
      bar->setValue(c.pos);
      break;
    }
    case ControlKind::Tabs: {
      auto* tabs = static_cast<QTabBar*>(w);
      // Existing tabs are renamed in place, missing ones added and surplus ones removed from the
      // end. Since adding and removing can move the current tab, it is set last.
      for (int i = 0; i < static_cast<int>(c.items.size()); ++i) {
        if (i >= tabs->count()) tabs->addTab(QString());
        tabs->setTabText(i, ItemText(c, i));
      }
      while (tabs->count() > static_cast<int>(c.items.size())) tabs->removeTab(tabs->count() - 1);
      tabs->setCurrentIndex(c.curSel);
      break;
    }
    case ControlKind::End:
      break;
  }
  --syncing_;
}
