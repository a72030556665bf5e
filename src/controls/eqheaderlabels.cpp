/*
 * Creates the column of EQ header labels on demand, then fills in their texts in the current
 * language and fits each font to its room. build() makes the labels once and leaves the texts to
 * retranslate(). at() and place() call build() themselves and so need no earlier call, whereas
 * retranslate() does nothing until the labels exist. The labels are children of the panel, which
 * deletes them.
 */
#include "eqheaderlabels.h"

#include "popupstyle.h"

#include <QCoreApplication>
#include <QLabel>

namespace {
// Only marked for extraction here; retranslate() looks them up, so the array need not change with
// the language.
const char *const Texts[EqHeaderLabels::Count] = {
        QT_TRANSLATE_NOOP("CCEqPanel", "序号"), QT_TRANSLATE_NOOP("CCEqPanel", "类型"),
        QT_TRANSLATE_NOOP("CCEqPanel", "频率"), QT_TRANSLATE_NOOP("CCEqPanel", "Q值"),
        QT_TRANSLATE_NOOP("CCEqPanel", "增益"), QT_TRANSLATE_NOOP("CCEqPanel", "+15"),
        QT_TRANSLATE_NOOP("CCEqPanel", "0dB"),  QT_TRANSLATE_NOOP("CCEqPanel", "-15"),
        QT_TRANSLATE_NOOP("CCEqPanel", "直通"),
};
}

namespace {
constexpr int LabelWidth = 45;
constexpr int PixelSize = 11;

// The labels' look; a text too wide for its label steps its font down from
// PixelSize (property fitPx).
const QString &headerStyle()
{
    static const QString style = [] {
        QString sheet = QStringLiteral("QLabel#eqHeader{color:rgb(153,153,153);font:%1px Roboto;}")
                                .arg(PixelSize);
        // One rule for each smaller size. The attribute selector makes it more specific than the
        // base rule, so it wins when fitPx matches; at full size none matches and the base font
        // stands.
        for (int px = PopupStyle::SmallestPixelSize; px < PixelSize; ++px)
            sheet += QStringLiteral("QLabel#eqHeader[fitPx=\"%1\"]{font:%1px Roboto;}").arg(px);
        return sheet;
    }();
    return style;
}
} // namespace

EqHeaderLabels::EqHeaderLabels(const char *context, QWidget *parent, int textRoom)
    : m_context(context)
    , m_parent(parent)
    , m_textRoom(textRoom > 0 ? textRoom : LabelWidth - 2 * PopupStyle::TextMargin)
{
}

void EqHeaderLabels::build() const
{
    if (isBuilt())
        return;
    for (int i = 0; i < Count; ++i) {
        QLabel *label = new QLabel(m_parent);
        label->setObjectName(QStringLiteral("eqHeader"));
        // Set once: on the panel, the sheet would re-polish the whole table
        // each time the panel is moved.
        label->setStyleSheet(headerStyle());
        label->setAlignment(Qt::AlignCenter);
        const bool end = i == 0 || i == Count - 1;
        label->setFixedSize(LabelWidth, end ? 20 : 25);
        m_labels[i] = label;
    }
    // Must follow the loop: retranslate() returns at once while m_labels[0] is null.
    const_cast<EqHeaderLabels *>(this)->retranslate();
    // Children made while the panel is on screen are not shown with it.
    if (m_parent->isVisible()) {
        for (QLabel *label : m_labels)
            label->show();
    }
}

void EqHeaderLabels::retranslate()
{
    if (!isBuilt())
        return;
    // Family and size must match the base rule of headerStyle(), or the text is measured in a font
    // other than the one shown.
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(PixelSize);
    for (int i = 0; i < Count; ++i) {
        const QString text = QCoreApplication::translate(m_context, Texts[i]);
        m_labels[i]->setText(text);
        PopupStyle::setVariant(m_labels[i], "fitPx",
                               PopupStyle::fittingPixelSize(font, text, m_textRoom, PixelSize));
    }
}

QLabel *EqHeaderLabels::at(int index) const
{
    // The index is not checked and must lie in 0..Count - 1.
    build();
    return m_labels[index];
}

void EqHeaderLabels::place(const int (&y)[Count])
{
    build();
    for (int i = 0; i < Count; ++i)
        m_labels[i]->move(0, y[i]);
}
