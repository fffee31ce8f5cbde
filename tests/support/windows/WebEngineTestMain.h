#pragma once
// QTEST_MAIN for window tests that open the web page window: the web engine
// is prepared before the application object exists.

#include <QApplication>
#include <QTest>

#include "platform/widgets/WebEngineSetup.h"

#define TW_WEBENGINE_TEST_MAIN(TestClass)       \
    int main(int argc, char** argv) {           \
        tw::PrepareWebEngine();                 \
        QApplication app(argc, argv);           \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
