// Keeping the draws current from the window: the update from the main site and the import of a
// draw history file.
#include <QApplication>
#include <QProcess>

#include "common/http_client.h"
#include "common/program_folder.h"
#include "common/quoted_input.h"
#include "common/soft_info.h"
#include "launcher/refresher.h"
#include "launcher/start_sequence.h"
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

// Asks with the normal cursor while an hourglass is up: a question in the middle of the work (a
// correction of stored draws) must not look busy.
class PromptWithoutHourglass : public Prompter {
 public:
  explicit PromptWithoutHourglass(Prompter& prompter) : prompter_(prompter) {}
  PromptAnswer Ask(const Prompt& prompt) override {
    QApplication::restoreOverrideCursor();
    const PromptAnswer answer = prompter_.Ask(prompt);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return answer;
  }

 private:
  Prompter& prompter_;
};

}  // namespace

void TKelto3DMianFrm::UpdateDrawsFromMainSite() {
  DrawUpdate update;
  {
    HourglassCursor hourglass;
    SoftInfo info;
    std::string error;
    ReadInstalledSoftInfo(info, error);  // unreadable: no site, which the update reports
    ui::DeferredWaitDialog dialog(ui::WaitModule::kUpdate, this);
    // A correction of stored results is asked about through the window's prompter.
    PromptWithoutHourglass ask(prompter_);
    update = UpdateDrawsFromSite(DrawSite(info, CurrentGame()), &dialog, {}, &ask);
  }
  if (!update.message.empty()) prompter_.Tell(update.message);
  if (update.ok()) {
    RefreshIssueList();
    // The last filter run's line judged against the draws before the update.
    ShowStatus(update.message);
  }
}

void TKelto3DMianFrm::ChooseAndImportDraws() {
  // The shipped histories live in Data/.
  const std::optional<std::string> path = files_.AskOpenPath(
      "导入开奖数据", (ProgramFolder() / "Data").string(), "开奖数据 (*.csv *.txt);;所有文件 (*)");
  if (path) ImportDrawFile(*path);
}

void TKelto3DMianFrm::ImportDrawFile(const std::string& path) {
  ImportSummary summary;
  std::string refusal;
  {
    HourglassCursor hourglass;
    // Read in pieces, as `kelto import` reads: a long history never sits in memory as text.
    DrawFile file;
    std::string error;
    if (!ReadDrawFile(path, file, error)) {
      refusal = "无法读取文件 " + text::QuotedInput(path) + "：" + error;
    } else if (!file.ok()) {
      refusal = "文件第 " + std::to_string(file.error_line) + " 行有误：" + file.error +
                "\n未导入任何数据。";
    } else {
      ui::DeferredWaitDialog dialog(ui::WaitModule::kUpdate, this);
      PromptWithoutHourglass ask(prompter_);
      summary = ImportDraws(file.draws, &dialog, &ask);
    }
  }
  if (!refusal.empty()) {
    prompter_.Tell(refusal, kSystemTitle, PromptIcon::kWarning);
    return;
  }
  if (summary.declined) {
    prompter_.Tell("已保存的开奖号码未改动，未导入任何数据。", kSystemTitle,
                   PromptIcon::kInformation);
    return;
  }
  if (!summary.ok) {
    prompter_.Tell("导入失败：" + summary.error, kSystemTitle, PromptIcon::kError);
  } else {
    const std::string done = "导入完成：新增 " + std::to_string(summary.imported) + " 期，更新 " +
                             std::to_string(summary.updated) + " 期，计算特征 " +
                             std::to_string(summary.filled) + " 期。";
    prompter_.Tell(done, kSystemTitle, PromptIcon::kInformation);
    ShowStatus(done);  // in place of the last filter run's line, judged on the old draws
  }
  RefreshIssueList();
}

void TKelto3DMianFrm::CheckForNewVersion() {
  SoftInfo info;
  std::string error;
  if (!ReadInstalledSoftInfo(info, error)) {
    prompter_.Tell("无法读取版本文件：" + error, kSystemTitle, PromptIcon::kError);
    return;
  }
  const std::string url = http::SiteUrl(info.main_site, TRefresher::kUpdatePath);
  if (url.empty()) {
    prompter_.Tell(
        "没有配置升级服务器：请在 " + SoftInfoPath().string() + " 中填写 MainSite（公司主页）。",
        kSystemTitle, PromptIcon::kInformation);
    return;
  }
  std::optional<TRefresher> refresher;
  {
    HourglassCursor hourglass;
    refresher = TRefresher::Fetch(url);
  }
  if (refresher->newest_version().empty()) {
    prompter_.Tell("无法从升级服务器取得版本信息：" + url, kSystemTitle, PromptIcon::kWarning);
    return;
  }
  // The same check and questions as at start; the updater replaces the program, so it runs alone.
  if (DecideStart(info.version, *refresher, prompter_) == StartAction::kRunUpdater) {
    const QString updater = QString::fromStdString((ProgramFolder() / "Refresher").string());
    if (!QProcess::startDetached(updater, {})) {
      prompter_.Tell("没有找到升级程序 Refresher，请手动下载新版本。", kSystemTitle,
                     PromptIcon::kWarning);
      return;
    }
    close();
    return;
  }
  if (refresher->CheckVersion(info.version) == 0)
    prompter_.Tell("您的软件已是最新版本（" + info.version + "）。", kSystemTitle,
                   PromptIcon::kInformation);
}

}  // namespace kelto
