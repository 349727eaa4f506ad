#pragma once

#include "simulator/widgets/look.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTest>

/// Runs a test class without a display, in the host's look and without the plug-in's debug log.
#define TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        sim::prepareLook();                                                                        \
        const QApplication application(argc, argv);                                                \
        sim::applyLook();                                                                          \
        QLoggingCategory::setFilterRules("default.debug=false");                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
