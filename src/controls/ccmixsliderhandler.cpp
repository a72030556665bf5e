/*
 * Paints the handle and turns left-button drags into signals, without moving the widget itself. A
 * press stores the start point, and each move reports the whole distance from it, not the step
 * since the last move.
 */
#include "ccmixsliderhandler.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

CCMixSliderHandler::CCMixSliderHandler(QWidget *parent)
    : QWidget(parent)
    , m_image(QStringLiteral(":/images/mix_handler_default.png"))
{
    setFixedSize(22, 22);
    // The disabled handle: the same image in greys, half faded.
    QImage grey = m_image.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Halving and adding 44 squeezes the greys into 44..171: black becomes 44 and white
            // 127 + 44 = 171. Alpha is kept, so the handle's outline stays the same.
            const int g = qGray(line[x]) / 2 + 0x2C;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    m_disabledImage = QPixmap::fromImage(grey);
}

CCMixSliderHandler::~CCMixSliderHandler() = default;

void CCMixSliderHandler::setHandleEnabled(bool on)
{
    m_enabled = on;
    // Ends a running drag, so that after enabling again moves count only from a new press.
    if (!on)
        m_pressed = false;
    update();
}

void CCMixSliderHandler::mousePressEvent(QMouseEvent *event)
{
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    m_pressPos = event->globalPos();
    m_pressed = true;
}

void CCMixSliderHandler::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_enabled || !m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    // Global coordinates, because the handle moves under the cursor during the drag and local ones
    // would shift with it.
    emit mouseMoveSignal(double(event->globalPos().x() - m_pressPos.x()));
}

void CCMixSliderHandler::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    emit mouseMoveDone();
}

void CCMixSliderHandler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_enabled ? m_image : m_disabledImage);
}
