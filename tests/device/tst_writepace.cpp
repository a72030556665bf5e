#include "writepace.h"

#include <optional>
#include <QStringList>
#include <QtTest>

// The pace on its own: a worker's loop driven on a made-up clock, with a
// device that answers each framed write by the next read unless told to lose
// it.  Each row is a situation, judged by when what went out.
class TestWritePace : public QObject
{
    Q_OBJECT
private slots:
    void situations_data();
    void situations();
};

namespace {
constexpr int CycleTicks = 101; // the keep-alive on the first, the link-up read on the 51st

// Steps of a situation, separated by spaces:
//   period:MS  the owner's tick period (10 by default)
//   legacy     the link's legacy framing
//   framed     the framed protocol again
//   ticks:N    N ticks of the owner's timer; one that came while the worker
//              was busy runs as it returns, the rest are dropped
//   push:N     N reports pushed between two ticks
//   eqreset    an EQ reset pushed
//   repeat     the report whose answer is awaited pushed again
//   lose:N     the device loses the answers to the next N writes
//   write:MS   the next write holds the worker MS ms
//   writes:MS  every other write takes MS ms
//   read:MS    every read from now on takes MS ms
//   deliver:N  N steps, 10 ms apart, of the delivery that ends the link
class Drive
{
public:
    Drive()
    {
        pace.setClock([this] { return now; });
        pace.setTickPeriod(period);
    }
    QString run(const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString name = step.section(QLatin1Char(':'), 0, 0);
            const int n = step.section(QLatin1Char(':'), 1, 1).toInt();
            if (name == QLatin1String("period"))
                pace.setTickPeriod(period = n);
            else if (name == QLatin1String("legacy"))
                pace.setFramed(!(legacy = true));
            else if (name == QLatin1String("framed"))
                pace.setFramed(!(legacy = false));
            else if (name == QLatin1String("ticks"))
                for (int i = 0; i < n; ++i)
                    tick();
            else if (name == QLatin1String("push"))
                for (int i = 0; i < n; ++i)
                    push(false);
            else if (name == QLatin1String("eqreset"))
                push(true);
            else if (name == QLatin1String("repeat")) {
                if (pace.awaitingReport())
                    pace.answerGivenUp();
                push(false);
            } else if (name == QLatin1String("lose"))
                lost = n;
            else if (name == QLatin1String("write"))
                nextWriteMs = n;
            else if (name == QLatin1String("writes"))
                writeMs = n;
            else if (name == QLatin1String("read"))
                readMs = n;
            else if (name == QLatin1String("deliver"))
                for (int i = 0; i < n; ++i)
                    deliver();
            else
                qFatal("unknown step %s", qPrintable(step));
        }
        return written.join(QLatin1Char(' '));
    }

private:
    void tick()
    {
        now = qMax(now, lastTick ? *lastTick + period : 0);
        lastTick = now / period * period;
        now += readMs;
        const bool answer = answers > 0;
        answers -= answer ? 1 : 0;
        pace.readReturned(answer);
        const int position = ticks++ % CycleTicks;
        const WritePace::Tick kind = position == 0 ? WritePace::Tick::KeepAlive
                : position == 50                   ? WritePace::Tick::Quiet
                                                   : WritePace::Tick::Report;
        switch (pace.tick(kind, !ring.isEmpty())) {
        case WritePace::Write::KeepAlive:
            write(QLatin1Char('K'));
            pace.keepAliveWritten();
            break;
        case WritePace::Write::Report:
            writeReport();
            break;
        case WritePace::Write::None:
            break;
        }
    }
    void deliver()
    {
        now += 10 + readMs;
        const bool answer = answers > 0;
        answers -= answer ? 1 : 0;
        pace.readReturned(answer);
        if (pace.deliveryStep(!ring.isEmpty()))
            writeReport();
    }
    void push(bool eqReset)
    {
        ring.append(eqReset);
        if (pace.mayWriteNow())
            writeReport();
    }
    void writeReport()
    {
        const bool eqReset = ring.takeFirst();
        pace.reportGoing();
        write(QLatin1Char(eqReset ? 'E' : 'R'));
        pace.reportWritten(eqReset);
    }
    void write(QChar what)
    {
        written << QStringLiteral("%1@%2").arg(what).arg(now);
        pace.writeStarts();
        now += nextWriteMs > 0 ? std::exchange(nextWriteMs, 0) : writeMs;
        pace.writeReturned();
        if (legacy)
            return;
        if (lost > 0)
            --lost;
        else
            ++answers;
    }

