// Control values, rings and lists, attributes, accessible names and the
// password entry.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "runtime/ui/ui_fixture.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

// Loads a top-level CONTROLS panel anew for each test, so values and attributes set by one test
// don't reach the next. Handles are positive and errors negative, hence the check that p is above
// 0.
class Controls : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    p = Load(0, CONTROLS);
    ASSERT_GT(p, 0);
  }
  int p = 0;
};

TEST_F(Controls, ValuesReadBackAsSet) {
  struct Case {
    int control;
    int value;
  };
  for (const Case c : {Case{CTRL_INT, 42},
                       {CTRL_RING, 2},
                       {CTRL_SWITCH, 1},
                       {CTRL_CHECK, 1},
                       {CTRL_LIST, 1},
                       {CTRL_PICTURE, 1},
                       {CTRL_LED, 1},
                       {CTRL_PROGRESS, 70}}) {
    SCOPED_TRACE(c.control);
    ASSERT_EQ(SetCtrlVal(p, c.control, c.value), 0);
    // None of the cases sets -1, so a getter that returns 0 without writing its result still fails
    // the comparison.
    int got = -1;
    ASSERT_EQ(GetCtrlVal(p, c.control, &got), 0);
    EXPECT_EQ(got, c.value);
  }
  double d = 0.0;
  SetCtrlVal(p, CTRL_NUM, 12.25);
  GetCtrlVal(p, CTRL_NUM, &d);
  EXPECT_DOUBLE_EQ(d, 12.25);
  SetCtrlVal(p, CTRL_NUM, static_cast<double>(1.5f));  // a float field widened to double
  GetCtrlVal(p, CTRL_NUM, &d);
  EXPECT_DOUBLE_EQ(d, 1.5);
  for (int text : {CTRL_TEXT, CTRL_MULTI, CTRL_DATE}) {
    std::string s;
    SetCtrlVal(p, text, "TAG-0815\nline 2");
    GetCtrlVal(p, text, &s);
    EXPECT_EQ(s, "TAG-0815\nline 2") << text;  // kept as given, line feed included
  }
  EXPECT_EQ(SetCtrlVal(p, CTRL_RING, 3), UIE_BAD_VALUE);  // only items 0 to 2
  EXPECT_EQ(SetCtrlVal(p, CTRL_RING, -1), UIE_BAD_VALUE);
  // An unknown control in a valid panel and an unknown panel give different codes, so callers can
  // tell which number was wrong.
  EXPECT_EQ(SetCtrlVal(p, 999, 1), UIE_NOT_FOUND);
  EXPECT_EQ(SetCtrlVal(999, CTRL_INT, 1), UIE_BAD_HANDLE);
  // The array has room for three characters and the terminating zero. The seven characters are cut
  // to "ABC", and the call still returns 0, so truncation isn't reported as an error.
  char small[4];
  SetCtrlVal(p, CTRL_TEXT, "ABCDEFG");
  EXPECT_EQ(GetCtrlVal(p, CTRL_TEXT, small), 0);
  EXPECT_STREQ(small, "ABC");
}

TEST_F(Controls, RingsAndListsByIndex) {
  for (int ctrl : {CTRL_RING, CTRL_LIST}) {
    SCOPED_TRACE(ctrl);
    // The items that came with the panel must go first, or the indices and the count below would
    // be shifted.
    ClearListCtrl(p, ctrl);
    for (int i = 0; i < 15; ++i) InsertListItem(p, ctrl, i, "item " + std::to_string(i), i);
    // Index -1 appends. After items 0 to 14 this one gets index 15, and the count becomes 16.
    InsertListItem(p, ctrl, -1, "last", 15);
    int n = 0;
    GetNumListItems(p, ctrl, &n);
    EXPECT_EQ(n, 16);
    // Replacing changes the item in place: index 15 must still read "last" afterwards. The double
    // space in the text has to survive too.
    ReplaceListItem(p, ctrl, 10, "composed text  100.00 mA", 10);
    std::string label;
    GetLabelFromIndex(p, ctrl, 10, &label);
    EXPECT_EQ(label, "composed text  100.00 mA");
    GetLabelFromIndex(p, ctrl, 15, &label);
    EXPECT_EQ(label, "last");
    SetCtrlIndex(p, ctrl, 10);
    int index = 0;
    GetCtrlIndex(p, ctrl, &index);
    EXPECT_EQ(index, 10);
    // Valid indices are 0 to 15, so 16, the count itself, is the first one refused, for reading as
    // well as for replacing.
    EXPECT_EQ(GetLabelFromIndex(p, ctrl, 16, &label), UIE_BAD_VALUE);
    EXPECT_EQ(ReplaceListItem(p, ctrl, 16, "x", 0), UIE_BAD_VALUE);
  }
  std::string label;
  GetLabelFromIndex(p, CTRL_PICTURE, 0, &label);
  EXPECT_EQ(label, "zero");
  // A text control has no items at all, so the answer is about the attribute and not about the
  // index, although index 0 would be valid in a list.
  EXPECT_EQ(GetLabelFromIndex(p, CTRL_TEXT, 0, &label), UIE_BAD_ATTRIBUTE);
}

