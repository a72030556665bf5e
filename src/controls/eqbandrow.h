#pragma once

#include "eqtypes.h"

#include <QWidget>

class CCCombox;
class CCEQGainShootThrough;
class CCEQVolSlider;
class QLabel;
class QLineEdit;

// What distinguishes the output band row from the input one.
struct EqBandRowProfile
{
    const char *className; // log prefix and translation context
    bool filterDisabledFields; // steps also reach disabled (graphic-mode) fields
    bool stepReadOnlyFields; // steps also change read-only Q and gain fields
    bool arrowsNeedFocus; // Up/Down in the Q and gain fields only with focus
    bool throughZeroesGain; // EQ-through saves the gain and sets 0 dB
    bool inputLayout; // half-height layout of the input panel
};

// One band of a parametric equaliser as a vertical strip: band number, kind
// selector, frequency, Q and gain fields, gain slider and bypass button.  It
// keeps the band in one record that always equals what the fields show,
// announces user edits with the whole band and takes program values silently.
//
// The controls are made when the row is first shown or first asked for: a
// window holds every output channel's table, and those of the channels not
// shown keep their bands, kind locks and mode without a single control.
class EqBandRow : public QWidget
{
    Q_OBJECT
public:
    enum Field { NoField = -1, FreqField, QField, GainField };

    EqBandRow(const EqBandRowProfile &profile, QWidget *parent);
    ~EqBandRow() override;

    // The look of a row's controls, its bypass switch's included: one style
    // sheet that a parent of many rows holds for all of them, the toolkit
    // parsing it once (PopupStyle::shareSheet).
    static const QString &sheet();

    const EqParams &eqParams() const { return m_eqParams; }
    double savedGain() const { return m_savedGain; }
    bool savedBypass() const { return m_savedBypass; }
    void setSavedBypass(bool flg) { m_savedBypass = flg; }

    void setFreq(int f);
    void setQ(double q);
    void setGain(double g);
    void setKind(int kind);
    void emitBypassChange(bool flg);
    void setIndexLabel(const QString &text);
    // The width the fields' font is fitted to (0: the row's own): the
    // table's narrowest column, so that every band shows one font.
    void setFitWidth(int width) { m_fitWidth = width; }

    // Keyboard navigation between bands moves the focus to the same field.
    Field focusedField() const;
    void focusField(Field field);

    // Whether the controls exist yet; asking for one makes them all.
    bool isBuilt() const { return m_kind != nullptr; }
    QLineEdit *freqEdit() const { return built().m_freqEdit; }
    QLineEdit *qEdit() const { return built().m_qEdit; }
    QLineEdit *gainEdit() const { return built().m_gainEdit; }
    CCCombox *kindSelector() const { return built().m_kind; }
    CCEQVolSlider *gainSlider() const { return built().m_slider; }
    CCEQGainShootThrough *bypassButton() const { return built().m_bypassButton; }
    QLabel *indexLabel() const { return built().m_indexLabel; }

signals:
    void eqChange(int kind, double freq, double q, double gain, bool bypass);
    void eqReset();
    void gainChange(double gain);
    void bypassChange(bool flg);

public slots:
    void onLineEditFreqChange();
    void onLineEditQchange();
    void onLineEditGainChange();
    void onScaleChange(double scale);
    void onByPassChanged(bool flg);
    void onSaveRestoreAllGain(bool flg);
    void onKindIndexChanged(int index);
    void onGraphOrParamEq(bool flg);
    void onEqReset(int flgs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    EqBandRow &built() const;
    void build();
    // Gives each control its place in the row.
    void placeControls();
    void announce();
    void applyKind(int kind);
    void applyLocks(int kind);
    void applyMode();
    void refreshFieldStyles();
    void retranslate();
    void showFreq(int freq);
    void showQ(double q);
    void showGain(double gain);
    QLineEdit *field(Field f) const;
    bool stepAllowed(Field f, bool wheel) const;
    void step(Field f, int direction, bool select);
    void selectIfFocused(QLineEdit *edit);
    // The Q field's text as a number (the shown Q while there is no field).

    const EqBandRowProfile &m_profile;
    CCEQVolSlider *m_slider = nullptr;
    CCEQGainShootThrough *m_bypassButton = nullptr;
    QLineEdit *m_gainEdit = nullptr;
    QLineEdit *m_qEdit = nullptr;
    QLineEdit *m_freqEdit = nullptr;
    CCCombox *m_kind = nullptr;
    QLabel *m_indexLabel = nullptr;
    EqParams m_eqParams;
    double m_savedGain = 0.0;
    bool m_savedBypass = false;
    // What the controls show, kept while they do not exist.
    QString m_indexText;
    bool m_graphic = false;
    int m_fieldPx = 10; // the fields' font, fitted to the row's width
    int m_fitWidth = 0;
    bool m_modeSet = false; // fields keep their own focus policy until a mode is set
};
