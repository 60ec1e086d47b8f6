// The event loop, the user-event wait, the callback tables and the
// delivery of events to callbacks.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "runtime/ui_internal.h"

namespace runtime::ui::detail {

namespace {

template <typename F>
std::map<QString, F>& Table() {
  static std::map<QString, F> table;
  return table;
}

template <typename F, typename Entry>
void Register(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) {
    if (e.name && e.function) Table<F>()[QString::fromUtf8(e.name)] = e.function;
  }
}

template <typename F>
F Find(const QString& name) {
  auto it = Table<F>().find(name);
  return it == Table<F>().end() ? nullptr : it->second;
}

struct Wait {
  bool got = false;
  int panel = 0;
  int control = 0;
  QEventLoop* loop = nullptr;
};
std::vector<Wait*> waits;  // nested waits: the innermost takes an event
std::vector<QEventLoop*> mainLoops;
bool quitPending = false;
int quitCode = 0;
int drawEventsOnly = 0;
int userEventTimeoutMs = 0;
std::function<void(ModalMoment, int)> modalHook;

}  // namespace

CtrlCallbackPtr FindCtrlCallback(const QString& name) {
  return Find<CtrlCallbackPtr>(name);
}
PanelCallbackPtr FindPanelCallback(const QString& name) {
  return Find<PanelCallbackPtr>(name);
}
MenuCallbackPtr FindMenuCallback(const QString& name) {
  return Find<MenuCallbackPtr>(name);
}

void OfferUserEvent(int panel, int control) {
  if (waits.empty()) return;  // nobody asks: a commit without handler does nothing
  Wait* w = waits.back();
  if (w->got) return;
  w->got = true;
  w->panel = panel;
  w->control = control;
  if (w->loop) w->loop->exit(0);
}

namespace {
void (*afterCallback)(void*) = nullptr;
void AfterCallback(void* panelData) {
  if (afterCallback) afterCallback(panelData);
}
}  // namespace

void CallAfterCallbackHook(void* panelData) {
  AfterCallback(panelData);
}

void RaiseCtrlEvent(int panel, int control, int event, int data1, int data2) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return;
  auto it = rec->controls.find(control);
  if (it == rec->controls.end()) return;
  const Control ctl = it->second;  // the callback may discard the panel
  void* const panelData = rec->formData;
  if (ctl.callback) {
    ctl.callback(panel, control, event, ctl.callbackData, data1, data2);
    if (event != EVENT_TIMER_TICK) AfterCallback(panelData);
  } else if (event == EVENT_COMMIT) {
    OfferUserEvent(panel, control);
  }
}

void RaisePanelEvent(int panel, int event, int data1, int data2) {
  PanelRec* rec = FindPanel(panel);
  if (!rec || !rec->callback) return;
  const PanelCallbackPtr cb = rec->callback;
  void* const panelData = rec->formData;
  cb(panel, event, rec->callbackData, data1, data2);
  AfterCallback(panelData);
}

void RaiseMenuEvent(int menuBar, int item) {
  auto bar = MenuBars().find(menuBar);
  if (bar == MenuBars().end()) return;
  auto it = bar->second.callbacks.find(item);
  const int panel = bar->second.panel;
  if (it != bar->second.callbacks.end() && it->second) {
    const MenuCallbackPtr cb = it->second;
    void* const data = bar->second.callbackData;
    cb(menuBar, item, data, panel);
    AfterCallback(data);
  } else {
    OfferUserEvent(menuBar, item);
  }
}

void CallModalHook(ModalMoment moment, int panel) {
  if (modalHook) {
    const auto hook = modalHook;  // the hook may replace itself
    hook(moment, panel);
  }
}

bool DeliveringDrawEventsOnly() {
  return drawEventsOnly > 0;
}

}  // namespace runtime::ui::detail

