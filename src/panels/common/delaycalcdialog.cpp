/*
 * Turns typed speaker distances into sample counts and those into one delay per channel.
 * m_distances holds the samples and m_shown the text display() last wrote, so an edit is
 * recognised by comparing a field with m_shown. Typing, stepping and unit changes each update the
 * field concerned and then call showFollowers(), which copies the even channel of a bridged pair
 * to its odd one. calcDelays() and resetDistances() emit the result without closing the dialog.
 * The caller sets unit and bridges before exec().
 */
#include "delaycalcdialog.h"

#include "ccdelayunitbtn.h"
#include "delayunit.h"
#include "delayvalue.h"
#include "dialogbody.h"
#include "fieldguard.h"
#include "logging.h"
#include "stepping.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>

namespace {
const char DialogStyle[]
        = "QLabel{color:#999999;font:normal normal 13px Roboto;}"
          "QLineEdit{color:#dddddd;font:normal normal 11px Roboto;width:80px;height:24;"
          "background-color:#000000;border:0px;}"
          "QPushButton{background-color:#4C4949;color:#999999;border:0px;width:80px;height:25px;"
          "border-radius:5px;font:normal normal 13px Roboto;}"
          "QPushButton:pressed{background-color:#000000;color:#999999}";
// Fills both the fields and m_shown at the start; as the two agree, leaving an untouched field is
// not taken for an entry.
const char ZeroText[] = "0.000";
} // namespace

// The profile is kept by reference, so it must outlive the dialog. The channel count taken from it
// sizes the fields, the labels, the distances and the shown texts alike, and they share one index.
DelayCalcDialog::DelayCalcDialog(const DelayCalcProfile &profile, const QString &unitText,
                                 QWidget *parent)
    : CCPopupFrameless(parent)
    , m_profile(profile)
    , m_caption(new QLabel(this))
    , m_unitButton(new CCDelayUnitBtn(this))
    , m_reset(new QPushButton(tr("重置"), this))
    , m_calculate(new QPushButton(tr("延时计算"), this))
    , m_distances(profile.channels, 0)
    , m_shown(profile.channels, QLatin1String(ZeroText))
{
    setFixedSize(542, 333);
    setTitleBkColor(Qt::white);
    setTitle(tr("延时计算"), true);
    setStyleSheet(QLatin1String(DialogStyle));

    const bool handed = m_profile.caption == DelayCalcProfile::Caption::Handed;
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setStyleSheet(
            QStringLiteral("QLabel{color:#999999;font:normal normal 15px Roboto;}"));
    // Only a Handed caption names the unit; an empty text then falls back to the one for unit 0.
    // Other profiles show the bare word whatever text was passed.
    showCaption(!handed ? tr("单位:") : unitText.isEmpty() ? unitCaption(0) : unitText);
    connect(m_unitButton, &CCDelayUnitBtn::unitChange, this, &DelayCalcDialog::onUnitChange);

    for (int k = 0; k < m_profile.channels; ++k) {
        auto *label = new QLabel(DialogBody::channelName(k), this);
        DialogBody::fit(label);
        auto *field = new QLineEdit(QLatin1String(ZeroText), this);
        field->setAlignment(Qt::AlignCenter);
        field->setFixedSize(80, 24);
        connect(field, &QLineEdit::editingFinished, this, &DelayCalcDialog::onDistanceEdited);
        m_labels << label;
        m_fields << field;
    }
    for (QPushButton *b : {m_reset, m_calculate}) {
        // An auto-default button would be pressed by Enter typed in a distance field, so that
        // finishing an entry would also reset or calculate.
        b->setAutoDefault(false);
        DialogBody::fit(b, 80, 25);
    }
    connect(m_calculate, &QPushButton::clicked, this, &DelayCalcDialog::calcDelays);
    connect(m_reset, &QPushButton::clicked, this, &DelayCalcDialog::resetDistances);

    for (QLineEdit *field : qAsConst(m_fields)) {
        field->installEventFilter(this);
        NumericField::setUp(field, distanceFormat());
    }
    for (QWidget *w : {static_cast<QWidget *>(m_unitButton), static_cast<QWidget *>(m_caption),
                       static_cast<QWidget *>(m_reset), static_cast<QWidget *>(m_calculate)})
        w->installEventFilter(this);
}

DelayCalcDialog::~DelayCalcDialog()
{
    // A focused field finishes its editing while it is torn down; that must
    // not reach the half-destroyed dialog.
    for (QLineEdit *field : qAsConst(m_fields)) {
        // The fields are children and are deleted by the base class, after m_fields and m_shown
        // are gone, which both onDistanceEdited() and eventFilter() would use.
        disconnect(field, nullptr, this, nullptr);
        field->removeEventFilter(this);
    }
}

