/*
 * Runs checkFirmwareImage against a table of model bits, identification strings, paths and file
 * contents, and compares its verdict with the expected ImageCheck value. check_data() supplies the
 * rows, first hand-picked edge cases and then a list of accepted combinations; check() runs once
 * per row. It writes the row's bytes below a shared temporary directory before making the call, or
 * leaves the file absent. Each row gets a subdirectory named after it, so rows stay independent of
 * order.
 */
#include "imagerule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstImageCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();

private:
    // Created once with the test object and shared by the rows; the directory and its contents are
    // removed when the object is destroyed.
    QTemporaryDir dir;
};

// Lets ImageCheck travel through QVariant, which addColumn and QFETCH rely on, so it has to stand
// before both uses.
Q_DECLARE_METATYPE(ImageCheck)

void TstImageCheck::check_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("path"); // relative to a temporary directory
    QTest::addColumn<QByteArray>("bytes"); // null: the file does not exist
    QTest::addColumn<ImageCheck>("expected");

    // The last byte is the checksum of those before it: 01 + 02 + 03 = 06.
    const QByteArray good = QByteArray::fromHex("01020306");
    const auto A = ImageCheck::Accepted;
    const auto File = ImageCheck::WrongFile;
    const auto Sum = ImageCheck::WrongChecksum;

    QTest::newRow("F5 code, K4P5") << 0x8 << "20AB1-01"
                                   << "system_K4P5.img" << good << A;
    QTest::newRow("F5 wrong sum") << 0x8 << "20AB1-01"
                                  << "system_K4P5.img" << QByteArray::fromHex("01020307") << Sum;
    // FF + 02 = 0x101, of which only the low byte 01 is kept and matches the last byte.
    QTest::newRow("sum wraps modulo 256")
            << 0x8 << "20AB1-01"
            << "system_K4P5.img" << QByteArray::fromHex("FF0201") << A;
    QTest::newRow("F5 with R3 image") << 0x8 << "20AB1-01"
                                      << "system_K4P1.img" << good << File;
    QTest::newRow("R3 framed tag") << 0x1 << "R3    01"
                                   << "R3_Firmware_v2.img" << good << A;
    // The file name alone carries no tag here, so text in a directory name has to count towards
    // the match.
    QTest::newRow("R3 tag in directory") << 0x1 << "R3    01"
                                         << "R3_Firmware/new.img" << good << A;
    QTest::newRow("R3 name lacks .img end") << 0x1 << "R3    01"
                                            << "R3_Firmware.bin" << good << File;
    QTest::newRow("QLX71 runs G9 image") << 0x10 << "G9    01"
                                         << "G9_Firmware_3.img" << good << A;
    QTest::newRow("G9 legacy code 20801") << 0x4 << "20801xyz"
                                          << "system_K83.img" << good << A;
    QTest::newRow("no identification") << 0x8 << ""
                                       << "system_K4P5.img" << good << File;
    QTest::newRow("no model") << 0 << "20AB1-01"
                              << "system_K4P5.img" << good << ImageCheck::WrongModel;
    QTest::newRow("unknown bit only") << 0x1000 << "20AB1-01"
                                      << "system_K4P5.img" << good << ImageCheck::WrongModel;
    // 0x1 | 0x8 would cover this F5 pair if both bits were tried; WrongFile shows that only the R3
    // group is consulted.
    QTest::newRow("first group of several bits") << (0x1 | 0x8) << "20AB1-01"
                                                 << "system_K4P5.img" << good << File;
    QTest::newRow("case-sensitive name") << 0x8 << "20AB1-01"
                                         << "system_k4p5.img" << good << File;
    // The accepted form in the table below is "W47   01" with three blanks. This string is just as
    // long but has one blank, so the padding is part of the tag.
    QTest::newRow("blanks count") << 0x40 << "W47 0001"
                                  << "W47_Firmware.img" << good << File;
    // A single zero byte would equal the sum of nothing, yet it is refused: at least one data byte
    // must precede the checksum.
    QTest::newRow("one byte refused") << 0x8 << "20AB1-01"
                                      << "system_K4P5.img" << QByteArray(1, '\0') << Sum;
    // QByteArray("") is empty but not null, so check() does create a file of length zero, unlike
    // the "unreadable" row.
    QTest::newRow("empty file refused") << 0x8 << "20AB1-01"
                                        << "system_K4P5.img" << QByteArray("") << Sum;
    QTest::newRow("two bytes enough") << 0x8 << "20AB1-01"
                                      << "system_K4P5.img" << QByteArray::fromHex("0505") << A;
    QTest::newRow("unreadable") << 0x8 << "20AB1-01"
                                << "missing/system_K4P5.img" << QByteArray()
                                << ImageCheck::Unreadable;

    // One accepted image per rule, so a typo in the table shows.
    const struct
    {
        const char *row;
        int model;
        const char *info;
        const char *path;
    } rules[] = {
            {"R3 code", 0x1, "206B1", "system_K4P1.img"},
            {"R3 NQ", 0x1, "NQ.R3 .1", "NQ_R3__v1.img"},
            {"R3+ code", 0x2, "207B1", "system_K4P3.img"},
            {"R3+ tag", 0x2, "R3+  001", "R3Ace_Firmware.img"},
            {"R3+ NQ", 0x2, "NQ.R3+.1", "NQ_R3+_v1.img"},
            {"QLX71 tag", 0x10, "QLX71 01", "Qlx71_Firmware.img"},
            {"G9 code 208B1", 0x4, "208B1", "system_K83.img"},
            {"G9 NQ", 0x4, "NQ.G9 .1", "NQ_G9__a.img"},
            {"QLX71 NQ", 0x10, "NQ.QX71", "NQ_QX71a.img"},
            {"F5 tag", 0x8, "F5    01", "F5_Firmware.img"},
            {"F5 NQ", 0x8, "NQ.F5 .1", "NQ_F5__x.img"},
            {"ORBI59 tag", 0x20, "ORBI5901", "ORBI59_Firmware.img"},
            {"ORBI59 code", 0x20, "20C01", "system_K4P7.img"},
            {"ORBI59 NQ", 0x20, "NQ.O59.1", "NQ_O59_a.img"},
            {"W47 tag", 0x40, "W47   01", "W47_Firmware.img"},
            {"W47 code", 0x40, "20GB1", "system_K4P9.img"},
            {"W47 NQ", 0x40, "NQ.W47.1", "NQ_W47_a.img"},
            {"G9Ace tag", 0x80, "G9ACE01", "G9Ace_Firmware.img"},
            {"G9Ace NQ", 0x80, "NQ.G9+.1", "NQ_G9+_a.img"},
            {"J35 tag", 0x100, "J35   01", "J35_Firmware.img"},
            {"H2 tag", 0x400, "H2    01", "H2_Firmware.img"},
            {"V7 tag", 0x200, "V7    01", "V7_Firmware.img"},
            {"R3Lite tag", 0x800, "R3Lite01", "R3Lite_Firmware.img"},
    };
    // Contents are identical throughout, so a failing row points at its model, info or path and
    // not at the checksum.
    for (const auto &r : rules)
        QTest::newRow(r.row) << r.model << r.info << r.path << good << A;
}

void TstImageCheck::check()
{
    QFETCH(int, model);
    QFETCH(QString, info);
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(ImageCheck, expected);

    QVERIFY(dir.isValid());
    // The row name becomes part of the path under test. As directory text can match, a new row
    // name must not itself contain an image tag such as R3_Firmware.
    const QString full = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')
                                      + QLatin1Char('/') + path);
    if (!bytes.isNull()) {
        QVERIFY(QDir().mkpath(QFileInfo(full).absolutePath()));
        // The inner scope destroys the QFile, which flushes and closes it before the image is read
        // back.
        QFile f(full);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QCOMPARE(checkFirmwareImage(Select(model), info, full), expected);
}

// No application object is created, as the test needs only files and no event loop.
QTEST_APPLESS_MAIN(TstImageCheck)
#include "tst_imagecheck.moc"
