/*
 * Offers seven buttons for moving scenes between device and computer and turns the user's choices
 * into signals; no transfer is carried out here. Names arrive through setSceneName() and are
 * copied into each list dialog as it opens. The device actions hide this popup, run a list and
 * then close. Loading from files and saving all scenes keep it open with the progress bar, which
 * onSetProgressNum() and onTransferStopped() drive. Six buttons ask m_gate first; saving a single
 * scene to a file does not.
 */
#include "ccpopscene.h"

#include "appsettings.h"
#include "appvar.h"
#include "ccdeletescene.h"
#include "ccloadersinglesceneonmachine.h"
#include "ccsavefinishbox.h"
#include "ccsavesinglescenetomachine.h"
#include "filedialogs.h"
#include "logging.h"

#include <cstring>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The texts' leading space alone leaves a capital short of its margin from
// the button's side: the padding makes it up.
const char *const ButtonStyle
        = "QPushButton{color:#FFFFFF;font:11px Roboto;text-align:left;height:30px;"
          "padding-left:2px;border-radius:5px;background-color:rgba(255,255,255,10%);}"
          "QPushButton:pressed{background-color:rgba(255,255,255,40%);}";

const char *const ProgressStyle
        = "QProgressBar{background-color:#FFFFFF;border:1px solid #1A1818;padding:0px;"
          "margin:0px;}"
          "QProgressBar::chunk{background-color:#FF5A00;margin:0px;}";

} // namespace

CCPopScene::CCPopScene(QWidget *parent)
    : CCPopupFrameless(parent)
{
    setFixedSize(560, 280);
    setTitle(tr("场景管理"), true);
    setTitleBkColor(QColor(0x3C, 0x3C, 0x3C));
    setTitleTextColor(Qt::white);

    // 560 / 2 + 25 = 305. A button is 230 wide, so the right column ends at 535 and leaves the
    // same margin of 25 as the left one; the progress bar spans 25 to 535 too.
    const int half = width() / 2 + 25;
    buttons[0] = makeButton(tr(" 加载机器上的单个场景"), "loadSceneButton", 25, 50);
    buttons[1] = makeButton(tr(" 保存单个场景到机器"), "saveSceneButton", half, 50);
    buttons[2] = makeButton(tr(" 删除机器上的单个场景"), "deleteSceneButton", 25, 100);
    buttons[3] = makeButton(tr(" 加载电脑上的单个场景"), "loadSingleFileButton", 25, 150);
    buttons[4] = makeButton(tr(" 保存单个场景到电脑"), "saveSingleFileButton", half, 150);
    buttons[5] = makeButton(tr(" 加载电脑的整机场景"), "loadAllFileButton", 25, 200);
    buttons[6] = makeButton(tr(" 保存整机场景到电脑"), "saveAllFileButton", half, 200);
    connect(buttons[0], &QPushButton::clicked, this, &CCPopScene::onBtnLoadSingeScene);
    connect(buttons[1], &QPushButton::clicked, this, &CCPopScene::onBtnSaveSingeScene);
    connect(buttons[2], &QPushButton::clicked, this, &CCPopScene::onBtnDeleteScene);
    connect(buttons[3], &QPushButton::clicked, this, &CCPopScene::onBtnLoadSingleSceneInPc);
    connect(buttons[4], &QPushButton::clicked, this, &CCPopScene::onBtnSaveSingleSceneToPc);
    connect(buttons[5], &QPushButton::clicked, this, &CCPopScene::onBtnLoadAllSceneInPc);
    connect(buttons[6], &QPushButton::clicked, this, &CCPopScene::onBtnSaveAllSceneToPc);

    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setRange(0, 100);
    progress->setOrientation(Qt::Horizontal);
    progress->setValue(0);
    progress->setTextVisible(false);
    progress->setGeometry(25, 250, 510, 15);
    progress->setStyleSheet(QLatin1String(ProgressStyle));
    progress->installEventFilter(this);
    progress->hide();
}

