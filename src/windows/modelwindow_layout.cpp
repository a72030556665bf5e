// The window core's painting, layout and retranslation.  The window keeps no
// layout object: every paint places every child from the content's size,
// which is the window's unless the window is smaller than the content's
// minimum (its content then scrolls, see ContentScroller).

#include "logging.h"
#include "modelwindow.h"

#include "allchannelpanel.h"
#include "cceqpanel.h"
#include "ccequilibrium.h"
#include "ccfilter.h"
#include "ccsceneandmiscpanel.h"
#include "cctotalvolpanel.h"
#include "contentscroller.h"
#include "editedchannelcaption.h"
#include "responsechartpanel.h"

#include <QDebug>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

bool ModelWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched)
        return false;
    // Presses on a panel's own background, and on the edited channel's
    // caption, neither reach it nor drag or resize the frameless window; a
    // panel's controls get theirs as usual.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void ModelWindow::paintEvent(QPaintEvent *event)
{
    const int t = titleBarHeight();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor background(QLatin1String(m_profile.background));
    painter.setPen(QPen(background, 1, Qt::SolidLine));
    painter.setBrush(QBrush(background, Qt::SolidPattern));
    painter.drawRect(0, t, width(), height() - t);

    const QSize content = contentSize();
    const int w = content.width();
    const int h = content.height();

    CCEqPanel *eq = m_eqPanels.value(m_currentCh);
    CCFilter *filter = m_filters.value(m_currentCh);
    if (!eq || !filter)
        return;

    // The output section first: the tables sit on it, the row of the edited
    // channel's caption between them, and the chart above the tables.
    m_chnPanel->resize(w - 6, int(h * m_profile.panelShare));
    m_chnPanel->move(3, h - m_chnPanel->height() - 3);
    m_splinePanel->move(0, t);
    for (CCEqPanel *e : qAsConst(m_eqPanels)) {
        e->resize(int(w * 0.82), int(h * 0.26));
        e->move(0,
                h - m_chnPanel->height() - e->height() - 3 - EditedChannelCaption::CaptionHeight);
    }
    m_splinePanel->resize(eq->width(), eq->y() - t);

    const int fw = w - eq->width() - 15;
    for (CCFilter *f : qAsConst(m_filters)) {
        f->resize(fw, int(h * 0.295));
        f->move(w - fw - 6, m_chnPanel->y() - f->height());
    }
    m_totalVolPanel->resize(int(filter->width() * 0.3), filter->y() - t);
    m_totalVolPanel->move(w - m_totalVolPanel->width() - 5, t);
    m_sceneMiscPanel->resize(int(filter->width() * 0.7), int(filter->height() * 0.45));
    m_sceneMiscPanel->move(filter->x(), filter->y() - m_sceneMiscPanel->height());
    m_equilibrium->resize(m_sceneMiscPanel->x() + m_sceneMiscPanel->width() - eq->width() - 5,
                          m_totalVolPanel->height() - m_sceneMiscPanel->height() - 10);
    m_equilibrium->move(eq->width(), t);
    placeChannelCaption();
    event->accept();
}

void ModelWindow::placeChannelCaption()
{
    const CCEqPanel *eq = m_eqPanels.value(m_currentCh);
    const ContentScroller *s = contentScroller();
    if (!eq || !s)
        return;
    constexpr int H = EditedChannelCaption::CaptionHeight;
    const int whole = m_channelCaption->sizeHint().width();
    const QRect row(eq->x(), eq->y() + eq->height(), eq->width(), H);
    // What of the content shows, in the content's coordinates.
    const QRect view(QPoint(s->horizontalScrollBar()->value(),
                            titleBarHeight() + s->verticalScrollBar()->value()),
                     s->viewport()->size());
    // In its row at the view's left, where the view shows enough of the row
    // for the number and the whole name; else a band across the view at its
    // foot (no lower than its row), over what lies there, however small or
    // scrolled the view: wherever the editors show, it does.
    const QRect shown = row.intersected(view);
    if (shown.height() == H && shown.width() >= m_channelCaption->minimumSizeHint().width()) {
        m_channelCaption->setGeometry(QRect(shown.topLeft(), QSize(qMin(shown.width(), whole), H)));
        return;
    }
    QRect band(view.left(), qMin(row.y(), view.bottom() + 1 - H), view.width(), H);
    // Off the control that took the focus last (the keys may bring one to
    // the view's foot; the crossover editor's foot lies beside the row):
    // above it, or below it, wherever the view holds both.
    const QWidget *focused = m_captionKeepsOff;
    if (focused && focused->isVisible() && s->canvas()->isAncestorOf(focused)) {
        const QRect at(focused->mapTo(s->canvas(), QPoint()), focused->size());
        if (at.intersects(band) && at.top() - H >= view.top())
            band.moveBottom(at.top() - 1);
        else if (at.intersects(band) && at.bottom() + H <= view.bottom())
            band.moveTop(at.bottom() + 1);
    }
    m_channelCaption->setGeometry(band);
}

void ModelWindow::changeEvent(QEvent *event)
{
    if (m_profile.has(WindowProfile::LogChangeEvent))
        qCDebug(lcWindow) << tag("changeEvent").constData();
    // The title bar, reached by the change after the window, relabels its
    // selector entries from these names by position.
    if (event->type() == QEvent::LanguageChange) {
        setMusicSrcNames(musicSourceNames());
        // The title bar retranslates its scene as it sees fit; the next
        // heartbeat shows the device's again.
        m_shownPreset = -1;
    } else
        CCFrameless::changeEvent(event);
    update();
}
