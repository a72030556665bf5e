// The program as an installer starts it, against the emulated amplifier of
// W47 and of the largest model of each other family, G9 and J35: from process start to the model
// identified, to the window shown and to the window loaded (link-up read done and every control
// refreshed); from the device opened by the window to the start of its
// link-up read; and then, left alone for a bounded time, what the linked
// window costs: CPU per second of wall time, wake-ups per second of each
// thread, and the resident size with what it is spent on.  Beside it, what
// the device tick alone costs on this machine: a 10 ms timer on one thread
// posting to a worker thread that does nothing, the shape of the window's
// tick without the window.
//
// The times come from the program's own log lines, stamped by Qt with the
// monotonic clock the benchmark starts its clock on.  Each run starts a new
// process with its own home, settings and temporary folders, so that it
// takes the single-copy lock of nobody else.  Runs on the offscreen platform;
// the CPU and memory figures read /proc and are given on Linux only.

#include "benchcommon.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace {

struct Marks
{
    double identified = -1; // ms after the start, each
    double shown = -1;
    double opened = -1;
    double readStart = -1;
    double loaded = -1;
};

// The log lines that mark each step, as the program writes them.
void mark(Marks &m, const QByteArray &message, double at)
{
    if (message.startsWith("model selected,wait")) {
        (m.identified < 0 ? m.identified : m.shown) = at;
    } else if (m.shown >= 0 && m.opened < 0 && message.startsWith("[UsbInit] open successful")) {
        m.opened = at;
    } else if (m.opened >= 0 && m.readStart < 0
               && message.startsWith("Start Read DSP infomations!")) {
        m.readStart = at;
    } else if (m.readStart >= 0 && m.loaded < 0 && message.startsWith("loading progross finish")) {
        m.loaded = at;
    }
}

struct ThreadSample
{
    QString name;
    double cpuMs = 0;
    qint64 wakeups = 0; // voluntary context switches: the thread slept and was woken
};

// Per thread of process `pid`: CPU time and wake-ups so far.
std::map<QString, ThreadSample> sampleThreads(qint64 pid)
{
    std::map<QString, ThreadSample> out;
#if defined(Q_OS_LINUX)
    const QString base = QStringLiteral("/proc/%1/task").arg(pid);
    const double tickMs = 1000.0 / double(sysconf(_SC_CLK_TCK));
    for (const QString &tid : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadSample s;
        QFile comm(base + '/' + tid + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            s.name = QString::fromLatin1(comm.readAll().trimmed());
        // schedstat holds the time on the CPU in ns; stat only in clock ticks.
        QFile sched(base + '/' + tid + QStringLiteral("/schedstat"));
        QFile stat(base + '/' + tid + QStringLiteral("/stat"));
        if (sched.open(QIODevice::ReadOnly)) {
            s.cpuMs = sched.readAll().split(' ').value(0).toDouble() / 1e6;
        } else if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray line = stat.readAll();
            const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
            s.cpuMs = (f.value(11).toDouble() + f.value(12).toDouble()) * tickMs;
        }
        QFile status(base + '/' + tid + QStringLiteral("/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:"))
                    s.wakeups = line.mid(24).trimmed().toLongLong();
        }
        // Threads are told apart by name and id: the worker of a window is a QThread.
        out[s.name + QStringLiteral(" (") + tid + ')'] = s;
    }
#else
    Q_UNUSED(pid)
#endif
    return out;
}

struct Memory
{
    double residentMb = -1;
    double anonymousMb = 0; // heap and other memory of the program's own
    std::vector<std::pair<double, QString>> files; // resident MB per mapped file
};

Memory sampleMemory(qint64 pid)
{
    Memory m;
#if defined(Q_OS_LINUX)
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return m;
    std::map<QString, double> byFile;
    QString current;
    double total = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.at(0) >= 'A' && line.at(0) <= 'Z') {
            if (line.startsWith("Rss:")) {
                const double mb = line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
                total += mb;
                if (current.isEmpty() || current.startsWith('['))
                    m.anonymousMb += mb;
                else
                    byFile[current] += mb;
            }
            continue;
        }
        // A mapping's first line: address, perms, offset, device, inode, path.
        const QList<QByteArray> f = line.simplified().split(' ');
        current = f.size() >= 6 ? QString::fromLocal8Bit(f.mid(5).join(' ')) : QString();
    }
    m.residentMb = total;
    for (const auto &e : byFile)
        m.files.emplace_back(e.second, QFileInfo(e.first).fileName());
    std::sort(m.files.rbegin(), m.files.rend());
