/*
 * Holds one channel's equaliser bands as a list of rows and carries values between them and the
 * rest of the program. A user's edit arrives as a row's eqChange and leaves as that band's change,
 * followed by a copy of the whole table. Values from the chart, the device or a stored set go the
 * other way, through the row setters, which do not call the row's announce(). Slots given a
 * channel number ignore calls for other channels.
 */
#include "eqbandtable.h"

#include "appvar.h"
#include "eqbandvalues.h"
#include "logging.h"

#include <cmath>
#include <QDebug>
#include <QKeyEvent>

namespace {
// Sizes the stack arrays below. The constructor holds the row count to the profile's maxBands, so
// that must not exceed this.
constexpr int MaxTableBands = AppVarLimits::OutputBands;
}

EqBandTable::EqBandTable(const EqBandTableProfile &profile, int chn, int bandCount, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_chn(chn)
{
    if (bandCount < 0 || bandCount > profile.maxBands) {
        qCDebug(lcControl) << profile.className << "band count error!!!!" << bandCount;
        bandCount = qBound(0, bandCount, profile.maxBands);
    }
    for (int i = 0; i < bandCount; ++i) {
        EqBandRow *band = profile.createRow(this);
        m_list.append(band);
        band->setIndexLabel(QString::number(i + 1));
        band->setFreq(int(profile.centres[i]));
        connect(band, &EqBandRow::eqChange, this, &EqBandTable::onEqParamsChange);
        connect(this, &EqBandTable::eqReset, band, &EqBandRow::onEqReset);
        connect(this, &EqBandTable::graphOrParamEq, band, &EqBandRow::onGraphOrParamEq);
        // A row's own filter ignores Left and Right pressed in its fields, so the event propagates
        // to the row itself, where this filter catches it.
        band->installEventFilter(this);
    }
    connect(this, &EqBandTable::saveRestoreAllGain, this, &EqBandTable::onSaveRestoreAllGain);
}

EqBandTable::~EqBandTable()
{
    // A field losing the focus while the window goes away still commits its
    // row; the table's list is gone by then.
    for (EqBandRow *band : qAsConst(m_list))
        band->disconnect(this);
}

EqBandRow *EqBandTable::row(int index) const
{
    return index >= 0 && index < m_list.size() ? m_list.at(index) : nullptr;
}

EqBandRow *EqBandTable::checkedRow(const char *slot, int index) const
{
    EqBandRow *band = row(index);
    if (!band)
        qCDebug(lcControl).noquote() << QStringLiteral("%1::%2").arg(
                QLatin1String(m_profile.className), QLatin1String(slot))
                                     << "band index error!!!!" << index;
    return band;
}

void EqBandTable::collect(EqParams *bands) const
{
    for (int i = 0; i < m_list.size(); ++i)
        bands[i] = m_list.at(i)->eqParams();
}

void EqBandTable::sendEqAllParam()
{
    // The log samples the third band, so it needs more than two rows.
    if (m_profile.logBandArrays && m_list.size() > 2)
        qCDebug(lcControl).noquote()
                << QStringLiteral("%1::sendEqAllParam").arg(QLatin1String(m_profile.className))
                << "m_list.at(i)->m_eqParams.freq:" << m_list.at(2)->eqParams().freq;
    // The array lives only for this call, so a receiver has to copy what it keeps. Only the first
    // m_list.size() entries are filled from rows.
    EqParams bands[MaxTableBands];
    collect(bands);
    emit eqAllParam(m_chn, bands);
}

void EqBandTable::onEqParamsChange(int kind, double freq, double q, double gain, bool bypass)
{
    // The band is known only by its sender: a call that does not come from a row's signal finds
    // index -1 and is dropped.
    const int index = int(m_list.indexOf(qobject_cast<EqBandRow *>(sender())));
    if (index < 0)
        return;
    emit eqChange(index, kind, freq, q, gain, bypass);
    sendEqAllParam();
}

void EqBandTable::onEqReset(int chn)
{
    if (chn != m_chn)
        return;
    for (int i = 0; i < m_list.size(); ++i) {
        EqBandRow *band = m_list.at(i);
        band->setKind(EqPeaking);
        band->setFreq(int(m_profile.centres[i]));
        band->setGain(0.0);
        band->setQ(EqBandValues::DefaultQ);
        band->emitBypassChange(false);
    }
    emit eqReset(chn);
}

void EqBandTable::onEqDragFreqAndGain(int ch, int index, double freq, double gain)
{
    if (ch != m_chn)
        return;
    if (EqBandRow *band = checkedRow("onEqDragFreqAndGain", index)) {
        // Converting a double outside int's range is undefined, so it is bounded first: 1e12
        // becomes 1000000000, 999.7 becomes 999, and NaN or infinity becomes 0. The row's setter
        // then has the last word.
        band->setFreq(std::isfinite(freq) ? int(qBound(-1e9, freq, 1e9)) : 0);
        band->setGain(gain);
    }
}

void EqBandTable::onEqDragQVal(int ch, int index, double qval)
{
    if (ch != m_chn)
        return;
    if (EqBandRow *band = checkedRow("onEqDragQVal", index))
        band->setQ(qval);
}

void EqBandTable::onEqFromUsb(int chn, int index, int kind, int freq, double gain, double qval,
                              bool bypass)
{
    if (chn != m_chn)
        return;
    if (EqBandRow *band = checkedRow("onEqFromUsb", index)) {
        // The kind goes before Q, because setKind cuts the Q still held to the shelving range; set
        // the other way round, the given Q could be cut.
        band->setKind(kind);
        band->setFreq(freq);
        band->setGain(gain);
        band->setQ(qval);
        band->emitBypassChange(bypass);
    }
}

// Each field goes through the row's setter, so a value the row cannot take is
// replaced by the row's fallback, and the copy announced for the device and
// the image carries the values as the rows now show them.
void EqBandTable::setEqAllParam(void *param)
{
    qCDebug(lcControl).noquote()
            << QStringLiteral("%1::setEqAllParam").arg(QLatin1String(m_profile.className)) << m_chn;
    if (!param) {
        qCDebug(lcControl) << "setEqAllParam error!!!! no bands";
        return;
    }
    // The caller must supply at least one entry per row, in row order.
    const auto *given = static_cast<const EqParams *>(param);
    for (int i = 0; i < m_list.size(); ++i) {
        EqBandRow *band = m_list.at(i);
        // A reference, not a copy: if setKind cuts a Q that equalled the wanted one, the
        // comparison below sees the difference and sets it again. Skipping an equal gain also
        // leaves the row's saved gain alone, which setGain overwrites.
        const EqParams &now = band->eqParams();
        const EqParams &want = given[i];
        if (now.kind != want.kind)
            band->setKind(want.kind);
        if (now.q != want.q)
            band->setQ(want.q);
        if (now.freq != want.freq)
            band->setFreq(want.freq);
        if (now.gain != want.gain)
            band->setGain(want.gain);
        if (now.bypass != want.bypass)
            band->emitBypassChange(want.bypass);
    }
    EqParams bands[MaxTableBands];
    collect(bands);
    emit eqAllParamForUsbAndBuf(m_chn, bands);
}

// False switches EQ-through on, true switches it off. Bypasses of off, on are saved, become on,
// on, and return as off, on. The calls must alternate, as a second false would save the forced
// bypasses.
void EqBandTable::onSaveRestoreAllGain(bool flg)
{
    bool flags[MaxTableBands] = {};
    if (!flg)
        liveAppVar.flags |= m_profile.throughFlag;
    else
        liveAppVar.flags &= quint8(~m_profile.throughFlag);
    for (int i = 0; i < m_list.size(); ++i) {
        EqBandRow *band = m_list.at(i);
        if (!flg) {
            band->setSavedBypass(band->eqParams().bypass);
            band->emitBypassChange(true);
        } else {
            band->emitBypassChange(band->savedBypass());
        }
        // Read after the change, so the signal carries the new states; entries past the last row
        // stay false.
        flags[i] = band->eqParams().bypass;
    }
    emit allEqGain(m_chn, flags);
}

bool EqBandTable::eventFilter(QObject *watched, QEvent *event)
{
    // The rows' sheet comes with the first row shown, before it makes its
    // controls: under a sheet each widget is polished by its rules, and a
    // window polishes every channel's table as it opens, the fifteen it does
    // not show included.
    if (event->type() == QEvent::Show && styleSheet().isEmpty())
        setStyleSheet(EqBandRow::sheet());
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int index = int(m_list.indexOf(qobject_cast<EqBandRow *>(watched)));
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    qCDebug(lcControl).noquote()
            << QStringLiteral("%1::eventFilter").arg(QLatin1String(m_profile.className))
            << "key press";
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return QWidget::eventFilter(watched, event);
    const EqBandRow::Field field = m_list.at(index)->focusedField();
    if (field == EqBandRow::NoField)
        return QWidget::eventFilter(watched, event);
    const int count = int(m_list.size());
    // Wraps at both ends without a negative remainder: with 31 rows, Left from 0 gives 30 % 31 =
    // 30 and Right from 30 gives 31 % 31 = 0.
    const int target = (index + (key == Qt::Key_Left ? count - 1 : 1)) % count;
    m_list.at(target)->focusField(field);
    return true;
}
