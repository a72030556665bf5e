#include "ccchnbtn.h"

#include "ccmsgboxchnname.h"
#include "popupstyle.h"
#include "pressrule.h"

#include <memory>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int NamePixelSize = 14;
constexpr int NameMargin = 2;
} // namespace

CCChnBtn::CCChnBtn(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    // Reached by Tab; a click takes the focus only from a control of its
    // window (a field's finished entry hands it here too): the channel it
    // shows hides that control, whose focus would go down the tab order.
    setFocusPolicy(Qt::TabFocus);
    PressRule::takeFocusOnPress(this);
}

CCChnBtn::~CCChnBtn() = default;

QColor CCChnBtn::fillColour() const
{
    return m_checked || (m_bridgeEnabled && m_bridgeHighlight) ? m_highlightColour : m_normalColour;
}

QColor CCChnBtn::textColour() const
{
    if (m_bassChannel)
        return QColor(0xFF, 0x00, 0x00);
    return m_checked ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x99, 0x99, 0x99);
}

// The setters repaint only what changes: the refresh sets every button.
void CCChnBtn::setName(QString name)
{
    if (m_name == name)
        return;
    m_name = name;
    update();
}

void CCChnBtn::onDisActive()
{
    if (!m_checked && !m_bridgeHighlight)
        return;
    m_checked = false;
    m_bridgeHighlight = false;
    update();
}

void CCChnBtn::onBridgeShow()
{
    if (m_bridgeHighlight)
        return;
    m_bridgeHighlight = true;
    update();
}

void CCChnBtn::onBassChFlg(bool flg)
{
    setBassChFlg(flg);
}

void CCChnBtn::setBassChFlg(bool flg)
{
    if (m_bassChannel == flg)
        return;
    m_bassChannel = flg;
    update();
}

void CCChnBtn::setBridgeFlags(bool enabled, bool highlight)
{
    if (m_bridgeEnabled == enabled && m_bridgeHighlight == highlight)
        return;
    m_bridgeEnabled = enabled;
    m_bridgeHighlight = highlight;
    update();
}

void CCChnBtn::setBridgeFlag(bool on)
{
    setBridgeFlags(on, on);
}

void CCChnBtn::setChecked()
{
    if (m_checked)
        return;
    m_checked = true;
    update();
}

void CCChnBtn::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    select();
}

void CCChnBtn::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    rename();
}

// Space selects the channel as a press does; F2 renames it, as a double
// click does.
void CCChnBtn::keyPressEvent(QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier && !event->isAutoRepeat();
    if (plain && event->key() == Qt::Key_Space) {
        select();
    } else if (plain && event->key() == Qt::Key_F2) {
        rename();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CCChnBtn::select()
{
    m_checked = true;
    emit checkChange(true);
    update();
}

void CCChnBtn::rename()
{
    auto box = std::make_unique<CCMsgBoxChnName>(m_name, nullptr);
    box->setTitleBkColor(Qt::white);
    if (box->exec() != QDialog::Accepted)
        return;
    // An empty entry renames nothing: the device keeps the bytes it holds,
    // which the name shown would not always store back to (a Latin-1 name
    // that UTF-8 does not fit).
    const QString entered = box->chnName();
    if (entered.isEmpty())
        return;
    m_name = entered;
    update();
    emit changeChnNameSig(m_name);
}

void CCChnBtn::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // Rounded top corners, square bottom ones.
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(0, 0, w, h / 2), 10, 10);
    shape.addRect(QRectF(0, h / 4, w, 3 * (h / 4)));
    p.fillPath(shape, fillColour());

    // The whole name is shown: a long one (ten bytes fill the device's field)
    // steps the size down to fit the button.
    QFont font = p.font();
    font.setFamily(QStringLiteral("Roboto "));
    font.setWeight(QFont::Bold);
    font.setPixelSize(
            PopupStyle::fittingPixelSize(font, m_name, w - 2 * NameMargin, NamePixelSize));
    p.setFont(font);
    p.setPen(textColour());
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(m_name);
    p.drawText(QRect((w - advance) / 2, (h - metrics.height()) / 2, advance, metrics.height()),
               Qt::AlignCenter, m_name);
}

void CCChnBtn::changeEvent(QEvent *event)
{
    // Enable, palette and style changes need no repaint of their own.
    Q_UNUSED(event)
}
