#include "popupstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace PopupStyle {

QPushButton *button(const QString &text, QWidget *owner, QWidget *filter, const ButtonLook &look)
{
    auto *b = new QPushButton(text, owner);
    b->setFixedSize(look.width, look.height);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setStyleSheet(QStringLiteral("QPushButton{color:%1;background-color:%2;border:none;"
                                    "border-radius:%3px;font:%4px Roboto;}"
                                    "QPushButton:pressed{background-color:#000000;}")
                             .arg(QLatin1String(look.textColor), QLatin1String(look.background))
                             .arg(look.radius)
                             .arg(look.pixelSize));
    if (filter)
        b->installEventFilter(filter);
    return b;
}

QLabel *label(const QString &text, QWidget *owner, int pixelSize, const char *color)
{
    auto *l = new QLabel(owner);
    // Texts may carry names typed by the user or sent by the device: never markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:%1;font:%2px Roboto;}")
                             .arg(QLatin1String(color))
                             .arg(pixelSize));
    // The style sheet's font applies only once polished; measure after that.
    l->ensurePolished();
    l->adjustSize();
    return l;
}

void paintBody(QWidget *widget, int top, const QColor &color)
{
    QPainter painter(widget);
    painter.fillRect(0, top, widget->width(), widget->height() - top, color);
}

void centreAt(QWidget *child, int y)
{
    const int parentWidth = child->parentWidget() ? child->parentWidget()->width() : 0;
    child->move((parentWidth - child->width()) / 2, y);
}

} // namespace PopupStyle
