// What assistive technology (AT-SPI on Linux) learns of the program's own
// popups: a popup is a dialog, or an alert where its form says so, and its
// description is the text it shows, so that a screen reader announces the
// message with the window instead of an anonymous panel. A combo box is
// named by what it chooses.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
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

// A combo box is named by what it chooses: its accessible name, else the
// label that is its buddy. Qt's own interface on Linux gives the current
// text as the name, so a screen reader said "mA" where the technician needs
// "Measuring unit, mA". The value stays the current text, and the list and
// the action that opens it stay reachable.
class ComboAccessible final : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return combo()->currentText();
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!combo()->accessibleName().isEmpty()) return combo()->accessibleName();
    if (const QString buddy = BuddyText(); !buddy.isEmpty()) return buddy;
    return combo()->currentText();
  }
  int childCount() const override { return combo()->view() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view())
                                         : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == combo()->view() ? 0 : -1;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      combo()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
  QString BuddyText() const {
    const QWidget* top = combo()->window();
    for (const QLabel* l : top->findChildren<QLabel*>()) {
      if (l->buddy() != combo()) continue;
      // The mnemonic's marker is no part of what is read out ("&&" is an "&").
      const QString shown = l->text();
      QString text;
      for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size()) ++i;
        text += shown[i];
      }
      return text.simplified();
    }
    return {};
  }
};

QAccessibleInterface* PopupFactory(const QString& /*key*/, QObject* object) {
  if (auto* c = qobject_cast<QComboBox*>(object); c && !c->isEditable())
    return new ComboAccessible(c);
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
