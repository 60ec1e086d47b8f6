// Panels: loading a form into a window, sub-window or dialog, the handle
// registry, showing, hiding, discarding, activation, popups, and the panel
// attributes with their geometry rules.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"
#include "runtime/ui_widgets.h"

namespace runtime::ui::detail {

namespace {

// How a panel is held on screen. It decides which widget is the record's host and how size and
// position are measured.
enum class Host { TopLevel, SubWindow, Dialog };

// Kept beside PanelRec under the same handle; Forget erases both.
struct PanelExtra {
  Host kind = Host::TopLevel;
  QSize designed;
};

// Top-level windows have no Qt parent; the registry owns them and lets Qt
// delete them once the running event is done with them.
struct LaterDeleter {
  // The static map of windows can be destroyed at exit after the application object. No event loop
  // is left then to carry out a deleteLater, so none is asked for.
  void operator()(QObject* o) const {
    if (QCoreApplication::instance()) o->deleteLater();
  }
};

std::map<int, PanelExtra>& Extras() {
  static std::map<int, PanelExtra> extras;
  return extras;
}
std::map<int, std::unique_ptr<QMainWindow, LaterDeleter>>& OwnedWindows() {
  static std::map<int, std::unique_ptr<QMainWindow, LaterDeleter>> windows;
  return windows;
}

// An installed popup and the panel that was active before it, which RemovePopup makes active
// again. A previousActive of 0 means there is none to go back to.
struct PopupEntry {
  int panel;
  int previousActive;
};
std::vector<PopupEntry> popupStack;
// 0 means no panel. Focus changes write it as well as the calls below, so code that shows or hides
// windows sets it after doing so.
int activePanel = 0;
int ownGeometryChange = 0;  // resizes made by this layer raise no event

// Counts up for the length of a scope. A counter rather than a flag lets guards nest: the inner
// one ending does not let events through while the outer one still stands.
struct OwnGeometry {
  OwnGeometry() { ++ownGeometryChange; }
  ~OwnGeometry() { --ownGeometryChange; }
  OwnGeometry(const OwnGeometry&) = delete;
  OwnGeometry& operator=(const OwnGeometry&) = delete;
};

Host KindOf(int panel) {
  auto it = Extras().find(panel);
  return it == Extras().end() ? Host::TopLevel : it->second.kind;
}

// Close box, resize and left click of one panel, turned into panel events.
class PanelEvents : public QObject {
 public:
  // The filter belongs to the widget it watches and is deleted with it.
  PanelEvents(int panel, QObject* parent) : QObject(parent), panel_(panel) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Close:
        // The form and its window can both carry a filter for the same panel; the host test lets
        // one of them answer.
        if (watched == Host()) {
          e->ignore();  // the handler decides whether the window goes
          RaisePanelEvent(panel_, EVENT_CLOSE);
          return true;
        }
        break;
      case QEvent::Resize: {
        // Only a change of a shown window that this layer did not make: not
        // the size a window gets when it first appears.
        auto* re = static_cast<QResizeEvent*>(e);
        // Resizes of a form inside its window are passed over too, since that form is not the
        // host.
        if (ownGeometryChange == 0 && watched == Host() && re->oldSize().isValid() &&
            re->oldSize() != re->size()) {
          RaisePanelEvent(panel_, EVENT_PANEL_SIZE);
        }
        break;
      }
      case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        const PanelRec* rec = FindPanel(panel_);
        // Only presses that reach the form itself count, including those a control did not accept
        // and Qt passed up. The position is in form coordinates and goes out row first, then
        // column.
        if (me->button() == Qt::LeftButton && rec && watched == rec->form.data()) {
          const QPoint at = me->position().toPoint();
          RaisePanelEvent(panel_, EVENT_LEFT_CLICK, at.y(), at.x());
        }
        break;
      }
      default:
        break;
    }
    // The widget still gets the event; the close of a host, answered above, is the one exception.
    return false;
  }

 private:
  // Looked up for each event, because HostAsDialog can give a loaded panel another host while the
  // form's filter stays in place.
  QObject* Host() const {
    const PanelRec* rec = FindPanel(panel_);
    return rec ? rec->host.data() : nullptr;
  }
  int panel_;
};

// The host and the form each need their own call unless they are the same widget, as with dialogs.
void Watch(int panel, QWidget* w) {
  auto* filter = new PanelEvents(panel, w);
  w->installEventFilter(filter);
}

QPushButton* UsableButton(QWidget* form, const char* role) {
  for (QPushButton* b : form->findChildren<QPushButton*>()) {
    const bool has =
        std::string_view(role) == "default" ? b->isDefault() : b->property(role).toBool();
    if (has && b->isVisible() && b->isEnabled()) return b;
  }
  return nullptr;
}

bool HasCancelButton(const QWidget* form) {
  for (const QPushButton* b : form->findChildren<QPushButton*>())
    if (b->property("cancel").toBool()) return true;
  return false;
}

