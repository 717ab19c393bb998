#include <QtTest>
class Placeholder : public QObject {
    Q_OBJECT
private slots:
    void nothingYet() {}
};
QTEST_MAIN(Placeholder)
#include "end_to_end_test.moc"
