/*
 * Tests the loadable wait-dialog modules. Each one, opened from the build tree's program folder,
 * must show a progress dialog whose maximum and value follow SetTotal and StepBy, and which is
 * gone after Finish. A program folder without the modules yields no dialog.
 */
#include "ui/wait_dialog_module.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>

#include "common/program_folder.h"

namespace kelto {
namespace {

// Scans the visible top-level widgets; returns nullptr when no progress dialog is shown.
QProgressDialog* VisibleProgressDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) return p;
  return nullptr;
}

// The real modules from the program folder of the build tree.
TEST(WaitDialogModuleTest, EachModuleShowsProgressAndClosesOnFinish) {
  SetProgramFolderForTesting(KELTO_APP_DIR);
  for (auto which : {ui::WaitModule::kFilter, ui::WaitModule::kUpdate, ui::WaitModule::kVerify}) {
    WaitDialog* dialog = ui::OpenWaitDialog(which, nullptr);
    ASSERT_NE(dialog, nullptr);
    QProgressDialog* shown = VisibleProgressDialog();
    ASSERT_NE(shown, nullptr);
    dialog->SetTotal(4);
    for (int i = 0; i < 4; ++i) dialog->StepBy(1);
    EXPECT_EQ(shown->maximum(), 4);
    EXPECT_EQ(shown->value(), 4);
    dialog->Finish();
    // Runs pending deferred deletions before the visibility check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VisibleProgressDialog(), nullptr);
  }
  // Resets the program folder so later tests see the default.
  SetProgramFolderForTesting({});
}

TEST(WaitDialogModuleTest, MissingModuleMeansNoDialog) {
  SetProgramFolderForTesting("/nonexistent");
  EXPECT_EQ(ui::OpenWaitDialog(ui::WaitModule::kFilter, nullptr), nullptr);
  SetProgramFolderForTesting({});
}

}  // namespace
}  // namespace kelto
