#include "eqheaderlabels.h"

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

EqHeaderLabels::EqHeaderLabels(const char *context, QWidget *parent)
    : m_context(context)
{
    for (int i = 0; i < Count; ++i) {
        QLabel *label = new QLabel(parent);
        label->setStyleSheet(QStringLiteral("color:rgb(153,153,153);font:11px Roboto;"));
        label->setAlignment(Qt::AlignCenter);
        const bool end = i == 0 || i == Count - 1;
        label->setFixedSize(45, end ? 20 : 25);
        m_labels[i] = label;
    }
    retranslate();
}

void EqHeaderLabels::retranslate()
{
    for (int i = 0; i < Count; ++i)
        m_labels[i]->setText(QCoreApplication::translate(m_context, Texts[i]));
}

void EqHeaderLabels::place(const int (&y)[Count])
{
    for (int i = 0; i < Count; ++i)
        m_labels[i]->move(0, y[i]);
}