// The keys every dialog answers: Return takes the focused button or the
// default one, Escape and the close box take the button marked "cancel"
// (the only button of an information popup). The button is clicked, so the
// answer travels the same way as the user's click. A sub-window with such a
// button (a device mode's panel) answers Escape and its close box the same.
class PopupKeys : public QObject {
 public:
  PopupKeys(int panel, QObject* parent) : QObject(parent), panel_(panel) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    const PanelRec* rec = FindPanel(panel_);
    if (!rec || !rec->form) return false;
    const bool popup = rec->popup;
    if (!popup && KindOf(panel_) != Host::SubWindow) return false;
    QWidget* form = rec->form;
    if (e->type() == QEvent::Close && watched == rec->host.data()) {
      QPushButton* cancel = UsableButton(form, "cancel");
      if (!cancel && !popup) return false;  // the panel's own close handler decides
      e->ignore();
      if (cancel) cancel->click();
      return true;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    if (key->key() == Qt::Key_Escape) {
      QPushButton* cancel = UsableButton(form, "cancel");
      if (!cancel) return false;
      cancel->click();
      return true;
    }
    if (!popup || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !form->isAncestorOf(focus)) focus = form->focusWidget();
    // Return in an entry commits the entry (a text entry presses the default
    // button itself, after its own commit).
    for (QWidget* w = focus; w && w != form; w = w->parentWidget()) {
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return false;
    }
    auto* pressed = qobject_cast<QPushButton*>(focus);
    if (!pressed || !pressed->isEnabled()) pressed = UsableButton(form, "default");
    if (!pressed) return false;
    pressed->click();
    return true;
  }

 private:
  int panel_;
};

// A popup starts where its answer is given, however the window system
// placed the focus: on the first line of a list to choose from, else on the
// default button of a popup that asks for nothing typed, so that Return
// takes it.
void FocusAnswer(QWidget* form) {
  for (auto* list : form->findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(form) || !list->isEnabled() || list->count() == 0) continue;
    if (!list->currentItem()) list->setCurrentRow(0);
    list->setFocus(Qt::OtherFocusReason);
    return;
  }
  for (QWidget* w : form->findChildren<QWidget*>()) {
    const bool typed = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                       qobject_cast<QListWidget*>(w) || qobject_cast<QPlainTextEdit*>(w);
    if (typed && w->isVisibleTo(form) && w->isEnabled()) return;
  }
  if (QPushButton* b = UsableButton(form, "default")) b->setFocus(Qt::OtherFocusReason);
}

void WatchPopupKeys(int panel, PanelRec& rec) {
  if (rec.form->property("qdPopupKeys").toBool()) return;
  rec.form->setProperty("qdPopupKeys", true);
  // On the form: it sees the keys its controls leave, and, hosted as a
  // dialog, its own close box.
  rec.form->installEventFilter(new PopupKeys(panel, rec.form));
}

