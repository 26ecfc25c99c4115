// Keeping the draws current from the window: the update from the main site and the import of a
// draw history file.
#include <QApplication>
#include <QFileDialog>
#include <fstream>
#include <iterator>

#include "common/program_folder.h"
#include "common/soft_info.h"
#include "ui/deferred_wait_dialog.h"
#include "workbench/update/draw_file.h"
#include "workbench/update/draw_import.h"
#include "workbench/update/draw_update.h"
#include "workbench/window/main_window.h"

namespace kelto {
namespace {

// The hourglass over the window for the object's lifetime, so that every way out restores it.
class HourglassCursor {
 public:
  HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};

}  // namespace

void TKelto3DMianFrm::ToolButton4Click() {
  DrawUpdate update;
  {
    HourglassCursor hourglass;
    SoftInfo info;
    std::string error;
    ReadSoftInfo(SoftInfoPath(), info, error);  // unreadable: no site, which the update reports
    ui::DeferredWaitDialog dialog(ui::WaitModule::kUpdate, this);
    update = UpdateDrawsFromSite(info.main_site, &dialog);
  }
  if (!update.message.empty()) prompter_.Tell(update.message);
  if (update.ok() || update.outcome == DrawUpdate::Outcome::kFillFailed) RefreshIssueList();
}

void TKelto3DMianFrm::ChooseAndImportDraws() {
  // The shipped histories live in Data/.
  const QString folder = QString::fromStdString((ProgramFolder() / "Data").string());
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("导入开奖数据"), folder,
                                   QStringLiteral("开奖数据 (*.csv *.txt);;所有文件 (*)"));
  if (!path.isEmpty()) ImportDrawFile(path.toStdString());
}

void TKelto3DMianFrm::ImportDrawFile(const std::string& path) {
  ImportSummary summary;
  std::string refusal;
  {
    HourglassCursor hourglass;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const DrawFile file = ParseDrawFile(text);
    if (!in.is_open()) {
      refusal = "无法读取文件 " + path + "。";
    } else if (!file.ok()) {
      refusal = "文件第 " + std::to_string(file.error_line) + " 行有误：" + file.error +
                "\n未导入任何数据。";
    } else {
      ui::DeferredWaitDialog dialog(ui::WaitModule::kUpdate, this);
      summary = ImportDraws(file.draws, &dialog);
    }
  }
  if (!refusal.empty()) {
    prompter_.Tell(refusal, kSystemTitle, PromptIcon::kWarning);
    return;
  }
  if (!summary.ok) {
    prompter_.Tell("导入失败：" + summary.error, kSystemTitle, PromptIcon::kError);
  } else {
    prompter_.Tell("导入完成：新增 " + std::to_string(summary.imported) + " 期，更新 " +
                       std::to_string(summary.updated) + " 期，计算特征 " +
                       std::to_string(summary.filled) + " 期。",
                   kSystemTitle, PromptIcon::kInformation);
  }
  RefreshIssueList();
}

}  // namespace kelto
