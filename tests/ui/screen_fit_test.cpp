// Windows open inside the screen, long drop-down lists scroll, and message boxes show their title.
#include "ui/screen_fit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/host.h"
#include "ui/message_box_prompter.h"
#include "ui/modal_form.h"

namespace kelto::ui {
namespace {

const QRect kSmallScreen(0, 0, 1024, 700);

TEST(ScreenFitTest, AWindowShrinksToTheFreeAreaButNotBelowItsMinimum) {
  const struct {
    QSize wanted, minimum, fitted;
  } cases[] = {
      {{1480, 860}, {400, 300}, {1008, 660}},   // the trend chart's wish on a 1024x700 screen
      {{720, 560}, {400, 300}, {720, 560}},     // fits already
      {{1480, 860}, {1100, 300}, {1100, 660}},  // a minimum wider than the screen still holds
  };
  for (const auto& c : cases)
    EXPECT_EQ(FittedSize(c.wanted, c.minimum, kSmallScreen), c.fitted) << c.wanted.width();
}

TEST(ScreenFitTest, AWindowIsResizedAndMovedOntoTheArea) {
  QDialog dialog;
  dialog.resize(1480, 860);
  dialog.move(500, 400);
  FitToScreen(&dialog, kSmallScreen);
  EXPECT_EQ(dialog.size(), QSize(1008, 660));
  const QRect frame(dialog.pos(), dialog.size() + kFrameAllowance);
  EXPECT_TRUE(kSmallScreen.contains(frame)) << frame.x() << "," << frame.y();
}

// The entry body every plug-in form goes through fits the form to the screen it opens on.
class Oversized : public QDialog {
 public:
  explicit Oversized(QWidget* parent) : QDialog(parent) { resize(3000, 2000); }
};

TEST(ScreenFitTest, EveryModuleFormOpensInsideTheScreen) {
  QSize shown;
  QRect free;
  QTimer::singleShot(0, [&] {
    QWidget* form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    shown = form->size();
    free = form->screen()->availableGeometry();
    form->close();
  });
  RunFormModally<Oversized>("test", nullptr);
  ASSERT_TRUE(shown.isValid());
  EXPECT_LE(shown.width() + kFrameAllowance.width(), free.width());
  EXPECT_LE(shown.height() + kFrameAllowance.height(), free.height());
}

TEST(ScreenFitTest, ALongDropDownOpensWithTwentyRows) {
  QComboBox box;
  for (int i = 0; i < 7700; ++i) box.addItem(QString::number(2026225 - i));
  LimitPopupRows(&box);
  box.show();
  box.showPopup();
  QAbstractItemView* list = box.view();
  const int row = list->sizeHintForRow(0);
  ASSERT_GT(row, 0);
  EXPECT_LE(list->height(), 21 * row + 2 * list->frameWidth() + 8);
  EXPECT_GE(list->height(), 19 * row);
  box.hidePopup();
}

TEST(MessageBoxPrompterTest, TheBoxIsWideEnoughForItsTitle) {
  const QString title = QStringLiteral("Kelto排列三Zerran 系统提示 一个很长的标题");
  int width = 0;
  int title_width = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QFont bold = box->font();
    bold.setBold(true);
    title_width = QFontMetrics(bold).horizontalAdvance(title);
    width = box->width();
    box->accept();
  });
  MessageBoxPrompter prompter;
  prompter.Tell("好", title.toStdString());
  ASSERT_GT(title_width, 0);
  // Room for the title and the title bar's icon and buttons: the window manager cuts nothing.
  EXPECT_GE(width, title_width + 100);
}

}  // namespace
}  // namespace kelto::ui