QString WithoutMnemonic(QString text) {
  // A doubled ampersand is a literal one, so it is parked as a control character while the single
  // ones go. "Cut && &Paste" ends as "Cut & Paste".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

QLabel* BuddyLabel(QWidget* form, const QWidget* w) {
  for (QLabel* l : form->findChildren<QLabel*>()) {
    if (l->buddy() == w) return l;
  }
  return nullptr;
}

// A text box whose form gives it a maxLength holds no more characters than
// that, as a one-line entry does: what is typed or pasted beyond is refused
// at once, so nothing the user sees is cut later without a sign.
void LimitLength(QPlainTextEdit* t, const QVariant& limit) {
  // A missing, zero or negative limit leaves the box unlimited.
  if (!limit.isValid() || limit.toInt() <= 0) return;
  const int max = limit.toInt();
  QObject::connect(t, &QPlainTextEdit::textChanged, t, [t, max] {
    // characterCount includes the closing paragraph mark, hence the 1. With max 10 and 13
    // characters in the box the count is 14 and the excess 3.
    const qsizetype excess = t->document()->characterCount() - 1 - max;
    if (excess <= 0) return;
    // What just came in stands before the cursor; without room there the
    // end goes.
    QTextCursor c = t->textCursor();
    const int at = c.position();
    if (at >= excess) {
      // With the cursor at 8 and an excess of 3, characters 5 to 8 are selected and removed, which
      // leaves the text after the cursor alone.
      c.setPosition(at - static_cast<int>(excess));
      c.setPosition(at, QTextCursor::KeepAnchor);
    } else {
      // With the cursor at 1 and an excess of 3 there is too little before it, so everything past
      // max is selected instead.
      c.setPosition(max);
      c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    // The removal raises textChanged again; that nested call finds no excess and returns.
    c.removeSelectedText();
    t->setTextCursor(c);
  });
}

// Commit rule for entries: Enter always commits; leaving the entry commits
// only what the user changed, so tabbing through a panel runs no handler.
void ConnectCommit(int panel, int control, QWidget* w) {
  auto commit = [panel, control] { RaiseCtrlEvent(panel, control, EVENT_COMMIT); };
  if (auto* d = dynamic_cast<DoubleSpin*>(w)) {
    d->setProperty("qdValue", d->value());
    d->onStep = [d, commit] {
      d->setProperty("qdValue", d->value());
      commit();
    };
    QObject::connect(d, &QAbstractSpinBox::editingFinished, d, [d, commit] {
      if (d->hasFocus() || d->property("qdValue").toDouble() != d->value()) {
        d->setProperty("qdValue", d->value());
        commit();
      }
    });
  } else if (auto* i = dynamic_cast<IntSpin*>(w)) {
    i->setProperty("qdValue", i->value());
    i->onStep = [i, commit] {
      i->setProperty("qdValue", i->value());
      commit();
    };
    QObject::connect(i, &QAbstractSpinBox::editingFinished, i, [i, commit] {
      if (i->hasFocus() || i->property("qdValue").toInt() != i->value()) {
        i->setProperty("qdValue", i->value());
        commit();
      }
    });
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    QObject::connect(c, &QComboBox::activated, c, commit);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    QObject::connect(b, &QAbstractButton::clicked, b, commit);
    if (!b->shortcut().isEmpty()) {
      // A button's own shortcut needs the focus inside its sub-window, and a
      // panel shown in place of another often has none yet; the key works
      // whenever the button is shown and usable instead.
      auto* key = new QShortcut(b->shortcut(), b);
      key->setContext(Qt::ApplicationShortcut);
      QObject::connect(key, &QShortcut::activated, b, [b] {
        if (b->isVisible() && b->isEnabled()) b->click();
      });
      b->setShortcut(QKeySequence());
    }
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // Enter in an entry presses the default button of its window, as in any
    // dialog. The entry's own commit follows and finds the wait answered.
    QObject::connect(e, &QLineEdit::returnPressed, e, [e] {
      for (QPushButton* button : e->window()->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isEnabled() && button->isVisible())
          return button->click();
      }
    });
    QObject::connect(e, &QLineEdit::editingFinished, e, [e, commit] {
      if (e->isReadOnly()) return;
      if (e->hasFocus() || e->isModified()) {
        e->setModified(false);
        commit();
      }
    });
  } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
    struct FocusOut : QObject {
      std::function<void()> f;
      bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::FocusOut) f();
        return false;
      }
    };
    LimitLength(t, t->property("maxLength"));
    auto* filter = new FocusOut;
    filter->setParent(t);
    filter->f = [t, commit] {
      if (!t->isReadOnly() && t->document()->isModified()) {
        t->document()->setModified(false);
        commit();
      }
    };
    t->installEventFilter(filter);
  } else if (auto* l = qobject_cast<QListWidget*>(w)) {
    QObject::connect(l, &QListWidget::itemActivated, l, commit);
  } else if (auto* tw = qobject_cast<QTableWidget*>(w)) {
    // A table of choices commits when the user moves to another row.
    QObject::connect(tw, &QTableWidget::currentCellChanged, tw,
                     [commit](int row, int, int previousRow, int) {
                       if (row != previousRow && row >= 0) commit();
                     });
  } else if (auto* timer = dynamic_cast<TimerControl*>(w)) {
    auto busy = std::make_shared<bool>(false);
    timer->onTick = [panel, control, busy] {
      // No tick inside a serial wait or inside the previous tick.
      if (DeliveringDrawEventsOnly() || *busy) return;
      *busy = true;
      RaiseCtrlEvent(panel, control, EVENT_TIMER_TICK);
      *busy = false;
    };
  } else if (IsGraph(w)) {
    PrepareGraph(panel, control, w);
  }
}

void SetUpControls(int handle, PanelRec& rec) {
  QWidget* form = rec.form;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    const QVariant id = w->property("ctrlId");
    if (!id.isValid() || rec.controls.count(id.toInt())) continue;
    Control ctl;
    ctl.widget = w;
    const QString cb = w->property("callback").toString().trimmed();
    if (!cb.isEmpty()) ctl.callback = FindCtrlCallback(cb);
    ctl.callbackData = rec.formData;
    rec.controls[id.toInt()] = ctl;
    if (auto* timer = dynamic_cast<TimerControl*>(w)) {
      const QVariant s = w->property("interval");
      if (s.isValid()) timer->SetIntervalSeconds(s.toDouble());
    }
    if (auto* chart = dynamic_cast<StripChart*>(w)) {
      const QVariant lo = w->property("yMin"), hi = w->property("yMax");
      if (lo.isValid() && hi.isValid()) chart->SetYRange(lo.toDouble(), hi.toDouble());
      const QVariant n = w->property("pointsPerScreen");
      if (n.isValid()) chart->SetPointsPerScreen(n.toInt());
    }
    ConnectCommit(handle, id.toInt(), w);
    if (w->accessibleName().isEmpty()) {
      QString name;
      if (QLabel* l = BuddyLabel(form, w)) {
        name = l->text();
      } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        name = b->text();
      } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        name = g->title();
      }
      w->setAccessibleName(WithoutMnemonic(name));
    }
  }
}

void EnsureApplicationSettings() {
  static bool done = false;
  if (done || !qApp) return;
  done = true;
  InstallAccessibleFactory();
  // Our windows never close by themselves, and hiding the last of them
  // (the splash before the main window) must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    const int p = PanelOfWidget(now);
    if (p > 0) activePanel = p;
  });
}

// Creates the area for child panels the first time a child needs it. Gives null for a panel that
// has no window of its own.
QMdiArea* EnsureArea(int topHandle) {
  PanelRec* top = FindPanel(topHandle);
  if (!top || !top->window) return nullptr;
  if (top->area) return top->area;
  QWidget* central = top->window->centralWidget();
  // The cast relies on LoadImpl, which gives the central widget of each top-level panel a
  // QStackedLayout.
  auto* stack = static_cast<QStackedLayout*>(central->layout());
  auto* area = new QMdiArea(central);
  // The background form stays visible under the child area.
  area->setBackground(Qt::NoBrush);
  area->viewport()->setAutoFillBackground(false);
  area->setAutoFillBackground(false);
  area->setFrameShape(QFrame::NoFrame);
  stack->addWidget(area);
  // In StackAll mode the current widget lies on top and the others stay visible, so sub-windows
  // appear over the form.
  stack->setCurrentWidget(area);
  top->area = area;
  return area;
}

