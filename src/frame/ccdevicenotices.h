#ifndef CCDEVICENOTICES_H
#define CCDEVICENOTICES_H

#include <QList>
#include <QObject>
#include <QPointer>

class CCNoticeBox;
class DSPCommunicator;
class QDialog;

// Shows what the protocol engine reports to the user: the save and delete
// finish boxes, a failed transfer, a refused scene file and what the reading
// of a loaded one changed; and the window's own one-line notices.  Each box
// opens without a nested event loop, so the dispatcher that announced it has
// returned before the user sees it; boxes delete themselves when closed.  A
// failure whose box is still open is not shown a second time.
class CCDeviceNotices : public QObject
{
    Q_OBJECT
public:
    explicit CCDeviceNotices(DSPCommunicator *communicator, QObject *parent = nullptr);
    ~CCDeviceNotices() override;

    // The boxes currently open, oldest first.
    QList<QDialog *> openBoxes() const;

public slots:
    // Also late, after the failure notice of the same action: that notice
    // goes, for the device did act.
    void onSceneSaved();
    void onScenesDeleted();
    void onTransferFailed(const QString &message);
    // A one-line notice of the tool's own; not shown twice while open.  The
    // box that shows it, for its sender to withdraw once what it told no
    // longer holds.
    QDialog *notify(const QString &message);
    void onSceneFileRejected(const QString &message);
    void onSceneFileAdjusted(const QString &message);
    // A device action was asked with no amplifier attached.
    void onNoDevice();

private:
    void openBox(QDialog *box);
    // The open notice that tells `message`, if any.
    CCNoticeBox *openNotice(const QString &message) const;
    // Closes the open notice that tells `message`, if any.
    void withdraw(const QString &message);

    QList<QPointer<QDialog>> boxes;
};

#endif // CCDEVICENOTICES_H