TEST_F(Controls, Attributes) {
  int v = 0;
  SetCtrlAttribute(p, CTRL_NUM, ATTR_DIMMED, 1);
  GetCtrlAttribute(p, CTRL_NUM, ATTR_DIMMED, &v);
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(CtrlWidget(p, CTRL_NUM)->isEnabled());
  EXPECT_FALSE(PanelForm(p)->findChild<QLabel*>("CTRL_NUM_LABEL")->isEnabled());  // label dims too
  SetCtrlAttribute(p, CTRL_DATE, ATTR_VISIBLE, 0);
  GetCtrlAttribute(p, CTRL_DATE, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 0);

  std::string text;
  GetCtrlAttribute(p, CTRL_SWITCH, ATTR_OFF_TEXT, &text);
  EXPECT_EQ(text, "Off");
  GetCtrlAttribute(p, CTRL_SWITCH, ATTR_ON_TEXT, &text);
  EXPECT_EQ(text, "On");
  SetCtrlAttribute(p, CTRL_SWITCH, ATTR_ON_TEXT, "Tripped");
  GetCtrlAttribute(p, CTRL_SWITCH, ATTR_ON_TEXT, &text);
  EXPECT_EQ(text, "Tripped");
  EXPECT_EQ(GetCtrlAttribute(p, CTRL_RING, ATTR_ON_TEXT, &text), UIE_BAD_ATTRIBUTE);  // three items

  // The label text keeps its & mnemonic when read back, while the accessible name is the same text
  // without it. Changing the label must renew the accessible name as well.
  GetCtrlAttribute(p, CTRL_NUM, ATTR_LABEL_TEXT, &text);
  EXPECT_EQ(text, "&Value");
  SetCtrlAttribute(p, CTRL_NUM, ATTR_LABEL_TEXT, "&Input value");
  EXPECT_EQ(CtrlWidget(p, CTRL_NUM)->accessibleName(), "Input value");
  GetCtrlAttribute(p, CTRL_BUTTON, ATTR_LABEL_TEXT, &text);
  EXPECT_EQ(text, "&Apply");

  double step = 0.0;
  SetCtrlAttribute(p, CTRL_NUM, ATTR_INCR_VALUE, 2.0 / 6.25);
  GetCtrlAttribute(p, CTRL_NUM, ATTR_INCR_VALUE, &step);
  EXPECT_DOUBLE_EQ(step, 0.32);
  SetCtrlAttribute(p, CTRL_NUM, ATTR_PRECISION, 4);
  GetCtrlAttribute(p, CTRL_NUM, ATTR_PRECISION, &v);
  EXPECT_EQ(v, 4);
  // This needs the precision of 4 set just before: 0.0125 has four decimals and would be shown
  // rounded with fewer. Reading into a string gives the number as displayed, reading into a double
  // gives the value.
  SetCtrlVal(p, CTRL_NUM, 0.0125);
  std::string shown;
  GetCtrlVal(p, CTRL_NUM, &shown);
  EXPECT_EQ(shown, "0.0125");

  SetCtrlAttribute(p, CTRL_LED, ATTR_ON_COLOR, VAL_RED);
  GetCtrlAttribute(p, CTRL_LED, ATTR_ON_COLOR, &v);
  EXPECT_EQ(v, VAL_RED);
  SetCtrlAttribute(p, CTRL_TEXT, ATTR_TEXT_COLOR, MakeColor(0, 0, 255));
  GetCtrlAttribute(p, CTRL_TEXT, ATTR_TEXT_COLOR, &v);
  EXPECT_EQ(v, VAL_BLUE);

  // An attribute that this kind of control lacks is UIE_BAD_ATTRIBUTE; one it has, given an
  // impossible value such as a negative step, is UIE_BAD_VALUE.
  EXPECT_EQ(SetCtrlAttribute(p, CTRL_TEXT, ATTR_PRECISION, 2), UIE_BAD_ATTRIBUTE);
  EXPECT_EQ(SetCtrlAttribute(p, CTRL_LED, ATTR_ON_TEXT, "x"), UIE_BAD_ATTRIBUTE);
  EXPECT_EQ(SetCtrlAttribute(p, CTRL_NUM, ATTR_INCR_VALUE, -1.0), UIE_BAD_VALUE);
}

