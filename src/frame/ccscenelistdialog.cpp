#include "ccscenelistdialog.h"

#include "cclistitemwidget.h"
#include "scenenametext.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

const char *const ListDialogStyle
        = "QLabel{color:#FFFFFF;font:14px Roboto;height:20px;}"
          "QPushButton{color:#FFFFFF;font:14px Roboto;height:34px;border-radius:5px;"
          "background-color:rgba(255,255,255,10%);}"
          "QPushButton:pressed{background-color:rgba(255,255,255,40%);}"
          "QListWidget{background:transparent;border:none;outline:0px;}"
          "QListWidget::item{height:40px;color:#FFFFFF;"
          "border-bottom:1px solid rgba(255,255,255,10%);}"
          "QListWidget::item:hover{background-color:rgba(255,255,255,10%);}"
          // The current row is the one the buttons act on: it looks chosen,
          // in the accent, hovered or not; a hovered row only lighter.
          "QListWidget::item:selected,QListWidget::item:selected:hover{"
          "background-color:rgba(255,90,0,35%);}"
          "QListWidget::indicator{width:18px;height:18px;}";

constexpr int ButtonWidth = 199;

} // namespace

CCSceneListDialog::CCSceneListDialog(const QString &title, const QString &cancelText,
                                     const Look &look, QWidget *parent)
    : CCPopupFrameless(parent)
{
    setFixedSize(456, look.height);
    setTitleBkColor(QColor(0x3C, 0x3C, 0x3C));

    titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->move(10, 8);

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("sceneList"));
    list->setGeometry(20, look.listY, 417, 270);
    for (int r = 0; r < SlotCount; ++r) {
        auto *item = new QListWidgetItem(list);
        item->setSizeHint(QSize(417, 40));
    }

    okButton = new QPushButton(tr("确定"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(20, look.buttonY, ButtonWidth, 34);
    cancelButton = new QPushButton(cancelText, this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(238, look.buttonY, ButtonWidth, 34);
    for (QPushButton *b : {okButton, cancelButton}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    list->installEventFilter(this);
    // The current row is the one OK acts on, and always the one that looks
    // chosen: also when it became current without a selection (the list's
    // first focus) or lost its selection (Ctrl and a click or Space on it).
    const auto chooseCurrent = [this] {
        QListWidgetItem *current = list->currentItem();
        if (current && !current->isSelected())
            current->setSelected(true);
    };
    connect(list, &QListWidget::currentItemChanged, this, chooseCurrent);
    connect(list, &QListWidget::itemSelectionChanged, this, chooseCurrent);

    setStyleSheet(QLatin1String(ListDialogStyle));
    // The title label sits on the strip, which would otherwise cover it.
    titleLabel->raise();
}

void CCSceneListDialog::setSceneName(int index, const QString &name)
{
    if (index < 0 || index >= NameCount)
        return;
    names[index] = name;
    if (index >= 1)
        showSceneName(index - 1, SceneNameText::shown(name, index));
}

QString CCSceneListDialog::sceneName(int index) const
{
    return index >= 0 && index < NameCount ? names[index] : QString();
}

void CCSceneListDialog::showSceneName(int row, const QString &name)
{
    if (CCListItemWidget *w = rowWidget(row))
        w->setNameText(name);
}

void CCSceneListDialog::addRowWidget(int row)
{
    auto *w = new CCListItemWidget(list);
    w->hideCheckBox(false);
    w->hideTrailingCheckBox(false);
    w->setIndexText(QString::number(row + 1));
    list->setItemWidget(list->item(row), w);
}

CCListItemWidget *CCSceneListDialog::rowWidget(int row) const
{
    return qobject_cast<CCListItemWidget *>(list->itemWidget(list->item(row)));
}

bool CCSceneListDialog::eventFilter(QObject *watched, QEvent *event)
{
    return watched && event->type() == QEvent::MouseMove;
}

void CCSceneListDialog::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x2C, 0x2C, 0x2C));
    event->accept();
}
