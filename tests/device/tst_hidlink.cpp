/*
 * Checks that a link object owns at most one device handle at a time and gives it back to the back
 * end that opened it. A fake back end stands in for the USB library and counts opens and closes,
 * so each test drives the link and then compares the counters. The second test uses two such back
 * ends to tell where a handle was released.
 */
#include "hidbackend.h"
#include "hidlink.h"

#include <QtTest>

// The handle holder shared by both USB workers.
class TestHidLink : public QObject
{
    Q_OBJECT
private slots:
    void reopenKeepsOneHandle();
    void closesThroughTheOpeningBackend();
};

namespace {
class FakeHandle : public HidHandle
{
};

// Records the calls; open() fails while `present` is false.
class FakeBackend : public HidBackend
{
public:
    bool present = true;
    int opened = 0;
    int closed = 0;
    int nonblocking = 0;
    QList<quint16> products;

    int init() override { return 0; }
    HidHandle *open(quint16, quint16 productId) override
    {
        // Recorded before the presence check, so a failing attempt shows up in the list as well.
        products.append(productId);
        if (!present)
            return nullptr;
        ++opened;
        return new FakeHandle;
    }
    int setNonblocking(HidHandle *, int nonblock) override
    {
        // Adds up the argument, so the sum grows only when non-blocking mode is switched on, not
        // when it is switched off.
        nonblocking += nonblock;
        return 0;
    }
    int read(HidHandle *, unsigned char *, size_t) override { return 0; }
    int write(HidHandle *, const unsigned char *, size_t length) override { return int(length); }
    void close(HidHandle *handle) override
    {
        ++closed;
        delete handle;
    }
    int exit() override { return 0; }
};
} // namespace

void TestHidLink::reopenKeepsOneHandle()
{
    FakeBackend hid;
    {
        HidLink link;
        // The inner scope ends the link's life while the back end still exists, so that the close
        // made by the destructor can be counted.
        QVERIFY(link.open(&hid, 0x1234, 0x5678));
        QVERIFY(link.isOpen());
        QCOMPARE(hid.nonblocking, 1);
        QVERIFY(link.open(&hid, 0x1234, 0x5679));
        QCOMPARE(hid.opened, 2);
        QCOMPARE(hid.closed, 1);
        QCOMPARE(hid.products, (QList<quint16>{0x5678, 0x5679}));

        // A failed re-open leaves nothing open.
        hid.present = false;
        QVERIFY(!link.open(&hid, 0x1234, 0x5678));
        QVERIFY(!link.isOpen());
        QCOMPARE(hid.closed, 2);
        // Closing a link that holds nothing must not reach the back end a second time.
        link.close();
        QCOMPARE(hid.closed, 2);

        hid.present = true;
        QVERIFY(link.open(&hid, 0x1234, 0x5678));
    }
    // Destruction releases the last handle.
    QCOMPARE(hid.closed, hid.opened);
}

void TestHidLink::closesThroughTheOpeningBackend()
{
    FakeBackend first;
    FakeBackend second;
    // Declared after both back ends and so destroyed before them.
    HidLink link;
    QVERIFY(link.open(&first, 0x1234, 0x5678));
    const unsigned char report[3] = {0, 1, 2};
    QCOMPARE(link.write(report, sizeof report), 3);
    // Opening on another back end must release the first one's handle there.
    QVERIFY(link.open(&second, 0x1234, 0x5678));
    QCOMPARE(first.closed, 1);
    QCOMPARE(second.closed, 0);
    link.close();
    QCOMPARE(second.closed, 1);
    QCOMPARE(first.closed, 1);
}

QTEST_APPLESS_MAIN(TestHidLink)
#include "tst_hidlink.moc"