// A sub-window's title bar and frame lie in its contents margins; what is left inside is the
// client area that panel sizes refer to.
QMargins SubMargins(const QMdiSubWindow* sub) {
  return sub->contentsMargins();
}

// The window that holds a panel's form: the parent window for a dialog.
QWidget* WindowOf(int panel) {
  const PanelRec* rec = FindPanel(panel);
  if (!rec || !rec->host) return nullptr;
  // For a sub-window this climbs to the top-level window around it; a dialog is its own window.
  return rec->host->window();
}

// Where a new child goes: the child area of its top-level ancestor, unless
// a dialog lies between them (then it is a window over that dialog).
int TopAncestorWithArea(int parent, bool* underDialog) {
  *underDialog = false;
  // Climbs by parent handles. From sub-window 5 whose parent is top-level panel 2 it goes to 2 and
  // returns it; a dialog met first ends the climb with 0.
  for (int p = parent; p > 0;) {
    const PanelRec* rec = FindPanel(p);
    if (!rec) return 0;
    const Host k = KindOf(p);
    if (k == Host::Dialog) {
      *underDialog = true;
      return 0;
    }
    if (k == Host::TopLevel) return p;
    p = rec->parent;
  }
  return 0;
}

void SetSubClientSize(QMdiSubWindow* sub, int height, int width) {
  // With margins of 4 at the left, right and bottom and 28 at the top, a client of 300 by 200
  // makes a sub-window of 308 by 232.
  const QMargins m = SubMargins(sub);
  sub->resize(std::max(1, width) + m.left() + m.right(),
              std::max(1, height) + m.top() + m.bottom());
}

// A sub-window placed by code stays inside its area when it fits there, and
// its title bar never leaves the area's top or left edge.
void PlaceSub(QMdiSubWindow* sub, int frameX, int frameY) {
  QMdiArea* area = sub->mdiArea();
  int x = frameX, y = frameY;
  // An area that has no size yet cannot be used as a limit; taking it as one would push every
  // sub-window to the corner.
  if (area && area->viewport()->width() > 0 && area->viewport()->height() > 0) {
    const QSize a = area->viewport()->size();
    // In an area 800 wide, a sub-window 300 wide asked to stand at 600 moves to 500. In one 200
    // wide this gives -100, which the max below turns into 0.
    x = std::min(x, a.width() - sub->width());
    y = std::min(y, a.height() - sub->height());
  }
  sub->move(std::max(0, x), std::max(0, y));
}

void HostAsSubWindow(int handle, PanelRec& rec, QMdiArea* area, QSize client) {
  auto* sub = new QMdiSubWindow;
  // A sub-window smaller than its form's layout needs (a small screen)
  // scrolls instead of cutting controls off; when it is large enough the
  // form fills it as before.
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(rec.form);
  sub->setWidget(scroll);
  rec.form->show();  // shown with its sub-window from now on
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setWindowTitle(rec.form->windowTitle());
  // Only what works: a close box where the panel has a way to end itself
  // (its Cancel or Done), and no minimize or maximize, whose icon would
  // lie over the window's footer. Fitted panels follow the window instead.
  const bool closes = HasCancelButton(rec.form);
  Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closes) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
  area->addSubWindow(sub, flags);
  sub->hide();
  rec.host = sub;
  Watch(handle, sub);
  if (closes) {
    // After Watch: its close box is the Cancel button's before it is the
    // panel's close event.
    sub->installEventFilter(new PopupKeys(handle, sub));
    WatchPopupKeys(handle, rec);
  }
  SetSubClientSize(sub, client.height(), client.width());
  Extras()[handle].kind = Host::SubWindow;
}

// Makes the form itself a dialog over parentWindow, for a new child panel or for a sub-window that
// becomes a popup. The form is left hidden for the caller to show.
void HostAsDialog(int handle, PanelRec& rec, QWidget* parentWindow, QSize client) {
  QWidget* form = rec.form;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(rec.host.data())) {
    // The form has to leave the scroll area before the sub-window is deleted, or it would be
    // deleted along with it.
    if (auto* scroll = qobject_cast<QScrollArea*>(sub->widget())) scroll->takeWidget();
    sub->setWidget(nullptr);
    sub->deleteLater();
  }
  // CustomizeWindowHint drops the default buttons, leaving a title bar without a close box.
  form->setParent(parentWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  form->resize(client);
  // The form already has the filter LoadImpl gave it, so as host it needs no second Watch.
  rec.host = form;
  Extras()[handle].kind = Host::Dialog;
}