    WritePace pace;
    int period = 10;
    bool legacy = false;
    qint64 now = 0;
    std::optional<qint64> lastTick;
    int ticks = 0;
    int readMs = 0;
    int nextWriteMs = 0;
    int writeMs = 0;
    int lost = 0;
    int answers = 0;
    QVector<bool> ring; // true: an EQ reset
    QStringList written;
};
} // namespace

void TestWritePace::situations_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected"); // each write, the clock's ms as it began
    QTest::newRow("a chain: one report a tick, the first at once")
            << "period:10 ticks:2 push:3 ticks:4"
            << "K@0 R@10 R@20 R@30";
    // 499 ticks that found a report waiting (none on a cycle's first or 51st)
    // end the wait; the keep-alives meanwhile wait too.
    QTest::newRow("an answer awaited and lost") << "ticks:2 lose:1 push:2 ticks:610"
                                                << "K@0 R@10 R@5110 K@6060";
    QTest::newRow("the awaited report pushed again")
            << "ticks:2 lose:1 push:1 ticks:2 repeat ticks:2"
            << "K@0 R@10 R@40";
    // Nothing waits in the ring: only the cycles count, ten keep-alive ticks.
    QTest::newRow("a keep-alive due while an answer is awaited")
            << "ticks:100 lose:1 push:1 ticks:911"
            << "K@0 R@990 K@10100";
    QTest::newRow("an EQ reset settling") << "ticks:2 eqreset push:2 ticks:22"
                                          << "K@0 E@10 R@220 R@230";
    // Each reset holds what comes after it for its own pause.
    QTest::newRow("EQ resets one after another") << "ticks:2 eqreset eqreset push:1 ticks:44"
                                                 << "K@0 E@10 E@220 R@430";
    QTest::newRow("a write that outlasted a tick period") << "ticks:2 write:15 push:3 ticks:4"
                                                          << "K@0 R@10 R@40 R@50";
    QTest::newRow("a stall of seconds released, the next tick close behind")
            << "ticks:2 write:2995 push:2 ticks:1 push:1 ticks:3"
            << "K@0 R@10 R@3020 R@3030";
    QTest::newRow("writes of a few milliseconds") << "writes:4 ticks:2 push:3 ticks:4"
                                                  << "K@0 R@10 R@20 R@30";
    QTest::newRow("reads of a few milliseconds") << "read:4 ticks:2 push:3 ticks:4"
                                                 << "K@4 R@14 R@24 R@34";
    QTest::newRow("reads longer than a period") << "read:11 ticks:2 push:3 ticks:3"
                                                << "K@11 R@22 R@33 R@44";
    // The keep-alive keeps its tick: the cycle's is skipped, the next one's goes.
    QTest::newRow("a write that outlasted a period just before the keep-alive")
            << "ticks:100 write:15 push:1 ticks:103"
            << "K@0 R@990 K@2020";
    // A report written on the ticks waits five steps for its lost answer,
    // one the delivery wrote four.
    QTest::newRow("a delivery waits a few steps for a lost answer")
            << "ticks:2 lose:1 push:3 deliver:12"
            << "K@0 R@10 R@70 R@80";
    QTest::newRow("a delivery waits a few steps for each answer it loses")
            << "ticks:2 push:1 lose:2 push:2 deliver:12"
            << "K@0 R@10 R@20 R@70";
    QTest::newRow("a legacy link waits for no answer and nothing goes between ticks")
            << "legacy ticks:2 push:3 ticks:3"
            << "K@0 R@20 R@30 R@40";
    // The link's values handed over again meanwhile end no wait.
    QTest::newRow("an answer awaited across a legacy spell")
            << "ticks:2 lose:1 push:1 legacy framed push:1 ticks:610"
            << "K@0 R@10 R@5110 K@6060";
}

void TestWritePace::situations()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QCOMPARE(Drive().run(script), expected);
}

QTEST_APPLESS_MAIN(TestWritePace)
#include "tst_writepace.moc"