QPushButton *CCPopScene::makeButton(const QString &text, const char *name, int x, int y)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setFixedWidth(230);
    b->setStyleSheet(QLatin1String(ButtonStyle));
    // Push buttons in a QDialog are auto-default, and Return could otherwise press one of them and
    // start an action.
    b->setAutoDefault(false);
    b->move(x, y);
    b->installEventFilter(this);
    return b;
}

// Keeps the name for lists opened later and passes it on to one that is open now, so a name
// arriving during its exec() still shows. An index outside the range is ignored.
void CCPopScene::setSceneName(int index, const QString &name)
{
    if (index < 0 || index >= NameCount)
        return;
    names[index] = name;
    if (openList)
        openList->setSceneName(index, name);
}

// Runs a list dialog in place of this popup and returns its result. The caller still owns dlg and
// deletes it after reading the selection.
int CCPopScene::runList(CCSceneListDialog *dlg)
{
    for (int i = 0; i < NameCount; ++i)
        dlg->setSceneName(i, names[i]);
    hide();
    openList = dlg;
    const int result = dlg->exec();
    // Cleared before the caller deletes the dialog; otherwise the next setSceneName() would write
    // through a dangling pointer.
    openList = nullptr;
    return result;
}

// Reaching 100 hides the bar. QProgressBar ignores a value outside its range, so 120 leaves the
// shown value as it was but still hides the bar.
void CCPopScene::onSetProgressNum(int i)
{
    progress->setValue(i);
    if (i >= 100)
        progress->hide();
}

// Takes the bar away when a transfer ends without reaching 100.
void CCPopScene::onTransferStopped()
{
    progress->hide();
    progress->setValue(0);
}

void CCPopScene::showProgress()
{
    progress->setValue(0);
    progress->show();
}

void CCPopScene::onSaveSingleSceneInPcFinish()
{
    // The box has no parent, so it does not depend on this popup, which may be hidden or closed by
    // now.
    CCSaveFinishBox box(nullptr);
    box.exec();
}

void CCPopScene::onBtnLoadSingeScene()
{
    if (!m_gate.admits())
        return;
    // Without a parent the dialog is freed only by the delete below, which has to follow the
    // reading of the selection.
    auto *dlg = new CCLoaderSingleSceneOnMachine(nullptr);
    // The gate is asked a second time because exec() runs an event loop, and its answer may have
    // changed while the list was open. If it refuses now, nothing is emitted and the popup still
    // closes.
    if (runList(dlg) == QDialog::Accepted && m_gate.admits())
        emit loadSingleSceneOnDsp(dlg->selectedScene());
    delete dlg;
    close();
}

void CCPopScene::onBtnSaveSingeScene()
{
    if (!m_gate.admits())
        return;
    auto *dlg = new CCSaveSingleSceneToMachine(nullptr);
    if (runList(dlg) == QDialog::Accepted) {
        // Name and slot are read while the dialog still exists. An empty name brings a warning and
        // no signal, and the popup closes all the same.
        const QString name = dlg->currentSceneName();
        const int slot = dlg->selectedScene();
        if (name.isEmpty()) {
            QMessageBox::warning(nullptr, tr("提示"), tr("场景名为空, 保存失败！"),
                                 QMessageBox::Ok);
        } else if (m_gate.admits()) {
            // The name goes first: the save takes it along.
            qCDebug(lcFrame) << "CCPopScene::onBtnSaveSingeScene" << slot;
            emit setSingleScenName(dlg->currentSceneField(), slot);
            emit saveSingleScenToDsp(slot);
        }
    }
    delete dlg;
    close();
}

// Bit i of flgs stands for entry i + 1: flgs = 5 has bits 0 and 2 set and clears entries 1 and 3.
// Entry 0 cannot be reached. The whole name field is zeroed, not just its first byte.
void CCPopScene::deleteScenes(int flgs)
{
    // This runs from inside the delete dialog, some time after onBtnDeleteScene() asked, so the
    // gate is asked again before any name is cleared.
    if (!m_gate.admits())
        return;
    for (int i = 0; i < AppVarLimits::SceneCount - 1; ++i) {
        if (flgs & (1 << i))
            std::memset(sceneNames[i + 1], 0, AppVarLimits::SceneNameSize);
    }
    emit deleteSingleSceneOnDsp(flgs);
}

