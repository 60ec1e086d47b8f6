// Files from outside the program: dropped on a top-level panel's window, or
// handed over from the command line. Either way the panel's file handler
// gets the path from the event loop, as a callback, once the drop is over:
// the handler may ask questions (unsaved changes, a configuration list),
// and a file manager waits for a drop to end before it answers its user.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "runtime/ui_internal.h"

namespace runtime::ui {

namespace {

using namespace detail;

// The first local file a drag carries; empty for text, remote addresses
// and folders.
QString LocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

// Watches every widget of one window, so that a drop on a text field or a
// graph opens the file as a drop on the window's frame does, rather than
// pasting its address into the field.
class FileDrops : public QObject {
 public:
  FileDrops(QWidget* window, int panel, FileAcceptPtr may, FileCallbackPtr open)
      : QObject(window), window_(window), panel_(panel), may_(may), open_(open) {
    setObjectName(kName);
  }
  static constexpr const char* kName = "qd-file-drops";

  void Offer(const QString& path) {
    QPointer<FileDrops> self(this);
    QTimer::singleShot(0, this, [self, path] {
      PanelRec* rec = self ? FindPanel(self->panel_) : nullptr;
      if (!rec) return;
      void* const panelData = rec->formData;
      self->open_(self->panel_, path.toStdString(), panelData);
      CallAfterCallbackHook(panelData);
    });
  }

 protected:
  bool eventFilter(QObject* target, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    if (!target->isWidgetType() || static_cast<QWidget*>(target)->window() != window_) return false;
    auto* drop = static_cast<QDropEvent*>(e);
    const QString path = LocalFile(drop->mimeData());
    if (path.isEmpty()) return false;  // text and the like: the widget's own business
    const PanelRec* rec = FindPanel(panel_);
    if (!rec) return false;
    if (may_ && !may_(panel_, path.toStdString(), rec->formData)) {
      drop->ignore();  // the pointer shows that the window does not take it now
      return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop) Offer(path);
    return true;
  }

 private:
  QWidget* window_;
  int panel_;
  FileAcceptPtr may_;
  FileCallbackPtr open_;
};

// Found by name: the class has no meta-object of its own to be found by.
FileDrops* DropsOf(QWidget* window) {
  QObject* o = window ? window->findChild<QObject*>(QLatin1String(FileDrops::kName),
                                                    Qt::FindDirectChildrenOnly)
                      : nullptr;
  return static_cast<FileDrops*>(o);
}

QWidget* TopWindow(int panel) {
  PanelRec* rec = FindPanel(panel);
  if (!rec || rec->parent != 0) return nullptr;
  if (rec->window) return rec->window.data();
  return rec->form ? rec->form->window() : nullptr;
}

}  // namespace

int AcceptFiles(int panel, FileAcceptPtr may, FileCallbackPtr open) {
  QWidget* window = TopWindow(panel);
  if (!window || !open || !qApp) return UIE_BAD_HANDLE;
  delete DropsOf(window);
  auto* drops = new FileDrops(window, panel, may, open);
  window->setAcceptDrops(true);
  qApp->installEventFilter(drops);
  return 0;
}

int OfferFile(int panel, const std::string& path) {
  FileDrops* drops = DropsOf(TopWindow(panel));
  if (!drops) return UIE_BAD_HANDLE;
  drops->Offer(QString::fromStdString(path));
  return 0;
}

}  // namespace runtime::ui
