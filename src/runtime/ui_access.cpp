// What assistive technology (AT-SPI on Linux) learns of the program's own
// popups: a popup is a dialog, or an alert where its form says so, and its
// description is the text it shows, so that a screen reader announces the
// message with the window instead of an anonymous panel.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include "runtime/ui_internal.h"

namespace runtime::ui::detail {

namespace {

class PopupAccessible final : public QAccessibleWidget {
 public:
  explicit PopupAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
  QAccessible::Role role() const override {
    // A form is a window only while it is shown as a popup.
    if (!widget()->isWindow()) return QAccessible::Client;
    return widget()->property("alert").toBool() ? QAccessible::AlertMessage : QAccessible::Dialog;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Description || !widget()->isWindow()) return QAccessibleWidget::text(t);
    // What the popup shows now: the visible labels, the selected message of
    // a ring among them.
    QStringList shown;
    for (const QLabel* l : widget()->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(widget()) || l->text().trimmed().isEmpty()) continue;
      shown << l->text().simplified();
    }
    return shown.join(QLatin1Char('\n'));
  }
};

QAccessibleInterface* PopupFactory(const QString& /*key*/, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w || !w->property("qdPanel").isValid()) return nullptr;
  return new PopupAccessible(w);
}

}  // namespace

void InstallAccessibleFactory() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&PopupFactory);
}

}  // namespace runtime::ui::detail
