#include "ccusbloading.h"

#include "buttonkeys.h"
#include "inputhold.h"
#include "popupstyle.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <QtGlobal>

namespace {
QLabel *makeLine(const QString &text, QWidget *owner)
{
    auto *l = new QLabel(owner);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet("font:15px Roboto;");
    l->setText(text);
    l->ensurePolished();
    l->adjustSize();
    return l;
}
} // namespace

CCUsbLoading::CCUsbLoading(QWidget *parent)
    : QDialog(parent)
    , m_line1(makeLine(tr("正在加载,请不要断开连接或者关闭DSP电源"), this))
    , m_line2(makeLine(tr("请等待，谢谢！"), this))
    , m_bar(new QProgressBar(this))
    , m_cancel(PopupStyle::button(tr("取消"), this, this, PopupStyle::BoxButton))
{
    // A dialog window even when a parent is given, so it never embeds itself.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(560, 240);

    m_bar->setRange(0, Done);
    m_bar->setValue(1);
    m_bar->setOrientation(Qt::Horizontal);
    m_bar->setFixedSize(260, 30);
    m_bar->setTextVisible(false);
    m_bar->setStyleSheet("QProgressBar{background:#FFFFFF;border:1px solid #1A1818;}"
                         "QProgressBar::chunk{background:#FF5A00;}");

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    ButtonKeys::pressFocused(this);
    placeChildren();
}

void CCUsbLoading::setProgress(int value)
{
    // The bar ignores values outside its range; show the end instead.
    m_bar->setValue(qBound(0, value, Done));
    if (value >= Done)
        accept();
}

void CCUsbLoading::showOver(QWidget *window, QWidget *open)
{
    m_window = window;
    new InputHold(this, window, open);
    create();
    standAbove();
    show();
    // It takes the keys, as a modal box would.
    activateWindow();
}

// A window manager keeps a transient window above its parent.  A modal
// dialog held with the window would block the box, and a window stacked
// above the window would hide it: the box stands above the topmost of them,
// and above the next one down when that one goes.
void CCUsbLoading::standAbove()
{
    if (m_above)
        m_above->removeEventFilter(this);
    m_above = m_window;
    const InputHold *hold = InputHold::of(this);
    QWidget *modal = QApplication::activeModalWidget();
    if (hold && modal && modal != this && modal->isVisible() && hold->holds(modal))
        m_above = modal;
    if (!m_above || !m_above->windowHandle())
        return;
    windowHandle()->setTransientParent(m_above->windowHandle());
    if (m_above != m_window)
        m_above->installEventFilter(this);
}

void CCUsbLoading::onProgress(int value)
{
    setProgress(value);
    update();
}

bool CCUsbLoading::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && watched == m_above) {
        if (event->type() == QEvent::Hide)
            standAbove();
        return false;
    }
    if (watched && event->type() == QEvent::MouseMove)
        return true;
    return QDialog::eventFilter(watched, event);
}

void CCUsbLoading::paintEvent(QPaintEvent *)
{
    placeChildren();
    QPainter painter(this);
    const QColor frame(0x80, 0x80, 0x80);
    constexpr int Edge = 2;
    painter.fillRect(0, 0, width(), Edge, frame);
    painter.fillRect(0, height() - Edge, width(), Edge, frame);
    painter.fillRect(0, 0, Edge, height(), frame);
    painter.fillRect(width() - Edge, 0, Edge, height(), frame);
}

void CCUsbLoading::placeChildren()
{
    PopupStyle::centreAt(m_line1, 30);
    PopupStyle::centreAt(m_line2, 60);
    PopupStyle::centreAt(m_bar, 100);
    m_cancel->move(width() - 20 - m_cancel->width(), 190);
}
