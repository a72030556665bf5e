/*
 * Places header labels beside an output channel's band table and passes signals between the table
 * and the panel's owner. What the table reports is emitted again by the panel, while load, drag,
 * reset and sync signals emitted on the panel drive the table's slots. Labels are built from the
 * show event, and labels and table are positioned during painting.
 */
#include "cceqpanel.h"

#include "cceqgainallch.h"
#include "logging.h"
#include "panelcorner.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>

CCEqPanel::CCEqPanel(int chn, QWidget *parent, int bandCount)
    : QWidget(parent)
    , m_table(new CCEQGainAllCh(chn, this))
    , m_labels("CCEqPanel", this)
    , m_chn(chn)
    , m_bandCount(bandCount)
{
    resize(600, 480);
    // Array-carrying connections stay direct: the arrays live only during the emission.
    connect(m_table, &EqBandTable::eqChange, this, &CCEqPanel::eqChange);
    connect(m_table, &EqBandTable::eqAllParam, this, &CCEqPanel::eqAllParam, Qt::DirectConnection);
    connect(m_table, &EqBandTable::eqAllParamForUsbAndBuf, this, &CCEqPanel::eqAllParamForUsbAndBuf,
            Qt::DirectConnection);
    connect(m_table, &EqBandTable::allEqGain, this, &CCEqPanel::allEqGain, Qt::DirectConnection);
    // From here the direction turns: signals emitted on the panel run the table's slots.
    connect(this, &CCEqPanel::eqReset, m_table, &EqBandTable::onEqReset);
    connect(this, &CCEqPanel::eqDragFreqAndGain, m_table, &EqBandTable::onEqDragFreqAndGain);
    connect(this, &CCEqPanel::eqDragQVal, m_table, &EqBandTable::onEqDragQVal);
    connect(this, &CCEqPanel::eqFromUsb, m_table, &EqBandTable::onEqFromUsb);
    connect(this, &CCEqPanel::bridgeSync, m_table, &CCEQGainAllCh::onBridgeSync);
    connect(this, &CCEqPanel::linkSync, m_table, &CCEQGainAllCh::onLinkSync);
    connect(this, &CCEqPanel::saveRestoreAllGain, m_table, &EqBandTable::saveRestoreAllGain);
    connect(this, &CCEqPanel::graphOrParamEq, m_table, &EqBandTable::graphOrParamEq);
}

// The table is a child that ~QWidget deletes only after this class's own part is gone, so the
// connections must be cut here.
CCEqPanel::~CCEqPanel()
{
    // The table may still announce a finished edit while the panel goes away.
    m_table->disconnect(this);
}

void CCEqPanel::onEqAllParam(int chn, void *param)
{
    qCDebug(lcControl) << "CCEqPanel::onEqAllParam" << chn;
    m_table->setEqAllParam(param);
}

void CCEqPanel::enterEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void CCEqPanel::showEvent(QShowEvent *event)
{
    m_labels.build();
    QWidget::showEvent(event);
}

void CCEqPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_labels.retranslate();
    else
        QWidget::changeEvent(event);
    update();
}

void CCEqPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(0x33, 0x33, 0x33);
    p.setPen(body);
    p.setBrush(body);
    p.drawRect(rect());
    // Nine positions, the last three tied to the height: at h = 480 they are 275, 437 and 455.
    m_labels.place({0, 18, 41, 62, 83, 110, (h - 1 + 61) / 2 + 5, h - 43, h - 25});
    // Leaves 45 px on the left for the labels and 15 px on the right: a 600 px panel gives the
    // table 540.
    m_table->setGeometry(45, 0, w - 60, h);

    paintRoundedCorner(p, size(), 8, 14, QColor(0x22, 0x22, 0x22), body);
}