TEST_F(Controls, EveryControlHasAnAccessibleName) {
  EXPECT_EQ(CtrlWidget(p, CTRL_NUM)->accessibleName(), "Value");
  EXPECT_EQ(CtrlWidget(p, CTRL_RING)->accessibleName(), "Unit");
  EXPECT_EQ(CtrlWidget(p, CTRL_BUTTON)->accessibleName(), "Apply");
  EXPECT_EQ(CtrlWidget(p, CTRL_CHECK)->accessibleName(), "Record to file");
  EXPECT_EQ(CtrlWidget(p, CTRL_DATE)->accessibleName(), "Date");  // its own stays
  // Controls without a label of their own need a name too, so this asks only that it isn't empty;
  // the number printed on failure tells which control lacks one.
  for (int c : {CTRL_MULTI, CTRL_TEXT, CTRL_NUM, CTRL_INT, CTRL_RING, CTRL_SWITCH, CTRL_BUTTON,
                CTRL_PLAIN, CTRL_CHECK, CTRL_LIST, CTRL_PICTURE, CTRL_LED, CTRL_GRAPH, CTRL_CHART,
                CTRL_TIMER, CTRL_PROGRESS, CTRL_DATE}) {
    EXPECT_FALSE(CtrlWidget(p, c)->accessibleName().isEmpty()) << c;
  }
}

TEST_F(Controls, PasswordEntryMasksLimitsAndForgetsTheTypedText) {
  const int bk = LoadPanel(0, "TestPan.uir", BKGND);
  // The popup is a child of bk, so discarding bk below also discards the panel that holds the
  // password.
  const int pw = LoadPanel(bk, "TestPan.uir", POPUP);
  ASSERT_EQ(PasswordCtrl_ConvertFromString(pw, POPUP_ENTRY), POPUP_ENTRY);
  PasswordCtrl_SetAttribute(pw, POPUP_ENTRY, ATTR_PASSWORD_MAX_LENGTH, 12);
  PasswordCtrl_SetAttribute(pw, POPUP_ENTRY, ATTR_PASSWORD_MASK_CHARACTER, '*');
  InstallPopup(pw);
  // Fetched after the conversion, so that it is the widget the password control really uses. The
  // QPointer becomes null once that widget is deleted, which makes the later check that it still
  // exists meaningful.
  QPointer<QLineEdit> entry = qobject_cast<QLineEdit*>(CtrlWidget(pw, POPUP_ENTRY));
  ASSERT_TRUE(entry);
  // 18 characters are typed against a limit of 12. The last six are dropped while typing, so the
  // value read back and the mask both have 12.
  QTest::keyClicks(entry, "secret-password-15");
  char typed[20];
  PasswordCtrl_GetAttribute(pw, POPUP_ENTRY, ATTR_PASSWORD_VAL, typed);
  EXPECT_STREQ(typed, "secret-passw");  // 12 characters at most
  EXPECT_EQ(entry->displayText(), QString(12, QLatin1Char('*')));
  RemovePopup(0);
  DiscardPanel(bk);
  ASSERT_TRUE(entry);  // deleted later; what it still holds must be nothing
  EXPECT_TRUE(entry->text().isEmpty());
  // An empty field isn't enough if the undo history still holds the password, so undo must not
  // bring it back.
  entry->undo();
  EXPECT_TRUE(entry->text().isEmpty());
}

}  // namespace
