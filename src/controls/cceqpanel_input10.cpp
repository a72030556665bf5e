/*
 * Joins an input channel's band table and its header labels in one widget that is itself the
 * table. The drag and device signals declared here are connected to inherited slots of the same
 * object, so emitting them on the panel updates its own bands. Labels are built from the show
 * event; labels and rows get their places during painting.
 */
#include "cceqpanel_input10.h"

#include "appvar.h"
#include "cceqgainsinglech_input.h"
#include "logging.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>

namespace {

EqBandRow *createInputRow(QWidget *parent)
{
    return new CCEQGainSingleCh_input(parent);
}

const EqBandTableProfile InputTable = {
        "CCEqPanel_input10",         createInputRow, InputBandCentres, AppVarLimits::InputBands,
        AppVarFlags::InputEqThrough,
        /*logBandArrays=*/false,
};

// The header labels are 45 px wide and the first band column starts at 40:
// a centred text up to 30 px wide keeps 2 px clear of it.
constexpr int HeaderTextRoom = 30;

} // namespace

CCEqPanel_input10::CCEqPanel_input10(int chn, int bandCount, QWidget *parent)
    : EqBandTable(InputTable, chn, bandCount, parent)
    , m_labels("CCEqPanel_input10", this, HeaderTextRoom)
{
    // Sender and receiver are the same object: the signals are the owner's way into the inherited
    // slots.
    connect(this, &CCEqPanel_input10::eqDragFreqAndGain, this, &EqBandTable::onEqDragFreqAndGain);
    connect(this, &CCEqPanel_input10::eqDragQVal, this, &EqBandTable::onEqDragQVal);
    connect(this, &CCEqPanel_input10::eqFromUsb, this, &EqBandTable::onEqFromUsb);
}

CCEqPanel_input10::~CCEqPanel_input10() = default;

void CCEqPanel_input10::onEqAllParam(int chn, void *param)
{
    Q_UNUSED(chn)
    qCDebug(lcControl) << "CCEqPanel_input10::onEqAllParam" << channel();
    setEqAllParam(param);
}

void CCEqPanel_input10::showEvent(QShowEvent *event)
{
    m_labels.build();
    EqBandTable::showEvent(event);
}

void CCEqPanel_input10::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_labels.retranslate();
    else
        QWidget::changeEvent(event);
    update();
}

void CCEqPanel_input10::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int half = h / 2;
    const int b = half - 2;
    // At h = 400, half is 200, b 198 and e 39, so the labels go to 0, 39, 78, 117, 156, 200, 282,
    // 361 and 382.
    const int e = b / 5;
    m_labels.place({0, e, 2 * e, 3 * e, 4 * e, half, b / 2 + b - 15, 2 * b - 35, h - 18});
    // The column width always divides by ten, whatever the band count.
    const int g = (w - 40) / 10;
    // Fewer than ten bands leave room at the right: at w = 540 a column is 50 px, and six bands
    // end at 340.
    for (int i = 0; i < m_list.size(); ++i)
        m_list.at(i)->setGeometry(40 + i * g, 0, g, h);
}