// Size without window frame or title bar. For a top-level panel it includes the menu bar and
// status bar, which lie inside the window.
QSize ClientSize(int handle, const PanelRec& rec) {
  switch (KindOf(handle)) {
    case Host::TopLevel:
      return rec.window ? rec.window->size() : QSize();
    case Host::SubWindow: {
      auto* sub = qobject_cast<QMdiSubWindow*>(rec.host.data());
      if (!sub) return rec.form->size();
      const QMargins m = SubMargins(sub);
      // The inverse of SetSubClientSize.
      return sub->size().shrunkBy(m);
    }
    case Host::Dialog:
      break;
  }
  return rec.form->size();
}

void ShowHost(int handle, PanelRec& rec) {
  QWidget* host = rec.host;
  if (!host) return;
  // A dialog is centred as it appears; one already on screen keeps the place it was moved to.
  if (KindOf(handle) == Host::Dialog && !host->isVisible()) {
    if (QWidget* parent = host->parentWidget()) {
      const QRect pg = parent->window()->geometry();
      // Over a parent at 100, 100 of 800 by 600 the centre is 499, 399, so a dialog of 200 by 100
      // goes to 399, 349.
      host->move(pg.center() - QPoint(host->width() / 2, host->height() / 2));
    }
  }
  host->show();
  host->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(host)) {
    // A sub-window is not a window to the system, so its area activates it.
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    host->activateWindow();
  }
}

// Lists children before their parents: if 1 holds 2 and 2 holds 3, the result for 1 is 3, 2. It is
// a separate list, so the caller may erase panels while going through it.
std::vector<int> Descendants(int panel) {
  std::vector<int> out;
  for (const auto& [h, rec] : Panels()) {
    if (rec.parent == panel) {
      const std::vector<int> sub = Descendants(h);
      out.insert(out.end(), sub.begin(), sub.end());
      out.push_back(h);
    }
  }
  return out;
}

// Removes one panel without its children; DiscardPanel takes those first. An unknown handle is
// ignored.
void Forget(int handle) {
  PanelRec* rec = FindPanel(handle);
  if (!rec) return;
  for (auto& [id, ctl] : rec->controls) {
    // The typed password leaves with its panel, and so does its undo history.
    if (auto* e = qobject_cast<QLineEdit*>(ctl.widget.data());
        e && e->echoMode() != QLineEdit::Normal) {
      e->setText(QString());
    }
  }
  for (auto it = MenuBars().begin(); it != MenuBars().end();) {
    it = it->second.panel == handle ? MenuBars().erase(it) : std::next(it);
  }
  // Hidden now, because the deletions below wait for the event loop. A handler of this very panel
  // can therefore discard it and still return through its widgets.
  if (rec->host) rec->host->hide();
  const Host kind = KindOf(handle);
  if (kind == Host::SubWindow && rec->host) rec->host->deleteLater();
  if (rec->form) rec->form->deleteLater();
  // rec points into this map and must not be used after this line.
  Panels().erase(handle);
  Extras().erase(handle);
  OwnedWindows().erase(handle);
  // Comes after the erase and repairs the popup stack and active panel, which still name the
  // handle.
  PanelGone(handle);
}

int LoadImpl(int parent, const std::string& file, int panelId, const std::string* languageFile,
             void* callbackData) {
  if (!qApp) return UIE_FAILED;
  EnsureApplicationSettings();
  if (parent != 0 && !FindPanel(parent)) return UIE_BAD_HANDLE;
  FormRef ref;
  if (const int rc = FindForm(file, "panelId", panelId, &ref); rc < 0) return rc;
  if (languageFile) UseLanguage(*languageFile);
  std::unique_ptr<QWidget> built = BuildForm(ref, languageFile != nullptr);
  if (!built || built->property("panelId").toInt() != panelId) return UIE_BAD_FILE;
  QWidget* form = built.release();  // from here on owned by its window or parent
  const int handle = NewHandle();
  PanelRec& rec = Panels()[handle];
  rec.panelId = panelId;
  rec.parent = parent;
  rec.form = form;
  rec.formData = callbackData || parent == 0 ? callbackData : FindPanel(parent)->formData;
  rec.callbackData = rec.formData;
  form->setProperty("qdPanel", handle);
  const QSize designed = form->size();
  Extras()[handle].designed = designed;
  const QString cb = form->property("callback").toString().trimmed();
  if (!cb.isEmpty()) rec.callback = FindPanelCallback(cb);
  Watch(handle, form);

  if (parent == 0) {
    std::unique_ptr<QMainWindow, LaterDeleter> window(new QMainWindow);
    auto* central = new QWidget;
    auto* stack = new QStackedLayout(central);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(form);
    window->setCentralWidget(central);
    window->setWindowTitle(form->windowTitle());
    window->resize(designed);
    rec.window = window.get();
    rec.host = window.get();
    Watch(handle, window.get());
    OwnedWindows()[handle] = std::move(window);
    Extras()[handle].kind = Host::TopLevel;
  } else {
    bool underDialog = false;
    const int top = TopAncestorWithArea(parent, &underDialog);
    form->setParent(FindPanel(parent)->form);
    form->hide();
    if (QMdiArea* area = top > 0 ? EnsureArea(top) : nullptr) {
      HostAsSubWindow(handle, rec, area, designed);
    } else {
      HostAsDialog(handle, rec, WindowOf(parent), designed);
    }
  }
  SetUpControls(handle, rec);
  return handle;
}

void SettleLayout(QMainWindow* w) {
  // Carries out pending layout work now, so that sizes read straight afterwards are current. A
  // null window is allowed.
  if (w && w->layout()) w->layout()->activate();
}

}  // namespace

