#pragma once

class QCoreApplication;

// Qt's own Chinese translations, so that standard buttons and the file dialogs read 保存, 打开,
// 取消 and 确定 like the rest of the program. Loaded once per process; false when the translation
// files are not installed (the program then shows Qt's English texts).
namespace kelto {

bool InstallChineseTranslations(QCoreApplication* app);

}  // namespace kelto
