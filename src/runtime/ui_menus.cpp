// Menu bars: built from the menu bar form onto a top-level panel, items
// addressed by their number, dimmed and checked by number, commands bound
// to their callbacks by name.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"

namespace runtime::ui {

using namespace detail;

namespace {

// The action is both sender and context of the connection, so the connection ends with the action.
// The lambda keeps numbers for the bar and item, not pointers to records.
void Bind(QAction* a, int menuBar, int item) {
  QObject::connect(a, &QAction::triggered, a, [a, menuBar, item] {
    // A check mark is the handlers' to set, not the click's.
    if (a->isCheckable()) {
      // Qt has already flipped a checkable item when triggered arrives: an unchecked item comes in
      // checked and is set back to unchecked here. That must happen before the event is raised, so
      // the handler reads the state from before the click.
      const QSignalBlocker block(a);
      a->setChecked(!a->isChecked());
    }
    RaiseMenuEvent(menuBar, item);
  });
}

}  // namespace

int LoadLocalizedMenuBar(int panel, const std::string& file, int menuBarId,
                         const std::string& languageFile, void* callbackData) {
  PanelRec* rec = FindPanel(panel);
  if (!rec) return UIE_BAD_HANDLE;
  if (!rec->window) return UIE_BAD_HANDLE;  // menu bars go on top-level panels
  FormRef ref;
  if (const int rc = FindForm(file, "menuBarId", menuBarId, &ref); rc < 0) return rc;
  UseLanguage(languageFile);
  std::unique_ptr<QWidget> built = BuildForm(ref, true);
  auto* source = qobject_cast<QMainWindow*>(built.get());
  QMenuBar* bar = source ? qobject_cast<QMenuBar*>(source->menuWidget()) : nullptr;
  if (!bar) return UIE_BAD_FILE;
  // The form's actions belong to its window, which goes away; they move to
  // the bar that shows them.
  for (QAction* a : source->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) a->setParent(bar);
  bar->setParent(nullptr);
  if (rec->menuBar) MenuBars().erase(rec->menuBar);
  rec->window->setMenuBar(bar);  // the window owns it now

  const int handle = NewHandle();
  MenuBarRec& mb = MenuBars()[handle];
  mb.panel = panel;
  mb.bar = bar;
  mb.callbackData = callbackData ? callbackData : rec->formData;
  rec->menuBar = handle;
  QList<QAction*> actions = bar->findChildren<QAction*>();
  for (QMenu* m : bar->findChildren<QMenu*>()) {
    if (m->property("itemId").isValid()) {
      m->menuAction()->setProperty("itemId", m->property("itemId"));
      actions.push_back(m->menuAction());
    }
  }
  for (QAction* a : actions) {
    const QVariant id = a->property("itemId");
    if (!id.isValid() || mb.items.count(id.toInt())) continue;
    const int item = id.toInt();
    mb.items[item] = a;
    const QString cb = a->property("callback").toString().trimmed();
    if (!cb.isEmpty()) mb.callbacks[item] = FindMenuCallback(cb);
    if (!a->menu()) Bind(a, handle, item);
  }
  return handle;
}

int SetMenuItemText(int menuBar, int item, std::string_view text) {
  QAction* a = MenuItemAction(menuBar, item);
  // A null action can mean an unknown bar or an unknown item; a second look at the registry tells
  // which.
  if (!a) return MenuBars().count(menuBar) ? UIE_NOT_FOUND : UIE_BAD_HANDLE;
  a->setText(Q(text));
  return 0;
}

int GetMenuItemText(int menuBar, int item, std::string* text) {
  QAction* a = MenuItemAction(menuBar, item);
  if (!a) return MenuBars().count(menuBar) ? UIE_NOT_FOUND : UIE_BAD_HANDLE;
  if (!text) return UIE_BAD_VALUE;
  *text = a->text().toStdString();
  return 0;
}

int AppendMenuItem(int menuBar, int menu, int item, std::string_view text, MenuCallbackPtr callback,
                   bool separatorBefore) {
  QAction* owner = MenuItemAction(menuBar, menu);
  if (!owner) return MenuBars().count(menuBar) ? UIE_NOT_FOUND : UIE_BAD_HANDLE;
  QMenu* m = owner->menu();
  MenuBarRec& mb = MenuBars()[menuBar];
  // Checked before the separator goes in, so a refused call leaves the menu as it was. The target
  // must open a submenu and the new number must be free on the whole bar.
  if (!m || mb.items.count(item)) return UIE_BAD_VALUE;
  if (separatorBefore) m->addSeparator();
  QAction* a = m->addAction(Q(text));
  a->setCheckable(true);  // a choice, like the form's items it follows
  mb.items[item] = a;
  if (callback) mb.callbacks[item] = callback;
  Bind(a, menuBar, item);
  return 0;
}

int SetMenuOpenHook(int menuBar, int menu, void (*shown)(void* callbackData)) {
  QAction* owner = MenuItemAction(menuBar, menu);
  if (!owner) return MenuBars().count(menuBar) ? UIE_NOT_FOUND : UIE_BAD_HANDLE;
  QMenu* m = owner->menu();
  if (!m || !shown) return UIE_BAD_VALUE;
  void* data = MenuBars()[menuBar].callbackData;
  QObject::connect(m, &QMenu::aboutToShow, m, [shown, data] { shown(data); });
  return 0;
}

int SetMenuBarAttribute(int menuBar, int item, int attribute, int value) {
  QAction* a = MenuItemAction(menuBar, item);
  if (!a) return MenuBars().count(menuBar) ? UIE_NOT_FOUND : UIE_BAD_HANDLE;
  switch (attribute) {
    case ATTR_DIMMED:
      a->setEnabled(value == 0);
      return 0;
    case ATTR_VISIBLE:
      a->setVisible(value != 0);
      return 0;
    case ATTR_CHECKED: {
      const QSignalBlocker block(a);
      if (value) a->setCheckable(true);
      a->setChecked(value != 0);
      return 0;
    }
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

int GetMenuBarAttribute(int menuBar, int item, int attribute, int* value) {
  QAction* a = MenuItemAction(menuBar, item);
  if (!a) return MenuBars().count(menuBar) ? UIE_NOT_FOUND : UIE_BAD_HANDLE;
  if (!value) return UIE_BAD_VALUE;
  switch (attribute) {
    case ATTR_DIMMED:
      *value = !a->isEnabled();
      return 0;
    case ATTR_CHECKED:
      *value = a->isChecked();
      return 0;
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

// Looks the bar up with find, not with operator[], which would create an empty record for an
// unknown handle.
QAction* MenuItemAction(int menuBar, int item) {
  auto bar = MenuBars().find(menuBar);
  if (bar == MenuBars().end()) return nullptr;
  auto it = bar->second.items.find(item);
  return it == bar->second.items.end() ? nullptr : it->second.data();
}

std::string LiteralMenuText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}

}  // namespace runtime::ui
