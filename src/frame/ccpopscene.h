#ifndef CCPOPSCENE_H
#define CCPOPSCENE_H

#include "ccpopupframeless.h"
#include "devicegate.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class CCSceneListDialog;
class QProgressBar;
class QPushButton;

// The scene management dialog. It neither talks to the device nor touches
// files: it picks the scene, name or file and announces the request, which
// the title bar relays to the model window. Device scenes are numbered 1..6;
// a delete request carries a mask instead (bit i = scene i + 1).
class CCPopScene : public CCPopupFrameless
{
    Q_OBJECT
public:
    static constexpr int NameCount = 7;

    explicit CCPopScene(QWidget *parent = nullptr);

    // Also while the dialog runs: an open scene list shows the name at once.
    void setSceneName(int index, const QString &name);
    // Asked before each action that reaches the device (all but the save of
    // the current state to a file); a refused one opens nothing.  A device
    // scene's load, save or delete asks it again at the act, before it
    // changes anything.
    void setDeviceGate(const DeviceGate &gate) { m_gate = gate; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void loadSingleSceneOnDsp(int scene);
    void saveSingleScenToDsp(int scene);
    // A copy of the field: receivers may keep it.
    void setSingleScenName(QByteArray name, int scene);
    void deleteSingleSceneOnDsp(int scene);
    void saveAllSceneToPc(QString filename);
    void loadAllSceneInPc(QString filename);
    void saveSingleSceneToPc(QString filename);
    void loadSingleSceneInPc(QString filename);
    void sceneDeleteFinish();
    void setPresetPwd(int id, int enable, QString pwd);
    void readPresetPwd(int id);
    void sceneNameFinish();

public slots:
    void onSetProgressNum(int i);
    // The transfer the bar shows was refused or failed.
    void onTransferStopped();
    void onSaveSingleSceneInPcFinish();

private slots:
    void onBtnLoadSingeScene();
    void onBtnSaveSingeScene();
    void onBtnDeleteScene();
    void onBtnLoadSingleSceneInPc();
    void onBtnSaveSingleSceneToPc();
    void onBtnLoadAllSceneInPc();
    void onBtnSaveAllSceneToPc();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class FileDialog { Open, Save };

    QPushButton *makeButton(const QString &text, const char *name, int x, int y);
    // Runs the file dialog from the directory stored under `key` and stores
    // the chosen file's directory again; empty when cancelled.
    QString chooseFile(FileDialog kind, const QString &filter, const char *key);
    void deleteScenes(int flgs);
    // Fills a scene list with the names and runs it; names given meanwhile
    // reach it too. Returns the list's result.
    int runList(CCSceneListDialog *dlg);
    // Shown before the request goes out: a refusal comes back within it.
    void showProgress();

    QString names[NameCount];
    DeviceGate m_gate;
    QPointer<CCSceneListDialog> openList;
    QPushButton *buttons[7];
    QProgressBar *progress;
};

#endif // CCPOPSCENE_H
