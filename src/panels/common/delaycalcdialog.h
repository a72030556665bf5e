#pragma once

#include "ccpopupframeless.h"
#include "dialogprofile.h"
#include "numberformat.h"

#include <utility>
#include <QList>
#include <QVector>

class CCDelayUnitBtn;
class QLabel;
class QLineEdit;
class QPushButton;

// The delay calculator of every model: one speaker distance per output
// channel, held in samples and shown in the chosen unit; calculate gives the
// farthest channel no delay and every nearer one the difference, reset clears
// every distance.  Both results leave at once through delaysCalculated (and
// the named class's own delayResults) while the dialog runs; nothing is read
// after it.  Every distance and delay stays within the model's own limit.
// The odd half of a bridged pair drives its even half's speaker: its field
// shows the even one's distance and takes no entry of its own.
class DelayCalcDialog : public CCPopupFrameless
{
    Q_OBJECT
public:
    DelayCalcDialog(const DelayCalcProfile &profile, const QString &unitText,
                    QWidget *parent = nullptr);
    ~DelayCalcDialog() override;

    // The caption the button row hands in for a unit.
    static QString unitCaption(int unit);

    void setUnit(int u);
    int unit() const { return m_unit; }
    int distance(int channel) const { return m_distances.value(channel); }
    // The bridged pairs (BridgeFlags: bit p for channels 2p and 2p+1).
    void setBridges(int bridges);
    // Whether channel k follows its even partner.
    bool follows(int k) const;

    void calcDelays();
    void resetDistances();
    void onDistanceEdited();

    const DelayCalcProfile &profile() const { return m_profile; }
    QLabel *unitLabel() const { return m_caption; }
    CCDelayUnitBtn *unitButton() const { return m_unitButton; }
    const QList<QLineEdit *> &distanceFields() const { return m_fields; }
    const QList<QLabel *> &channelLabels() const { return m_labels; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *calculateButton() const { return m_calculate; }

signals:
    // The unit and one delay in samples per channel of the model.
    void delaysCalculated(int u, const QVector<int> &delays);

public slots:
    void onUnitChange(int u);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Re-emits every result through the named class's signal of one delay
    // argument per channel.
    template<typename Dialog, typename... Delays>
    void relayResults(Dialog *dialog, void (Dialog::*signal)(int, Delays...))
    {
        Q_ASSERT(int(sizeof...(Delays)) == m_profile.channels);
        connect(this, &DelayCalcDialog::delaysCalculated, dialog,
                [dialog, signal](int u, const QVector<int> &d) {
                    emitSpread(dialog, signal, u, d, std::index_sequence_for<Delays...>());
                });
    }

private:
    template<typename Dialog, typename Signal, std::size_t... I>
    static void emitSpread(Dialog *dialog, Signal signal, int u, const QVector<int> &d,
                           std::index_sequence<I...>)
    {
        (dialog->*signal)(u, d.value(int(I))...);
    }

    // Takes field k's text as an entry unless it still shows the stored
    // distance, which would otherwise drift by the rounding of the text.
    void takeEntry(int k);
    void step(int k, bool up);
    void display(int k, const QString &text);
    void showCaption(const QString &text);
    // A distance field's range and unit: those shown.
    NumericField::Format distanceFormat() const;
    // Each following field shows its partner's distance.
    void showFollowers();

    const DelayCalcProfile &m_profile;
    QLabel *m_caption;
    CCDelayUnitBtn *m_unitButton;
    QList<QLabel *> m_labels;
    QList<QLineEdit *> m_fields;
    QPushButton *m_reset;
    QPushButton *m_calculate;
    QVector<int> m_distances;
    QVector<QString> m_shown; // what each field was last set to
    int m_unit = 0;
    int m_bridges = 0;
};