#else
    Q_UNUSED(pid)
#endif
    return m;
}

struct RunResult
{
    Marks marks;
    double idleCpuPercent = -1;
    std::map<QString, double> wakeupsPerSecond; // by thread name
    Memory memory;
};

bool runOnce(const char *model, double idleSeconds, RunResult &result)
{
    QTemporaryDir home;
    if (!home.isValid())
        return false;
    for (const char *sub : {"config", "run", "tmp"})
        QDir(home.path()).mkpath(QLatin1String(sub));
    QFile::setPermissions(home.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORVEX_AMP_EMULATOR"), QLatin1String(model));
    env.remove(QStringLiteral("KORVEX_AMP_EMULATOR_STATE"));
    env.remove(QStringLiteral("KORVEX_UNIDENTIFIED_RESTART"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
    env.insert(QStringLiteral("TMPDIR"), home.path() + QStringLiteral("/tmp"));
    // The categories of the lines mark() reads; the others stay quiet.
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("korvex.app.debug=true;korvex.usb.debug=true;"
                              "korvex.window.debug=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{message}"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    Marks &m = result.marks;
    QByteArray pending;
    double startMs = 0;
    auto readLines = [&] {
        pending += program.readAll();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            const int space = line.indexOf(' ');
            bool ok = false;
            const double stamp = line.left(space).toDouble(&ok) * 1000.0;
            if (ok && space > 0)
                mark(m, line.mid(space + 1), stamp - startMs);
        }
    };
    QElapsedTimer reference;
    reference.start();
    startMs = double(reference.msecsSinceReference());
    program.start(QStringLiteral(KORVEX_PROGRAM), QStringList());
    if (!program.waitForStarted(10000)) {
        std::printf("%s: the program did not start\n", model);
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (m.loaded < 0 && program.state() == QProcess::Running && clock.elapsed() < 120000) {
        program.waitForReadyRead(50);
        readLines();
    }
    bool ok = m.loaded >= 0;
    if (!ok)
        std::printf("%s: the window never loaded (identified %.0f, shown %.0f, opened %.0f, "
                    "read started %.0f ms)\n",
                    model, m.identified, m.shown, m.opened, m.readStart);

    if (ok) {
        // The loading box closes and the last repaints run first.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500) {
            program.waitForReadyRead(50);
            readLines();
        }
        const qint64 pid = program.processId();
        const auto before = sampleThreads(pid);
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < qint64(idleSeconds * 1000)) {
            program.waitForReadyRead(50);
            readLines();
        }
        const auto after = sampleThreads(pid);
        const double wallMs = double(idle.nsecsElapsed()) / 1e6;
        result.memory = sampleMemory(pid);
        if (!after.empty()) {
            double cpu = 0;
            for (const auto &t : after) {
                const auto b = before.find(t.first);
                const double cpu0 = b == before.end() ? 0 : b->second.cpuMs;
                const qint64 wake0 = b == before.end() ? 0 : b->second.wakeups;
                cpu += t.second.cpuMs - cpu0;
                result.wakeupsPerSecond[t.second.name]
                        += double(t.second.wakeups - wake0) * 1000.0 / wallMs;
            }
            result.idleCpuPercent = cpu * 100.0 / wallMs;
        }
        if (program.state() != QProcess::Running) {
            std::printf("%s: the program ended while idle\n", model);
            ok = false;
        }
    }
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
    return ok;
}

// CPU, % of a core, of this process over `seconds` of a bare 10 ms tick
// posted to a worker thread; `wakeups` per second of both threads.
double bareTickCpuPercent(double seconds, double &wakeups)
{
    QThread thread;
    QObject sink;
    sink.moveToThread(&thread);
    thread.start();
    // Sampled once the thread runs its loop: it has its name by then.
    QSemaphore running;
    QMetaObject::invokeMethod(&sink, [&running] { running.release(); });
    running.acquire();
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &sink, [] {});
    const qint64 pid = QCoreApplication::applicationPid();
    const auto before = sampleThreads(pid);
    QElapsedTimer wall;
    wall.start();
    tick.start();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    tick.stop();
    const auto after = sampleThreads(pid);
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    thread.quit();
    thread.wait();
    double cpu = 0;
    qint64 woken = 0;
    for (const auto &t : after) {
        const auto b = before.find(t.first);
        if (b == before.end())
            continue;
        cpu += t.second.cpuMs - b->second.cpuMs;
        woken += t.second.wakeups - b->second.wakeups;
    }
    wakeups = double(woken) * 1000.0 / wallMs;
    return cpu * 100.0 / wallMs;
}

bool runBareTick(int runs, double seconds)
{
    std::vector<double> cpu, wakeups;
    for (int k = 0; k < runs; ++k) {
        double w = 0;
        cpu.push_back(bareTickCpuPercent(seconds, w));
        wakeups.push_back(w);
    }
    if (cpu.empty() || cpu.front() <= 0) {
        std::printf("the device tick alone: not available on this system\n");
        return true;
    }
    std::printf("the device tick alone, a 10 ms timer posting to a worker thread (min / median / "
                "max)\n");
    char what[96];
    std::snprintf(what, sizeof what, "idle (%.1f s each): CPU", seconds);
    Bench::print(what, Bench::spread(cpu), "% of a core");
    Bench::print("  wake-ups of both threads", Bench::spread(wakeups), "/s");
    return true;
}

bool run(const char *model, int runs, double idleSeconds)
{
    std::vector<double> identified, shown, identifiedToOpen, openToRead, readToLoaded, loaded,
            idleCpu;
    std::map<QString, std::vector<double>> wakeups;
    Memory memory;
    for (int k = 0; k < runs; ++k) {
        RunResult r;
        if (!runOnce(model, idleSeconds, r))
            return false;
        identified.push_back(r.marks.identified);
        shown.push_back(r.marks.shown);
        identifiedToOpen.push_back(r.marks.opened - r.marks.identified);
        openToRead.push_back(r.marks.readStart - r.marks.opened);
        readToLoaded.push_back(r.marks.loaded - r.marks.readStart);
        loaded.push_back(r.marks.loaded);
        if (r.idleCpuPercent >= 0)
            idleCpu.push_back(r.idleCpuPercent);
        for (const auto &w : r.wakeupsPerSecond)
            wakeups[w.first].push_back(w.second);
        memory = r.memory;
    }
    std::printf("%s, the program against the emulated amplifier (min / median / max)\n", model);
    Bench::print("process start to the model identified", Bench::spread(identified), "ms",
                 " (the fifth poll asks, the sixth reads: 1200 ms after the panel at best)");
    Bench::print("process start to the window shown", Bench::spread(shown), "ms");
    Bench::print("model identified to the device opened by the window",
                 Bench::spread(identifiedToOpen), "ms", " (window built, shown, first tick)");
    // J35's window ticks every 18 ms, the others every 10 ms.
    const int tickMs = std::strcmp(model, "J35") == 0 ? 18 : 10;
    char floor[64];
    std::snprintf(floor, sizeof floor, " (tick 50: %d ms at best)", 50 * tickMs);
    Bench::print("device opened to the link-up read's start", Bench::spread(openToRead), "ms",
                 floor);
    Bench::print("link-up read's start to the window loaded", Bench::spread(readToLoaded), "ms");
    Bench::print("process start to the window loaded", Bench::spread(loaded), "ms");
    if (idleCpu.empty()) {
        std::printf("  idle figures: not available on this system\n");
        return true;
    }
    char what[96];
    std::snprintf(what, sizeof what, "idle, linked (%.1f s each): CPU", idleSeconds);
    Bench::print(what, Bench::spread(idleCpu), "% of a core", " (goal at most 0.5 %)");
    for (const auto &w : wakeups) {
        std::snprintf(what, sizeof what, "  wake-ups of thread %s", qPrintable(w.first));
        Bench::print(what, Bench::spread(w.second), "/s");
    }
    std::printf("  resident when idle: %.1f MB, of which %.1f MB the program's own memory (heap "
                "and anonymous maps)\n",
                memory.residentMb, memory.anonymousMb);
    std::printf("    mapped files, most first:");
    for (size_t i = 0; i < memory.files.size() && i < 6; ++i)
        std::printf("%s %s %.1f MB", i ? "," : "", qPrintable(memory.files[i].second),
                    memory.files[i].first);
    std::printf("\n");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = Bench::smoke(argc, argv);
    const int runs = smoke ? 1 : int(Bench::option(argc, argv, "--runs", 5));
    const double idle = smoke ? 0.3 : Bench::option(argc, argv, "--idle", 10);
    // In a smoke run the smallest window, whose link-up is the shortest,
    // shows that every figure can still be produced.
    const std::vector<const char *> models = smoke ? std::vector<const char *>{"R3"}
                                                   : std::vector<const char *>{"W47", "G9", "J35"};
    for (const char *model : models)
        if (!run(model, runs, idle))
            return 1;
    return runBareTick(runs, idle) ? 0 : 1;
}
