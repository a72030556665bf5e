/*
 * Turns clicks on three buttons into EQ mode signals and holds the two toggle states their texts
 * reflect. Each toggle flips its flag, refreshes the texts and then emits, while reset first asks
 * in a modal dialog. A through state arriving from outside updates flag and text without emitting,
 * so it does not come back as a user's choice.
 */
#include "ccequilibriumbtns.h"

#include "ccreseteq.h"

#include <QEvent>
#include <QPushButton>

CCEquilibriumBtns::CCEquilibriumBtns(QWidget *parent)
    : QWidget(parent)
    , paramButton(new QPushButton(this))
    , resetButton(new QPushButton(this))
    , throughButton(new QPushButton(this))
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
    setPalette(pal);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
            "QPushButton{background-color:#222222;color:#999999;border-radius:5px;height:25px;"
            "font:12px Roboto;}QPushButton::pressed{background-color:#000000;color:#cccccc;"
            "border-radius:5px;height:25px;font:12px Roboto;}"));
    retranslate();

    connect(resetButton, &QPushButton::clicked, this, &CCEquilibriumBtns::onBtnEqReset);
    connect(throughButton, &QPushButton::clicked, this, &CCEquilibriumBtns::onBtnEqThrough);
    connect(paramButton, &QPushButton::clicked, this, &CCEquilibriumBtns::onBtnEqParam);
    // Lets eventFilter() see the buttons' events before they do.
    for (QPushButton *b : {paramButton, resetButton, throughButton})
        b->installEventFilter(this);
}

CCEquilibriumBtns::~CCEquilibriumBtns() = default;

void CCEquilibriumBtns::retranslate()
{
    paramButton->setText(m_graphic ? tr("图示均衡") : tr("参数均衡"));
    resetButton->setText(tr("重置均衡"));
    throughButton->setText(m_through ? tr("恢复均衡") : tr("直通均衡"));
}

void CCEquilibriumBtns::onBtnEqParam()
{
    // Flipped first, so that the text and the signal both carry the new state.
    m_graphic = !m_graphic;
    retranslate();
    emit graphOrParamEq(m_graphic);
}

void CCEquilibriumBtns::onBtnEqThrough()
{
    // Through on saves the bands' bypass flags (false); off restores them (true).
    m_through = !m_through;
    retranslate();
    emit saveRestoreAllGain(!m_through);
}

void CCEquilibriumBtns::onBtnEqReset()
{
    auto *box = new CCResetEq(this);
    // exec() blocks until the dialog closes; the flags are copied out before the box is deleted.
    const bool accepted = box->exec() == QDialog::Accepted;
    const int flags = box->resetFlags();
    delete box;
    // Accepting with nothing chosen counts as no reset.
    if (accepted && flags != 0)
        emit resetChnEq(flags);
}

void CCEquilibriumBtns::onEqThroughFromEnv(bool on)
{
    m_through = on;
    retranslate();
}

bool CCEquilibriumBtns::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse moves over the buttons are swallowed; presses and releases pass, so clicks still work.
    if (event->type() == QEvent::MouseMove
        && (watched == paramButton || watched == resetButton || watched == throughButton))
        return true;
    return QWidget::eventFilter(watched, event);
}

void CCEquilibriumBtns::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
    update();
}

void CCEquilibriumBtns::paintEvent(QPaintEvent *)
{
    // A height of 100 gives rows of 30 and buttons 25 high at 10, 40 and 70. Height stops at 35,
    // so in a tall column only the gaps grow.
    const int row = (height() - 10) / 3;
    const int h = qMax(0, qMin(row - 5, 35));
    const int w = qMax(0, width() - 10);
    paramButton->setGeometry(5, 10, w, h);
    resetButton->setGeometry(5, row + 10, w, h);
    throughButton->setGeometry(5, 2 * row + 10, w, h);
}