// --- registry ----------------------------------------------------------------------

std::map<int, PanelRec>& Panels() {
  // Elements of a std::map stay in place, so a pointer from FindPanel holds until that panel is
  // erased.
  static std::map<int, PanelRec> panels;
  return panels;
}
std::map<int, MenuBarRec>& MenuBars() {
  static std::map<int, MenuBarRec> bars;
  return bars;
}
int NewHandle() {
  // Panels and menu bars draw from the same counter, so their handles never coincide. The first is
  // 1, which leaves 0 free for no panel.
  static int last = 0;
  return ++last;
}
PanelRec* FindPanel(int panel) {
  auto it = Panels().find(panel);
  return it == Panels().end() ? nullptr : &it->second;
}
QWidget* FindCtrl(int panel, int control) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return nullptr;
  auto it = rec->controls.find(control);
  return it == rec->controls.end() ? nullptr : it->second.widget.data();
}
int PanelOfWidget(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    // The nearest marked ancestor wins. A form waiting for deletion still carries its mark, but
    // its handle is no longer registered and the climb goes on.
    const QVariant p = w->property("qdPanel");
    if (p.isValid() && FindPanel(p.toInt())) return p.toInt();
  }
  return 0;
}

int ActivePanelInternal() {
  // Reports 0 if the remembered handle no longer names a panel.
  return FindPanel(activePanel) ? activePanel : 0;
}
void SetActiveInternal(int panel) {
  activePanel = panel;
}

void PanelGone(int panel) {
  // A discarded popup can lie anywhere in the stack, not just on top.
  std::erase_if(popupStack, [panel](const PopupEntry& e) { return e.panel == panel; });
  for (PopupEntry& e : popupStack) {
    // The other popups must not hand activity back to a panel that is gone.
    if (e.previousActive == panel) e.previousActive = 0;
  }
  if (activePanel == panel) activePanel = popupStack.empty() ? 0 : popupStack.back().panel;
}

}  // namespace runtime::ui::detail

namespace runtime::ui {

using namespace detail;

int LoadPanel(int parent, const std::string& file, int panelId, void* callbackData) {
  return LoadImpl(parent, file, panelId, nullptr, callbackData);
}

int LoadLocalizedPanel(int parent, const std::string& file, int panelId,
                       const std::string& languageFile, void* callbackData) {
  return LoadImpl(parent, file, panelId, &languageFile, callbackData);
}

int DisplayPanel(int panel) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  ShowHost(panel, *rec);
  // Set after showing, because the focus change that showing causes can write activePanel too.
  activePanel = panel;
  return 0;
}

int HidePanel(int panel) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (rec->host) rec->host->hide();
  if (activePanel == panel) {
    const PanelRec* parent = FindPanel(rec->parent);
    // Activity goes to the parent if that is on screen, otherwise to no panel.
    activePanel = parent && parent->host && parent->host->isVisible() ? rec->parent : 0;
    // Another popup on top of the stack takes precedence over the parent. Hiding a popup does not
    // take it off the stack.
    if (!popupStack.empty() && popupStack.back().panel != panel)
      activePanel = popupStack.back().panel;
  }
  return 0;
}

int DiscardPanel(int panel) {
  if (!FindPanel(panel)) return UIE_BAD_HANDLE;
  // Read now, since Forget erases the record.
  const int parent = FindPanel(panel)->parent;
  const bool wasActive = activePanel == panel;
  for (int child : Descendants(panel)) Forget(child);
  Forget(panel);
  // PanelGone may already have chosen a remaining popup; the parent is the second choice.
  if (wasActive && activePanel == 0 && FindPanel(parent)) activePanel = parent;
  return 0;
}

int SetActivePanel(int panel) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  activePanel = panel;
  // A hidden panel becomes active by number alone and is not shown.
  if (rec->host && rec->host->isVisible()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rec->host.data())) {
      if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    } else {
      rec->host->activateWindow();
    }
  }
  return 0;
}

int GetActivePanel() {
  return ActivePanelInternal();
}

int InstallPanelCallback(int panel, PanelCallbackPtr callback, void* callbackData) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  rec->callback = callback;
  rec->callbackData = callbackData;
  return 0;
}

int InstallCtrlCallback(int panel, int control, CtrlCallbackPtr callback, void* callbackData) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  auto it = rec->controls.find(control);
  if (it == rec->controls.end()) return UIE_NOT_FOUND;
  it->second.callback = callback;
  it->second.callbackData = callbackData;
  return 0;
}

// --- popups --------------------------------------------------------------------------

int InstallPopup(int panel) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (rec->parent == 0) return UIE_BAD_HANDLE;  // a popup lies over a panel
  const int previous = ActivePanelInternal();
  std::erase_if(popupStack, [panel](const PopupEntry& e) { return e.panel == panel; });
  QWidget* over = WindowOf(rec->parent);
  const QSize client = ClientSize(panel, *rec);
  if (KindOf(panel) != Host::Dialog || rec->form->parentWidget() != over) {
    HostAsDialog(panel, *rec, over, client);
  }
  rec->form->hide();
  rec->form->setWindowModality(Qt::ApplicationModal);
  rec->popup = true;
  WatchPopupKeys(panel, *rec);
  popupStack.push_back({panel, previous});
  ShowHost(panel, *rec);
  FocusAnswer(rec->form);
  activePanel = panel;
  CallModalHook(ModalMoment::PopupInstalled, panel);
  return 0;
}

