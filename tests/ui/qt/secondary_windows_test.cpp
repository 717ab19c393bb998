#include <QtTest>
class Placeholder : public QObject {
    Q_OBJECT
private slots:
    void nothingYet() {}
};
QTEST_MAIN(Placeholder)
#include "secondary_windows_test.moc"