// Any value other than 1 and 2 gives the text for unit 0, so the result is never empty. Static,
// because the panel needs it before a dialog exists.
QString DelayCalcDialog::unitCaption(int unit)
{
    switch (unit) {
    case 1:
        return tr("单位:厘米");
    case 2:
        return tr("单位:英寸");
    default:
        return tr("单位:毫秒");
    }
}

// A caption that names the unit is as wide as the widest it names: the unit
// button placed after it stays under the pointer that clicks it round.
void DelayCalcDialog::showCaption(const QString &text)
{
    m_caption->setText(text);
    DialogBody::fit(m_caption);
    if (m_profile.caption == DelayCalcProfile::Caption::Handed) {
        const QFontMetrics metrics = m_caption->fontMetrics();
        // Adds the difference to the widest caption: if this text measures 60 px and the widest
        // 70, the label grows by 10. Starting at 0 keeps a text wider than them all at its fitted
        // width.
        int wider = 0;
        for (int u = 0; u < DelayUnitCount; ++u)
            wider = qMax(wider,
                         metrics.horizontalAdvance(unitCaption(u))
                                 - metrics.horizontalAdvance(text));
        m_caption->resize(m_caption->width() + wider, m_caption->height());
    }
    update();
}

// An unknown unit is logged and the current one stays. Unlike onUnitChange(), this does not itself
// convert the texts or change the caption, so it belongs before distances are entered.
void DelayCalcDialog::setUnit(int u)
{
    if (!DelayValue::validUnit(u)) {
        qCDebug(lcPanel) << "DelayCalcDialog::setUnit" << u << "error!!!!";
        return;
    }
    m_unit = u;
    for (QLineEdit *field : qAsConst(m_fields))
        NumericField::setFormat(field, distanceFormat());
    m_unitButton->onUnitChange(u);
}

// Replaces the whole set of pairs: new followers are locked, released ones can be edited again. A
// released channel keeps the distance it last copied from its partner.
void DelayCalcDialog::setBridges(int bridges)
{
    m_bridges = bridges;
    for (int k = 0; k < m_fields.size(); ++k)
        m_fields[k]->setEnabled(!follows(k));
    showFollowers();
}

// With bridges = 2 only bit 1 is set: channel 3 gives 3 / 2 = 1 and follows channel 2, while
// channel 1 tests bit 0 and stays free. Even channels do not follow, and bits beyond the model's
// channels have no effect.
bool DelayCalcDialog::follows(int k) const
{
    return k % 2 == 1 && k < m_fields.size() && (m_bridges & (1 << (k / 2)));
}

void DelayCalcDialog::showFollowers()
{
    for (int k = 0; k < m_fields.size(); ++k) {
        if (!follows(k))
            continue;
        // The partner k - 1 is even and so no follower itself, which makes the order of the loop
        // irrelevant. The text is copied, not formatted anew, so the pair reads alike even if the
        // partner holds something that is no number.
        m_distances[k] = m_distances[k - 1];
        display(k, m_fields[k - 1]->text());
    }
}

// The distances stay untouched in samples and only their texts are converted, so clicking round
// the units adds no rounding error.
void DelayCalcDialog::onUnitChange(int u)
{
    if (!DelayValue::validUnit(u))
        return;
    m_unit = u;
    // A caption that names the unit names the one the button now shows.
    if (m_profile.caption == DelayCalcProfile::Caption::Handed)
        showCaption(unitCaption(u));
    for (int k = 0; k < m_fields.size(); ++k) {
        // A field holding something that is not a number keeps it.  The
        // factors are the strips' own, so a distance reads alike everywhere.
        const bool number = NumericField::value(m_fields[k]).has_value();
        // Must come after the check above, which reads the field under its old format, and after
        // m_unit is set, which distanceFormat() uses.
        NumericField::setFormat(m_fields[k], distanceFormat());
        if (number)
            display(k, DelayValue::text(m_distances[k], u));
    }
    showFollowers();
}

// Distances of 100, 250 and 400 samples give delays of 300, 150 and 0. If channel 1 follows
// channel 0, its own 250 is skipped in the search and it gets channel 0's delay of 300. The list
// still has one entry per channel.
void DelayCalcDialog::calcDelays()
{
    // A follower's own field is no speaker of its own.
    int farthest = 0;
    for (int k = 0; k < m_distances.size(); ++k) {
        if (!follows(k))
            farthest = qMax(farthest, m_distances[k]);
    }
    farthest = qMin(farthest, m_profile.limit);
    QVector<int> delays(m_distances.size());
    for (int k = 0; k < delays.size(); ++k)
        delays[k] = qBound(0, farthest - m_distances[follows(k) ? k - 1 : k], m_profile.limit);
    emit delaysCalculated(m_unit, delays);
}