namespace runtime::ui {

void SetAfterCallbackHook(void (*hook)(void* panelData)) {
  detail::afterCallback = hook;
}

using namespace detail;

void RegisterCtrlCallbacks(std::initializer_list<CtrlCallbackEntry> table) {
  Register<CtrlCallbackPtr>(table);
}
void RegisterPanelCallbacks(std::initializer_list<PanelCallbackEntry> table) {
  Register<PanelCallbackPtr>(table);
}
void RegisterMenuCallbacks(std::initializer_list<MenuCallbackEntry> table) {
  Register<MenuCallbackPtr>(table);
}

int RunUserInterface() {
  if (!quitPending && QCoreApplication::instance()) {
    QEventLoop loop;
    mainLoops.push_back(&loop);
    loop.exec();
    mainLoops.pop_back();
  }
  quitPending = false;
  return quitCode;
}

void QuitUserInterface(int code) {
  quitCode = code;
  quitPending = true;
  // Waits for a user event inside the running callbacks end too, so that
  // the program can leave.
  for (Wait* w : waits) {
    if (w->loop) w->loop->exit(0);
  }
  if (!mainLoops.empty()) mainLoops.back()->exit(code);
}

int GetUserEvent(int wait, int* panel, int* control) {
  Wait w;
  waits.push_back(&w);
  if (wait && !quitPending && QCoreApplication::instance()) {
    const int top = ActivePanelInternal();
    CallModalHook(ModalMoment::WaitStarted, top);
    if (!w.got && !quitPending) {
      QEventLoop loop;
      w.loop = &loop;
      QTimer limit;
      if (userEventTimeoutMs > 0) {
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
        limit.start(userEventTimeoutMs);
      }
      loop.exec();
      w.loop = nullptr;
    }
  } else if (!wait && QCoreApplication::instance()) {
    QCoreApplication::processEvents();
  }
  waits.pop_back();
  if (panel) *panel = w.got ? w.panel : 0;
  if (control) *control = w.got ? w.control : 0;
  return w.got ? EVENT_COMMIT : EVENT_NONE;
}

namespace {

int waitInputPanel = 0;
int waitInputControl = 0;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::InputMethod:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// Lets the user's input through to one widget only, the Cancel button of
// the transfer's window. Escape and the window's close box press that
// button, as they cancel any dialog; they never close the popup behind the
// transfer's back. Every other key the button does not take travels on to
// its window and is dropped there, and so are the shortcuts of everything
// else and the close of any other window.
class OnlyInputTo final : public QObject {
 public:
  explicit OnlyInputTo(QAbstractButton* target) : target_(target) {}
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!IsUserInput(event->type())) return false;
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape || (event->type() == QEvent::Close && IsTargetWindow(receiver))) {
      if (target_ && target_->isVisible() && target_->isEnabled()) target_->click();
      return true;
    }
    if (event->type() == QEvent::Close) return true;
    // The button's own key (Alt and its letter) arrives at its shortcut.
    if (event->type() == QEvent::Shortcut && receiver->parent() == target_) return false;
    // The window system hands input to a window, which passes it on to the
    // widget under the pointer or with the focus: that one is judged here.
    return receiver != target_ && !receiver->isWindowType();
  }

 private:
  // A close comes to the window system's window first, which hands it on
  // to the widget.
  bool IsTargetWindow(const QObject* receiver) const {
    if (!target_) return false;
    QWidget* window = target_->window();
    return receiver == window || receiver == window->windowHandle();
  }
  QPointer<QAbstractButton> target_;
};

}  // namespace

void ProcessDrawEvents() {
  if (!QCoreApplication::instance()) return;
  ++drawEventsOnly;
  auto* target = waitInputPanel > 0
                     ? qobject_cast<QAbstractButton*>(FindCtrl(waitInputPanel, waitInputControl))
                     : nullptr;
  if (target && target->isVisible() && target->isEnabled()) {
    OnlyInputTo filter(target);
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&filter);
  } else {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  --drawEventsOnly;
}

void SetInputDuringWaits(int panel, int control) {
  waitInputPanel = panel;
  waitInputControl = control;
}

void SetModalHook(std::function<void(ModalMoment, int)> hook) {
  modalHook = std::move(hook);
}
void SetUserEventTimeout(int milliseconds) {
  userEventTimeoutMs = std::max(0, milliseconds);
}

}  // namespace runtime::ui
