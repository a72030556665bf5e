#ifndef CCFRAMELESS_H
#define CCFRAMELESS_H

#include <optional>
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class CCTitleBar;
class ContentScroller;

// Base of every model main window: frameless, with the title bar across the
// top, dragged by any area that does not take the press and resized from the
// left, right and bottom edges below the title bar, whatever lies over them:
// the window sees the pointer on that border before its children do.  A
// resize takes no side beyond the screen's available area. It is
// the hub between the dialogs the title bar opens and the model window:
// requests leave it as its signals or as calls of its virtual slots, which
// the model window overrides.
class CCFrameless : public QWidget
{
    Q_OBJECT
public:
    explicit CCFrameless(QWidget *parent = nullptr);

    int titleBarHeight() const;
    // A window about to open is first fitted to its screen (see fitScreen).
    void setVisible(bool visible) override;
    // The content below the title bar is laid out at no less than `size`
    // (the window's, title bar included) and scrolls where the window is
    // smaller; null until a minimum is set.
    void setMinimumContentSize(const QSize &size);
    ContentScroller *contentScroller() const { return m_scroller; }
    // The size the content is laid out at, in the window's coordinates.
    QSize contentSize() const;
    void setModel(const QString &text);
    void setMusicSrcList(const QStringList &names);
    void setMusicSrcNames(const QStringList &names);
    void setMusicSrc(int index);
    void setHLMix(int value);
    void setMuteTime(int seconds);
    void setPowerSave(int word);
    void setHLThresDb(int db);
    void setAuxThresDb(int db);
    void setOptThresDb(int db);
    void setPresetNumber(int scene);
    void setSceneName(int index, const QString &name);

signals:
    void windowChange();
    void usbLinked(bool flg);
    void windowClose();
    void resetDSP();
    // Three bytes, see PowerMuteRecord.
    void powerAndMute(QByteArray data);
    void mixDb(int db);
    void updateFire(QString fileName);
    void loadSingleSceneOnDsp(int scene);
    void saveSingleScenToDsp(int scene);
    // The 20-byte name field, zero-filled, unterminated when all 20 are used.
    void setSingleScenName(QByteArray name, int scene);
    void deleteSingleSceneOnDsp(int scene);
    void saveMultiSceneToPc(QString filename);
    void loadMultiSceneInPc(QString filename);
    void setSceneNamefromEnv(int sn, QString name);
    void saveMultiSceneToPcFrames(int num);
    void loadMultiSceneInPcFrames(int num);
    // A scene file or transfer was refused or failed: no progress will follow.
    void sceneTransferStopped();
    // A dialog's device action was asked with no amplifier attached.
    void deviceActionRefused();
    void sceneDeleteFinish();
    void saveSingleSceneInPcFinish();
    void HLThresDb(int db);
    void AuxThresDb(int db);
    void OptThresDb(int db);

public slots:
    void OncloseSlot();
    void OnMaxSlot();
    void OnMinSlot();
    void onSubWidgetEnter();
    // The window connects the device's factory-reset acknowledgement here; it
    // ends the settings dialog's wait.
    void onFactoryResetDone();

    virtual void onSetPresetPwd(int id, int enable, QString pwd);
    virtual void onReadPresetPwd(int id);
    virtual void onSaveMultiSceneToPc(QString filename);
    virtual void onLoadMultiSceneInPc(QString filename);
    virtual void onSaveSingleSceneToPc(QString filename);
    virtual void onLoadSingleSceneOnDsp(int scene);
    virtual void onLoadSingleSceneInPc(QString filename);
    virtual void onSetSingleSceneName(QByteArray name, int scene);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

    CCTitleBar *titleBar;
    // Set when the device, not the user, changed the music source.
    bool musicSrcFromDevice = false;
    // What a left press on the window's own ground began: a drag of the
    // window (none), or a resize of a side, of the bottom, or of both.
    enum ResizeMode { NoResize, SideResize, BottomResize, CornerResize };
    ResizeMode resizeMode = NoResize;
    // The side a side or corner resize moves.
    bool resizeFromLeft = false;
    QPoint pressWindowPos;
    QPoint pressGlobalPos;

private:
    friend class ResizeBorder;
    // A mouse event of the window's before its children have it; true when
    // the resize border takes it.
    bool borderEvent(QMouseEvent *event);
    // The resize a press at a point begins, and from which side.
    struct Border
    {
        ResizeMode mode = NoResize;
        bool left = false;
    };
    // The border at `at` (window coordinates).
    Border borderAt(const QPoint &at) const;
    // Whether a drag of that side could change the window's geometry.
    bool resizable(Qt::Edge edge) const;
    // Whether that side lies on the edge of where the pointer can go.
    bool atReachEdge(Qt::Edge edge) const;
    // The screen's available area a resize keeps the window's sides within;
    // empty where nothing bounds windows.
    QRect resizeRoom() const;
    static Qt::CursorShape borderCursor(Border border);
    void endResize(QEvent *event);
    void fitScreen();

    ContentScroller *m_scroller = nullptr;
    QObject *m_border = nullptr;
    // The pointer was last seen on the resize border, its cursor showing.
    bool m_onBorder = false;
    // The border borderEvent found for the event it hands the window as its
    // own, while the window has it.
    std::optional<Border> m_forwardedBorder;
};

#endif // CCFRAMELESS_H
