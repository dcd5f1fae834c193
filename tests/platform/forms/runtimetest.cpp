/*
 * Checks how a runtime behaves when the program ends, either through an error no handler caught or
 * through end(). Each test drives a runtime on a fake host, then reads the exits and messages that
 * the host recorded.
 */
#include "forms/runtime.h"
#include "support/fakes.h"

#include <QTest>

using Forms::RuntimeError;

class RuntimeTest final : public QObject
{
    Q_OBJECT

private slots:
    void untrappedErrorIsShownOnceAndEndsTheProgram()
    {
        Testing::FakeHost host;
        Forms::Runtime runtime(host);
        int runs = 0;
        const auto failingHandler = [&] {
            ++runs;
            throw RuntimeError(RuntimeError::Overflow);
        };
        // While the box is open the program has not exited yet, but a handler called meanwhile
        // must already be skipped, or runs would reach 2.
        host.whileBoxIsOpen = [&] {
            QVERIFY(host.exits.isEmpty());
            runtime.runHandler(failingHandler);
        };

        runtime.runHandler(failingHandler);
        runtime.runHandler(failingHandler);
        runtime.end();

        QCOMPARE(runs, 1);
        QVERIFY(host.failedWith(6));
        QVERIFY(host.messages.first().prompt.contains(
            RuntimeError(RuntimeError::Overflow).description()));
    }

    void noHandlerRunsAfterTheEnd()
    {
        Testing::FakeHost host;
        Forms::Runtime runtime(host);
        runtime.end();
        runtime.runHandler([] { QFAIL("a handler ran"); });
        QCOMPARE(host.exits, QList{EXIT_SUCCESS});
    }
};

QTEST_MAIN(RuntimeTest)
#include "runtimetest.moc"
