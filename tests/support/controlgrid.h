#pragma once

// A popup whose body is a grid of controls the wheel steps, on a screen
// smaller than it, and where its view shows what: the ground of the tests of
// the wheel's rule and of the content scroller.

#include "ccpopupframeless.h"
#include "contentscroller.h"

#include <utility>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

inline const QColor Body(0x22, 0x22, 0x22);

// A field whose whole box shows one colour.
inline QLineEdit *field(QWidget *owner, const QColor &colour, const QRect &at)
{
    auto *f = new QLineEdit(owner);
    f->setStyleSheet(QStringLiteral("QLineEdit{background:%1;border:none;}").arg(colour.name()));
    f->setGeometry(at);
    return f;
}

// A popup of a fixed size whose body is a grid of cells on bare ground, each
// with a vertical slider or a combo box, both of which the wheel steps.
class ControlGrid : public CCPopupFrameless
{
public:
    explicit ControlGrid(const QSize &size)
    {
        setFixedSize(size);
        const int t = titleBarHeight();
        for (int y = t + 20; y + 110 < size.height(); y += 110) {
            for (int x = 20; x + 160 < size.width(); x += 160) {
                if ((x / 160 + y / 110) % 2) {
                    auto *slider = new QSlider(Qt::Vertical, this);
                    slider->setRange(0, 100);
                    slider->setValue(50);
                    slider->setGeometry(x + 10, y + 10, 24, 90);
                    controls << slider;
                } else {
                    auto *combo = new QComboBox(this);
                    combo->addItems({"a", "b", "c", "d", "e"});
                    combo->setCurrentIndex(2);
                    combo->setGeometry(x + 10, y + 40, 110, 26);
                    controls << combo;
                }
            }
        }
    }

    // What each control shows.
    QList<int> values() const
    {
        QList<int> v;
        for (QWidget *c : controls) {
            if (auto *slider = qobject_cast<QSlider *>(c))
                v << slider->value();
            else
                v << static_cast<QComboBox *>(c)->currentIndex();
        }
        return v;
    }

    QList<QWidget *> controls;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect().adjusted(0, titleBarHeight(), 0, 0), Body);
    }
};

// Where `w` lies in the coordinates of its `window`.
inline QRect areaIn(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint()), w->size());
}

// What `s`'s view shows, in the coordinates of its `window`.
inline QRect viewIn(const ContentScroller *s, const QWidget *window)
{
    return areaIn(s->viewport(), window);
}

// Where `s`'s view is scrolled to.
inline QPoint scrolledOf(const ContentScroller *s)
{
    return QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value());
}

// A point of what `window`'s view shows where the pointer reaches a control
// of `kind` ("slider" or "combo box") other than `other`, and that control;
// for "ground", a point of the bare content.
inline std::pair<QPoint, QWidget *> spotOf(ControlGrid *window, const QString &kind,
                                           const QWidget *other = nullptr)
{
    const ContentScroller *s = window->contentScroller();
    const QRect view = viewIn(s, window);
    for (int y = view.top() + 2; y < view.bottom(); y += 4) {
        for (int x = view.left() + 2; x < view.right(); x += 4) {
            QWidget *hit = window->childAt(QPoint(x, y));
            const bool ground = hit == s->canvas();
            const bool slider = qobject_cast<QSlider *>(hit);
            const bool combo = qobject_cast<QComboBox *>(hit);
            const bool match = kind == QLatin1String("ground")
                    ? ground
                    : (kind == QLatin1String("slider") ? slider : combo);
            if (match && hit != other)
                return {QPoint(x, y), ground ? nullptr : hit};
        }
    }
    return {};
}

// Shows `window` and makes it the active one, as a click on it would.
inline bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}
