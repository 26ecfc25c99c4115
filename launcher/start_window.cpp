#include "launcher/start_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTimer>
#include <filesystem>

#include "common/host.h"
#include "common/http_client.h"
#include "common/module_contract.h"
#include "common/module_manifest.h"
#include "common/modules.h"
#include "common/program_folder.h"
#include "common/remembered_game.h"
#include "common/soft_info.h"
#include "launcher/refresher.h"
#include "launcher/start_sequence.h"
#include "ui/message_box_prompter.h"

namespace kelto {
namespace {

// A picture button painted in code: a rounded plate with its caption.
class PictureButton : public QAbstractButton {
 public:
  PictureButton(const QString& caption, QColor colour, QWidget* parent)
      : QAbstractButton(parent), colour_(colour) {
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor base = isDown() ? colour_.darker(130) : underMouse() ? colour_.lighter(115) : colour_;
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base);
    p.setBrush(g);
    p.setPen(hasFocus() ? QPen(Qt::white, 2) : Qt::NoPen);
    p.drawRoundedRect(rect().adjusted(6, 6, -5, -5), 4, 4);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(6, 6, -5, -5), Qt::AlignCenter, text());
  }

 private:
  QColor colour_;
};

// Clips a button to the rounded rectangle from (6, 6) to (width - 5, height - 5) with 4 x 4
// corners, so that its edges do not show.
void ClipRounded(QWidget* w) {
  QBitmap mask(w->size());
  mask.fill(Qt::color0);
  QPainter p(&mask);
  p.setBrush(Qt::color1);
  p.setPen(Qt::color1);
  p.drawRoundedRect(QRect(QPoint(6, 6), QPoint(w->width() - 5, w->height() - 5)), 4, 4);
  p.end();
  w->setMask(mask);
}

}  // namespace

Tfapply::Tfapply(QWidget* parent)
    : QDialog(parent),
      own_prompter_(std::make_unique<ui::MessageBoxPrompter>(this)),
      prompter_(own_prompter_.get()) {
  setWindowTitle(QString::fromUtf8("排列三Zerran 公测版 "));
  setFixedSize(631, 374);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  start_ = new PictureButton(QString::fromUtf8("开 始"), QColor(0, 120, 200), this);
  start_->setGeometry(150, 207, 84, 41);
  exit_ = new PictureButton(QString::fromUtf8("退 出"), QColor(150, 150, 160), this);
  exit_->setGeometry(395, 205, 84, 41);
  ClipRounded(start_);
  ClipRounded(exit_);

  status_ = new QLabel(this);
  status_->setGeometry(20, 340, 591, 24);
  status_->setStyleSheet("color: #607080;");

  connect(start_, &QAbstractButton::clicked, this, [this] { Start(); });
  connect(exit_, &QAbstractButton::clicked, this, [this] { close(); });
}

Tfapply::~Tfapply() = default;

void Tfapply::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 180);
  sky.setColorAt(0, QColor(0, 160, 225));
  sky.setColorAt(1, QColor(210, 238, 250));
  p.fillRect(QRect(0, 0, width(), 180), sky);
  // Three draw balls, the product's emblem.
  const char* digits[] = {"3", "D", "3"};
  for (int i = 0; i < 3; ++i) {
    QRadialGradient ball(QPointF(450 + i * 52 - 8, 78 - 8), 26);
    ball.setColorAt(0, QColor(255, 230, 140));
    ball.setColorAt(1, QColor(225, 60, 40));
    p.setBrush(ball);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(450 + i * 52, 78), 22, 22);
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(14);
    p.setFont(f);
    p.drawText(QRectF(428 + i * 52, 56, 44, 44), Qt::AlignCenter, digits[i]);
  }
  QFont title = font();
  title.setPointSize(26);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(40, 40, 380, 60), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("排列三 Zerran"));
  QFont sub = font();
  sub.setPointSize(12);
  p.setFont(sub);
  p.drawText(QRect(44, 100, 380, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("选号 · 过滤 · 验证 · 兑奖"));
  p.setPen(QColor(0, 120, 200));
  p.drawText(QRect(0, 270, width(), 30), Qt::AlignCenter,
             QString::fromUtf8("排列三 / 福彩3D 投注分析工作台"));
}

void Tfapply::Start() {
  SoftInfo info;
  std::string error;
  if (!ReadInstalledSoftInfo(info, error)) {
    prompter_->Tell("无法读取版本文件：" + error, kApplicationTitle, PromptIcon::kError);
    return;
  }
  std::string url = http::SiteUrl(info.main_site, TRefresher::kUpdatePath);
  if (url.empty())
    status_->setText(QString::fromStdString("未配置升级服务器地址（" + SoftInfoPath().string() +
                                            "），不检查新版本。"));
  TRefresher refresher = TRefresher::Fetch(url);
  if (DecideStart(info.version, refresher, *prompter_) == StartAction::kRunUpdater) {
    RunUpdater();
    return;
  }
  StartWorkbench();
}

void Tfapply::RunUpdater() {
  // The updater is outside this program; if it cannot be started the launcher still closes.
  QProcess::startDetached(QString::fromStdString((ProgramFolder() / "Refresher").string()), {});
  close();
}

void Tfapply::StartWorkbench() {
  constexpr const ModuleSpec& workbench = manifest::kWorkbench;
  const std::filesystem::path module = modules::ModulePath(workbench.folder, workbench.module);
  if (!std::filesystem::exists(ProgramFolder() / module)) {
    prompter_->Tell("程序文件不存在，请验证程序是否完整！");
    return;
  }
  // The workbench opens on the game chosen last; every module follows it from there.
  SetCurrentGame(RememberedGame());
  hide();
  modules::EntryLookup lookup = modules::FindEntry(module, workbench.entry);
  if (!lookup.entry) {
    // The module is there but unusable: say which and why instead of leaving an invisible program.
    show();
    prompter_->Tell("无法加载工作台模块 " + module.string() + "：" + lookup.error,
                    kApplicationTitle, PromptIcon::kError);
    return;
  }
  HostApplication host{qApp, this, nullptr};
  QIcon icon = windowIcon();
  host.icon = &icon;
  reinterpret_cast<EntryType<workbench.kind>*>(lookup.entry)(&host);
  // The workbench posted "Cancel" when its window closed; the application's handler closes this
  // window. A workbench that failed before its window closed (its error was shown) posted nothing,
  // and this hidden window would keep the program running without a window: once the posted
  // messages are handled, it ends the program all the same.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) return;
    close();
    QCoreApplication::quit();
  });
}

}  // namespace kelto