// Goes through display(), so m_shown is reset too and the next editingFinished is not taken for an
// entry. Followers need no extra step, as they are cleared in the same loop.
void DelayCalcDialog::resetDistances()
{
    for (int k = 0; k < m_fields.size(); ++k) {
        m_distances[k] = 0;
        display(k, QLatin1String(ZeroText));
    }
    // The window takes the unit along with the delays: the one shown here.
    emit delaysCalculated(m_unit, QVector<int>(m_distances.size(), 0));
}

// The field is found through sender(), so a direct call, with no sending field, finds index -1 and
// does nothing.
void DelayCalcDialog::onDistanceEdited()
{
    const int k = m_fields.indexOf(qobject_cast<QLineEdit *>(sender()));
    if (k >= 0)
        takeEntry(k);
}

void DelayCalcDialog::takeEntry(int k)
{
    if (m_fields[k]->text() == m_shown[k])
        return;
    if (follows(k)) {
        display(k, m_fields[k - 1]->text());
    } else {
        // No entry, or one of the distance held: the field shows the
        // distance again.
        const std::optional<int> distance
                = NumericField::entry(m_fields[k], m_distances[k], [this](double v) {
                      return DelayValue::samples(v, m_unit, m_profile.limit);
                  });
        // Without a usable entry the old distance stays. Writing the text anew from samples then
        // shows the value really held, which may differ from the typed one by rounding.
        m_distances[k] = distance.value_or(m_distances[k]);
        display(k, DelayValue::text(m_distances[k], m_unit));
    }
    showFollowers();
}

void DelayCalcDialog::step(int k, bool up)
{
    const std::optional<int> from
            = NumericField::stepStart(m_fields[k], m_distances[k], [this](double v) {
                  return DelayValue::samples(v, m_unit, m_profile.limit);
              });
    // A text that is no number is no entry, and no step either.
    if (!from || follows(k)) {
        takeEntry(k);
        return;
    }
    // One step is one sample whatever the unit shown. Both ends hold: a step down from 0 computes
    // -1 and stays at 0, and a step up at the limit stays there.
    m_distances[k] = qBound(0, *from + (up ? 1 : -1), m_profile.limit);
    display(k, DelayValue::text(m_distances[k], m_unit));
    showFollowers();
}

NumericField::Format DelayCalcDialog::distanceFormat() const
{
    return DelayValue::format(m_unit, m_profile.limit);
}

// Keeps m_shown in line with the field. A text written to the field by another path would look
// like the user's entry to takeEntry().
void DelayCalcDialog::display(int k, const QString &text)
{
    m_shown[k] = text;
    NumericField::show(m_fields[k], text);
}

bool DelayCalcDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        return true;
    const int k = m_fields.indexOf(qobject_cast<QLineEdit *>(watched));
    if (k < 0)
        return CCPopupFrameless::eventFilter(watched, event);
    QLineEdit *field = m_fields[k];
    if (Stepping::field(field, event, [this, k](int d) { step(k, d > 0); }))
        return true;
    // Lets a decimal comma act as a point. insert() replaces a selection as a typed key would, and
    // returning true keeps the comma itself out of the field.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Comma) {
        field->insert(QStringLiteral("."));
        return true;
    }
    return false;
}

void DelayCalcDialog::paintEvent(QPaintEvent *event)
{
    const int top = titleBarHeight();
    DialogBody::paint(this, top);
    m_caption->move(5, top + 5);
    // The gap runs from the caption's right edge, so no caption meets the button.
    m_unitButton->setGeometry(m_caption->geometry().right() + 1 + m_profile.unitGap, top + 2, 50,
                              m_caption->height() + m_profile.unitExtra);
    for (int k = 0; k < m_fields.size(); ++k) {
        // Three channels to a row: k = 4 is column 1 of row 1, at x = 220 and y = 80 + rowStep.
        const QPoint at(60 + 160 * (k % 3), 80 + m_profile.rowStep * (k / 3));
        m_labels[k]->move(at);
        m_fields[k]->move(at.x() + m_profile.fieldOffset, at.y() - 5);
    }
    m_reset->move(200, m_profile.buttonsY);
    m_calculate->move(300, m_profile.buttonsY);
    event->accept();
}
