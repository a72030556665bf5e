#include "eqheaderlabels.h"

#include "popupstyle.h"

#include <QCoreApplication>
#include <QLabel>

namespace {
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

QString labelStyle(int pixelSize)
{
    return QStringLiteral("color:rgb(153,153,153);font:%1px Roboto;").arg(pixelSize);
}
} // namespace

EqHeaderLabels::EqHeaderLabels(const char *context, QWidget *parent, int textRoom)
    : m_context(context)
    , m_textRoom(textRoom > 0 ? textRoom : LabelWidth - 2 * PopupStyle::TextMargin)
{
    for (int i = 0; i < Count; ++i) {
        QLabel *label = new QLabel(parent);
        label->setStyleSheet(labelStyle(PixelSize));
        label->setAlignment(Qt::AlignCenter);
        const bool end = i == 0 || i == Count - 1;
        label->setFixedSize(LabelWidth, end ? 20 : 25);
        m_labels[i] = label;
    }
    retranslate();
}

void EqHeaderLabels::retranslate()
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(PixelSize);
    for (int i = 0; i < Count; ++i) {
        const QString text = QCoreApplication::translate(m_context, Texts[i]);
        m_labels[i]->setText(text);
        const QString style
                = labelStyle(PopupStyle::fittingPixelSize(font, text, m_textRoom, PixelSize));
        if (m_labels[i]->styleSheet() != style)
            m_labels[i]->setStyleSheet(style);
    }
}

void EqHeaderLabels::place(const int (&y)[Count])
{
    for (int i = 0; i < Count; ++i)
        m_labels[i]->move(0, y[i]);
}