int RemovePopup(int removeAll) {
  if (popupStack.empty()) return UIE_NOT_FOUND;
  // Takes off the top popup, or all of them when removeAll is set. The panels stay loaded and can
  // be installed again.
  do {
    const PopupEntry top = popupStack.back();
    popupStack.pop_back();
    if (PanelRec* rec = FindPanel(top.panel)) {
      rec->form->hide();
      rec->form->setWindowModality(Qt::NonModal);
      rec->popup = false;
    }
    // With panel 1 active, popup 4 and then popup 7 installed, the first removal returns to 4 and
    // the second to 1. If the earlier panel is gone, the next popup on the stack takes over, or
    // none.
    activePanel = FindPanel(top.previousActive) ? top.previousActive
                  : popupStack.empty()          ? 0
                                                : popupStack.back().panel;
  } while (removeAll && !popupStack.empty());
  return 0;
}

// --- the window's place ---------------------------------------------------------------

std::string WindowPlace(int panel) {
  const PanelRec* rec = FindPanel(panel);
  if (!rec || !rec->window) return {};
  return rec->window->saveGeometry().toBase64().toStdString();
}

int SetWindowPlace(int panel, std::string_view place) {
  PanelRec* rec = FindPanel(panel);
  if (!rec || !rec->window) return UIE_BAD_HANDLE;
  OwnGeometry own;
  const QByteArray bytes =
      QByteArray::fromBase64(QByteArray(place.data(), static_cast<qsizetype>(place.size())));
  return rec->window->restoreGeometry(bytes) ? 0 : UIE_BAD_VALUE;
}

// --- attributes --------------------------------------------------------------------

int SetPanelSize(int panel, int height, int width) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (height < 1 || width < 1) return UIE_BAD_VALUE;
  // Holds until the return, so the resize below raises no EVENT_PANEL_SIZE.
  OwnGeometry own;
  switch (KindOf(panel)) {
    case Host::TopLevel:
      rec->window->resize(width, height);
      SettleLayout(rec->window);
      break;
    case Host::SubWindow: {
      auto* sub = qobject_cast<QMdiSubWindow*>(rec->host.data());
      SetSubClientSize(sub, height, width);
      // A sub-window that grew may now reach past the area's edge and is moved back in.
      PlaceSub(sub, sub->x(), sub->y());
      break;
    }
    case Host::Dialog:
      rec->form->resize(width, height);
      break;
  }
  return 0;
}

int SetPanelPos(int panel, int top, int left) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  OwnGeometry own;
  switch (KindOf(panel)) {
    case Host::TopLevel: {
      QRect g = rec->window->geometry();
      // Moves the geometry, which excludes the frame, so top and left refer to the inside of the
      // window.
      g.moveTo(left, top);
      rec->window->setGeometry(g);
      break;
    }
    case Host::SubWindow: {
      auto* sub = qobject_cast<QMdiSubWindow*>(rec->host.data());
      const QMargins m = SubMargins(sub);
      // The position is that of the client area: left 50 with a margin of 4 puts the frame at 46.
      // PlaceSub may then move it to keep it inside the area.
      PlaceSub(sub, left - m.left(), top - m.top());
      break;
    }
    case Host::Dialog:
      rec->form->move(left, top);
      break;
  }
  return 0;
}

