// Placeholder until the secondary windows land.
#include "ui/qt/secondary_windows.h"

#include <QListWidget>

namespace vuxa::qt {
FrmStartup::FrmStartup(QWidget* parent) : QWidget(parent) { setWindowTitle("Startup"); }
FrmGaid::FrmGaid(QWidget* parent) : QDialog(parent) { setWindowTitle("ゲームの遊び方"); }
FrmVersion::FrmVersion(QWidget* parent) : QDialog(parent) { setWindowTitle("ﾊﾞｰｼﾞｮﾝ情報"); }
FrmSucor::FrmSucor(QWidget* parent) : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle("スコア表示");
}
void FrmSucor::setRows(const QStringList& rows) {
    list_->clear();
    list_->addItems(rows);
}
}  // namespace vuxa::qt