void CCPopScene::onBtnDeleteScene()
{
    if (!m_gate.admits())
        return;
    auto *dlg = new CCDeleteScene(nullptr);
    // Both connections are made before the dialog runs, because the deletion happens while it is
    // open: its signal leads to deleteScenes(), and sceneDeleteFinish() carries the answer back.
    // That is why the result of runList() is not used here.
    connect(dlg, &CCDeleteScene::selectedSceneFlgsToDelete, this, &CCPopScene::deleteScenes);
    connect(this, &CCPopScene::sceneDeleteFinish, dlg, &CCDeleteScene::onDeleteFinish);
    runList(dlg);
    delete dlg;
    close();
}

// Opens the file dialog in the folder last used under key, or in the default folder the first
// time. Choosing /a/b/x.txt stores /a/b, so each key remembers its own place. A cancelled dialog
// returns an empty path and leaves the stored folder alone.
QString CCPopScene::chooseFile(FileDialog kind, const QString &filter, const char *key)
{
    QSettings settings = AppSettings::store();
    const QString dir = settings.value(QLatin1String(key), FileDialogs::defaultFolder()).toString();
    const QString path = kind == FileDialog::Open ? FileDialogs::openFile(tr("打开"), dir, filter)
                                                  : FileDialogs::saveFile(tr("保存"), dir, filter);
    if (path.isEmpty())
        return path;
    const QString chosenDir = QFileInfo(path).absolutePath();
    if (!chosenDir.isEmpty())
        settings.setValue(QLatin1String(key), chosenDir);
    return path;
}

void CCPopScene::onBtnLoadSingleSceneInPc()
{
    if (!m_gate.admits())
        return;
    const QString path = chooseFile(FileDialog::Open, QStringLiteral("*.txt"), "singleLoadPath");
    if (path.isEmpty())
        return;
    // The bar is reset and shown before the signal: a directly connected receiver may report
    // progress during the emit, and a later reset would wipe that out.
    showProgress();
    emit loadSingleSceneInPc(path);
}

void CCPopScene::onBtnSaveSingleSceneToPc()
{
    // The popup hides before the file dialog opens and closes afterwards whether or not a file was
    // chosen, so no progress bar is shown for this save.
    hide();
    const QString path = chooseFile(FileDialog::Save, QStringLiteral("*.txt"), "singleSavePath");
    if (!path.isEmpty())
        emit saveSingleSceneToPc(path);
    close();
}

void CCPopScene::onBtnLoadAllSceneInPc()
{
    if (!m_gate.admits())
        return;
    const QString path = chooseFile(FileDialog::Open, QStringLiteral("*.ini"), "MultiLoadPath");
    if (path.isEmpty())
        return;
    showProgress();
    emit loadAllSceneInPc(path);
}

void CCPopScene::onBtnSaveAllSceneToPc()
{
    if (!m_gate.admits())
        return;
    // Cancelling here leaves the popup open, unlike the save of a single scene.
    const QString path = chooseFile(FileDialog::Save, QStringLiteral("*.ini"), "MultiSavePath");
    if (path.isEmpty())
        return;
    showProgress();
    emit saveAllSceneToPc(path);
}

// Swallows mouse moves over the seven buttons and the progress bar, so they reach neither that
// child nor the popup beneath it. Other events, and moves over other objects, pass on.
bool CCPopScene::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    for (QPushButton *b : buttons) {
        if (watched == b)
            return true;
    }
    return watched == progress;
}

void CCPopScene::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const int top = titleBarHeight();
    // The fill starts below the title strip, so that this paint does not cover it.
    p.fillRect(0, top, width(), height() - top, QColor(0x2C, 0x2C, 0x2C));
    event->accept();
}
