#include "focusmark.h"

#include "appfilter.h"
#include "wheelrule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

namespace {

const char StepperProperty[] = "wheelStepper";

constexpr QRgb RingOuterColor = 0xFFFFFFFF;
constexpr QRgb RingInnerColor = 0xFF000000;
constexpr int RingOuterWidth = 2;
constexpr int RingInnerWidth = 1;
constexpr int RingRadius = 4;
// A style's box smaller than this is not the one drawn: the whole widget is
// ringed.
constexpr int SmallestRingedBox = 8;

// The box the ring follows on `w`: what its style paints of a combo box or a
// field (inside a style sheet's margins), the whole widget otherwise.
QRect ringedBox(const QWidget *w)
{
    QRect box = w->rect();
    if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        box = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxFrame,
                                             combo);
    } else if (const auto *field = qobject_cast<const QLineEdit *>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(field);
        opt.lineWidth = field->hasFrame()
                ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field)
                : 0;
        box = field->style()->subElementRect(QStyle::SE_LineEditContents, &opt, field);
    }
    box &= w->rect();
    if (box.width() < SmallestRingedBox || box.height() < SmallestRingedBox)
        return w->rect();
    return box;
}

// The ring: drawn round the marked control's box, just outside it, over the
// control's neighbours and blind to the mouse.  A sibling of the control,
// so that it covers none of what the control shows, stacked over the rest.
// A class of its own, so that a style sheet rule without a selector paints
// no background on it.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    FocusRing()
    {
        setObjectName(QStringLiteral("focusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    QWidget *target() const { return m_target; }

    // Rings `target` (null: none).
    void ring(QWidget *target)
    {
        m_target = target;
        if (!target || !target->parentWidget() || !target->isVisible()) {
            hide();
            return;
        }
        if (parentWidget() != target->parentWidget())
            setParent(target->parentWidget());
        follow();
        raise();
        show();
    }

    // Follows the control's place and size; where its parent has no room
    // beside the box the ring lies over the box's edge.
    void follow()
    {
        if (!m_target || !parentWidget())
            return;
        const QRect box = ringedBox(m_target).translated(m_target->pos());
        const int width = RingOuterWidth + RingInnerWidth;
        setGeometry(box.adjusted(-width, -width, width, width) & parentWidget()->rect());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRectF outer = rect();
        const QRectF middle
                = outer.adjusted(RingOuterWidth, RingOuterWidth, -RingOuterWidth, -RingOuterWidth);
        const QRectF inner
                = middle.adjusted(RingInnerWidth, RingInnerWidth, -RingInnerWidth, -RingInnerWidth);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(band(outer, middle, RingRadius), QColor::fromRgba(RingOuterColor));
        p.fillPath(band(middle, inner, RingRadius - RingOuterWidth),
                   QColor::fromRgba(RingInnerColor));
    }

private:
    static QPainterPath band(const QRectF &out, const QRectF &in, qreal radius)
    {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRoundedRect(out, radius, radius);
        const qreal innerRadius = qMax<qreal>(0, radius - 1);
        path.addRoundedRect(in, innerRadius, innerRadius);
        return path;
    }

    QPointer<QWidget> m_target;
};

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
            || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

// Whether `w` steps by the wheel and shows no focus of its own (a field shows
// its cursor): a marked control, or the toolkit's selectors and sliders.
bool ringedStepper(const QWidget *w)
{
    // A spin box shows its cursor, as a field does.
    return w
            && (w->property(StepperProperty).toBool()
                || (WheelRule::toolkitStepper(w) && !qobject_cast<const QAbstractSpinBox *>(w)));
}

// A control in a window; not a window itself, nor a popup's list (which
// marks its current row itself).
bool takesMark(const QWidget *w)
{
    return w && !w->isWindow() && w->focusPolicy() != Qt::NoFocus
            && w->window()->windowType() != Qt::Popup;
}

// Watches every event of the application for key presses, mouse presses and
// focus moves, and keeps the one ring on the focused control.  The ring's
// target outlives a hide of its window, so that the ring comes back with it.
class FocusFollower : public QObject
{
public:
    explicit FocusFollower(QObject *parent)
        : QObject(parent)
    {
    }
    // A ring made for a control not shown yet has no parent to go with.
    ~FocusFollower() override { delete ring; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!keyboard && !isModifier(static_cast<QKeyEvent *>(event)->key())) {
                keyboard = true;
                place(QApplication::focusWidget());
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (keyboard) {
                keyboard = false;
                place(QApplication::focusWidget());
            }
            break;
        case QEvent::FocusIn:
            // The reason tells nothing of the user: a control that hides
            // after a click hands the focus on as Tab would.
            if (watched->isWidgetType() && watched == QApplication::focusWidget())
                place(static_cast<QWidget *>(watched));
            break;
        case QEvent::FocusOut:
            if (ring && watched == ring->target())
                place(nullptr);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (ring && watched == ring->target())
                ring->follow();
            break;
        case QEvent::Hide:
            if (ring && watched == ring->target())
                ring->hide();
            break;
        case QEvent::Show:
            // Back from a minimised or hidden window with the focus kept.
            if (ring && watched == ring->target() && watched == QApplication::focusWidget())
                place(ring->target());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A control the wheel steps shows the ring however it took the focus, so
    // that a user sees what the wheel will step.
    void place(QWidget *target)
    {
        const bool marked = takesMark(target) && (keyboard || ringedStepper(target));
        if (!ring && !marked)
            return;
        if (!ring)
            ring = new FocusRing;
        ring->ring(marked ? target : nullptr);
    }

    bool keyboard = false;
    // Owned by the marked control's parent, so it goes with it.
    QPointer<FocusRing> ring;
};

} // namespace

namespace FocusMark {

void follow()
{
    static QPointer<FocusFollower> follower;
    filterApplication(follower);
}

void markStepper(QWidget *control)
{
    control->setProperty(StepperProperty, true);
    control->setFocusPolicy(Qt::ClickFocus);
    WheelRule::follow();
}

} // namespace FocusMark

#include "focusmark.moc"
