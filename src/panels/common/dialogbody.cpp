/*
 * Draws and measures the body parts that dialogs have in common. paint() draws the whole body, and
 * paintOver() repeats the same picture on a child widget through the shared outline(). The fit()
 * functions measure text only after the style is applied, and caption() finishes by calling the
 * label version.
 */
#include "dialogbody.h"

#include "popupstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace DialogBody {

namespace {

void outline(QPainter &painter, const QWidget *dialog, int top)
{
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, top, dialog->width() - 1, dialog->height() - 1 - top);
}

} // namespace

void paint(QWidget *dialog, int top)
{
    PopupStyle::paintBody(dialog, top);
    QPainter painter(dialog);
    outline(painter, dialog, top);
}

void paintOver(QWidget *part, const QWidget *dialog, int top)
{
    QPainter painter(part);
    painter.fillRect(part->rect(), QColor(QLatin1String(PopupStyle::BodyColor)));
    // The shift lets outline() keep using dialog coordinates: for a part at (30, 50) the origin
    // moves to (-30, -50), so only the stretch of outline crossing the part shows.
    painter.translate(-part->mapTo(dialog, QPoint()));
    outline(painter, dialog, top);
}

void fit(QPushButton *button, int width, int height)
{
    // The style sheet's font applies only once polished; measure after that.
    button->ensurePolished();
    // The 12 px are room around the text: a 90 px text in a button requested 80 wide makes it 102.
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 12;
    button->setFixedSize(qMax(width, needed), height);
}

void fit(QLabel *label)
{
    label->ensurePolished();
    label->adjustSize();
}

QLabel *caption(const QString &text, const QString &styleSheet, QWidget *owner)
{
    auto *label = new QLabel(owner);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setStyleSheet(styleSheet);
    fit(label);
    return label;
}

QString channelName(int channel)
{
    return QStringLiteral("CH%1").arg(channel + 1);
}

} // namespace DialogBody
