// The program's help window: an HTML document in a text browser.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "runtime/help_text.h"
#include "runtime/textfile.h"
#include "runtime/ui.h"
#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"

namespace runtime::ui {

using namespace detail;

namespace {

// One window for the whole run, reused while it exists. It belongs to the
// program window it was opened from, so a language change, which builds a
// new program window, takes it along; the next help command opens the
// document of the new language.
QPointer<QDialog> helpWindow;

// The browser reads what a document names itself, and only from the
// program's own help folder: a help file that somebody changed could
// otherwise have it read a device without end, wait on a named pipe, or
// take in a document too large or too deeply nested to lay out.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  void ShowFrom(const QString& folder) { folder_ = QDir(folder).canonicalPath(); }

  QVariant loadResource(int type, const QUrl& name) override {
    if (name.scheme() == u"qrc") return QTextBrowser::loadResource(type, name);
    // Refused is an empty resource, not none: for none the document would
    // go and read the file itself.
    const QVariant refused = QByteArray();
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile() && !url.scheme().isEmpty()) return refused;
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : url.path());
    if (folder_.isEmpty() || QDir(file.absolutePath()).canonicalPath() != folder_) return refused;
    std::string bytes;
    bool cut = false;
    if (!ReadFileStart(S(file.absoluteFilePath()), kMaxHelpBytes, bytes, cut)) return refused;
    if (type == QTextDocument::HtmlResource)  // a long document shows its start
      return Q(FlattenDeepNesting(bytes));
    if (cut) return refused;  // a picture or style sheet comes whole or not at all
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }

 private:
  QString folder_;
};

QDialog* MakeHelpWindow() {
  QWidget* owner = PanelWindow(ActivePanelInternal());
  // A dialog with an owner is still a window of its own; without one, Qt
  // deletes it when it is closed.
  auto* window = new QDialog(owner ? owner->window() : nullptr);
  if (!owner) window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName(QStringLiteral("QD500HelpWindow"));
  window->setModal(false);
  window->setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* browser = new HelpBrowser(window);
  browser->setObjectName(QStringLiteral("HelpText"));
  browser->setOpenExternalLinks(false);
  layout->addWidget(browser);
  window->resize(760, 640);
  return window;
}

}  // namespace

int ShowHelpWindow(const std::string& path, std::string_view title) {
  if (!qApp) return UIE_FAILED;
  const QFileInfo file(Q(path));
  if (!file.isFile() || !file.isReadable()) return UIE_FAILED;
  if (!helpWindow) helpWindow = MakeHelpWindow();
  // Made by MakeHelpWindow, so the browser is ours.
  auto* browser =
      static_cast<HelpBrowser*>(helpWindow->findChild<QTextBrowser*>(QStringLiteral("HelpText")));
  browser->ShowFrom(file.absolutePath());
  // The help files keep a name of their own, not .html: the type is given.
  browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
  const QString docTitle = browser->documentTitle();
  helpWindow->setWindowTitle(docTitle.isEmpty() ? Q(title) : docTitle);
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
  return 0;
}

}  // namespace runtime::ui