int SetPanelAttribute(int panel, int attribute, int value) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  int top = 0, left = 0, w = 0, h = 0;
  switch (attribute) {
    case ATTR_TOP:
      // Position and size are set in pairs, so the other half is read first and passed back
      // unchanged.
      GetPanelAttribute(panel, ATTR_LEFT, &left);
      return SetPanelPos(panel, value, left);
    case ATTR_LEFT:
      GetPanelAttribute(panel, ATTR_TOP, &top);
      return SetPanelPos(panel, top, value);
    case ATTR_WIDTH:
      GetPanelAttribute(panel, ATTR_HEIGHT, &h);
      return SetPanelSize(panel, h, value);
    case ATTR_HEIGHT:
      GetPanelAttribute(panel, ATTR_WIDTH, &w);
      return SetPanelSize(panel, value, w);
    case ATTR_VISIBLE:
      return value ? DisplayPanel(panel) : HidePanel(panel);
    case ATTR_DIMMED:
      // Dims the form with its controls; the menu bar belongs to the window and is not affected.
      rec->form->setEnabled(!value);
      return 0;
    case ATTR_MENU_BAR_VISIBLE: {
      QMainWindow* win = rec->window;
      if (!win || !win->menuWidget()) return UIE_BAD_ATTRIBUTE;
      win->menuWidget()->setVisible(value != 0);
      SettleLayout(win);
      return 0;
    }
    case ATTR_WINDOW_ZOOM: {
      OwnGeometry own;
      QWidget* host = rec->host;
      if (!host) return UIE_BAD_ATTRIBUTE;
      if (value == VAL_MAXIMIZE) {
        // Without a window manager (a bare X server) nobody else would size
        // the window to the screen.
        if (rec->window && host->screen()) host->setGeometry(host->screen()->availableGeometry());
        // A window that is both minimized and maximized stays minimized, so that flag is cleared.
        host->setWindowState((host->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
      } else if (value == VAL_MINIMIZE) {
        // The maximized flag is kept, so a maximized window comes back maximized.
        host->setWindowState(host->windowState() | Qt::WindowMinimized);
      } else if (value == VAL_NO_ZOOM) {
        host->setWindowState(Qt::WindowNoState);
      } else {
        return UIE_BAD_VALUE;
      }
      SettleLayout(rec->window);
      return 0;
    }
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

int SetPanelAttribute(int panel, int attribute, std::string_view value) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (attribute != ATTR_TITLE) return UIE_BAD_ATTRIBUTE;
  // The form keeps the title as well, because it shows its own when it is hosted as a dialog
  // later.
  rec->form->setWindowTitle(Q(value));
  if (rec->host) rec->host->setWindowTitle(Q(value));
  return 0;
}

int GetPanelAttribute(int panel, int attribute, int* value) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (!value) return UIE_BAD_VALUE;
  const Host kind = KindOf(panel);
  auto* sub = qobject_cast<QMdiSubWindow*>(rec->host.data());
  const QWidget* window =
      kind == Host::TopLevel ? static_cast<QWidget*>(rec->window.data()) : rec->form.data();
  // Pending layout would otherwise give stale sizes after a menu bar was added or hidden.
  SettleLayout(rec->window);
  switch (attribute) {
    case ATTR_TOP:
    case ATTR_LEFT: {
      QPoint at = window->geometry().topLeft();
      // The inverse of SetPanelPos: a frame at 46 with a margin of 4 reports 50.
      if (sub) at = sub->pos() + QPoint(SubMargins(sub).left(), SubMargins(sub).top());
      *value = attribute == ATTR_TOP ? at.y() : at.x();
      return 0;
    }
    case ATTR_WIDTH:
      *value = ClientSize(panel, *rec).width();
      return 0;
    case ATTR_HEIGHT:
      *value = ClientSize(panel, *rec).height();
      return 0;
    case ATTR_TITLEBAR_THICKNESS:
    case ATTR_FRAME_THICKNESS: {
      int frame = 0, title = 0;
      if (sub) {
        const QMargins m = SubMargins(sub);
        frame = m.left();
        // The top margin holds title bar and frame, the bottom one just the frame: 28 and 4 give a
        // title bar of 24.
        title = m.top() - m.bottom();
      } else if (window->isWindow()) {
        const QRect g = window->geometry(), f = window->frameGeometry();
        frame = g.x() - f.x();
        // A frame starting at 96, 70 around a window at 100, 100 gives a frame of 4 and a title
        // bar of 30 - 4 = 26.
        title = g.y() - f.y() - frame;
      }
      *value = std::max(0, attribute == ATTR_FRAME_THICKNESS ? frame : title);
      return 0;
    }
    case ATTR_MENU_BAR_VISIBLE:
      *value = rec->window && rec->window->menuWidget() && !rec->window->menuWidget()->isHidden();
      return 0;
    case ATTR_MENU_HEIGHT: {
      // A bar not on screen has no settled height yet, so its size hint stands in.
      const QWidget* bar = rec->window ? rec->window->menuWidget() : nullptr;
      *value = !bar ? 0 : bar->isVisible() ? bar->height() : bar->sizeHint().height();
      return 0;
    }
    case ATTR_STATUS_BAR_HEIGHT: {
      // Searched for among the children, because QMainWindow::statusBar() would create a status
      // bar where there is none.
      const QStatusBar* bar =
          rec->window ? rec->window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
      *value = !bar || bar->isHidden() ? 0
               : bar->isVisible()      ? bar->height()
                                       : bar->sizeHint().height();
      return 0;
    }
    case ATTR_WINDOW_ZOOM: {
      const QWidget* host = rec->host ? rec->host.data() : window;
      *value = host->isMaximized()   ? VAL_MAXIMIZE
               : host->isMinimized() ? VAL_MINIMIZE
                                     : VAL_NO_ZOOM;
      return 0;
    }
    case ATTR_VISIBLE:
      *value = rec->host && rec->host->isVisible();
      return 0;
    case ATTR_DIMMED:
      *value = !rec->form->isEnabled();
      return 0;
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

int GetPanelAttribute(int panel, int attribute, std::string* value) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  // A null value is reported here as UIE_BAD_ATTRIBUTE, unlike in the integer form of this call.
  if (attribute != ATTR_TITLE || !value) return UIE_BAD_ATTRIBUTE;
  *value = S(rec->host ? rec->host->windowTitle() : rec->form->windowTitle());
  return 0;
}

// --- the Qt objects behind the numbers ---------------------------------------------------

QWidget* CtrlWidget(int panel, int control) {
  return FindCtrl(panel, control);
}
QWidget* PanelForm(int panel) {
  PanelRec* rec = FindPanel(panel);
  return rec ? rec->form.data() : nullptr;
}
QWidget* PanelWindow(int panel) {
  PanelRec* rec = FindPanel(panel);
  // The host, not the outermost window: a QMdiSubWindow for a sub-window panel and the form itself
  // for a dialog.
  return rec ? rec->host.data() : nullptr;
}

}  // namespace runtime::ui
