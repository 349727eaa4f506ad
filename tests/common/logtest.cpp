/*
 * Checks the text and the source position of one logged warning by catching it in a message
 * handler of its own.
 */
#include "common/log.h"
#include "tests/support/main.h"

#include <unistd.h>

namespace {

QString logged;

void remember(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    logged = QString("%1:%2 %3").arg(context.file).arg(context.line).arg(message);
}

} // namespace

class LogTest : public QObject
{
    Q_OBJECT

private slots:
    void lineTellsWhereItWasWritten();
};

void LogTest::lineTellsWhereItWasWritten()
{
    const QtMessageHandler usual = qInstallMessageHandler(remember);
    LOG_WARNING << "level" << 3;
    // Has to stay right below the warning, whose line it works out.
    const int line = __LINE__ - 1;
    qInstallMessageHandler(usual);

    // The line number fills both places marked %1.
    QCOMPARE(logged, QString("settings_ui_dravikv2/logtest.cpp:%1 [WAR] %2 "
                             "void LogTest::lineTellsWhereItWasWritten() %1 -- level 3")
                         .arg(line)
                         .arg(getpid()));
}

TEST_MAIN(LogTest)
#include "logtest.moc"
