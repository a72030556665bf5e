#include "editedchannelcaption.h"

#include "channelcolours.h"
#include "popupstyle.h"

#include <algorithm>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

namespace {

// The room before the texts, and between the caption's parts.
constexpr int Lead = 8;
constexpr int CaptionGap = 6;

// The look of the window's other captions (the crossover editor's), the
// name as bold as its strip's head shows it, the number in the dark text
// of a checked chart button on its channel's colour (property "ch").
const QString &captionStyle()
{
    static const QString style = [] {
        QString sheet = QStringLiteral(
                "QLabel#captionWord{font:13px Roboto;color:rgb(143,142,142);}"
                "QLabel#captionName{font:bold 13px Roboto;color:#FFFFFF;}"
                "QLabel#captionNumber{font:bold 12px Roboto;color:#1A1818;border-radius:3px;"
                "padding-left:5px;padding-right:5px;}");
        for (int ch = 0; ch < ChannelColourCount; ++ch)
            sheet += QStringLiteral("QLabel#captionNumber[ch=\"%1\"]{background-color:%2;}")
                             .arg(ch)
                             .arg(QLatin1String(ChannelColourTable[ch].colour));
        return sheet;
    }();
    return style;
}

QLabel *captionLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

EditedChannelCaption::EditedChannelCaption(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(captionStyle());
    m_word = captionLabel("captionWord", this);
    m_number = captionLabel("captionNumber", this);
    m_name = captionLabel("captionName", this);
    m_word->setText(tr("正在编辑"));
    setFocusPolicy(Qt::NoFocus);
    refit();
}

void EditedChannelCaption::setChannels(const QVector<int> &channels, const QStringList &names)
{
    if (channels.isEmpty() || channels.size() != names.size())
        return;
    const int edited = channels.first();
    if (edited < 0 || edited >= ChannelColourCount)
        return;
    // Left to right, as their strips stand.
    QVector<int> order = channels;
    std::sort(order.begin(), order.end());
    QStringList numbers;
    QStringList named;
    bool own = false;
    for (int ch : qAsConst(order)) {
        if (ch < 0 || ch >= ChannelColourCount)
            return;
        const QString number = QString::fromLatin1(ChannelColourTable[ch].label);
        const QString name = names.at(channels.indexOf(ch));
        numbers << number;
        // A channel with no name of its own (none stored, or its number)
        // goes by its number.
        const bool unnamed = name.isEmpty() || name == number;
        named << (unnamed ? number : name);
        own = own || !unnamed;
    }
    const QString number = numbers.join(QLatin1Char('+'));
    const QString shown = own ? named.join(QStringLiteral(" + ")) : QString();
    if (m_number->text() == number && m_fullName == shown
        && m_number->property("ch").toInt() == edited)
        return;
    m_number->setText(number);
    PopupStyle::setVariant(m_number, "ch", edited);
    m_fullName = shown;
    refit();
}

void EditedChannelCaption::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_word->setText(tr("正在编辑"));
        refit();
    }
    QWidget::changeEvent(event);
}

void EditedChannelCaption::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

QSize EditedChannelCaption::sizeHint() const
{
    return QSize(Lead + m_word->width() + CaptionGap + m_number->width() + nameExtent(),
                 CaptionHeight);
}

QSize EditedChannelCaption::minimumSizeHint() const
{
    return QSize(Lead + m_number->width() + nameExtent(), CaptionHeight);
}

void EditedChannelCaption::refit()
{
    for (QLabel *part : {m_word, m_number}) {
        part->ensurePolished();
        // As wide as its text and its margins, whatever it was before.
        part->setMinimumWidth(0);
        part->adjustSize();
        PopupStyle::fitText(part);
    }
    m_name->ensurePolished();
    updateGeometry();
    layoutParts();
}

int EditedChannelCaption::nameExtent() const
{
    if (m_fullName.isEmpty())
        return 0;
    return CaptionGap + PopupStyle::textWidth(m_name->fontMetrics(), m_fullName)
            + PopupStyle::TextMargin;
}

// From the left: the word where the width holds every part, the number, and
// the name in what is left.
void EditedChannelCaption::layoutParts()
{
    int x = Lead;
    const bool word = width() >= sizeHint().width();
    m_word->setVisible(word);
    if (word) {
        m_word->setGeometry(x, 0, m_word->width(), CaptionHeight);
        x += m_word->width() + CaptionGap;
    }
    const int chip = qMin(m_number->height(), CaptionHeight - 2);
    m_number->setGeometry(x, (CaptionHeight - chip) / 2, m_number->width(), chip);
    x += m_number->width() + CaptionGap;
    const QString ellipsis(QChar(0x2026));
    const QString shown = m_fullName.isEmpty()
            ? QString()
            : PopupStyle::cutWithin(m_name->fontMetrics(), m_fullName,
                                    width() - x - PopupStyle::TextMargin);
    // A name of which no character is left does not show.
    m_name->setVisible(!shown.isEmpty() && shown != ellipsis);
    m_name->setText(shown);
    m_name->setGeometry(
            x, 0, PopupStyle::textWidth(m_name->fontMetrics(), shown) + PopupStyle::TextMargin,
            CaptionHeight);
}
