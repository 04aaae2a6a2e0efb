// The one main() of every test executable: a headless QApplication, so that
// window tests and data tests run alike on a machine without a display.
#include "common/testing/PublishedState.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>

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

// Each test starts from the published state the one before it found and
// leaves it so, whatever it sets and whatever order the tests run in.
class PublishedStateKeeper : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { state_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { state_.reset(); }

    std::optional<PublishedState> state_;
};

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new PublishedStateKeeper);
    return RUN_ALL_TESTS();
}
