// The one main() of every test executable: a headless QApplication, so that
// window tests and data tests run alike on a machine without a display.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The suite reports faults of its own code (a control number taken twice)
// as critical messages of its "meridan." categories: each fails the test
// that caused it. Qt's own messages keep their usual way.
QtMessageHandler qtHandler = nullptr;

void FailOnSuiteFaults(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool suiteFault = (type == QtCriticalMsg || type == QtFatalMsg) && context.category &&
                            QByteArray(context.category).startsWith("meridan.");
    if (suiteFault) ADD_FAILURE() << message.toStdString();
    if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MERIDAN_TEST_SCREEN);
    QApplication app(argc, argv);
    // The modules the programs find beside themselves are found here in
    // the build tree.
    QCoreApplication::addLibraryPath(QStringLiteral(MERIDAN_MODULE_DIR));
    qtHandler = qInstallMessageHandler(FailOnSuiteFaults);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
