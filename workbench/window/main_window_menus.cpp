// The menu bar and the large toolbar of the workbench window.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "workbench/host/module_calls.h"
#include "workbench/window/main_window.h"

namespace kelto {
namespace {

// White items with the caption 25 pixels in, a button-face strip on the left, and the selected item
// framed in blue on a light blue fill with its caption in white. A separator carries the strip too
// (a margin would leave a white notch in it) and draws its grey line in its content box only, 5
// pixels after the strip.
constexpr const char* kMenuStyle =
    "QMenu { background: white; border: 1px solid #a0a0a0; }"
    "QMenu::item { padding: 4px 16px 4px 5px; border-left: 20px solid palette(button);"
    " margin-left: 0px; }"
    "QMenu::item:selected { background: rgb(0, 160, 225); border: 1px solid blue; color: white; }"
    "QMenu::item:disabled { color: #909090; }"
    "QMenu::separator { height: 1px; padding: 2px 0px 2px 5px; margin: 0px 4px 0px 0px;"
    " border-left: 20px solid palette(button); background: #c0c0c0; background-clip: content; }";

// Adds a captioned item to `menu`, sets the shortcut only when one is given, and connects the
// function only when it is non-empty. The menu is the connection's context object, so the
// connection ends with the menu. The action is returned so that callers such as the undo and redo
// items can keep it.
QAction* Item(QMenu* menu, const QString& caption, std::function<void()> action,
              const QKeySequence& shortcut = {}) {
  QAction* a = menu->addAction(caption);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  if (action) {
    QObject::connect(a, &QAction::triggered, menu, [action = std::move(action)] { action(); });
  }
  return a;
}

}  // namespace

// Menus appear in the order of their addMenu calls, and BuildGameMenu runs here so that "彩种" sits
// second. ShowGame dereferences menu_bar_ and finds the game menu by its object name, so this must
// run before ShowGame.
void TKelto3DMianFrm::BuildMenus() {
  menu_bar_ = new QMenuBar(this);
  // A style sheet set on the menu bar cascades to its child widgets, so every menu added below
  // takes kMenuStyle.
  menu_bar_->setStyleSheet(kMenuStyle);

  QMenu* upgrade = menu_bar_->addMenu(QStringLiteral("软件升级(&U)"));
  Item(upgrade, QStringLiteral("开奖数据下载"), [this] { UpdateDrawsFromMainSite(); });
  Item(upgrade, QStringLiteral("导入开奖数据..."), [this] { ChooseAndImportDraws(); });
  // The issue list comes from the draw database, which the update keeps current.
  Item(upgrade, QStringLiteral("彩票期号下载"), [this] { RefreshIssueList(true); });
  Item(upgrade, QStringLiteral("刷新彩票期号"), [this] { RefreshIssueList(true); });
  Item(upgrade, QStringLiteral("软件在线升级"), [this] { CheckForNewVersion(); });

  BuildGameMenu();

  QMenu* buy = menu_bar_->addMenu(QStringLiteral("购买彩票(&B)"));
  // None of the three captions reaches the lambda, so all three items open the same vendor page.
  for (const char* caption : {"购买时时乐", "购买福彩3D", "购买排列3"}) {
    Item(buy, QString::fromUtf8(caption),
         [this] { OpenVendorPage(VendorSite::kMain, "/LotteryPlan"); });
  }

  QMenu* bet = menu_bar_->addMenu(QStringLiteral("投注过滤(&T)"));
  Item(
      bet, QStringLiteral("调出投注方案"), [this] { OpenScheme(); },
      QKeySequence(Qt::CTRL | Qt::Key_O));
  Item(
      bet, QStringLiteral("保存投注方案"), [this] { SaveScheme(); },
      QKeySequence(Qt::CTRL | Qt::Key_S));
  Item(bet, QStringLiteral("添加投注方案"), [this] { AppendScheme(); });
  bet->addSeparator();
  Item(bet, QStringLiteral("调出投注设置"), [this] { OpenSettingsFile(); });
  Item(bet, QStringLiteral("保存投注设置"), [this] { SaveSettingsFile(); });
  bet->addSeparator();
  Item(
      bet, QStringLiteral("投注"), [this] { Generate(); }, QKeySequence(Qt::Key_F5));
  Item(
      bet, QStringLiteral("打印"), [this] { PrintBets(); }, QKeySequence(Qt::Key_F7));
  Item(bet, QStringLiteral("打印预览"), [this] { PreviewPrint(); });
  Item(bet, QStringLiteral("打印到PDF"), [this] { PrintToPdf(); });
  Item(bet, QStringLiteral("输出文本"), [this] { SaveBetListText(); });
  // The inner lambda captures by reference, which is valid only because HostModule runs the call
  // before it returns.
  Item(bet, QStringLiteral("倍投计算器"),
       [this] { HostModule([&] { return CallModule(manifest::kStakeCalculator, &host_); }); });
  bet->addSeparator();
  // The model does not redraw itself, so each item that changes the selection calls Render
  // afterwards.
  Item(bet, QStringLiteral("合并投注"), [this] {
    selection_.Merge();
    Render();
  });
  Item(bet, QStringLiteral("投注结果排序"), [this] {
    selection_.Reverse();
    Render();
  });
  Item(
      bet, QStringLiteral("过滤"), [this] { Filter(); }, QKeySequence(Qt::Key_F6));
  Item(bet, QStringLiteral("收益回测"), [this] { BackTest(); });
  undo_action_ = Item(
      bet, QStringLiteral("过滤恢复"),
      [this] {
        // The step count is compared before and after Restore to tell whether a step was actually
        // taken, because Restore may refuse through the prompter. For example, 3 steps going to 2
        // shows "过滤恢复". With 0 steps the count stays 0, and the status line is left alone.
        const std::size_t steps = selection_.undo_steps();
        selection_.Restore(prompter_);
        // The last run's line no longer describes the list.
        if (selection_.undo_steps() != steps) ShowListStatus("过滤恢复");
        Render();
      },
      QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_action_ = Item(
      bet, QStringLiteral("过滤重做"),
      [this] {
        // Redo reports whether it redid anything, and only then is the status line replaced. The
        // list is redrawn either way.
        if (selection_.Redo()) ShowListStatus("过滤重做");
        Render();
      },
      QKeySequence(Qt::CTRL | Qt::Key_Y));
  Item(bet, QStringLiteral("全部清除"), [this] {
    selection_.Clear();
    Render();
  });

  QMenu* charts = menu_bar_->addMenu(QStringLiteral("图表走势(&G)"));
  Item(
      charts, QStringLiteral("中奖查询"), [this] { PrizeQuery(); }, QKeySequence(Qt::Key_F3));
  // The statistics are computed from the local draws by the sCharts module.
  Item(charts, QStringLiteral("历史数据统计"),
       [this] { HostModule([&] { return CallModule(manifest::kHistoryStatistics, &host_); }); });
  // selection_.bet_list() is read when the item is clicked, so the comparison gets the list as it
  // stands at that moment.
  Item(charts, QStringLiteral("数据对比"),
       [this] { HostModule([&] { return CallCompare(&host_, selection_.bet_list()); }); });
  Item(charts, QStringLiteral("图表统计"),
       [this] { HostModule([&] { return CallModule(manifest::kTrendCharts, &host_); }); });

  QMenu* tools = menu_bar_->addMenu(QStringLiteral("系统工具(&S)"));
  Item(tools, QStringLiteral("记事本"), [this] {
    // StartTool receives candidate program names in the given order and a caption naming the kind
    // of tool.
    StartTool({"gedit", "gnome-text-editor", "mousepad", "kate", "kwrite", "pluma", "xed",
               "leafpad", "featherpad"},
              QStringLiteral("文本编辑器"));
  });
  Item(tools, QStringLiteral("计算器"), [this] {
    StartTool({"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"},
              QStringLiteral("计算器"));
  });
  tools->addSeparator();
  // On a visible QDialog, close() ends in reject(), so the overridden done() handles the exit.
  Item(tools, QStringLiteral("退出系统"), [this] { close(); });

  QMenu* help = menu_bar_->addMenu(QStringLiteral("使用帮助(&H)"));
  Item(
      help, QStringLiteral("帮助"), [this] { OpenHelp("index.html"); }, QKeySequence(Qt::Key_F1));
  Item(
      help, QStringLiteral("公司主页"), [this] { OpenVendorPage(VendorSite::kMain, "/"); },
      QKeySequence(Qt::CTRL | Qt::Key_H));
  Item(help, QStringLiteral("留言板"),
       [this] { OpenVendorPage(VendorSite::kForum, "/Showforum-16.aspx"); });
  Item(help, QStringLiteral("Kelto论坛"), [this] { OpenVendorPage(VendorSite::kForum, "/"); });
  help->addSeparator();
  Item(help, QStringLiteral("关于..."),
       [this] { HostModule([&] { return CallModule(manifest::kAboutBox, &host_); }); });

  // Shortcuts work while any control of the window has focus.
  for (QAction* action : menu_bar_->findChildren<QAction*>()) {
    // findChildren searches recursively, so the actions of every submenu, including the game menu,
    // are registered. This loop must stay after the last Item call, or later items would miss the
    // window-wide shortcut.
    action->setShortcutContext(Qt::WindowShortcut);
    // A QAction's shortcut only fires while the action belongs to a visible widget. Adding it to
    // the window keeps the shortcut live while the menus are closed.
    addAction(action);
  }
}

// The toolbar buttons show text only and repeat commands from the menus. They are connected with
// the window as context and have no shortcuts, and they are not registered on the window. The
// caller places the returned bar. "智能过滤" goes straight to the smart row's editor.
QToolBar* TKelto3DMianFrm::BuildToolBar() {
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->setStyleSheet(QStringLiteral("QToolButton { padding: 3px 8px; }"));
  connect(bar->addAction(QStringLiteral(" 数据更新 ")), &QAction::triggered, this,
          [this] { UpdateDrawsFromMainSite(); });
  bar->addSeparator();
  connect(bar->addAction(QStringLiteral("打开方案")), &QAction::triggered, this,
          [this] { OpenScheme(); });
  connect(bar->addAction(QStringLiteral("保存方案")), &QAction::triggered, this,
          [this] { SaveScheme(); });
  bar->addSeparator();
  connect(bar->addAction(QStringLiteral("保存设置")), &QAction::triggered, this,
          [this] { SaveSettingsFile(); });
  connect(bar->addAction(QStringLiteral("调出设置")), &QAction::triggered, this,
          [this] { OpenSettingsFile(); });
  connect(bar->addAction(QStringLiteral("智能过滤")), &QAction::triggered, this,
          [this] { OpenRowEditor(kSmartRow); });
  bar->addSeparator();
  connect(bar->addAction(QStringLiteral("公司主页")), &QAction::triggered, this,
          [this] { OpenVendorPage(VendorSite::kMain, "/"); });
  connect(bar->addAction(QStringLiteral("用户交流")), &QAction::triggered, this,
          [this] { OpenVendorPage(VendorSite::kForum, "/"); });
  return bar;
}

}  // namespace kelto
